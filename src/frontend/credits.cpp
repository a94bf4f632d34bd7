// The credits: three pictures, each opening in blinds and held for a few
// seconds or until the player presses something.
#include "effects/screen_transition.h"
#include "frontend/credits.h"
#include "frontend/starters.h"
#include "game/game_context.h"

namespace {

void drawCreditsPicture() {
    game.sprites.credits.x = 0;
    game.sprites.credits.y = 0;
    game.sprites.credits.Blit();
}

void startPicture(int transition, const char* phase) {
    startScreenTransition(game.fader, transition, game.fps, drawCreditsPicture);
    game.subState = phase;
    game.play.phaseTimer = 0;
    // Cleared only as a picture begins: a press made while the blinds open
    // still ends the hold that follows, in its first frame.
    game.input.clearKeys();
    game.input.clearClick();
}

// The next picture is loaded as soon as the blinds have opened on the current
// one, so that it is ready when the hold ends.
void playTransition(const char* nextPicture, const char* holdPhase) {
    game.fader.maluj();
    flip();
    if (game.fader.finished != 1) return;
    if (nextPicture) game.sprites.credits.Load(game.mediaDir, nextPicture, 0, 0);
    game.subState = holdPhase;
}

bool holdOver(int seconds) {
    game.play.phaseTimer += 1;
    const InputState& input = game.input;
    return input.lastDown > 0 || input.pressed || game.play.phaseTimer > seconds * game.fps;
}

}  // namespace

void startCredits() {
    game.state = "credits";
    startPicture(29, "przejscie_1");
}

void creditsFrame() {
    if (game.subState == "przejscie_1") playTransition("gfx.jpg", "licz_1");
    if (game.subState == "licz_1" && holdOver(4)) startPicture(31, "przejscie_2");
    if (game.subState == "przejscie_2") playTransition("msx.jpg", "licz_2");
    if (game.subState == "licz_2" && holdOver(6)) startPicture(30, "przejscie_3");
    if (game.subState == "przejscie_3") playTransition(nullptr, "licz_3");
    if (game.subState == "licz_3" && holdOver(6)) {
        // The first picture again, ready for the next showing.
        game.sprites.credits.Load(game.mediaDir, "code.jpg", 0, 0);
        game.state = "init_intro";
    }
}
