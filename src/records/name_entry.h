#pragma once
// The name entry after a game that made the records table.
#include <string>

// "records_name": one frame of the name entry.
void nameEntryFrame();
// The name entry for a finished game of skill that scored score, reaching
// level (RecordEntry::AllLevels when won), recorded in recordingPath (empty:
// not recorded). The entry marks the save whose mark is enteredSave (saveMark)
// as entered, when there is one.
void startNameEntry(int skill, int score, int level, const std::string& recordingPath,
                    const std::string& enteredSave = std::string());
// Closing the window during the name entry keeps the entry, with the name as
// it stands.
void keepNameEntryOnClose();
