#pragma once
#include <string>

// What the player asked for on the command line. The game itself takes no
// arguments; these are the desktop's and the replay tools' options.
struct CommandLine {
    int scale = 0;            // --scale N: 0 = choose the largest window that fits
    bool fullscreen = false;  // --fullscreen
    std::string recordPath;   // --record FILE: write the session as it is played
    std::string replayPath;   // --replay FILE: play a recorded session back
    bool fast = false;        // --fast (with --replay): headless, no frame wait
    int startLevel = 0;       // --level N: start straight in level N (1..60); 0 = the title menu
    int startSkill = 0;       // --skill easy|medium|hard with --level: 0, 1, 2
    unsigned seed = 0;        // --seed N: the random generator's seed instead of the clock
    bool seedGiven = false;
    bool checkRecords = false;  // --check-records: replay every entry of the records headless
    bool buttonKeys = false;    // --button-keys: a z s x q w are the handheld's buttons
    std::string savesDir;       // --saves DIR: the player's own files there, not in the media folder
    bool help = false;        // --help: print the options and end
};

// The options of this run, filled by parseCommandLine.
extern CommandLine commandLine;

// Reads argv[1..] into out. On an unusable argument returns false with a
// one-line reason in error; the caller prints it with commandLineUsage() and
// ends with status 2.
bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
// The one-line usage message.
const char* commandLineUsage();
// What --help prints: the usage line and every option with what it does.
const char* commandLineHelp();
