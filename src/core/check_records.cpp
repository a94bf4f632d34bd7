#include "core/check_records.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/main_loop.h"
#include "game/game_context.h"
#include "platform/frame_timer.h"
#include "platform/text_reader.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "records/watch.h"

namespace {

void nothingToShow() {}

enum class Checked { Ok, Failed, NotChecked };

// One entry's line.
Checked checkEntry(int skill, int rank, const RecordEntry& entry) {
    std::printf("%s %d %s %d (level %s, %s): ", skillName(skill), rank + 1, entry.name.c_str(), entry.score,
                levelText(entry).c_str(), entry.date.c_str());
    const std::string path = entryRecordingPath(entry);
    std::string problem;
    if (path.empty()) {
        std::printf("not watchable: no recording\n");
        return Checked::NotChecked;
    }
    if (!startWatching(path, nothingToShow, problem)) {
        std::printf("not watchable: %s\n", problem.c_str());
        return Checked::NotChecked;
    }
    while (watching() && game.running) {
        runFrame();
        finishFrame();
    }
    // The program was asked to end (a signal, or a close the recording holds):
    // the game is cut short where it stands.
    endWatching();
    const WatchEnd& end = lastWatchEnd();
    if (!end.stray.empty()) {
        std::printf("STRAYED: the game no longer plays its recording as it was recorded (%s), and ends with %d\n",
                    end.stray.c_str(), end.score);
        return Checked::Failed;
    }
    if (end.score != entry.score) {
        std::printf("MISMATCH: the game ends with %d after %u frames\n", end.score, end.frames);
        return Checked::Failed;
    }
    std::printf("ok, the game ends with %d\n", end.score);
    return Checked::Ok;
}

// The table as the file holds it; a file that cannot be read is named on
// stderr and left where and as it is (a check changes nothing).
bool readTable(const std::string& path, RecordsTable& table) {
    std::string text, reason;
    switch (readWholeFile(path, text, RecordsTable::MaxFileSize)) {
        case FileRead::Missing: return true;
        case FileRead::Ok:
            if (parseRecords(text, table, reason)) return true;
            break;
        case FileRead::TooLarge: reason = "larger than 16 KB, not a records file"; break;
        case FileRead::Unreadable: reason = std::string("cannot be read: ") + std::strerror(errno); break;
    }
    std::fprintf(stderr, "grovetide: %s: %s; no entry can be checked\n", path.c_str(), reason.c_str());
    return false;
}

}  // namespace

int checkRecords() {
    frameTimerSkipWaits();
    const std::string path = recordsFilePath();
    std::printf("records: %s\n", path.c_str());
    RecordsTable table;
    if (!readTable(path, table)) {
        std::printf("the records file cannot be read: nothing checked\n");
        std::fflush(stdout);
        return RecordsUncheckedStatus;
    }
    int entries = 0, failed = 0, notChecked = 0;
    for (int skill = 0; skill < SkillCount; ++skill) {
        for (size_t rank = 0; rank < table.skills[skill].size(); ++rank) {
            ++entries;
            if (!game.running) {
                ++notChecked;  // the program was asked to end
                continue;
            }
            const Checked checked = checkEntry(skill, static_cast<int>(rank), table.skills[skill][rank]);
            if (checked == Checked::Failed) ++failed;
            if (checked == Checked::NotChecked) ++notChecked;
        }
    }
    std::printf("%d entries: %d checked, %d of them ending otherwise; %d could not be checked\n", entries,
                entries - notChecked, failed, notChecked);
    std::fflush(stdout);
    if (failed > 0) return RecordsFailedStatus;
    return notChecked > 0 ? RecordsUncheckedStatus : RecordsCheckedStatus;
}
