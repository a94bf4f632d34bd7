// The real start-up on a media set with one file damaged (cut in half,
// zeroed, or replaced by random bytes): the game says what is wrong with the
// file and either goes on to its title menu or ends in order, as that file's
// rules say. It never crashes. Each start-up runs in a fresh process: this
// program started again with only the probe below enabled.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "platform/frame_timer.h"
#include "program_folder.h"
#include "reader_harness.h"

using namespace startup_test;

namespace {

constexpr int WentOn = 77;

ProbeResult startUpIn(const ProgramFolder& folder) {
    return runProbe(folder.path(), "DamagedMediaProbe.DISABLED_StartUp");
}

std::string cutInHalf(const std::string& bytes, std::mt19937&) { return bytes.substr(0, bytes.size() / 2); }
std::string zeroed(const std::string& bytes, std::mt19937&) { return std::string(bytes.size(), '\0'); }
std::string randomBytes(const std::string& bytes, std::mt19937& random) {
    std::string noise(bytes.size(), '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xFF);
    return noise;
}

}  // namespace

// The start-up a player gets, with "Yes" to sound pressed at once, and then
// two seconds of the title menu. Ending here with WentOn means the game went
// on; any other end is the game's own.
TEST(DamagedMediaProbe, DISABLED_StartUp) {
    const char* folder = std::getenv("GROVETIDE_PROBE_FOLDER");
    if (!folder) GTEST_SKIP() << "started by the damaged media tests only";
    WorkingFolder inFolder(folder);
    if (!startProgramHere()) _exit(3);
    testing_support::pushButtonDown(12);
    testing_support::pushButtonUp(12);
    startGame();
    for (int frame = 0; frame < 2 * game.fps; ++frame) {
        runFrame();
        frameTimerWait();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(game.state == "intro" ? WentOn : 4);
}

TEST(DamagedMedia, StartUpReportsEachDamagedFileAndEndsOnlyByTheRules) {
    enum class Fate { GoesOn, Ends };
    struct FileCase {
        const char* file;
        Fate fate;
        const char* message;  // what the report must mention
        bool everyDamage;     // else only random bytes
    };
    const FileCase files[] = {
        {"config.tll", Fate::GoesOn, "config.tll", true},
        {"gfx.def", Fate::GoesOn, "gfx.def", true},
        {"gfx.pak", Fate::GoesOn, "Couldn't load", true},
        {"data.lvl", Fate::Ends, "data.lvl", true},
        {"BahamasHeavy22.txt", Fate::Ends, "BahamasHeavy22.txt", true},
        {"chalk14bold.txt", Fate::Ends, "chalk14bold.txt", true},
        {"MaszynaAEG28Bold.txt", Fate::Ends, "MaszynaAEG28Bold.txt", true},
        {"MaszynaAEG16Bold.txt", Fate::Ends, "MaszynaAEG16Bold.txt", true},
        {"BNJinx100.txt", Fate::Ends, "BNJinx100.txt", true},
        {"cont.tll", Fate::GoesOn, "cont.tll", true},
        {"eat.wav", Fate::GoesOn, "eat.wav", false},
        {"gameover2.wav", Fate::GoesOn, "gameover2.wav", false},
        {"fruits3.mod", Fate::GoesOn, "fruits3.mod", false},
    };
    struct Damage {
        const char* name;
        std::string (*apply)(const std::string&, std::mt19937&);
    };
    const Damage damages[] = {{"cut in half", cutInHalf}, {"zeroed", zeroed}, {"random bytes", randomBytes}};

    std::mt19937 random(20261216);
    ProgramFolder folder;
    // A save of the player's, for the damage to spoil.
    const std::string save = reader_harness::sampleContinueText();
    int cases = 0;
    for (const FileCase& file : files) {
        const std::string original = std::string(file.file) == "cont.tll" ? save : folder.read(file.file);
        ASSERT_FALSE(original.empty()) << file.file;
        for (const Damage& damage : damages) {
            if (!file.everyDamage && std::string(damage.name) != "random bytes") continue;
            SCOPED_TRACE(std::string(file.file) + ", " + damage.name);
            folder.write(file.file, damage.apply(original, random));
            const ProbeResult result = startUpIn(folder);
            ++cases;
            EXPECT_EQ(result.signal, 0) << result.messages;
            ASSERT_TRUE(result.exited) << result.messages;
            EXPECT_EQ(result.status, file.fate == Fate::GoesOn ? WentOn : 0) << result.messages;
            EXPECT_NE(result.messages.find(file.message), std::string::npos) << result.messages;
            EXPECT_EQ(result.messages.find("Sanitizer"), std::string::npos) << result.messages;
        }
        if (std::string(file.file) == "cont.tll") std::filesystem::remove(folder.media() / "cont.tll");
        else folder.write(file.file, original);
    }
    RecordProperty("cases", cases);

    // And the undamaged set goes on without a word about any file.
    const ProbeResult clean = startUpIn(folder);
    EXPECT_EQ(clean.status, WentOn) << clean.messages;
    EXPECT_EQ(clean.messages.find("Couldn't"), std::string::npos) << clean.messages;
}
