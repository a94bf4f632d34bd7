#pragma once
// --check-records: the game of every entry of the records played back
// headless, one line per entry saying whether it ends with the entry's score.

// After start-up (headless, no frame wait): returns the program's status, 1
// when an entry's game ends with another score.
int checkRecords();
