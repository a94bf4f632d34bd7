// --scale asks for a window size the media must come in: on a set of one
// scale (as on the handheld), any other scale is an unusable argument.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/startup.h"
#include "program_folder.h"

using namespace startup_test;

TEST(ScaleArgument, AScaleTheMediaDoNotComeInGetsTheUsageAndStatus2) {
    ProgramFolder folder;  // the generated top set alone, at scale 1
    WorkingFolder inFolder(folder.path());
    char program[] = "./grovetide";
    char option[] = "--scale";
    char value[] = "3";
    char* argv[] = {program, option, value, nullptr};
    testing::internal::CaptureStderr();
    const int status = runProgram(3, argv);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_NE(message.find("--scale 3: no media for that scale (media/config.tll is for scale 1 and "
                           "media/scale3/config.tll cannot be opened)"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("usage: grovetide"), std::string::npos) << message;
}

// A desktop's three sets with the top one's config.tll damaged: the program
// names that file and what is wrong, once, and plays a usable set; asked for
// the damaged set's own scale, it names that file, not a scale folder that
// was never meant to be there, and not the usage: the command line is right.
TEST(ScaleArgument, ADamagedTopConfigIsNamedAndTheOtherSetsStillPlay) {
    namespace fs = std::filesystem;
    ProgramFolder folder;  // the top set, at scale 1
    for (const char* scale : {"scale2", "scale3"})
        fs::copy(fs::path(testing_support::generatedMediaDir()) / scale, folder.media() / scale,
                 fs::copy_options::recursive);
    std::ofstream(folder.path() / "at-scale-2.rec") << "grovetide-recording 1\nscreen 2 640 480\nseed 7\nsave none\nend 30\n";
    const struct Case {
        const char* config;
        const char* args;
        int status;
        const char* out;
        const char* named;
    } cases[] = {
        {"x -3 999999 -1", "--scale 1", 2, "",
         "media/config.tll: expected four numbers (unused, scale, width, height)"},
        {"x -3 999999 -1", "--replay at-scale-2.rec --fast", 0, "frames 30 ",
         "media/config.tll: expected four numbers (unused, scale, width, height)"},
        // Numbers that read, for a screen the scale does not fit in.
        {"0 7 320 240", "--scale 1", 2, "",
         "media/config.tll: a scale 7 set needs a screen of at least 2240 x 1680, not 320 x 240"},
        {"0 7 320 240", "--replay at-scale-2.rec --fast", 0, "frames 30 ",
         "media/config.tll: a scale 7 set needs a screen of at least 2240 x 1680, not 320 x 240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + ", " + c.args);
        folder.write("config.tll", c.config);
        const std::string named = c.named;
        const Outcome outcome = runGame(folder.path(), c.args);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        EXPECT_EQ(outcome.out.rfind(c.out, 0), 0u) << outcome.out;
        const std::string::size_type at = outcome.err.find(named);
        EXPECT_NE(at, std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find(named, at + 1), std::string::npos) << "named twice: " << outcome.err;
        EXPECT_EQ(outcome.err.find("scale1"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find("usage"), std::string::npos) << outcome.err;
    }
}
