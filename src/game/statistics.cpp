// The end of a level: the level number moves on, every tenth level unlocks a
// start level and saves it, and five statistics pages fade in one after the
// other, the last with the level's figures and the bonus life.
#include "game/statistics.h"

#include "core/game_context.h"
#include "core/screen_layout.h"
#include "core/shared_helpers.h"
#include "frontend/starters.h"
#include "game/continue_file.h"
#include "game/level_setup.h"
#include "game/play_screen.h"

namespace {

// Each milestone level unlocks the start level of the same number.
void unlockStartLevels() {
    PlayState& play = game.play;
    for (int milestone = 1; milestone <= 5; ++milestone) {
        if (play.levelIndex == milestone * 10 && play.unlockedStarts <= milestone - 1) {
            play.unlockedStarts = milestone;
            writeMilestoneContinueFile();
        }
    }
}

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

void drawFigures() {
    PlayState& play = game.play;
    const int s = game.scale;
    BitmapFont& big = game.fonts.big;
    BitmapFont& text = game.fonts.text;

    writeText(big, 40, 6, "Level");
    writeText(big, 140, 6, numberText(play.levelIndex));
    writeText(big, 40, 32, "Complete!!!");

    text.variant = 0;
    writeText(text, 40, 70, "Steps:");
    writeText(text, 140, 70, numberText(play.stepCount));
    writeText(text, 40, 92, "Time:");
    writeText(text, 140, 92, statisticsTimeText(play.playFrames));
    writeText(text, 40, 106, "---------------------------");
    writeText(text, 40, 122, "Score:");
    writeText(text, 140, 122, numberText(play.score));
    writeText(text, 40, 144, "Lives:");
    // This page is drawn once per level, so it counts the level.
    if (countTowardsBonusLife(play.bonusLifeCounter, play.lives)) writeText(text, 180, 144, "!BONUS!");
    writeText(text, 140, 144, numberText(play.lives));
    writeText(text, 40, 166, "Bonus:");
    writeText(text, 140, 166, numberText(play.exitCountdown));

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
    screen_screen2(0);
    drawStatisticsPage(page);
    drawHud();
    screen_screen2(1);
    screen2_screen(0);
    game.fader.Start(1, game.fps / 2);
}

}  // namespace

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

void levelComplete() {
    PlayState& play = game.play;
    StopMusic();
    game.sounds[SND_STATISTIC].Play(1, 1);
    play.levelIndex += 1;
    unlockStartLevels();
    if (play.levelIndex == PlayableLevels) {
        startTheEnd();
        return;
    }
    drawHudPanel();
    drawHud();
    fadeToPage(0);
    game.subState = "przejscie level stat";
}

void statisticsStep(int n) {
    static const char* const Next[5] = {"", "przejscie level stat2", "przejscie level stat3",
                                        "przejscie level stat4", "przejscie level stat5"};
    if (n < 1 || n > 4) return;
    fadeToPage(n);
    game.subState = Next[n];
}
