// The audio generator as a library: the module encoder's guard rails and
// the same bytes from every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "audio/mod_format.h"
#include "audio_file_readers.h"
#include "media_options.h"
#include "support/test_support.h"

namespace {

// Builds a two-pattern, two-sample module that validate accepts; each fault below breaks exactly
// one rule of it. "tone" is silent for 16 bytes and then alternates ±60, with volume 64 and a loop
// starting at byte 16 that runs 32 bytes to the end. "hit" is a 32-byte one-shot at volume 50
// whose only nonzero byte is byte 10.
mod::Module smallModule() {
    mod::Module m;
    m.title = "test";
    mod::Sample tone{"tone", std::vector<int8_t>(64, 0), 0, 64, 16, 32};
    for (size_t i = 16; i < 64; ++i) tone.data[i] = static_cast<int8_t>(i % 2 ? 60 : -60);
    mod::Sample hit{"hit", std::vector<int8_t>(32, 0), 0, 50, 0, 0};
    hit.data[10] = 100;
    m.samples = {tone, hit};
    m.patterns.resize(2);
    // Pattern 0 plays sample 1 on channel 0 at amigaPeriod(12), which the next test reads back as
    // 428. Pattern 1 ends with a position jump to order entry 0.
    m.patterns[0].rows[0][0] = {1, mod::amigaPeriod(12), 0, 0};
    m.patterns[1].rows[63][3] = {0, 0, mod::kPositionJump, 0};
    m.order = {0, 1};
    return m;
}

TEST(AudioModuleEncoder, ValidModuleEncodesToHeaderPatternsAndSamples) {
    mod::Module m = smallModule();
    ASSERT_EQ(mod::validate(m), "");
    auto bytes = mod::encode(m);
    // The expected size is the header, plus 1024 bytes for each pattern, plus 64 and 32 bytes of
    // sample data.
    ASSERT_EQ(bytes.size(), 1084u + 2 * 1024 + 64 + 32);
    EXPECT_EQ(std::string(bytes.begin() + 1080, bytes.begin() + 1084), "M.K.");
    EXPECT_EQ(bytes[950], 2);
    // Sample 1: 32 words, loop from word 8 for 16 words; sample 2: no loop (length 1 word).
    EXPECT_EQ((bytes[42] << 8) | bytes[43], 32);
    EXPECT_EQ((bytes[46] << 8) | bytes[47], 8);
    EXPECT_EQ((bytes[48] << 8) | bytes[49], 16);
    EXPECT_EQ((bytes[78] << 8) | bytes[79], 1);
    // The first cell: sample 1, period 428.
    EXPECT_EQ(bytes[1084], 0x01);
    EXPECT_EQ(bytes[1085], 0xAC);
    EXPECT_EQ(bytes[1086], 0x10);
}

// Each fault that one of the module players would trip over is refused.
TEST(AudioModuleEncoder, RefusesWhatPlayersWouldMisread) {
    struct Fault {
        const char* what;
        std::function<void(mod::Module&)> apply;
    };
    // The loop of 4 bytes is two words long. Starting the loop at byte 40 with a length of 32
    // reaches byte 72, past the 64-byte sample. 430 does not appear in the period table, and
    // sample 3 does not exist in a two-sample module.
    const Fault faults[] = {
        {"loop of two words", [](mod::Module& m) { m.samples[0].loopLength = 4; }},
        {"loop past the end", [](mod::Module& m) { m.samples[0].loopStart = 40; }},
        {"volume above 64", [](mod::Module& m) { m.samples[1].volume = 65; }},
        {"finetune above 15", [](mod::Module& m) { m.samples[1].finetune = 16; }},
        {"one-shot not starting silent", [](mod::Module& m) { m.samples[1].data[1] = 5; }},
        {"odd sample length", [](mod::Module& m) { m.samples[1].data.push_back(0); }},
        {"order entry without a pattern", [](mod::Module& m) { m.order.push_back(2); }},
        {"pattern never reached by the order", [](mod::Module& m) { m.patterns.emplace_back(); }},
        {"period off the table", [](mod::Module& m) { m.patterns[0].rows[1][0] = {1, 430, 0, 0}; }},
        {"volume effect above 64", [](mod::Module& m) { m.patterns[0].rows[2][1] = {0, 0, mod::kSetVolume, 65}; }},
        {"unknown sample", [](mod::Module& m) { m.patterns[0].rows[3][2] = {3, 428, 0, 0}; }},
        {"empty order list", [](mod::Module& m) { m.order.clear(); }},
    };
    for (const Fault& fault : faults) {
        // Each fault is applied to a fresh module, so a rejection can only come from that one
        // fault.
        mod::Module m = smallModule();
        fault.apply(m);
        EXPECT_NE(mod::validate(m), "") << fault.what;
    }
}

TEST(AudioGenerator, SameBytesOnEveryRun) {
    testing_support::TempDir first, second;
    // The audio is generated twice, into two separate temporary directories.
    for (auto* dir : {&first, &second}) {
        MediaOptions options;
        options.outDir = dir->dir();
        ASSERT_TRUE(generateAudio(options));
    }
    int files = 0;
    // Every file from the first run must equal, byte for byte, the file with the same name from
    // the second run.
    for (const auto& entry : std::filesystem::directory_iterator(first.path())) {
        std::string name = entry.path().filename().string();
        EXPECT_EQ(audio_test::readFile(entry.path().string()), audio_test::readFile((second.path() / name).string()))
            << name;
        ++files;
    }
    // Each run must write exactly 14 files.
    EXPECT_EQ(files, 14);
}

}  // namespace
