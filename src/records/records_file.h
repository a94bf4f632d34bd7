#pragma once
// The records: one table of the ten best games per skill, each entry with the
// file name of its game's recording, and the name last entered. They sit in
// "records.tll" beside the continue file, as text:
//
//   grovetide-records 1                        the format and its version: 2 when
//                                              the next line is there, else 1
//   last ANNA                                  (optional) the name last entered
//   entered 0123456789abcdef                   (optional, format 2) the continue
//                                              file whose game has made its entry
//   entry easy 1520 7 2026-12-17 record-20261217-211502.rec ANNA
//                                              skill, score, level reached ("all"
//                                              when won), date, recording ("-" for
//                                              none), then the name to the line's end
//
// A skill's entries come best first, and no two share a recording. The reader
// takes nothing it has not checked; the writer replaces the file whole
// (replaceFileSafely).
#include <string>
#include <vector>

#include "game/skills.h"

struct RecordEntry {
    static constexpr int AllLevels = 61;  // the game was won: "all 60"
    std::string name;
    int score = 0;
    int level = 1;  // the level reached, 1..60, or AllLevels
    std::string date;  // YYYY-MM-DD
    std::string recording;  // a file name beside the records file; empty for none
};

struct RecordsTable {
    static constexpr const char* Magic = "grovetide-records";
    // The newest format this game reads. Format 2 is format 1 with the mark
    // of the entered save; a table without one is written as format 1, which
    // older games read as well.
    static constexpr int Version = 2;
    static constexpr size_t EntriesPerSkill = 10;
    static constexpr size_t MaxNameLength = 8;
    static constexpr size_t MaxFileSize = 16 * 1024;
    std::vector<RecordEntry> skills[SkillCount];  // best first
    std::string lastName;
    // The mark (saveMark) of the continue file whose game has already made an
    // entry: a game continued from it makes none. Empty for none.
    std::string enteredSave;
    // The file is a newer game's: the table shows empty, takes no entry and
    // is never written, so that the newer game finds its file as it left it.
    bool heldByNewerGame = false;
};

// A name the table takes: 1 to 8 letters, digits and spaces, not all spaces.
bool isRecordName(const std::string& name);
// The names the game gives the recordings it keeps with entries, and the
// only ones the table takes, so that an entry dropped from the table takes
// nothing with it but a recording of its own: record-YYYYMMDD-HHMMSS.rec, or
// record-YYYYMMDD-HHMMSS-N.rec (N from 2 to MaxRecordingNamesPerStamp) when
// that one is taken. The stamp is YYYYMMDD-HHMMSS.
constexpr int MaxRecordingNamesPerStamp = 100;
std::string entryRecordingName(const std::string& stamp, int n);
bool isEntryRecordingName(const std::string& name);

// A continue file's mark, as enteredSave holds it: 16 hexadecimal digits.
std::string saveMark(const std::string& continueText);

std::string formatRecords(const RecordsTable& table);
// False with a reason naming the line when the text is not a records file.
bool parseRecords(const std::string& text, RecordsTable& table, std::string& error);

// The folder of the records file and the recordings (the continue file's).
std::string recordsFolder();
std::string recordsFilePath();
// The records as the file holds them. A missing file is an empty table; a
// damaged one is named on stderr with what is wrong, renamed aside (never
// deleted) and an empty table starts. A newer game's file is left where it
// is, said once, and gives an empty table held by it.
RecordsTable loadRecords();
// Replaces the file whole; false (with a message) when it cannot, and
// without touching the file for a table held by a newer game's file.
bool saveRecords(const RecordsTable& table);

// Where a score would enter the skill's table (0 first), or -1 when it does
// not make it (nothing does in a table held by a newer game's file): equal
// scores keep the older entry above.
int placeInTable(const RecordsTable& table, int skill, int score);
// The level reached as the pages show it: its number, or "all 60".
std::string levelText(const RecordEntry& entry);
