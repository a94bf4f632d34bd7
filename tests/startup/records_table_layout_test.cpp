// The records table's columns keep clear of each other at every scale, with
// a full page of long names and large scores.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/command_line.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "game/records_file.h"
#include "game/screen_layout.h"
#include "platform/frame_timer.h"
#include "platform/input.h"
#include "program_folder.h"
#include "records/records_pages.h"
#include "support/test_support.h"

using namespace startup_test;
using namespace testing_support;

namespace {

// A full page of wide entries: six-letter names, five-digit scores, the won
// game's "all 60".
RecordsTable widestTable() {
    RecordsTable table;
    for (int i = 0; i < static_cast<int>(RecordsTable::EntriesPerSkill); ++i)
        table.skills[0].push_back({"ANNIKA", 99990 - i, RecordEntry::AllLevels, "2026-12-17", ""});
    return table;
}

class RecordsTableLayout : public ::testing::TestWithParam<int> {};

TEST_P(RecordsTableLayout, EveryColumnHasClearRoom) {
    ProgramFolder folder;
    for (const char* set : {"scale2", "scale3"})
        std::filesystem::copy(std::filesystem::path(generatedMediaDir()) / set, folder.media() / set,
                              std::filesystem::copy_options::recursive);
    WorkingFolder inside(folder.path());
    const std::string scale = std::to_string(GetParam());
    commandLine.scale = GetParam();
    char program[] = "./grovetide";
    char* argv[] = {program, nullptr};
    ASSERT_TRUE(startPlatform(1, argv));
    frameTimerSkipWaits();
    drainEvents();
    pushKeyDown(SDLK_RETURN);  // the sound question's answer
    pushKeyUp(SDLK_RETURN);
    startGame();
    ASSERT_EQ(game.scale, GetParam());
    ASSERT_TRUE(saveRecords(widestTable()));
    startRecordsTable(0, 0, false);
    for (int frame = 0; frame < 50; ++frame) {  // past the fade in
        runFrame();
        finishFrame();
    }
    ASSERT_EQ(game.state, "records_table");
    const TableColumns at = recordsTableColumns();
    // A third of a letter's room between columns at the least, and the date inside the screen.
    EXPECT_GE(at.gap, scaled(3)) << "scale " << scale;
    EXPECT_LE(at.dateRight, game.screenWidth - scaled(4));
    EXPECT_GE(at.rankRight, static_cast<int>(game.sprites.player.frameWidth));
    saveScreenshot(SDL_GetVideoSurface(), "records_table_scale_" + scale);
}

INSTANTIATE_TEST_SUITE_P(Scales, RecordsTableLayout, ::testing::Values(1, 2, 3));

}  // namespace
