#include "records/records_store.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "records/game_recorder.h"
#include "replay/recording_writer.h"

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

AddedEntry addRecordEntry(int skill, RecordEntry entry, const std::string& recordingPath,
                          const std::string& enteredSave) {
    RecordsTable table = loadRecords();
    table.lastName = entry.name;
    AddedEntry added;
    added.place = placeInTable(table, skill, entry.score);
    if (added.place < 0) {
        if (!recordingPath.empty()) std::remove(recordingPath.c_str());
        added.saved = saveRecords(table);
        return added;
    }
    // The recording takes its entry's name before the table is saved, so that
    // the saved table names a file that is there; should the game stop in
    // between, the next start clears the file away as no entry's.
    entry.recording.clear();
    if (!recordingPath.empty()) {
        const std::string name = freeRecordingName(table);
        if (!name.empty() && std::rename(recordingPath.c_str(), (recordsFolder() + name).c_str()) == 0)
            entry.recording = name;
        else
            std::fprintf(stderr, "grovetide: couldn't keep the recording %s with its entry\n", recordingPath.c_str());
    }
    if (!enteredSave.empty()) table.enteredSave = enteredSave;
    std::vector<RecordEntry>& entries = table.skills[skill];
    entries.insert(entries.begin() + added.place, entry);
    std::vector<RecordEntry> dropped;
    while (entries.size() > RecordsTable::EntriesPerSkill) {
        dropped.push_back(entries.back());
        entries.pop_back();
    }
    if (!saveRecords(table)) {
        // The table on disk is the one before: the new recording is no entry's.
        const std::string recording = entryRecordingPath(entry);
        if (!recording.empty()) std::remove(recording.c_str());
        return AddedEntry{-1, false};
    }
    // Only now that the table no longer names them do the recordings of the
    // entries pushed off go, and only those that are the game's own and no
    // other entry's.
    for (const RecordEntry& gone : dropped) {
        if (isEntryRecordingName(gone.recording) && !ownedByAnEntry(table, gone.recording))
            std::remove(entryRecordingPath(gone).c_str());
    }
    return added;
}

void removeRecordingLeftovers() {
    const RecordsTable table = loadRecords();
    if (table.heldByNewerGame) return;
    namespace fs = std::filesystem;
    const std::string folder = recordsFolder();
    const std::string playing = recorderFileName();
    const std::string asidePrefix = fs::path(recordsFilePath()).filename().string() + ".damaged";
    std::vector<std::string> names;
    bool damagedKept = false;
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(asidePrefix, 0) == 0) damagedKept = true;
        names.push_back(name);
    }
    for (const std::string& name : names) {
        const bool leftover = name == playing || name == RecordingWriter::partPath(playing) ||
                              (!damagedKept && isEntryRecordingName(name) && !ownedByAnEntry(table, name));
        if (leftover) std::remove((folder + name).c_str());
    }
}
