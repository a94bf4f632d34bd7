/*
 * Builds levels for tests by running source-style rows through the real parser and compiler, so
 * the fixtures follow the same rules as the shipped levels. A parse failure is reported to the
 * calling test instead of being thrown. The file also produces a set of 100 distinct levels as
 * source text, gives each test a scratch folder under the system temporary folder, and returns the
 * folders that the test run points at.
 */
#include "level_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "support/test_support.h"

namespace level_fixtures {

// The rows are wrapped as level 1 named "Fixture". The first parse error fails the test without
// stopping it. If the parse gives anything other than exactly one level, a default CompiledLevel
// is returned so the caller can go on after the failure is recorded.
levelgen::CompiledLevel compiledFromRows(std::initializer_list<const char*> rows) {
    std::vector<levelgen::SourceLevel> levels;
    std::vector<std::string> errors;
    levelgen::parseLevelSource(levelText(1, "Fixture", rows), "fixture.txt", levels, errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    if (levels.size() != 1) {
        ADD_FAILURE() << "fixture did not parse";
        return {};
    }
    return levelgen::compileLevel(levels.front());
}

// Each cell shifts one step down and right when compiled: P at source (0,0) becomes the start
// (1,1), and the '1' at source (7,7) becomes the enemy at (8,8).
levelgen::CompiledLevel validLevel() {
    return compiledFromRows({
        "P..............",
        ".#####.........",
        ".#aa.#....bbb..",
        ".#...#.........",
        ".##.##.........",
        "...............",
        "...............",
        ".......1.......",
        "...............",
        "......###......",
        "......#c#......",
        "......#.#......",
        "...............",
        ".............2.",
        "..............E",
    });
}

std::string hundredLevelsText() {
    std::string text = "; made by the tests\n";
    // The fruit position and letter change with n, so the 100 levels all differ. Level 100 gets
    // 'g' at column 9.
    for (int n = 1; n <= 100; ++n) {
        std::string fruitRow(15, '.');
        fruitRow[(n - 1) % 15] = static_cast<char>('a' + (n - 1) / 15);
        text += levelText(n, "Plain_" + std::to_string(n),
                          {"P..............", "...............", "..###....###...", "...............",
                           "...............", "...............", "...............", fruitRow.c_str(),
                           "...............", "...............", "......1........", "...............",
                           "..###....###...", "...............", "..............E"});
    }
    return text;
}

// A random name is tried until create_directory actually makes a new folder. It returns false when
// the name already exists, so two scratch folders never share a path.
ScratchDir::ScratchDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("grovetide-levels-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps the destructor from throwing when the removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& name, const std::string& text) const {
    // Binary mode writes the text byte for byte, with no newline translation.
    std::ofstream out(path_ / name, std::ios::binary);
    out << text;
}

std::string generatedMediaDir() { return testing_support::generatedMediaDir(); }

std::string shippedLevelsDir() { return testing_support::buildFolder("GROVETIDE_SOURCE_DIR") + "/levels"; }

}  // namespace level_fixtures
