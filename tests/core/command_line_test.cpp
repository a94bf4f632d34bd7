#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_line.h"

namespace {

bool parse(std::vector<std::string> args, CommandLine& out, std::string& error) {
    args.insert(args.begin(), "grovetide");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, error);
}

}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(parse({"--scale", "3", "--fullscreen"}, line, error)) << error;
    EXPECT_EQ(line.scale, 3);
    EXPECT_TRUE(line.fullscreen);
    ASSERT_TRUE(parse({"--replay", "run.rec", "--fast"}, line, error)) << error;
    EXPECT_EQ(line.replayPath, "run.rec");
    EXPECT_TRUE(line.fast);
    EXPECT_EQ(line.scale, 0) << "a new parse starts from the defaults";
    ASSERT_TRUE(parse({"--record", "a.rec"}, line, error)) << error;
    EXPECT_EQ(line.recordPath, "a.rec");
    ASSERT_TRUE(parse({"--record", "b.rec", "--level", "17", "--skill", "hard", "--seed", "4294967295"}, line,
                      error))
        << error;
    EXPECT_EQ(line.startLevel, 17);
    EXPECT_EQ(line.startSkill, 2);
    EXPECT_TRUE(line.seedGiven);
    EXPECT_EQ(line.seed, 4294967295u);
    ASSERT_TRUE(parse({"--saves", "/ports/grovetide/saves", "--button-keys"}, line, error)) << error;
    EXPECT_EQ(line.savesDir, "/ports/grovetide/saves");
    ASSERT_TRUE(parse({"--check-records", "--saves", "saves", "--scale", "2"}, line, error)) << error;
    ASSERT_TRUE(parse({"--level", "60"}, line, error)) << error;
    EXPECT_EQ(line.startSkill, 0) << "easy unless told";
    ASSERT_TRUE(parse({}, line, error));
}

TEST(CommandLine, RefusesUnusableArgumentsWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--scale"},          {"--scale", "0"},    {"--scale", "4"},           {"--scale", "2x"},
        {"--scale", ""},      {"--record"},        {"--replay", ""},           {"--fast"},
        {"--bogus"},          {"extra"},           {"--record", "a", "--replay", "b"},
        {"--level", "0"},     {"--level", "61"},   {"--skill", "hard"},        {"--level", "3", "--skill", "x"},
        {"--seed", "-1"},     {"--seed", "4294967296"},                        {"--replay", "a", "--level", "2"},
        {"--replay", "a", "--seed", "2"},                                      {"--saves"},
        {"--saves", ""},      {"--check-records", "--fullscreen"},
    };
    for (const auto& args : bad) {
        CommandLine line;
        std::string error;
        EXPECT_FALSE(parse(args, line, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    EXPECT_NE(std::string(commandLineUsage()).find("--scale"), std::string::npos);
}

TEST(CommandLine, HelpAnswersWhateverElseIsGiven) {
    const std::vector<std::vector<std::string>> lines = {
        {"--help"}, {"--fullscreen", "--help"}, {"--help", "--bogus"}, {"--replay", "a", "--help", "--seed", "x"}};
    for (const auto& args : lines) {
        CommandLine line;
        std::string error;
        ASSERT_TRUE(parse(args, line, error)) << args[0] << ": " << error;
        EXPECT_TRUE(line.help) << args[0];
        EXPECT_FALSE(line.fullscreen) << "nothing else is taken from a line asking for help";
        EXPECT_TRUE(line.replayPath.empty());
    }
    const std::string help = commandLineHelp();
    EXPECT_EQ(help.rfind(commandLineUsage(), 0), 0u) << "the help starts with the usage line";
    EXPECT_NE(help.find("\n  --replay FILE\n"), std::string::npos) << help;
}
