/*
 * Tests the parser of level source text. A "level <number> <name>" header and 15 map rows become
 * one SourceLevel, and anything after ';' is dropped, on headers as well as on map rows. Each
 * malformed block must give an error that names the file and must keep no level. Reading a folder
 * checks that each number from 1 to 100 appears exactly once and keeps the first definition of a
 * repeated number.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "level_fixtures.h"
#include "level_source.h"

using namespace levelgen;
using level_fixtures::levelText;

namespace {

// A minimal valid map: the start at the top left, one fruit, one enemy and the exit at the bottom
// right. The failure cases change one row of it.
const std::initializer_list<const char*> kGoodRows = {
    "P..............", "...............", "...............", "...............", "...............",
    "...............", "...............", ".......a.......", "...............", "...............",
    "...............", "...............", "...............", "..........1....", "..............E"};

// When given, parsed receives the number of levels the parser kept.
std::vector<std::string> parseErrors(const std::string& text, size_t* parsed = nullptr) {
    std::vector<SourceLevel> levels;
    std::vector<std::string> errors;
    parseLevelSource(text, "case.txt", levels, errors);
    if (parsed) *parsed = levels.size();
    return errors;
}

TEST(LevelSource, ReadsHeaderRowsAndSkipsComments) {
    std::vector<SourceLevel> levels;
    std::vector<std::string> errors;
    // A comment inside a map row ends the row, like anywhere else.
    std::string text = "; a chapter\n\n" + levelText(7, "Seven ; what it teaches", kGoodRows);
    // The 16 characters replaced are the row and its newline. The row then carries a trailing
    // comment, and must still read back as its 15 characters.
    text.replace(text.find("..........1....\n"), 16, "..........1....   ; the only enemy\n");
    parseLevelSource(text, "case.txt", levels, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].number, 7);
    // The name stops where the header's ';' comment begins.
    EXPECT_EQ(levels[0].name, "Seven");
    EXPECT_EQ(levels[0].line, 3);
    EXPECT_EQ(levels[0].rows[13], "..........1....");
}

struct BadSource {
    const char* what;
    std::string text;
    const char* expected;  // part of the message
};

TEST(LevelSource, RejectsMalformedLevels) {
    // Unlike levelText, this adds no blank line after the rows.
    auto rowsWith = [](int index, const char* row) {
        std::vector<const char*> rows(kGoodRows);
        rows[index] = row;
        std::string text = "level 1 Bad\n";
        for (const char* r : rows) text += std::string(r) + "\n";
        return text;
    };
    std::string cut = "level 1 Cut\n";
    // The map ends after 10 rows, with no more text.
    for (int i = 0; i < 10; ++i) cut += "...............\n";
    const BadSource cases[] = {
        {"unknown character", rowsWith(3, "......x........"), "unknown map character 'x'"},
        {"short row", rowsWith(4, ".............."), "map row has 14 characters"},
        {"long row", rowsWith(4, "................"), "map row has 16 characters"},
        {"second start", rowsWith(2, "..P............"), "exactly one player start"},
        {"no exit", rowsWith(14, "..............."), "exactly one exit"},
        {"fifteen enemies", rowsWith(5, "123456789012345"), "at most 14 fit"},
        {"map cut short", cut, "map has 10 rows"},
        {"no header", "...............\n", "expected \"level <number> <name>\""},
        {"name with two words", "level 3 Two Words\n", "one word"},
        {"number not a number", "level x1 Name\n", "whole number"},
    };
    // Only the first error is checked. It must contain the expected words and the file name
    // followed by ':', and no level may be kept.
    for (const BadSource& c : cases) {
        size_t parsed = 0;
        const std::vector<std::string> errors = parseErrors(c.text, &parsed);
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << c.what << ": " << errors.front();
        EXPECT_NE(errors.front().find("case.txt:"), std::string::npos) << c.what;
        EXPECT_EQ(parsed, 0u) << c.what;
    }
}

TEST(LevelSource, FolderMustHoldEachNumberOnce) {
    level_fixtures::ScratchDir dir;
    dir.write("a.txt", levelText(1, "One", kGoodRows) + levelText(3, "Three", kGoodRows));
    dir.write("b.txt", levelText(3, "Again", kGoodRows) + levelText(101, "Beyond", kGoodRows));
    dir.write("notes.md", "level 2 Ignored\n");
    std::vector<std::string> errors;
    const std::vector<SourceLevel> levels = readLevelSources(dir.dir(), errors);
    auto mentions = [&](const std::string& text) {
        for (const std::string& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    };
    // notes.md is not read, which is why level 2 is still reported missing.
    EXPECT_TRUE(mentions("b.txt:1: level 3: already defined at a.txt:18"));
    EXPECT_TRUE(mentions("level 101: numbers run from 1 to 100"));
    EXPECT_TRUE(mentions("level 2 is missing"));
    EXPECT_TRUE(mentions("level 100 is missing"));
    EXPECT_FALSE(mentions("level 1 is missing"));
    // Only levels 1 and 3 from a.txt are kept. The repeated 3 and the out-of-range 101 are
    // dropped.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].name, "One");
    EXPECT_EQ(levels[1].name, "Three");
}

}  // namespace
