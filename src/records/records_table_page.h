#pragma once
// The records' table pages, one per skill, from which an entry's game can be
// watched.
#include "records/table_columns.h"

// "records_table": one frame of a table page.
void recordsTableFrame();
// The table of skill, with entry marked (-1: none) highlighted. Leaving it
// goes to the title menu: afresh (after a game), or as it was left.
void startRecordsTable(int skill, int marked, bool titleAsLeft);
// Where the shown table page's columns stand, and the top of its row's text.
TableColumns recordsTableColumns();
int recordsTableRowY(int row);
