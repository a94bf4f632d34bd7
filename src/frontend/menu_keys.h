#pragma once
// Keys shared by every menu and question.
#include "game/game_context.h"

// Start and the six face and shoulder buttons all confirm. Every code is read
// (a locked input reads 0 for all of them), so a chord confirms only once.
inline bool confirmHeld() {
    const InputState& in = game.input;
    bool any = false;
    for (int code : {CODE_START, CODE_L, CODE_R, CODE_A, CODE_B, CODE_X, CODE_Y})
        if (in.key(code) == 1) any = true;
    return any;
}
