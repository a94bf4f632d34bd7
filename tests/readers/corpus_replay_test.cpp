// The inputs kept from fuzzing the readers (fuzz/corpus/<reader>/), each one
// run again through the reader it was found with: none may crash or break
// the reader's promises, and a refused file is reported by its name. The
// generated media must of course be accepted whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_context.h"
#include "reader_harness.h"
#include "support/test_support.h"

namespace reader_harness {
// Test names and failures show a reader by its name.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }
}  // namespace reader_harness

namespace {

namespace fs = std::filesystem;
using reader_harness::Outcome;
using reader_harness::Reader;

Outcome run(const Reader& reader, const std::string& bytes, std::string& messages) {
    testing::internal::CaptureStderr();
    const Outcome outcome = reader.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    messages = testing::internal::GetCapturedStderr();
    return outcome;
}

fs::path corpusFolder(const Reader& reader) {
    return fs::path(testing_support::buildFolder("GROVETIDE_SOURCE_DIR")) / "fuzz" / "corpus" / reader.name;
}

class CorpusReplay : public testing::TestWithParam<Reader> {};

TEST_P(CorpusReplay, EveryKeptInputIsReadSafely) {
    const Reader& reader = GetParam();
    const fs::path folder = corpusFolder(reader);
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << folder;
    int refused = 0;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::string messages;
        if (run(reader, testing_support::readWholeFile(input), messages) == Outcome::Refused) {
            ++refused;
            EXPECT_NE(messages.find(reader.fileName), std::string::npos) << messages;
        }
    }
    RecordProperty("inputs", static_cast<int>(inputs.size()));
    RecordProperty("refused", refused);
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplay, testing::ValuesIn(reader_harness::readers),
                         [](const testing::TestParamInfo<Reader>& info) { return std::string(info.param.name); });

TEST(ReaderHarness, GeneratedMediaIsAccepted) {
    const std::string mediaDir = testing_support::generatedMediaDir();
    const char* media = mediaDir.c_str();
    struct Case { const char* reader; const char* file; };
    const Case cases[] = {
        {"config", "config.tll"},
        {"levels", "data.lvl"},
        {"metrics", "BahamasHeavy22.txt"},
        {"metrics", "chalk14bold.txt"},
        {"metrics", "MaszynaAEG28Bold.txt"},
        {"metrics", "MaszynaAEG16Bold.txt"},
        {"metrics", "BNJinx100.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = fs::path(media) / c.file;
        ASSERT_TRUE(fs::exists(path));
        std::string messages;
        EXPECT_EQ(run(*reader_harness::findReader(c.reader), testing_support::readWholeFile(path), messages), Outcome::Accepted)
            << messages;
    }
    // The archive index with its archive, as the harness takes them.
    std::string archive = testing_support::readWholeFile(fs::path(media) / "gfx.def");
    archive += '\0';
    archive += testing_support::readWholeFile(fs::path(media) / "gfx.pak");
    std::string messages;
    EXPECT_EQ(run(*reader_harness::findReader("archive"), archive, messages), Outcome::Accepted) << messages;
}

TEST(ReaderHarness, SampleSaveIsAcceptedAndItsDamageRefused) {
    const Reader& reader = *reader_harness::findReader("continue");
    const std::string save = reader_harness::sampleContinueText();
    std::string messages;
    EXPECT_EQ(run(reader, save, messages), Outcome::Accepted) << messages;
    EXPECT_EQ(game.play.levelIndex, 3);
    EXPECT_EQ(game.play.player.col, 5);
    EXPECT_EQ(game.play.unlockedStarts, 2);
    const std::string cut = save.substr(0, save.size() / 2);
    EXPECT_EQ(run(reader, cut, messages), Outcome::Refused);
    EXPECT_NE(messages.find("cont.tll"), std::string::npos) << messages;
}

}  // namespace
