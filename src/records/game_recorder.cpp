#include "records/game_recorder.h"

#include <cstdio>

#include "game/game_context.h"
#include "game/skills.h"
#include "game/start_levels.h"
#include "platform/event_source.h"
#include "records/records_file.h"
#include "replay/game_start.h"
#include "replay/recording_writer.h"

namespace {

constexpr const char* PlayingName = "playing.rec";

struct GameRecorder {
    RecordingWriter writer;
    Recording header;
    bool running = false;
    bool headerWritten = false;
    unsigned frame = 0;  // the frame of the game the poll takes events for
    EventSource previousSource = nullptr;
};

GameRecorder*& currentRecorder() {
    static GameRecorder* one = new GameRecorder;  // lives as long as the game context
    return one;
}

GameRecorder& recorder() { return *currentRecorder(); }

// A fresh context records nothing (a file left open is closed as it stands).
[[maybe_unused]] const bool recorderResets = (resetAlongWithGameContext([] {
                                                 GameRecorder*& one = currentRecorder();
                                                 delete one;
                                                 one = new GameRecorder;
                                             }),
                                             true);

bool recorderTake(SDL_Event& event) {
    GameRecorder& r = recorder();
    if (!r.previousSource(event)) return false;
    r.writer.writeEvent(r.frame, event);
    return true;
}

void stopTaking() {
    GameRecorder& r = recorder();
    if (r.running) game.eventSource = r.previousSource;
    r.running = false;
}

}  // namespace

std::string recorderFileName() { return PlayingName; }

void recorderGameStarted(bool continued) {
    GameRecorder& r = recorder();
    if (r.running) recorderAbandon();
    std::string error;
    if (!r.writer.open(recordsFolder() + PlayingName, error)) {
        std::fprintf(stderr, "grovetide: %s; this game is not recorded and cannot enter the records\n",
                     error.c_str());
        return;
    }
    const int level = startLevelIndexOfChoice(game.menuChoice) + 1;
    r.header = headerOfGameStartingNow(level, skillInForce(), continued);
    r.headerWritten = false;
    r.frame = 0;
    r.running = true;
    r.previousSource = game.eventSource ? game.eventSource : takeSdlEvent;
    game.eventSource = recorderTake;
}

void recorderFrameStarted() {
    GameRecorder& r = recorder();
    if (!r.running) return;
    if (!r.headerWritten) {
        // A continued game's skill is the save's, known once it is loaded.
        if (r.header.continues) r.header.startSkill = skillInForce();
        r.writer.writeHeader(r.header);
        r.headerWritten = true;
    }
    ++r.frame;
    r.writer.frameEnded(r.frame);
}

void recorderAbandon() {
    GameRecorder& r = recorder();
    if (!r.running) return;
    stopTaking();
    r.writer.discard();
}

std::string recorderFinish() {
    GameRecorder& r = recorder();
    if (!r.running) return std::string();
    stopTaking();
    if (!r.headerWritten) r.writer.writeHeader(r.header);
    // A recording that could not be written whole is none (the writer said so).
    if (!r.writer.finish(r.frame + 1)) return std::string();
    return recordsFolder() + PlayingName;
}

bool recorderRunning() { return recorder().running; }

int recorderSkill() {
    const int skill = recorder().header.continues ? skillInForce() : recorder().header.startSkill;
    return skill < 0 ? 0 : skill;
}
