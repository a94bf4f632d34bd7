#include "core/check_records.h"

#include <cstdio>

#include "core/main_loop.h"
#include "game/game_context.h"
#include "platform/frame_timer.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "records/watch.h"

namespace {

void nothingToShow() {}

// One entry's line; true when its game ends with its score.
bool checkEntry(int skill, int rank, const RecordEntry& entry) {
    std::printf("%s %d %s %d (level %s, %s): ", skillName(skill), rank + 1, entry.name.c_str(), entry.score,
                levelText(entry).c_str(), entry.date.c_str());
    const std::string path = entryRecordingPath(entry);
    std::string problem;
    if (path.empty()) {
        std::printf("not watchable: no recording\n");
        return true;
    }
    if (!startWatching(path, nothingToShow, problem)) {
        std::printf("not watchable: %s\n", problem.c_str());
        return true;
    }
    while (watching() && game.running) {
        runFrame();
        finishFrame();
    }
    const WatchEnd& end = lastWatchEnd();
    const bool same = end.playedOut && end.score == entry.score;
    if (same)
        std::printf("ok, the game ends with %d\n", end.score);
    else
        std::printf("MISMATCH: the game ends with %d after %u frames%s\n", end.score, end.frames,
                    end.playedOut ? "" : " (cut short)");
    return same;
}

}  // namespace

int checkRecords() {
    frameTimerSkipWaits();
    const RecordsTable table = loadRecords();
    std::printf("records: %s\n", recordsFilePath().c_str());
    int checked = 0, mismatched = 0;
    for (int skill = 0; skill < SkillCount; ++skill) {
        for (size_t rank = 0; rank < table.skills[skill].size(); ++rank) {
            ++checked;
            if (!checkEntry(skill, static_cast<int>(rank), table.skills[skill][rank])) ++mismatched;
        }
    }
    std::printf("%d entries, %d with another score\n", checked, mismatched);
    std::fflush(stdout);
    return mismatched > 0 ? 1 : 0;
}
