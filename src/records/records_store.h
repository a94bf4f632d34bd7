#pragma once
// Adding an entry to the records: its recording moves in under a name of its
// own, and an entry pushed off the table takes its recording with it, so the
// folder never holds more recordings than entries (plus the game being played).
// The table is saved before any file it names goes: a table that cannot be
// saved leaves every recording it had where it was.
#include <string>

#include "records/records_file.h"

struct AddedEntry {
    int place = -1;      // where the entry landed (0 first), or -1
    bool saved = true;   // false: the table could not be saved (said on stderr), and nothing changed
};
// Adds the entry to its skill's table on disk and remembers its name as the
// last one entered; the recording at recordingPath (if any) becomes the
// entry's, and the save marked enteredSave (if any) the entered one. The
// place is -1 when the entry no longer makes the table (its recording is then
// deleted) or when the table could not be saved.
AddedEntry addRecordEntry(int skill, RecordEntry entry, const std::string& recordingPath,
                          const std::string& enteredSave = std::string());
// The path of an entry's recording, or empty when it has none.
std::string entryRecordingPath(const RecordEntry& entry);
// Today as the table writes it, YYYY-MM-DD.
std::string todayText();
// At the start of a player's run: the game's own files that no entry points
// to are removed (playing.rec and playing.rec.part of a game cut short, a
// record-*.rec whose entry never reached the table). Nothing goes while the
// records file is a newer game's, and no record-*.rec while a damaged records
// file is kept aside (it may name them).
void removeRecordingLeftovers();
