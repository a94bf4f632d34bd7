/*
 * Tests the compiled level file. The generator writes every level as whitespace-separated tokens
 * in a fixed layout, and reading the file back must give the same levels as building the sources
 * directly. A level set that fails its checks must leave no file behind, and damaged files must be
 * refused with a message. The levels shipped in the source tree must pass every check, and the
 * file the build generated must match them. The helpers below turn a level, a slot or a tile into
 * an index in the flat token list.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "level_build.h"
#include "level_file.h"
#include "level_fixtures.h"
#include "media_options.h"

using namespace levelgen;

namespace {

// Tokens are split on any whitespace, so the line breaks in the file play no part. A file that
// cannot be opened gives an empty list.
std::vector<std::string> tokensOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// One header token, then 308 per level: its word, 17 slots of 3 numbers each (51 tokens), and 256
// tile tokens.
constexpr size_t kFileTokens = 1 + kLevelCount * 308;

// Index of a token of level n (0-based) in the file: header, then per level
// its word, 17 x 3 slot numbers and the tiles column by column.
size_t tileToken(int n, int col, int row) { return 1 + n * 308 + 1 + kSlotCount * 3 + col * kGridSize + row; }
// Each slot has the fields x, y and kind. For example, level 0, slot 2, field 2 is at 1 + 0 + 1 +
// 6 + 2 = 10.
size_t slotToken(int n, int slot, int field) { return 1 + n * 308 + 1 + slot * 3 + field; }

TEST(LevelFile, GeneratorWritesEveryLevelInColumnOrder) {
    level_fixtures::ScratchDir sources, media;
    // Level n puts its fruit in source row 7, at column (n-1)%15, with the letter 'a'+(n-1)/15.
    // For level 17 that is 'b' at column 1, which the file holds at (2,8) as code 101.
    sources.write("all.txt", level_fixtures::hundredLevelsText());
    MediaOptions options;
    options.levelsDir = sources.dir();
    options.outDir = media.dir();
    ASSERT_TRUE(generateLevels(options));

    const std::vector<std::string> tokens = tokensOf(media.path() / kLevelFileName);
    ASSERT_EQ(tokens.size(), kFileTokens);
    // tokens[0] is the file header, so level 1's word is tokens[1] and level 2's word follows 308
    // tokens later.
    EXPECT_EQ(tokens[1], "Plain_1");
    EXPECT_EQ(tokens[1 + 308], "Plain_2");
    // Level 1: start (1,1), exit (15,15), one enemy of kind 1 at (7,11).
    EXPECT_EQ(tokens[slotToken(0, 0, 0)] + tokens[slotToken(0, 0, 1)], "11");
    EXPECT_EQ(tokens[slotToken(0, 1, 0)] + " " + tokens[slotToken(0, 1, 1)], "15 15");
    // Slot 2 holds the first enemy. The '1' in source row 10, column 7 lands at (7,11) because the
    // file adds one cell of border on each side, just as the start at source (0,0) becomes (1,1).
    EXPECT_EQ(tokens[slotToken(0, 2, 0)] + " " + tokens[slotToken(0, 2, 1)] + " " + tokens[slotToken(0, 2, 2)],
              "7 11 1");
    // The bar of walls on row 3, columns 3 to 5: ends join inwards.
    EXPECT_EQ(tokens[tileToken(0, 3, 3)], "2");
    // Source row 2 has walls in columns 2 to 4, which become columns 3 to 5 of row 3. The middle
    // code, 10, equals the two end codes added together (2 + 8).
    EXPECT_EQ(tokens[tileToken(0, 4, 3)], "10");
    EXPECT_EQ(tokens[tileToken(0, 5, 3)], "8");
    EXPECT_EQ(tokens[tileToken(0, 3, 4)], "0");
    // Level 17's fruit: kind 1 at column 2 of row 8.
    EXPECT_EQ(tokens[tileToken(16, 2, 8)], "101");

    // Comparing against a fresh build of the same sources checks the writer and the reader
    // together: each level must have the same layout and the same word.
    std::vector<CompiledLevel> readBack;
    std::string error;
    ASSERT_TRUE(readLevelFile((media.path() / kLevelFileName).string(), readBack, error)) << error;
    std::vector<CompiledLevel> built;
    std::vector<std::string> problems;
    ASSERT_TRUE(buildLevels(sources.dir(), built, problems));
    ASSERT_EQ(readBack.size(), built.size());
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_TRUE(readBack[i].sameLayout(built[i])) << "level " << i + 1;
        EXPECT_EQ(readBack[i].word, built[i].word);
    }
}

TEST(LevelFile, GeneratorRefusesABrokenSet) {
    level_fixtures::ScratchDir sources, media;
    std::string text = level_fixtures::hundredLevelsText();
    // Level 100 gets an enemy right beside the player start.
    text.replace(text.rfind("P.............."), 15, "P1.............");
    sources.write("all.txt", text);
    MediaOptions options;
    options.levelsDir = sources.dir();
    options.outDir = media.dir();
    EXPECT_FALSE(generateLevels(options));
    // A failed set must leave no level file at all, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(media.path() / kLevelFileName));
}

// The damaged files are all made from a good generated file: half of it, the file plus one extra
// token, the file cut at its last " 0" with an "x" put in its place, and an empty file.
TEST(LevelFile, ReaderRejectsDamagedFiles) {
    level_fixtures::ScratchDir sources, media;
    sources.write("all.txt", level_fixtures::hundredLevelsText());
    MediaOptions options;
    options.levelsDir = sources.dir();
    options.outDir = media.dir();
    ASSERT_TRUE(generateLevels(options));
    std::ifstream in(media.path() / kLevelFileName);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string good = whole.str();

    struct Damage {
        const char* what;
        std::string text;
    };
    const Damage cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"extra token", good + "7\n"},
        {"not a number", good.substr(0, good.rfind(" 0\n")) + " x\n"},
        {"empty", ""},
    };
    for (const Damage& c : cases) {
        // Every case overwrites the same bad.lvl and reads it into a fresh vector.
        media.write("bad.lvl", c.text);
        std::vector<CompiledLevel> levels;
        std::string error;
        EXPECT_FALSE(readLevelFile((media.path() / "bad.lvl").string(), levels, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// Any problems are joined one per line into the failure message, so a broken shipped level names
// itself.
TEST(ShippedLevels, PassEveryCheck) {
    std::vector<CompiledLevel> levels;
    std::vector<std::string> problems;
    const bool ok = buildLevels(level_fixtures::shippedLevelsDir(), levels, problems);
    std::string listed;
    for (const std::string& p : problems) listed += p + "\n";
    EXPECT_TRUE(ok) << listed;
    EXPECT_EQ(levels.size(), static_cast<size_t>(kLevelCount));
}

// Fails when the generated file is older than the level sources, for example after a source edit
// that the build has not yet compiled.
TEST(ShippedLevels, BuildMediaHoldsTheCompiledFile) {
    const std::filesystem::path file = level_fixtures::generatedMediaDir() + kLevelFileName;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(tokensOf(file).size(), kFileTokens);
    std::vector<CompiledLevel> fromFile, fromSources;
    std::string error;
    ASSERT_TRUE(readLevelFile(file.string(), fromFile, error)) << error;
    std::vector<std::string> problems;
    ASSERT_TRUE(buildLevels(level_fixtures::shippedLevelsDir(), fromSources, problems));
    for (int i = 0; i < kLevelCount; ++i)
        EXPECT_TRUE(fromFile[i].sameLayout(fromSources[i])) << "level " << i + 1 << " is stale in " << file;
}

}  // namespace
