#include "records/title_cycle.h"

#include <cstdio>
#include <string>
#include <vector>

#include "game/game_context.h"
#include "game/screen_layout.h"
#include "platform/typed_key.h"
#include "platform/video.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "records/records_table_page.h"
#include "records/watch.h"
#include "replay/session.h"

namespace {

constexpr int IdleSeconds = 30;
// The demos the build ships in every media set, made from kept winning runs.
const char* const ShippedDemos[] = {"demo-1.rec", "demo-2.rec", "demo-3.rec"};

struct TitleCycle {
    bool running = false;
    int idleFrames = 0;
    unsigned lastTitleFrame = 0;
    int skillShown = 0;
    int menuChoice = 0;  // the title menu as it was left
    size_t demoTurn = 0;
};

TitleCycle cycle;
[[maybe_unused]] const bool cycleResets = (resetAlongWithGameContext([] { cycle = TitleCycle{}; }), true);

// The players' own games when there are any, else the shipped demos.
std::vector<std::string> demoCandidates() {
    std::vector<std::string> paths;
    const RecordsTable table = loadRecords();
    for (const auto& skill : table.skills) {
        for (const RecordEntry& entry : skill) {
            if (!entry.recording.empty()) paths.push_back(entryRecordingPath(entry));
        }
    }
    if (paths.empty()) {
        for (const char* demo : ShippedDemos) paths.push_back(game.mediaDirString + demo);
    }
    return paths;
}

void drawDemoCaption() {
    BitmapFont& font = game.fonts.text;
    const float x = font.x, y = font.y;
    const int variant = font.variant;
    font.variant = 0;
    font.y = static_cast<float>(game.screenHeight - scaled(22));
    font.DrawText("demo", 2, 0, game.screenWidth - scaled(6));
    font.x = x;
    font.y = y;
    font.variant = variant;
}

void backToTitle() {
    cycle.running = false;
    cycle.idleFrames = 0;
    setFrameOverlay(nullptr);
    game.menuChoice = cycle.menuChoice;
    game.state = "intro";
    game.subState = "intro";
    game.input.clearKeys();
    game.input.clearClick();
}

void afterDemo() {
    game.music.PlaySong(game.mediaDir, "fruits3.mod");
    backToTitle();
}

void startDemo() {
    const std::vector<std::string> paths = demoCandidates();
    for (size_t tried = 0; tried < paths.size(); ++tried) {
        const std::string& path = paths[cycle.demoTurn++ % paths.size()];
        std::string problem;
        if (startWatching(path, afterDemo, problem)) {
            setFrameOverlay(drawDemoCaption);
            return;
        }
    }
    backToTitle();
}

}  // namespace

bool titleCycleRunning() { return cycle.running; }

bool titleIdleFrame() {
    const unsigned frame = sessionFrames();
    const bool straightOn = frame == cycle.lastTitleFrame + 1;
    cycle.lastTitleFrame = frame;
    if (!straightOn || lastTypedKey().kind != TypedKind::None || game.input.pressed) {
        cycle.idleFrames = 0;
        return false;
    }
    if (++cycle.idleFrames < IdleSeconds * game.fps) return false;
    cycle.running = true;
    cycle.menuChoice = game.menuChoice;
    cycle.skillShown = 0;
    startRecordsTable(0, -1, true);
    return true;
}

void titleCycleNext() {
    if (++cycle.skillShown < SkillCount) {
        startRecordsTable(cycle.skillShown, -1, true);
        return;
    }
    startDemo();
}

void endTitleCycle() {
    if (watching()) return;  // the watch ends itself, then afterDemo
    backToTitle();
}
