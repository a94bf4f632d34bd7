// The end of a level: the level number moves on, every tenth level unlocks a
// start level and saves it, and five statistics pages fade in one after the
// other, the last with the level's figures and the bonus life.
#include "game/statistics.h"

#include "effects/screen_transition.h"
#include "game/game_context.h"
#include "game/level_setup.h"
#include "game/play_events.h"
#include "game/play_screen.h"
#include "game/play_sequence.h"
#include "game/quit_request.h"
#include "game/screen_layout.h"
#include "game/shared_helpers.h"
#include "game/start_levels.h"

namespace {

// Completing the level a start-level entry names unlocks that entry.
void unlockStartLevels() {
    PlayState& play = game.play;
    const int completed = play.levelIndex - 1;  // the level number has moved on already
    for (int milestone = 1; milestone <= UnlockableStartLevels; ++milestone) {
        if (completed == StartLevels[milestone].levelIndex && play.unlockedStarts <= milestone - 1) {
            play.unlockedStarts = milestone;
            raisePlayEvent(PlayEvent::StartLevelUnlocked);
        }
    }
}

// Every completed level counts once, as its figures are about to be shown.
void countLevelTowardsBonusLife() {
    PlayState& play = game.play;
    countTowardsBonusLife(play.bonusLifeCounter, play.lives);
}

// The figures are drawn right after the level was counted: a count back at 0
// is the life it gave.
bool bonusLifeJustGiven() { return game.play.bonusLifeCounter == 0; }

void drawAt(sprite& picture, int x, int y) {
    picture.x = static_cast<float>(x);
    picture.y = static_cast<float>(y);
    picture.Blit();
}

void writeText(BitmapFont& font, int x, int y, const char* text) {
    const int s = game.scale;
    font.x = static_cast<float>(x * s);
    font.y = static_cast<float>(y * s);
    font.DrawText(text, 0, 0, 0);
}

// The figures stand on the board drawn at (18, 0), 220 wide: on the handheld
// screen the status panel begins right after it. Their column and the bonus
// life's mark sit as far left as the labels and a two-digit lives figure
// allow, so that the widest ("too long...", "!BONUS!") end on the board, and
// the rule under the time is as long as the board is wide.
constexpr int FigureX = 128;
constexpr int BonusMarkX = 154;
const char* const TimeRule = "--------------------";

void drawFigures() {
    const PlayState& play = game.play;
    const int s = game.scale;
    BitmapFont& big = game.fonts.big;
    BitmapFont& text = game.fonts.text;

    writeText(big, 40, 6, "Level");
    writeText(big, 140, 6, numberText(play.levelIndex));
    writeText(big, 40, 32, "Complete!!!");

    text.variant = 0;
    writeText(text, 40, 70, "Steps:");
    writeText(text, FigureX, 70, numberText(play.stepCount));
    writeText(text, 40, 92, "Time:");
    writeText(text, FigureX, 92, statisticsTimeText(play.playFrames));
    writeText(text, 40, 106, TimeRule);
    writeText(text, 40, 122, "Score:");
    writeText(text, FigureX, 122, numberText(play.score));
    writeText(text, 40, 144, "Lives:");
    if (bonusLifeJustGiven()) writeText(text, BonusMarkX, 144, "!BONUS!");
    writeText(text, FigureX, 144, numberText(play.lives));
    writeText(text, 40, 166, "Bonus:");
    writeText(text, FigureX, 166, numberText(play.exitCountdown));

    big.y = static_cast<float>(190 * s);
    if (screenLayout() == ScreenLayout::Other) {
        big.DrawText("Statistics", 2, 0, 0);
    } else {
        big.x = static_cast<float>(90 * s);
        big.DrawText("Statistics", 0, 0, 0);
    }
}

// The page is prepared off screen and crossfaded in over half a second.
void fadeToPage(int page) {
    startScreenTransition(game.fader, 1, game.fps / 2, [page] {
        drawStatisticsScreen(page);
        // A quit asked for meanwhile opens over the page.
        openQuitQuestionWhenAsked();
    });
}

void fadeInNextPage(const StatisticsStage& stage) { statisticsStep(stage.page + 1); }

void fadeInFigures(const StatisticsStage& stage) {
    // The last page waits for a key, so nothing pressed earlier may count.
    game.input.clearKeys();
    game.input.clearClick();
    statisticsStep(stage.page + 1);
    game.play.phaseTimer = 0;
}

void nextLevelWhenAsked(const StatisticsStage&) {
    PlayState& play = game.play;
    const InputState& input = game.input;
    if (input.lastDown > 0 || input.pressed || play.phaseTimer > 10 * game.fps) {
        play.phaseTimer = 0;
        nextLevel();
    }
}

// Sub-state, the page its fade brings in, whether it counts its frames, what
// happens once its fade is over; each stage is followed by the one below it.
const StatisticsStage Stages[5] = {
    {"przejscie level stat", 0, false, fadeInNextPage},
    {"przejscie level stat2", 1, false, fadeInNextPage},
    {"przejscie level stat3", 2, false, fadeInNextPage},
    {"przejscie level stat4", 3, false, fadeInFigures},
    {"przejscie level stat5", 4, true, nextLevelWhenAsked},
};

// Page 0 fades in from the last play frame, with the panel and its figures
// drawn over it.
void startStatistics() {
    drawHudPanel();
    drawHud();
    openQuitQuestionWhenAsked();
    fadeToPage(0);
    game.subState = Stages[0].subState;
}

}  // namespace

const StatisticsStage* statisticsStage(const std::string& subState) {
    for (const StatisticsStage& stage : Stages) {
        if (subState == stage.subState) return &stage;
    }
    return nullptr;
}

bool countTowardsBonusLife(int& bonusLifeCounter, int& lives) {
    bonusLifeCounter += 1;
    if (bonusLifeCounter < 3) return false;
    bonusLifeCounter = 0;
    lives += 1;
    return true;
}

const char* statisticsTimeText(int playFrames) {
    const int seconds = playFrames / 25;
    return seconds >= 1000 ? "too long..." : numberText(seconds);
}

void drawStatisticsPage(int p) {
    const int s = game.scale;
    Sprites& pictures = game.sprites;
    drawAt(pictures.stats[0], 0, 0);
    if (p >= 3) drawAt(pictures.stats[3], 0, 0);
    if (p >= 1) drawAt(pictures.stats[1], 0, 210 * s);
    if (p >= 2) drawAt(pictures.stats[2], 18 * s, 0);
    if (p == 4) drawFigures();
}

void drawStatisticsScreen(int p) {
    drawStatisticsPage(p);
    // The pages' pictures reach across the status panel (on the wide handheld
    // they are the whole screen): the panel is put back over them as play
    // left it, its emblem, plaques and figures included.
    drawHudPanelBesideMaze();
    drawHud();
}

void levelComplete() {
    PlayState& play = game.play;
    raisePlayEvent(PlayEvent::StatisticsBegin);
    play.levelIndex += 1;
    unlockStartLevels();
    if (play.levelIndex == PlayableLevels) {
        raisePlayEvent(PlayEvent::GameWon);
        return;
    }
    startStatistics();
}

void statisticsStep(int n) {
    if (n < 1 || n > 4) return;
    if (n == 4) countLevelTowardsBonusLife();
    fadeToPage(n);
    game.subState = Stages[n].subState;
}
