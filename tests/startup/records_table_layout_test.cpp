// The records table's columns keep clear of each other at every scale, with
// full pages of long names and large scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/command_line.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "game/screen_layout.h"
#include "platform/frame_timer.h"
#include "platform/input.h"
#include "program_folder.h"
#include "records/records_file.h"
#include "records/records_table_page.h"
#include "support/test_support.h"

using namespace startup_test;
using namespace testing_support;

namespace {

RecordsTable fullPageOf(const char* name, int score) {
    RecordsTable table;
    for (int i = 0; i < static_cast<int>(RecordsTable::EntriesPerSkill); ++i)
        table.skills[0].push_back({name, score, RecordEntry::AllLevels, "2026-12-17", ""});
    return table;
}

struct Page {
    const char* what;
    RecordsTable table;
    DateForm dates;
    bool namesWhole;  // no name cut
};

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
    // A whole game scores five digits at the most; the file takes up to ten.
    const Page pages[] = {
        {"six letters", fullPageOf("ANNIKA", 99990), DateForm::Full, true},
        {"a wide name", fullPageOf("MMMMMMM", 90000), DateForm::NoYear, true},
        {"the widest name", fullPageOf("WWWWWWWW", 90000), DateForm::None, true},
        {"a hand-edited score", fullPageOf("WWWWWWWW", 1000000000), DateForm::None, false},
    };
    for (const Page& shown : pages) {
        SCOPED_TRACE(std::string(shown.what) + ", scale " + scale);
        ASSERT_TRUE(saveRecords(shown.table));
        game.fonts.popup.Alpha(3);  // as a game's last score popup leaves the small font
        startRecordsTable(0, 0, false);  // the first entry marked as just entered
        for (int frame = 0; frame < 50; ++frame) {  // past the fade in
            runFrame();
            finishFrame();
        }
        ASSERT_EQ(game.state, "records_table");
        const TableColumns at = recordsTableColumns();
        EXPECT_GE(at.gap, scaled(3));
        EXPECT_LE(at.dateRight, game.screenWidth - scaled(4));
        EXPECT_GE(at.rankRight, static_cast<int>(game.sprites.player.frameWidth));
        EXPECT_EQ(at.dates, shown.dates);
        const int nameWidth = game.fonts.popup.TextWidth(shown.table.skills[0][0].name.c_str());
        EXPECT_EQ(at.nameRight - at.nameLeft >= nameWidth, shown.namesWhole);
        // The first entry, the one just entered, stands out from the next
        // (looked at right of the dates, where no text reaches).
        const int x = game.screenWidth - scaled(4);
        Uint8 marked[3], next[3];
        readPixel(SDL_GetVideoSurface(), x, recordsTableRowY(0) + scaled(6), marked[0], marked[1], marked[2]);
        readPixel(SDL_GetVideoSurface(), x, recordsTableRowY(1) + scaled(6), next[0], next[1], next[2]);
        EXPECT_GT(marked[1], next[1] + 30) << "the entry just made is not marked";
        // The rows are written in full strength, whatever the play screen left.
        bool nameShows = false;
        for (int nameX = at.nameLeft; nameX < at.nameRight && !nameShows; ++nameX) {
            for (int y = recordsTableRowY(1); y < recordsTableRowY(2) && !nameShows; ++y) {
                Uint8 r, g, b;
                readPixel(SDL_GetVideoSurface(), nameX, y, r, g, b);
                nameShows = r > 200 && g > 200;
            }
        }
        EXPECT_TRUE(nameShows) << "the second entry's name is faint or missing";
        std::string name = std::string("records_table_") + shown.what + "_scale_" + scale;
        std::replace(name.begin(), name.end(), ' ', '_');
        saveScreenshot(SDL_GetVideoSurface(), name);
    }

    // Turning from one skill's page to another moves no column, though the
    // widest entries are on one page only.
    RecordsTable mixed = fullPageOf("ANNIKA", 300);
    mixed.skills[2] = fullPageOf("MMMMMMM", 90000).skills[0];
    ASSERT_TRUE(saveRecords(mixed));
    TableColumns onPage[SkillCount];
    for (int skill = 0; skill < SkillCount; ++skill) {
        startRecordsTable(skill, -1, false);
        onPage[skill] = recordsTableColumns();
    }
    for (int skill = 1; skill < SkillCount; ++skill) {
        EXPECT_EQ(onPage[skill].nameLeft, onPage[0].nameLeft) << "skill " << skill;
        EXPECT_EQ(onPage[skill].scoreRight, onPage[0].scoreRight) << "skill " << skill;
        EXPECT_EQ(onPage[skill].levelRight, onPage[0].levelRight) << "skill " << skill;
        EXPECT_EQ(onPage[skill].dates, onPage[0].dates) << "skill " << skill;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RecordsTableLayout, ::testing::Values(1, 2, 3));

}  // namespace
