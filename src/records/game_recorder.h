#pragma once
// The recording of the game being played, made in the records folder from
// its first frame (playing.rec, written as playing.rec.part). It becomes an
// entry's recording when the game makes the table, and is deleted otherwise.
#include <string>

// A game starts now (in the dispatch of the frame that chose it).
void recorderGameStarted(bool continued);
// Before every frame's input poll while a game is recorded.
void recorderFrameStarted();
// The game ended without an end: its recording is deleted.
void recorderAbandon();
// The game's final page was left in this frame: the recording is closed. Its
// path, or empty when there was none or it could not be written.
std::string recorderFinish();
bool recorderRunning();
// The skill of the game being recorded.
int recorderSkill();
// The name the recording being played is written under.
std::string recorderFileName();
