// The exit: hidden while fruits remain, then a ten-second countdown with a big
// fading digit and two particle streams pointing along the status panel.
// Standing on it pays the frames left; running out ends the level anyway.
#include "game/exit.h"

#include "core/game_context.h"
#include "core/screen_layout.h"
#include "core/shared_helpers.h"
#include "effects/particles.h"
#include "game/maze_rules.h"
#include "game/statistics.h"

void setStream(int index, int x, int y, const char* heading) {
    game.sounds[SND_COUNTDOWN].Play(2, 0);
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

namespace {

// The streams sweep along the panel while the digit slides and fades within
// each second of the countdown.
void moveStreamsAndDrawDigit(int n) {
    PlayState& play = game.play;
    const int s = game.scale;
    const int w = game.screenWidth;
    const int h = game.screenHeight;
    const int t = n % 25;
    BitmapFont& digits = game.fonts.digits;
    const char* text = numberText(n / 25);
    switch (screenLayout()) {
        case ScreenLayout::Handheld:
            play.streams[0].originY -= h / 12;
            play.streams[1].originY += h / 12;
            digits.y = static_cast<float>((120 - 3 * t) * s);
            digits.Alpha(t * 10);
            digits.DrawText(text, 1, 240 * s, 320 * s);
            break;
        case ScreenLayout::Wide:
            play.streams[0].originY -= h / 12;
            play.streams[1].originY += h / 12;
            digits.y = static_cast<float>((136 - 3 * t) * s);
            digits.Alpha(t * 10);
            digits.DrawText(text, 1, 360, 480);
            break;
        case ScreenLayout::Other:
            play.streams[0].originX -= w / 12;
            play.streams[1].originX += w / 12;
            digits.y = static_cast<float>(232 * s);
            digits.Alpha(t * 10);
            digits.DrawText(text, 1, 20 * s, w - 3 * t);
            break;
    }
}

}  // namespace

void updateExit() {
    PlayState& play = game.play;
    const int s = game.scale;
    const int f = game.fps;

    if (play.exitCountdown <= 0) {
        if (play.fruitsLeft != 0) return;
        play.phaseTimer = 0;
        play.exitCountdown = 10 * f;
        startCountdownStreams();
        return;
    }

    play.exitCountdown -= 1;
    const int n = play.exitCountdown;
    // A new second of the countdown: the 25 is frames, not the frame rate.
    if (n % 25 == 0) startCountdownStreams();

    play.streams[0].step(false);
    play.streams[0].draw(game.sprites.particle);
    play.streams[1].step(false);
    play.streams[1].draw(game.sprites.particle);

    moveStreamsAndDrawDigit(n);

    const LevelSlot& exitTile = play.levelStore[play.levelIndex].slots[1];
    // The exit picture is 24 pixels wide, centred on the 16-pixel tile.
    const int exitX = tileScreenX(exitTile.col) - 4 * s;
    const int exitY = tileScreenY(exitTile.row) - 4 * s;

    bool completed = false;
    if (play.player.col == exitTile.col && play.player.row == exitTile.row) {
        play.score += n;
        levelComplete();
        completed = true;
    }

    // Frames 1..49 once, then 6..49 over and over.
    if (play.phaseTimer > 48) play.phaseTimer = 5;
    play.phaseTimer += 1;
    game.sprites.exit.x = static_cast<float>(exitX);
    game.sprites.exit.y = static_cast<float>(exitY);
    game.sprites.exit.ChooseBlit(play.phaseTimer);

    play.exitSmoke.step(false);
    play.exitSmoke.draw(game.sprites.smoke);

    if (n == 1 && !completed) levelComplete();
}
