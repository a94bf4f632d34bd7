// --scale asks for a window size the media must come in: on a set of one
// scale (as on the handheld), any other scale is an unusable argument.
#include <gtest/gtest.h>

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
    EXPECT_NE(message.find("--scale 3: no media for that scale (media/scale3/config.tll cannot be opened)"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("usage: grovetide"), std::string::npos) << message;
}
