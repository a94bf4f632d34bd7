#include "records/records_store.h"

#include <cstdio>
#include <ctime>

namespace {

bool fileExists(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

// The local time now in a strftime format.
std::string localTimeText(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

bool ownedByAnEntry(const RecordsTable& table, const std::string& recording) {
    for (const auto& entries : table.skills) {
        for (const RecordEntry& e : entries) {
            if (e.recording == recording) return true;
        }
    }
    return false;
}

// record-20261217-011502.rec, or with -2, -3 ... when taken, by a file or by
// an entry whose recording has gone.
std::string freeRecordingName(const RecordsTable& table) {
    const std::string stamp = localTimeText("%Y%m%d-%H%M%S");
    for (int n = 1; n <= MaxRecordingNamesPerStamp; ++n) {
        const std::string name = entryRecordingName(stamp, n);
        if (!ownedByAnEntry(table, name) && !fileExists(recordsFolder() + name)) return name;
    }
    return std::string();
}

}  // namespace

std::string todayText() { return localTimeText("%Y-%m-%d"); }

std::string entryRecordingPath(const RecordEntry& entry) {
    return entry.recording.empty() ? std::string() : recordsFolder() + entry.recording;
}

int addRecordEntry(int skill, RecordEntry entry, const std::string& recordingPath) {
    RecordsTable table = loadRecords();
    table.lastName = entry.name;
    const int place = placeInTable(table, skill, entry.score);
    if (place < 0) {
        if (!recordingPath.empty()) std::remove(recordingPath.c_str());
        saveRecords(table);
        return -1;
    }
    entry.recording.clear();
    if (!recordingPath.empty()) {
        const std::string name = freeRecordingName(table);
        if (!name.empty() && std::rename(recordingPath.c_str(), (recordsFolder() + name).c_str()) == 0)
            entry.recording = name;
        else
            std::fprintf(stderr, "grovetide: couldn't keep the recording %s with its entry\n", recordingPath.c_str());
    }
    std::vector<RecordEntry>& entries = table.skills[skill];
    entries.insert(entries.begin() + place, entry);
    while (entries.size() > RecordsTable::EntriesPerSkill) {
        const RecordEntry gone = entries.back();
        entries.pop_back();
        // Only the game's own recording, and no other entry's.
        if (isEntryRecordingName(gone.recording) && !ownedByAnEntry(table, gone.recording))
            std::remove(entryRecordingPath(gone).c_str());
    }
    saveRecords(table);
    return place;
}
