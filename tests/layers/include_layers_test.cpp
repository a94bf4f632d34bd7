// The folders of src/ are layers, and the code-layout table of
// docs/development.md says which folders each may include. This reads that
// table and every #include of src/, so that an arrow the table does not allow
// fails here, named by file and line, instead of creeping in unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

struct LayerTable {
    std::vector<std::string> order;                       // top to bottom, as the table lists them
    std::map<std::string, std::set<std::string>> allowed;  // folder -> folders it may include
};

// The rows of the table under "## Code layout": | `folder/` | holds | may include |.
// The last column names the folders in backticks; anything else there is prose.
LayerTable readLayerTable(const std::string& document) {
    LayerTable table;
    std::istringstream lines(document.substr(document.find("## Code layout")));
    const std::regex row(R"(^\| `([a-z_]+)/` \|.*\|([^|]*)\|\s*$)");
    const std::regex folder(R"(`([a-z_]+)/`)");
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (std::regex_match(line, m, row)) {
            inTable = true;
            const std::string name = m[1];
            const std::string mayInclude = m[2];
            table.order.push_back(name);
            std::set<std::string>& to = table.allowed[name];
            for (std::sregex_iterator it(mayInclude.begin(), mayInclude.end(), folder), end; it != end; ++it)
                to.insert((*it)[1]);
        } else if (inTable && line.rfind('|', 0) != 0) {
            break;
        }
    }
    return table;
}

struct Arrow {
    std::string file;  // relative to src/
    int line;
    std::string from, to, included;
};

std::vector<Arrow> includeArrows(const fs::path& src) {
    std::vector<Arrow> arrows;
    const std::regex include(R"(^\s*#\s*include\s*"(([a-z_]+)/[^"]+)\")");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string ext = entry.path().extension().string();
        // The program's own main() sits above every layer.
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || relative.begin() == --relative.end())
            continue;
        const std::string from = relative.begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (std::regex_search(line, m, include) && m[2] != from)
                arrows.push_back({relative.string(), number, from, m[2], m[1]});
        }
    }
    return arrows;
}

std::string allowedList(const std::set<std::string>& folders) {
    if (folders.empty()) return "nothing of the game";
    std::string list;
    for (const std::string& folder : folders) list += (list.empty() ? "" : ", ") + folder + "/";
    return list;
}

}  // namespace

TEST(IncludeLayers, EveryArrowIsOneTheLayoutTableAllows) {
    const fs::path root = testing_support::buildFolder("GROVETIDE_SOURCE_DIR");
    const LayerTable table = readLayerTable(testing_support::readWholeFile(root / "docs" / "development.md"));
    ASSERT_GE(table.order.size(), 5u) << "the code-layout table of docs/development.md was not found";

    for (const fs::directory_entry& entry : fs::directory_iterator(root / "src")) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(table.allowed.count(entry.path().filename().string()))
            << "src/" << entry.path().filename().string()
            << "/ has no row in the code-layout table of docs/development.md";
    }
    // The table reads top to bottom: a layer includes only layers listed below it.
    for (size_t i = 0; i < table.order.size(); ++i) {
        for (const std::string& to : table.allowed.at(table.order[i])) {
            const auto below = std::find(table.order.begin() + static_cast<long>(i) + 1, table.order.end(), to);
            EXPECT_NE(below, table.order.end())
                << "docs/development.md lets " << table.order[i] << "/ include " << to
                << "/, which is not listed below it";
        }
    }

    for (const Arrow& arrow : includeArrows(root / "src")) {
        const auto row = table.allowed.find(arrow.from);
        if (row == table.allowed.end()) continue;  // reported above
        EXPECT_TRUE(row->second.count(arrow.to))
            << "src/" << arrow.file << ":" << arrow.line << " includes \"" << arrow.included << "\", but "
            << arrow.from << "/ may include only " << allowedList(row->second) << " (docs/development.md, Code layout)";
    }
}

// The check itself: a table and a tree made here, with one arrow too many.
TEST(IncludeLayers, AnArrowAgainstTheTableIsFound) {
    const LayerTable table = readLayerTable(
        "## Code layout\n\n| folder | holds | may include |\n|---|---|---|\n"
        "| `top/` | the application | `low/` |\n| `low/` | the platform | nothing of the game |\n\nText.\n");
    ASSERT_EQ(table.order, (std::vector<std::string>{"top", "low"}));
    EXPECT_EQ(table.allowed.at("top"), (std::set<std::string>{"low"}));
    EXPECT_TRUE(table.allowed.at("low").empty());

    testing_support::TempDir folder;
    const fs::path src = fs::path(folder.dir()) / "src";
    fs::create_directories(src / "top");
    fs::create_directories(src / "low");
    std::ofstream(src / "top" / "a.cpp") << "#include \"low/b.h\"\n";
    std::ofstream(src / "low" / "b.h") << "#pragma once\n\n#include <cstdio>\n#include \"top/a.h\"\n";
    const std::vector<Arrow> arrows = includeArrows(src);
    ASSERT_EQ(arrows.size(), 2u);
    int against = 0;
    for (const Arrow& arrow : arrows) {
        if (table.allowed.at(arrow.from).count(arrow.to)) continue;
        ++against;
        EXPECT_EQ(arrow.file, (fs::path("low") / "b.h").string());
        EXPECT_EQ(arrow.line, 4);
        EXPECT_EQ(arrow.included, "top/a.h");
    }
    EXPECT_EQ(against, 1);
}
