#pragma once
#include <string>

// The level has ended (exit reached or countdown run out).
void levelComplete();
// What follows the fade of page n - 1: page n (1..4) is prepared and starts
// fading in. Before the figures of page 4, the level counts towards the bonus life.
void statisticsStep(int n);
// Draws statistics page p (0..4) on the screen.
void drawStatisticsPage(int p);
// The screen of statistics page p: the page over the maze, and beside it the
// status panel as in play (the pages never cover it).
void drawStatisticsScreen(int p);
// The "Time:" figure: whole seconds at 25 frames a second, up to 999.
const char* statisticsTimeText(int playFrames);
// Counts one more completed level: every third gives a life. True when this
// one did.
bool countTowardsBonusLife(int& bonusLifeCounter, int& lives);

// The statistics pages between two levels, one sub-state each, in the order
// they follow one another: the page fades in over the one before, and once it
// is in, what follows happens (the next stage, or after the last the next level).
struct StatisticsStage {
    const char* subState;
    int page;                 // the page its fade brings in
    bool waitsForPlayer;      // counts its frames (phaseTimer) from the start of its fade
    void (*whenFaded)(const StatisticsStage& stage);  // each frame once the fade is over
};
// The stage of that sub-state; nullptr for any other sub-state.
const StatisticsStage* statisticsStage(const std::string& subState);
