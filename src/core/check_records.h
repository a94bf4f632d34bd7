#pragma once
// --check-records: the game of every entry of the records played back
// headless, one line per entry saying whether it ends as recorded with the
// entry's score, then how many entries were checked and how many could not be.

// What the program ends with.
// Every entry's game was played back and ends as recorded, with its score
// (none to check in empty tables).
constexpr int RecordsCheckedStatus = 0;
// An entry's game ends with another score, or no longer plays its recording
// as it was recorded (as --replay would end with status 3).
constexpr int RecordsFailedStatus = 1;
// No entry's game fails, but some could not be checked: an entry without a
// readable recording, or a records file that cannot be read (left as it is).
constexpr int RecordsUncheckedStatus = 4;

// After start-up (headless, no frame wait): returns the program's status.
int checkRecords();
