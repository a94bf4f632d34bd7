#pragma once
#include "game/play_events.h"

// Carries out what the game's rules raise: plays the sound, starts the page,
// writes the save.
void carryOutPlayEvent(PlayEvent event);
// Makes carryOutPlayEvent the handler of every event raised from now on.
void wirePlayEvents();
