// The automatic player's run lines: what it writes, the difficulty report
// reads back, and a line that is not a run's is refused.
#include <gtest/gtest.h>

#include "instrumentation/run_line.h"

namespace {

using instrumentation::readRunLine;
using instrumentation::RunReport;
using instrumentation::runLine;

// Reports are built in the order level, skill, seed, won, lives lost, frames. Skill 0 is written
// "easy" and 2 "hard", and won is written as 1 or 0. The seed 4000000000 is beyond the largest
// signed 32-bit value, so it must come out unchanged.
TEST(RunLine, WrittenAsThePlayerReportsIt) {
    EXPECT_EQ(runLine({17, 2, 5, true, 2, 1234}), "level 17 skill hard seed 5 won 1 lives-lost 2 frames 1234");
    EXPECT_EQ(runLine({1, 0, 4000000000u, false, 9, 0}),
              "level 1 skill easy seed 4000000000 won 0 lives-lost 9 frames 0");
}

// The three runs cover levels 1, 30 and 60 and each of skills 0, 1 and 2, and every field is
// compared after the round trip.
TEST(RunLine, EveryRunReadsBackAsItWasWritten) {
    for (const RunReport& run : {RunReport{1, 0, 1, true, 0, 499}, RunReport{30, 1, 12, false, 9, 7500},
                                 RunReport{60, 2, 3, true, 8, 1}}) {
        RunReport read;
        ASSERT_TRUE(readRunLine(runLine(run), read)) << runLine(run);
        EXPECT_EQ(read.level, run.level);
        EXPECT_EQ(read.skill, run.skill);
        EXPECT_EQ(read.seed, run.seed);
        EXPECT_EQ(read.won, run.won);
        EXPECT_EQ(read.livesLost, run.livesLost);
        EXPECT_EQ(read.frames, run.frames);
    }
}

// Refused lines: levels 0 and 61, which lie outside 1 to 60; an unknown skill word; a missing
// frames field; a won that is not a number; the fields in another order; and text that is not a
// run at all.
TEST(RunLine, ALineThatIsNotARunIsRefused) {
    for (const char* line : {
             "",
             "level 0 skill easy seed 1 won 1 lives-lost 0 frames 10",
             "level 61 skill easy seed 1 won 1 lives-lost 0 frames 10",
             "level 5 skill hardest seed 1 won 1 lives-lost 0 frames 10",
             "level 5 skill easy seed 1 won 1 lives-lost 0",
             "level 5 skill easy seed 1 won yes lives-lost 0 frames 10",
             "level 5 skill easy won 1 lives-lost 0 frames 10 seed 1",
             "cannot make a scratch folder for media",
         }) {
        // Every field starts at 7 so that a refused line which still wrote something would show.
        // Only level is checked.
        RunReport read{7, 1, 7, true, 7, 7};
        EXPECT_FALSE(readRunLine(line, read)) << line;
        EXPECT_EQ(read.level, 7) << "a refused line leaves the report as it was: " << line;
    }
}

}  // namespace
