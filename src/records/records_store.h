#pragma once
// Adding an entry to the records: its recording moves in under a name of its
// own, and an entry pushed off the table takes its recording with it, so the
// folder never holds more recordings than entries (plus the game being played).
#include <string>

#include "records/records_file.h"

// Adds the entry to its skill's table on disk and remembers its name as the
// last one entered; the recording at recordingPath (if any) becomes the
// entry's. Returns where the entry landed (0 first), or -1 when it no longer
// makes the table (its recording is then deleted).
int addRecordEntry(int skill, RecordEntry entry, const std::string& recordingPath);
// The path of an entry's recording, or empty when it has none.
std::string entryRecordingPath(const RecordEntry& entry);
// Today as the table writes it, YYYY-MM-DD.
std::string todayText();
