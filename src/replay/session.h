#pragma once
// The program's run as a session: played live, recorded to a file as it is
// played (--record), or played back from such a file (--replay), watched in
// the window or headless with no frame wait (--fast). A recording holds the
// seed of the random generator, the continue file as it was at the start and
// every input event with its frame, which is all it takes to play the same
// game again frame for frame.
#include <string>

// What the session is to be; start-up fills it in from the command line.
struct SessionOptions {
    std::string recordPath;  // record into this file as the game is played
    std::string replayPath;  // play this recording back
    bool fast = false;       // a replay: headless, with no frame wait
    // A replay writes the saves its session made into the media folder, as
    // the session did; without, they stay in the replay's held copy alone.
    bool writeSaves = true;
    int startLevel = 0;      // 1..60: straight into that level; 0: the title menu
    int startSkill = 0;      // with startLevel: 0 easy, 1 medium, 2 hard
    unsigned seed = 0;       // the random generator's seed, when seedGiven;
    bool seedGiven = false;  // else the clock's
};

// Before start-up: a fresh session (nothing of an earlier one in the same
// process is kept), and the recording to play read. False, with a message
// naming the file, when that fails: the program ends with status 2.
bool openSession(const SessionOptions& options);
// During start-up, once the configuration is read: checks that a recording
// fits the media set, seeds the random generator, keeps the continue file as
// it is now, and starts the recording (nothing is written before this).
// False (with a message) when a recording was made for another screen, or
// the file to record into cannot be created.
bool beginSession();
// The scale a replayed recording was made at; 0 for any other session.
int sessionRecordedScale();
// True when a step of the session failed and the program should end with
// status 2.
bool sessionFailed();

// A level and a skill to start straight in, skipping the sound question and
// the menus: 1..60 and 0..2, or 0 when the session begins at the title menu.
int sessionStartLevel();
int sessionStartSkill();
// A replay of a game that began in the save's game, as "Continue" does.
bool sessionStartsContinued();
// Just before the session's game starts straight away: the random generator
// and the input as the recording of one game of a run says.
void restoreSessionStart();
// A person plays: no --record, no --replay. Only such a run keeps records.
bool sessionIsLive();

// After every frame, the sound question's included.
void sessionFrameEnded();
// Frames completed so far.
unsigned sessionFrames();
// A recording is being played back.
bool replayRunning();
// A replay has played every frame of its recording.
bool sessionPlayedOut();
// The watcher closed a replay's window, or a signal asked the program to end
// (SDL turns both into a quit): the replay ends there and writes nothing.
bool replayClosedByWatcher();
// The status a replay ends the program with when the game no longer plays
// its recording as it was recorded (it stopped short, or took an event late
// or never): its summary line describes another game.
constexpr int ReplayStrayedStatus = 3;
// After the last frame: the recording gets its end line, a replay prints its
// summary on the standard output. Returns the status the program ends with:
// ReplayStrayedStatus for a replay that strayed from its recording, else 0.
int endSession();

// One line about the game as it stands: frames, main state and sub-state,
// level, score, lives, the hash of the play state and the hash of every
// frame's screen. Draws from the random generator, so it ends a session.
std::string sessionSummary();
