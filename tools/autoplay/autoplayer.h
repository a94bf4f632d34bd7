#pragma once
// The automatic player's hands: each frame it looks at the game (never
// changing it) and queues at most one key event for the next poll, as a
// person at the keyboard would, so the game takes its input through the
// real poll and every event lands in the recording.
#include <string>

#include "route_planner.h"

class Autoplayer {
public:
    // Called after each frame, with the game as that frame left it.
    void afterFrame();

private:
    RoutePlanner planner_;
    int heldKey_ = 0;          // the arrow key held down, 0 for none
    bool pageKeyDown_ = false; // the key that leaves the statistics page
};
