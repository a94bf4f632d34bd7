#pragma once
// A recording of one game of a longer run (the records keep one of every
// game played): it begins where the game began, so its header holds what the
// run had come to by then - the random generator's position, the input as it
// stood (a lock, keys held) and the continue file - besides its start.
#include "replay/recording.h"

// The header of a recording of a game starting now, at this screen, in level
// startLevel (1..60) or in the save's game (continued), at skill.
Recording headerOfGameStartingNow(int startLevel, int skill, bool continued);
// The continue file as the game would find it now, into the header.
void keepStartSave(Recording& header);
// Just before a recorded game starts: the random generator and the input as
// they stood when it was recorded. Nothing for a recording of a whole run.
void restoreRecordedStart(const Recording& header);
