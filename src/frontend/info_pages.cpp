// The pages that tell the player something and wait for a key: the rules,
// game over and the end of the game.
#include "effects/screen_transition.h"
#include "frontend/info_pages.h"
#include "frontend/menu.h"
#include "frontend/starters.h"
#include "game/game_context.h"
#include "game/game_records.h"
#include "game/screen_layout.h"
#include "game/shared_helpers.h"

namespace {

// Double blanks end a paragraph, so every rule starts on its own line.
const char* const rulesText =
    "Rules:  ---------  1- You have to collect all the fruits.  2- After collecting all the fruits, you go "
    "to the exit.  3- You must avoid the opponents.  4- Collecting fruits by the type gives more points  5- "
    "After three rounds you get a bonus life  6- Tab or Select: the records";

const char* const promptLines[] = {"Press any key or", "click on the screen", "to continue"};

// The prompt's usual place is below the rules, off the bottom of the
// handheld's 240 lines (its page waits all the same); screens of 272 lines
// times the scale have room for it only a little higher.
int promptTop() { return hasWideHandheldHeight() ? scaled(210) : scaled(240); }

void drawPrompt(int firstY) {
    BitmapFont& font = game.fonts.text;
    for (int line = 0; line < 3; ++line) {
        font.y = static_cast<float>(firstY + scaled(14) * line);
        font.DrawText(promptLines[line], 1, 0, 0);
    }
}

void drawRulesPage() {
    drawTitlePicture();
    BitmapFont& font = game.fonts.text;
    font.variant = 1;
    font.x = static_cast<float>(scaled(4));
    font.y = static_cast<float>(scaled(65));
    // The lines wrap short of the right edge by the margin they keep on the
    // left; on the handheld's 240 lines they stand a little closer, so that
    // the last rule ends above the bottom edge.
    const int lineStep = hasBaseHeight() ? scaled(13) : scaled(14);
    DrawWrapped(font, rulesText, lineStep, 0, 0, game.screenWidth - scaled(8));
    drawPrompt(promptTop());
    font.variant = 0;
}

// Game over and the end differ only in the picture behind the final score.
void drawFinalScorePage(sprite& backdrop) {
    backdrop.x = 0;
    backdrop.y = 0;
    backdrop.Blit();

    BitmapFont& heading = game.fonts.big;
    heading.variant = 0;
    heading.y = static_cast<float>(scaled(90));
    heading.DrawText("Game Over", 1, 0, 0);

    BitmapFont& font = game.fonts.text;
    font.variant = 1;
    font.x = static_cast<float>(scaled(40));
    font.y = static_cast<float>(scaled(162));
    font.DrawText("Score:", 0, 0, 0);
    font.DrawText(numberText(game.play.score), 2, 0, game.screenWidth - scaled(40));

    drawPrompt(promptTop());
    font.variant = 0;
}

void drawGameOverPage() { drawFinalScorePage(game.sprites.title); }
void drawTheEndPage() { drawFinalScorePage(game.sprites.logo); }


// The page fades in, then waits for any key, button or press. The page is
// drawn again each waiting frame but not presented: the display keeps the
// picture the fade ended on. The looping page sound, if any, ends as the
// player leaves.
void pageFrame(void (*drawPage)(), SoundEffect* loopingSound, bool (*leave)() = nullptr) {
    if (pageFadingIn()) return;
    drawPage();
    if (game.input.lastDown > 0 || game.input.pressed) {
        if (loopingSound) loopingSound->Halt(1);
        if (leave && leave()) return;
        game.state = "init_intro";
    }
}

// A finished game may make the records, which then take the screen.
bool leaveLostGame() { return gameRecordHooks.finished && gameRecordHooks.finished(false); }
bool leaveWonGame() { return gameRecordHooks.finished && gameRecordHooks.finished(true); }

}  // namespace

void startPage(void (*drawPage)(), const char* state) {
    startScreenTransition(game.fader, 1, game.fps, drawPage);
    game.state = state;
    game.subState = "przejscie_1";
    game.input.clearKeys();
    game.input.clearClick();
}

bool pageFadingIn() {
    if (game.subState != "przejscie_1") return false;
    game.fader.maluj();
    flip();
    if (game.fader.finished == 1) game.subState = "";
    return true;
}

void startHowToPlay() { startPage(drawRulesPage, "howtoplay"); }

void startGameOver() {
    StopMusic();
    game.sounds[SND_GAMEOVER].Play(1, -1);
    startPage(drawGameOverPage, "gameover");
}

void startTheEnd() {
    StopMusic();
    game.sounds[SND_THE_END].Play(1, -1);
    startPage(drawTheEndPage, "the_end");
}

void howToPlayFrame() { pageFrame(drawRulesPage, nullptr); }
void gameOverFrame() { pageFrame(drawGameOverPage, &game.sounds[SND_GAMEOVER], leaveLostGame); }
void theEndFrame() { pageFrame(drawTheEndPage, &game.sounds[SND_THE_END], leaveWonGame); }
