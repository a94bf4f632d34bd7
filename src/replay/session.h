#pragma once
// The program's run as a session: played live, recorded to a file as it is
// played (--record), or played back from such a file (--replay), watched in
// the window or headless with no frame wait (--fast). A recording holds the
// seed of the random generator, the continue file as it was at the start and
// every input event with its frame, which is all it takes to play the same
// game again frame for frame.
#include <string>

struct CommandLine;

// Before start-up: reads the recording to play, or creates the file to record
// into. False, with a message naming the file, when that fails: the program
// ends with status 2.
bool openSession(const CommandLine& options);
// During start-up, once the configuration is read and before the window
// opens: checks that a recording fits the media set, seeds the random
// generator, keeps the continue file as it is now, and starts the recording.
// False (with a message) when a recording was made for another screen.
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

// After every frame, the sound question's included.
void sessionFrameEnded();
// Frames completed so far.
unsigned sessionFrames();
// A replay has played every frame of its recording.
bool sessionPlayedOut();
// After the last frame: the recording gets its end line, a replay prints its
// summary on the standard output.
void endSession();

// One line about the game as it stands: frames, main state and sub-state,
// level, score, lives, the hash of the play state and the hash of every
// frame's screen. Draws from the random generator, so it ends a session.
std::string sessionSummary();
