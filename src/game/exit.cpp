// The exit: hidden while fruits remain, then a ten-second countdown with a big
// fading digit and two particle streams pointing along the status panel.
// Standing on it pays the frames left; running out ends the level anyway.
#include "game/exit.h"

#include "effects/particles.h"
#include "game/game_context.h"
#include "game/maze_rules.h"
#include "game/play_events.h"
#include "game/screen_layout.h"
#include "game/shared_helpers.h"
#include "game/statistics.h"

void setStream(int index, int x, int y, const char* heading) {
    raisePlayEvent(PlayEvent::CountdownStream);
    ParticleEmitter& stream = game.play.streams[index];
    stream.reset();
    applyCountdownStreamPreset(stream, x, y, heading);
}

void startCountdownStreams() {
    const int s = game.scale;
    const int w = game.screenWidth;
    const int h = game.screenHeight;
    switch (screenLayout()) {
        case ScreenLayout::Handheld:
            setStream(0, 241 * s, 240 * s, "gora");
            setStream(1, 320 * s, 0, "dol");
            break;
        case ScreenLayout::Wide:
            setStream(0, 361 * s, h, "gora");
            setStream(1, 480 * s, 0, "dol");
            break;
        case ScreenLayout::Other:
            setStream(0, w, 241 * s, "lewo");
            setStream(1, 0, 300 * s, "prawo");
            break;
    }
}

// The frame the last fruit is gone: the countdown starts, nothing shows yet.
void openExitOnceTheFruitsAreGone() {
    PlayState& play = game.play;
    if (play.fruitsLeft != 0) return;
    play.phaseTimer = 0;
    play.exitCountdown = 10 * game.fps;
    startCountdownStreams();
}

void countDownExit() {
    PlayState& play = game.play;
    play.exitCountdown -= 1;
    // A new second of the countdown: the 25 is frames, not the frame rate.
    if (play.exitCountdown % 25 == 0) startCountdownStreams();
}

// The streams move on and sweep along the panel.
void stepCountdownStreams() {
    PlayState& play = game.play;
    play.streams[0].step(false);
    play.streams[1].step(false);
    const int w = game.screenWidth;
    const int h = game.screenHeight;
    switch (screenLayout()) {
        case ScreenLayout::Handheld:
        case ScreenLayout::Wide:
            play.streams[0].originY -= h / 12;
            play.streams[1].originY += h / 12;
            break;
        case ScreenLayout::Other:
            play.streams[0].originX -= w / 12;
            play.streams[1].originX += w / 12;
            break;
    }
}

void drawCountdownStreams() {
    game.play.streams[0].draw(game.sprites.particle);
    game.play.streams[1].draw(game.sprites.particle);
}

// The seconds left, sliding and fading within each second.
void drawCountdownDigit() {
    const int n = game.play.exitCountdown;
    const int s = game.scale;
    const int w = game.screenWidth;
    const int t = n % 25;
    BitmapFont& digits = game.fonts.digits;
    const char* text = numberText(n / 25);
    switch (screenLayout()) {
        case ScreenLayout::Handheld:
            digits.y = static_cast<float>((120 - 3 * t) * s);
            digits.Alpha(t * 10);
            digits.DrawText(text, 1, 240 * s, 320 * s);
            break;
        case ScreenLayout::Wide:
            digits.y = static_cast<float>((136 - 3 * t) * s);
            digits.Alpha(t * 10);
            digits.DrawText(text, 1, 360, 480);
            break;
        case ScreenLayout::Other:
            digits.y = static_cast<float>(232 * s);
            digits.Alpha(t * 10);
            digits.DrawText(text, 1, 20 * s, w - 3 * t);
            break;
    }
}

bool exitCountdownRunning() { return game.play.exitCountdown > 0; }

LevelSlot exitOfThisLevel() {
    const PlayState& play = game.play;
    return play.levelStore[play.levelIndex].slots[1];
}

bool leaveByTheExitWhenReached(const LevelSlot& exitTile) {
    PlayState& play = game.play;
    const Player& player = play.player;
    if (player.col != exitTile.col || player.row != exitTile.row) return false;
    play.score += play.exitCountdown;
    // The statistics' first page is prepared from the screen as it is now.
    levelComplete();
    return true;
}

void endLevelWhenCountdownRunsOut() {
    if (game.play.exitCountdown == 1) levelComplete();
}

// Frames 1..49 once, then 6..49 over and over.
void animateExit() {
    PlayState& play = game.play;
    if (play.phaseTimer > 48) play.phaseTimer = 5;
    play.phaseTimer += 1;
}

void drawExit(const LevelSlot& tile) {
    const int s = game.scale;
    sprite& picture = game.sprites.exit;
    // The exit picture is 24 pixels wide, centred on the 16-pixel tile.
    picture.x = static_cast<float>(tileScreenX(tile.col) - 4 * s);
    picture.y = static_cast<float>(tileScreenY(tile.row) - 4 * s);
    picture.ChooseBlit(game.play.phaseTimer);
}

void stepExitSmoke() { game.play.exitSmoke.step(false); }

void drawExitSmoke() { game.play.exitSmoke.draw(game.sprites.smoke); }
