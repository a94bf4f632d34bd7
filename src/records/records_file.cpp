#include "records/records_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/continue_file.h"
#include "game/game_context.h"
#include "game/level_setup.h"
#include "platform/text_reader.h"
#include "replay/play_hash.h"

namespace {

constexpr const char* FileName = "records.tll";
constexpr const char* RecordingPrefix = "record-";
constexpr const char* RecordingSuffix = ".rec";
constexpr int MaxScore = 1'000'000'000;
// Names for a damaged file set aside: records.tll.damaged, then -2 and on.
constexpr int MaxAsideNames = 99;

bool allDigits(const std::string& text, size_t from, size_t count) {
    if (from + count > text.size()) return false;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

bool isSaveMark(const std::string& text) {
    if (text.size() != 16) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool isDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

// Splits off the first n words; the rest of the line, after one space, is the name.
bool splitEntry(const std::string& line, std::vector<std::string>& words, std::string& rest) {
    size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        const size_t end = line.find(' ', pos);
        if (end == std::string::npos || end == pos) return false;
        words.push_back(line.substr(pos, end - pos));
        pos = end + 1;
    }
    rest = line.substr(pos);
    return true;
}

bool parseEntry(const std::string& line, int& skill, RecordEntry& entry, std::string& reason) {
    std::vector<std::string> words;
    std::string name;
    if (!splitEntry(line, words, name)) {
        reason = "expected 'entry SKILL SCORE LEVEL DATE RECORDING NAME'";
        return false;
    }
    skill = skillIndex(words[1]);
    unsigned long long score = 0, level = 0;
    if (skill < 0) reason = "the skill is not easy, medium or hard";
    else if (!parseUnsigned(words[2], MaxScore, score)) reason = "the score is not a whole number up to 1000000000";
    else if (words[3] != "all" && (!parseUnsigned(words[3], PlayableLevels, level) || level == 0))
        reason = "the level is not 1 to 60 or 'all'";
    else if (!isDate(words[4])) reason = "the date is not YYYY-MM-DD";
    else if (words[5] != "-" && !isEntryRecordingName(words[5]))
        reason = "the recording is not one of the game's own (record-YYYYMMDD-HHMMSS.rec)";
    else if (!isRecordName(name)) reason = "the name is not 1 to 8 letters, digits and spaces";
    if (!reason.empty()) return false;
    entry.score = static_cast<int>(score);
    entry.level = words[3] == "all" ? RecordEntry::AllLevels : static_cast<int>(level);
    entry.date = words[4];
    entry.recording = words[5] == "-" ? std::string() : words[5];
    entry.name = name;
    return true;
}

// A damaged file is moved out of the way under the first free name.
std::string setAside(const std::string& path) {
    for (int n = 1; n <= MaxAsideNames; ++n) {
        const std::string aside = path + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (FILE* existing = std::fopen(aside.c_str(), "rb")) {
            std::fclose(existing);
            continue;
        }
        if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        break;
    }
    return std::string();
}

// The format number of a records file's first line, 0 when it has none.
unsigned long long formatOf(const std::string& text) {
    const std::string magic = std::string(RecordsTable::Magic) + " ";
    const size_t end = text.find('\n');
    unsigned long long version = 0;
    if (end == std::string::npos || text.compare(0, magic.size(), magic) != 0 ||
        !parseUnsigned(text.substr(magic.size(), end - magic.size()), ~0ull, version))
        return 0;
    return version;
}

// Said once for each file, however often the tables are looked at.
std::string toldHeldByNewerGame;
[[maybe_unused]] const bool toldResets = (resetAlongWithGameContext([] { toldHeldByNewerGame.clear(); }), true);

void tellHeldByNewerGame(const std::string& path, unsigned long long format) {
    if (toldHeldByNewerGame == path) return;
    toldHeldByNewerGame = path;
    std::fprintf(stderr,
                 "grovetide: %s is from a newer version of the game (records format %llu); it is left as it is, "
                 "and this game keeps no records while it is there\n",
                 path.c_str(), format);
}

}  // namespace

bool isRecordName(const std::string& name) {
    if (name.empty() || name.size() > RecordsTable::MaxNameLength) return false;
    bool visible = false;
    for (char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != ' ') return false;
        visible = visible || letterOrDigit;
    }
    return visible;
}

std::string entryRecordingName(const std::string& stamp, int n) {
    return RecordingPrefix + stamp + (n == 1 ? std::string() : "-" + std::to_string(n)) + RecordingSuffix;
}

bool isEntryRecordingName(const std::string& name) {
    // record-YYYYMMDD-HHMMSS, then .rec or -N.rec
    const std::string prefix = RecordingPrefix, suffix = RecordingSuffix;
    const size_t stampEnd = prefix.size() + 15;
    if (name.size() < stampEnd + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        !allDigits(name, prefix.size(), 8) || name[prefix.size() + 8] != '-' ||
        !allDigits(name, prefix.size() + 9, 6) ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string rest = name.substr(stampEnd, name.size() - suffix.size() - stampEnd);
    if (rest.empty()) return true;
    unsigned long long n = 0;
    return rest.size() >= 2 && rest[0] == '-' && rest[1] != '0' &&
           parseUnsigned(rest.substr(1), MaxRecordingNamesPerStamp, n) && n >= 2;
}

std::string saveMark(const std::string& continueText) {
    WordHash hash;
    hash.addText(continueText);
    return hexHash(hash.value());
}

std::string formatRecords(const RecordsTable& table) {
    const int format = table.enteredSave.empty() ? 1 : 2;
    std::string text = std::string(RecordsTable::Magic) + " " + std::to_string(format) + "\n";
    if (!table.lastName.empty()) text += "last " + table.lastName + "\n";
    if (!table.enteredSave.empty()) text += "entered " + table.enteredSave + "\n";
    for (int skill = 0; skill < SkillCount; ++skill) {
        for (const RecordEntry& e : table.skills[skill]) {
            text += std::string("entry ") + skillName(skill) + " " + std::to_string(e.score) + " " +
                    (e.level == RecordEntry::AllLevels ? std::string("all") : std::to_string(e.level)) + " " +
                    e.date + " " + (e.recording.empty() ? std::string("-") : e.recording) + " " + e.name + "\n";
        }
    }
    return text;
}

bool parseRecords(const std::string& text, RecordsTable& table, std::string& error) {
    RecordsTable read;
    size_t pos = 0;
    int number = 0;
    unsigned long long format = 0;
    bool entriesBegun = false;
    // Each recording and the line whose entry it is.
    std::vector<std::pair<std::string, int>> recordings;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        ++number;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (end == std::string::npos) {
            error = where + "cut off (no line break): the file is truncated";
            return false;
        }
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (number == 1) {
            const unsigned long long version = formatOf(text);
            format = version;
            if (version == 0) {
                error = std::string("not a records file (it does not start with '") + RecordsTable::Magic + " 1')";
                return false;
            }
            if (version > static_cast<unsigned>(RecordsTable::Version)) {
                error = "records format " + std::to_string(version) + " is newer than this game reads";
                return false;
            }
            continue;
        }
        if (line.compare(0, 5, "last ") == 0 && number == 2) {
            read.lastName = line.substr(5);
            if (!isRecordName(read.lastName)) {
                error = where + "the last name is not 1 to 8 letters, digits and spaces";
                return false;
            }
            continue;
        }
        if (line.compare(0, 8, "entered ") == 0 && format >= 2 && !entriesBegun && read.enteredSave.empty()) {
            read.enteredSave = line.substr(8);
            if (!isSaveMark(read.enteredSave)) {
                error = where + "the entered save is not 16 hexadecimal digits";
                return false;
            }
            continue;
        }
        if (line.compare(0, 6, "entry ") != 0) {
            error = where + "expected 'entry SKILL SCORE LEVEL DATE RECORDING NAME'";
            return false;
        }
        entriesBegun = true;
        int skill = 0;
        RecordEntry entry;
        std::string reason;
        if (!parseEntry(line, skill, entry, reason)) {
            error = where + reason;
            return false;
        }
        for (const auto& [recording, its] : recordings) {
            if (!entry.recording.empty() && recording == entry.recording) {
                error = where + "the recording " + recording + " is line " + std::to_string(its) +
                        "'s already: an entry's recording is its own";
                return false;
            }
        }
        if (!entry.recording.empty()) recordings.emplace_back(entry.recording, number);
        std::vector<RecordEntry>& entries = read.skills[skill];
        if (entries.size() >= RecordsTable::EntriesPerSkill) {
            error = where + "more than 10 entries for " + skillName(skill);
            return false;
        }
        if (!entries.empty() && entries.back().score < entry.score) {
            error = where + "the " + skillName(skill) + " entries are not best first";
            return false;
        }
        entries.push_back(entry);
    }
    if (number == 0) {
        error = "the file is empty";
        return false;
    }
    table = std::move(read);
    return true;
}

std::string recordsFolder() { return game.saveDirString.empty() ? game.mediaDirString : game.saveDirString; }

std::string recordsFilePath() { return recordsFolder() + FileName; }

RecordsTable loadRecords() {
    const std::string path = recordsFilePath();
    RecordsTable table;
    std::string text, reason;
    switch (readWholeFile(path, text, RecordsTable::MaxFileSize)) {
        case FileRead::Missing: return table;
        case FileRead::Ok: {
            if (parseRecords(text, table, reason)) return table;
            const unsigned long long format = formatOf(text);
            if (format > static_cast<unsigned>(RecordsTable::Version)) {
                tellHeldByNewerGame(path, format);
                table.heldByNewerGame = true;
                return table;
            }
            break;
        }
        case FileRead::TooLarge: reason = "larger than 16 KB, not a records file"; break;
        case FileRead::Unreadable: reason = std::string("cannot be read: ") + std::strerror(errno); break;
    }
    const std::string aside = setAside(path);
    if (aside.empty())
        std::fprintf(stderr, "grovetide: %s: %s; it could not be set aside, and a fresh table starts\n", path.c_str(),
                     reason.c_str());
    else
        std::fprintf(stderr, "grovetide: %s: %s; it is kept as %s and a fresh table starts\n", path.c_str(),
                     reason.c_str(), aside.c_str());
    return RecordsTable{};
}

bool saveRecords(const RecordsTable& table) {
    if (table.heldByNewerGame) return false;
    const std::string path = recordsFilePath();
    int reason = 0;
    if (const char* step = replaceFileSafely(path, formatRecords(table), reason)) {
        std::fprintf(stderr, "Couldn't save the records to %s (%s failed: %s); the previous records are kept\n",
                     path.c_str(), step, std::strerror(reason));
        return false;
    }
    return true;
}

int placeInTable(const RecordsTable& table, int skill, int score) {
    if (skill < 0 || skill >= SkillCount || score <= 0 || table.heldByNewerGame) return -1;
    const std::vector<RecordEntry>& entries = table.skills[skill];
    for (size_t i = 0; i < entries.size(); ++i) {
        if (score > entries[i].score) return static_cast<int>(i);
    }
    return entries.size() < RecordsTable::EntriesPerSkill ? static_cast<int>(entries.size()) : -1;
}

std::string levelText(const RecordEntry& entry) {
    return entry.level == RecordEntry::AllLevels ? std::string("all 60") : std::to_string(entry.level);
}
