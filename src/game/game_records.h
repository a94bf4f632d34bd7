#pragma once
// What the records are told of a game: when it starts, when it is saved, when
// it is abandoned and when its final page is left. Start-up wires the records
// in for a player's own run; without them (a replay, a test) nothing happens
// and each screen goes on as it always did.
#include <string>

struct GameRecordHooks {
    // A game starts now: a new one (continued false) or the save's.
    void (*started)(bool continued) = nullptr;
    // The game ends without an end: "Yes" in the quit question, the window closed.
    void (*abandoned)() = nullptr;
    // The key that leaves the game-over or end page: true when the records
    // take the screen from there (the name entry) instead of the title menu.
    bool (*finished)(bool won) = nullptr;
    // Every frame of the title menu, before its keys are read: true when the
    // records take the screen (their key, or the idle cycle).
    bool (*titleFrame)() = nullptr;
    // A player's game was saved to the continue file, with this text ("Yes"
    // in the quit question, the window closed, a start level unlocked).
    void (*saved)(const std::string& text) = nullptr;
};
extern GameRecordHooks gameRecordHooks;
