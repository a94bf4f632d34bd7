#include "records/records_store.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr int MaxNameTries = 100;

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

// record-20261217-011502.rec, or with -2, -3 ... when taken.
std::string freeRecordingName() {
    const std::string stamp = localTimeText("%Y%m%d-%H%M%S");
    for (int n = 1; n <= MaxNameTries; ++n) {
        const std::string name =
            "record-" + stamp + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".rec";
        if (!fileExists(recordsFolder() + name)) return name;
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
        const std::string name = freeRecordingName();
        if (!name.empty() && std::rename(recordingPath.c_str(), (recordsFolder() + name).c_str()) == 0)
            entry.recording = name;
        else
            std::fprintf(stderr, "grovetide: couldn't keep the recording %s with its entry\n", recordingPath.c_str());
    }
    std::vector<RecordEntry>& entries = table.skills[skill];
    entries.insert(entries.begin() + place, entry);
    while (entries.size() > RecordsTable::EntriesPerSkill) {
        const std::string dropped = entryRecordingPath(entries.back());
        if (!dropped.empty()) std::remove(dropped.c_str());
        entries.pop_back();
    }
    saveRecords(table);
    return place;
}
