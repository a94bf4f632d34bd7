#pragma once

// What the game's rules ask of the rest of the program: a sound, a page to
// start, a save. A rule raises it at the moment of the frame it belongs to and
// the handler the program installs at start-up carries it out there and then,
// so the rules need know nothing of the screens or the mixer.
enum class PlayEvent {
    // Sounds
    EnemiesAppear,       // "enemy_in.wav" on channel 1
    PlayerAppears,       // "ja_in.wav" on channel 1
    FruitEaten,          // "eat.wav" on channel 1
    PlayerTouched,       // "dead.wav" on channel 2
    CountdownStream,     // a countdown stream (re)starts: its sound on channel 2
    StatisticsBegin,     // the music stops; "statistic_o.wav" on channel 1, heard twice
    StatisticsEnd,       // channel 1, the statistics sound, stops
    // Pages and saves
    StartGame,           // the fade into a new game's first level
    QuitQuestionFrame,   // one frame of "Do you want quit?", which flips itself
    GameOver,            // the game-over page
    GameWon,             // the end page, after the last level
    StartLevelUnlocked,  // the continue file written with the new start level
};

void raisePlayEvent(PlayEvent event);

// Until a handler is set, events are dropped.
using PlayEventHandler = void (*)(PlayEvent event);
void setPlayEventHandler(PlayEventHandler handler);
