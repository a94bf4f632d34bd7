#pragma once
// Small levels written the way the sources are, for tests that craft their own.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "level_compiler.h"
#include "level_source.h"

namespace level_fixtures {

// One source block: "level <number> <name>" and the 15 rows.
inline std::string levelText(int number, const std::string& name, std::initializer_list<const char*> rows) {
    std::string text = "level " + std::to_string(number) + " " + name + "\n";
    for (const char* row : rows) text += std::string(row) + "\n";
    return text + "\n";
}

// Parses one level from its rows; fails the calling test on a parse error.
levelgen::CompiledLevel compiledFromRows(std::initializer_list<const char*> rows);

// A plain, valid level: a walled room with two fruit kinds and two enemies.
levelgen::CompiledLevel validLevel();

// 100 different valid levels as source text (the fruit moves along row 8).
std::string hundredLevelsText();

// A fresh folder under the system temporary folder, removed with its contents.
// (Kept here rather than in the shared test support so this suite links
// without the game library.)
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string dir() const { return path_.string() + "/"; }  // with the trailing slash
    void write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// The media folder the build generated (GROVETIDE_MEDIA_DIR) and the levels/
// folder of the source tree (GROVETIDE_SOURCE_DIR), as the test run sets them.
std::string generatedMediaDir();
std::string shippedLevelsDir();

}  // namespace level_fixtures
