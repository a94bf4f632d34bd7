// A monkey at the controls: seeded random presses, holds and releases of
// keys and pad buttons, touches and the odd window close, through the real
// start-up and the real main loop on the generated media, frame after frame
// without the frame wait. Every main state and play phase must come round,
// and the game's memory must stay flat.
//
// The test runs GROVETIDE_SOAK_FRAMES frames (40000 by default), and on until
// every state has come round (at most four times as long), with seed
// GROVETIDE_SOAK_SEED (1 by default); a long soak is
//   GROVETIDE_SOAK_FRAMES=200000 build/tests/startup_tests --gtest_filter='MonkeySoak.*'
//
// When the monkey ends the game (Exit, or closing the window) the program is
// started over as a player would: its save read again and the title menu
// shown. Three levels of the copy's level file are replaced by corridors:
// short ones that random feet can finish, the first (for the statistics
// pages) and the last (for the end of the game, reached by continuing a save
// made there, which every new start puts back), and for the second a long
// one full of enemies (for the game-over page).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/main_loop.h"
#include "core/startup.h"
#include "game/continue_file.h"
#include "game/game_context.h"
#include "instrumentation/dummy_drivers.h"
#include "platform/frame_timer.h"
#include "program_folder.h"

using namespace startup_test;
using namespace testing_support;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizerRuns = true;
#else
constexpr bool AddressSanitizerRuns = false;
#endif

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

long residentKilobytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (file) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The level file with some levels replaced by a corridor between walls. A
// short one holds the player, one fruit to the right and the exit after it;
// a long one has a fruit at each end and four enemies pacing up and down it,
// which no player can escape for long.
enum class Corridor { Short, Deadly };
std::string withCorridorLevels(const std::string& levelFile, std::initializer_list<std::pair<int, Corridor>> levels) {
    std::istringstream in(levelFile);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    constexpr size_t LevelTokens = 1 + 17 * 3 + 256;
    if (tokens.size() < 1 + 100 * LevelTokens) return levelFile;
    for (const auto& [level, corridor] : levels) {
        const bool deadly = corridor == Corridor::Deadly;
        const size_t first = 1 + static_cast<size_t>(level) * LevelTokens + 1;
        int slots[17][3] = {};
        slots[0][0] = deadly ? 8 : 6, slots[0][1] = 8;
        slots[1][0] = deadly ? 9 : 8, slots[1][1] = 8;
        if (deadly) {
            const int enemies[4][3] = {{3, 8, 10}, {13, 8, 9}, {5, 8, 4}, {11, 8, 8}};
            for (int i = 0; i < 4; ++i)
                for (int field = 0; field < 3; ++field) slots[2 + i][field] = enemies[i][field];
        }
        for (int slot = 0; slot < 17; ++slot)
            for (int field = 0; field < 3; ++field) tokens[first + slot * 3 + field] = std::to_string(slots[slot][field]);
        for (int col = 0; col < 16; ++col) {
            for (int row = 0; row < 16; ++row) {
                int tile = 1;
                if (row == 8 && (deadly ? col >= 2 && col <= 14 : col >= 6 && col <= 8)) tile = 0;
                if (row == 8 && (deadly ? col == 2 || col == 14 : col == 7)) tile = 104;
                tokens[first + 51 + col * 16 + row] = std::to_string(tile);
            }
        }
    }
    std::string out;
    for (const std::string& token : tokens) out += token + "\n";
    return out;
}

// Counts the handler runs of every main state, and the play phases.
std::map<std::string, long> mainStates;
std::map<std::string, long> playPhases;
void (*realHandlers[StateCount])();

template <int Row>
void countingHandler() {
    if (std::string_view(stateTable[Row].name) == "gra") playPhases[game.subState] += 1;
    mainStates[stateTable[Row].name] += 1;
    realHandlers[Row]();
}

template <int... Rows>
void watchDispatch(std::integer_sequence<int, Rows...>) {
    ((realHandlers[Rows] = stateTable[Rows].handler, stateTable[Rows].handler = countingHandler<Rows>), ...);
}

const char* const playPhasesToReach[] = {"przejscie obrazek",     "pokaz_enemy",           "fade_in_enemy",
                                        "fade_in_ja",            "",                      "przejscie level stat",
                                        "przejscie level stat2", "przejscie level stat3", "przejscie level stat4",
                                        "przejscie level stat5"};

bool everyStateCameRound() {
    for (const StateRow& row : stateTable)
        if (mainStates[row.name] == 0) return false;
    for (const char* phase : playPhasesToReach)
        if (playPhases[phase] == 0) return false;
    return true;
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    // While a level is being played the monkey mostly steers: every action
    // button there (and Escape) opens the quit question, whose default answer ends the
    // game, and a monkey that quit every few frames would never lose or win.
    void act(bool playing) {
        const int roll = pick(1000);
        if (roll < 450) return;                        // hands still
        if (roll < 640) return press(directionKey());  // steering, keys or pad
        if (roll < 780) return release();
        if (roll < 880) {
            if (playing && pick(20) != 0) return;
            return press(actionKey());
        }
        if (roll < 960) return touch();
        if (roll < 999) {  // any other key; Escape too opens the quit question in play
            const int key = 1 + pick(320);
            if (playing && key == SDLK_ESCAPE && pick(20) != 0) return;
            return press(Press{Press::Key, key});
        }
        if (pick(20) == 0) pushQuit();                 // the window closed, now and then
    }
    void forget() { held_.clear(), touching_ = false; }

private:
    struct Press {
        enum Kind { Key, Button } kind;
        int code;
    };
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    Press directionKey() {
        static const int keys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
        static const int buttons[] = {0, 2, 4, 6, 1, 3, 5, 7};
        if (pick(3) == 0) return {Press::Button, buttons[pick(8)]};
        return {Press::Key, keys[pick(4)]};
    }
    Press actionKey() {
        static const int keys[] = {SDLK_RETURN, SDLK_a, SDLK_z, SDLK_s, SDLK_x, SDLK_q, SDLK_w, SDLK_KP_ENTER};
        if (pick(2) == 0) return {Press::Button, 8 + pick(11)};
        return {Press::Key, keys[pick(8)]};
    }
    void press(Press p) {
        if (p.kind == Press::Key) pushKeyDown(static_cast<SDLKey>(p.code));
        else pushButtonDown(p.code);
        held_.push_back(p);
    }
    void release() {
        if (held_.empty()) return;
        const size_t which = static_cast<size_t>(pick(static_cast<int>(held_.size())));
        const Press p = held_[which];
        held_.erase(held_.begin() + static_cast<long>(which));
        if (p.kind == Press::Key) pushKeyUp(static_cast<SDLKey>(p.code));
        else pushButtonUp(p.code);
    }
    void touch() {
        if (touching_) pushMouseUp(x_, y_);
        else {
            x_ = pick(game.screenWidth);
            y_ = pick(game.screenHeight);
            pushMouseDown(x_, y_);
        }
        touching_ = !touching_;
    }

    std::mt19937 random_;
    std::vector<Press> held_;
    bool touching_ = false;
    int x_ = 0, y_ = 0;
};

}  // namespace

TEST(MonkeySoak, RandomInputReachesEveryStateWithFlatMemory) {
    const long frames = envNumber("GROVETIDE_SOAK_FRAMES", 40000);
    const unsigned seed = static_cast<unsigned>(envNumber("GROVETIDE_SOAK_SEED", 1));
    ProgramFolder folder;
    folder.write("data.lvl", withCorridorLevels(folder.read("data.lvl"),
                                                {{0, Corridor::Short}, {1, Corridor::Deadly}, {59, Corridor::Short}}));
    WorkingFolder inFolder(folder.path());
    // Headless however it is started, unless told otherwise.
    instrumentation::preferDummyDrivers();

    ASSERT_TRUE(startProgramHere());
    Monkey monkey(seed);
    // The sound question takes its answer like any other press.
    pushButtonDown(seed % 2 ? 12 : 13);
    pushButtonUp(seed % 2 ? 12 : 13);
    startGame();
    ASSERT_EQ(game.play.levelStore[59].slots[1].col, 8) << "the corridor levels were not taken";

    // A save on the last level, which every start of the program finds.
    PlayState& play = game.play;
    play.levelIndex = 59;
    play.lives = 9;
    play.score = 0;
    play.bonusLifeCounter = 0;
    play.unlockedStarts = 5;
    ASSERT_TRUE(writeMilestoneContinueFile());
    const std::string lastLevelSave = folder.read("cont.tll");
    play.unlockedStarts = 0;
    ASSERT_TRUE(loadContinueFile());

    mainStates.clear();
    playPhases.clear();
    watchDispatch(std::make_integer_sequence<int, StateCount>());
    long restarts = 0;
    std::map<int, long> framesOnLevel;
    // Resident memory at every tenth of the run; the first half is the warm-up.
    std::map<long, long> residentAt;
    // Past its frames the run goes on, up to four times as long, until every
    // state and phase has come round: where a seeded monkey wanders is
    // chaotic, and any change to the game sends it elsewhere.
    long frame = 1;
    for (; frame <= frames || (!everyStateCameRound() && frame <= 4 * frames); ++frame) {
        monkey.act(game.state == "gra" && !play.quitQuestionOpen);
        runFrame();
        frameTimerWait();
        game.fps = frameTimerFps();
        if (!game.running) {
            // The program ends and is started again by the player.
            ++restarts;
            drainEvents();
            monkey.forget();
            folder.write("cont.tll", lastLevelSave);
            game.input.init();
            game.running = true;
            play.unlockedStarts = 0;
            if (continueFileExists()) loadContinueFile();
            game.state = "init_intro";
        }
        if (frame % std::max(1L, frames / 10) == 0) residentAt[frame] = residentKilobytes();
        if (game.state == "gra") framesOnLevel[play.levelIndex] += 1;
    }
    for (int row = 0; row < StateCount; ++row) stateTable[row].handler = realHandlers[row];
    const long residentAtEnd = residentKilobytes();
    // The most held in the warm-up, and after it.
    long warmUpPeak = 0, laterPeak = residentAtEnd;
    for (const auto& [frame, kilobytes] : residentAt) {
        long& peak = frame <= frames / 2 ? warmUpPeak : laterPeak;
        peak = std::max(peak, kilobytes);
    }

    std::ostringstream report;
    report << frame - 1 << " frames, seed " << seed << ", " << restarts << " restarts; resident memory in kB after";
    for (const auto& [frame, kilobytes] : residentAt) report << " " << frame << " frames: " << kilobytes << ",";
    report << " at the end: " << residentAtEnd << "\n";
    for (const auto& [name, count] : mainStates) report << "  state \"" << name << "\": " << count << "\n";
    for (const auto& [name, count] : playPhases) report << "  play phase \"" << name << "\": " << count << "\n";
    for (const auto& [level, count] : framesOnLevel) report << "  level " << level + 1 << ": " << count << " frames\n";
    std::cout << report.str();
    RecordProperty("restarts", static_cast<int>(restarts));
    RecordProperty("residentWarmUpPeakKb", static_cast<int>(warmUpPeak));
    RecordProperty("residentLaterPeakKb", static_cast<int>(laterPeak));
    RecordProperty("residentAtEndKb", static_cast<int>(residentAtEnd));

    for (const StateRow& row : stateTable) EXPECT_GT(mainStates[row.name], 0) << row.name << "\n" << report.str();
    for (const char* phase : playPhasesToReach) {
        EXPECT_GT(playPhases[phase], 0) << '"' << phase << "\"\n" << report.str();
    }
    // Flat: after a warm-up of half the run the game never holds more than a
    // little above the most it held in the warm-up. Peaks, not single
    // samples, are compared: on sdl12-compat resident memory climbs by some
    // 6 MB over the first thousands of frames and then swings by 5.6 MB as
    // the program is started over (SDL gives its buffers back and takes them
    // again), so one sample may fall in a trough.
    // Under AddressSanitizer freed memory waits in quarantine, so resident
    // memory says nothing there; LeakSanitizer watches for leaks instead.
    if (frames >= 3000 && !AddressSanitizerRuns) {
        EXPECT_LE(laterPeak, warmUpPeak + 4096) << report.str();
    }
}
