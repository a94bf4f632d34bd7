#pragma once
// The records' screens: the name entry after a game that made the table, and
// the table pages, from which an entry's game can be watched.
#include <string>
#include "records/table_columns.h"

// "records_name": one frame of the name entry.
void nameEntryFrame();
// "records_table": one frame of a table page.
void recordsTableFrame();

// The name entry for a finished game of skill that scored score, reaching
// level (RecordEntry::AllLevels when won), recorded in recordingPath (empty:
// not recorded).
void startNameEntry(int skill, int score, int level, const std::string& recordingPath);
// Closing the window during the name entry keeps the entry, with the name as
// it stands.
void keepNameEntryOnClose();
// The table of skill, with entry marked (-1: none) highlighted. Leaving it
// goes to the title menu: afresh (after a game), or as it was left.
void startRecordsTable(int skill, int marked, bool titleAsLeft);
// Where the shown table page's columns stand, and the top of its row's text.
TableColumns recordsTableColumns();
int recordsTableRowY(int row);
