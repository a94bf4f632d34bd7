#pragma once
// The automatic player's head: from the play state as it stands (read only),
// the direction to walk from the tile the figure stands on, or none to wait.
//
// Enemies are seen as threats that may turn any way at every tile: for each
// tile, the earliest frame at which some enemy could come close enough to
// touch a figure there. The player walks the shortest way to the nearest
// fruit (the exit once the fruits are gone) over tiles it reaches before any
// enemy can, looking a few tiles ahead; with no such way it steps to where
// the threat is furthest off, or waits.
#include <string>

struct PlayState;

struct RoutePlanner {
    // Frames a tile must stay clear beyond the figure's own passage.
    int margin = 4;
    // How far ahead (in frames) the enemies are taken into account.
    int horizon = 64;
    // After this many frames without a way, the planner takes the shortest
    // way regardless and trusts its lives.
    int patience = 150;

    // "left", "right", "up", "down", or "" to stand. Called on frames where the
    // figure stands on a tile during play.
    std::string nextStep(const PlayState& play);

private:
    int framesWaiting_ = 0;
};
