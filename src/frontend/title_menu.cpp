// The title menu: the hub every screen returns to.
#include "effects/screen_transition.h"
#include "frontend/menu.h"
#include "frontend/starters.h"
#include "frontend/title_menu.h"
#include "game/continue_file.h"
#include "game/game_context.h"
#include "game/game_records.h"
#include "game/menu_choice.h"
#include "game/screen_layout.h"

namespace {

const char* const titleEntries[] = {"New game", "Continue", "How to play", "Credits", "Exit"};
constexpr int TitleEntryCount = 5;

enum TitleEntry { NewGameEntry, ContinueEntry, HowToPlayEntry, CreditsEntry, ExitEntry };
enum TitleAction {
    NEW_GAME = chosen(NewGameEntry),
    CONTINUE = chosen(ContinueEntry),
    HOW_TO_PLAY = chosen(HowToPlayEntry),
    CREDITS = chosen(CreditsEntry),
    EXIT = chosen(ExitEntry),
};

constexpr int NoteSeconds = 4;
const char* noteText = "";
int noteFramesLeft = 0;
[[maybe_unused]] const bool noteResets = (resetAlongWithGameContext([] {
                                             noteText = "";
                                             noteFramesLeft = 0;
                                         }),
                                         true);

void continueSavedGame() {
    // Without a saved game the menu stays as it was, as if nothing was chosen.
    if (!continueFileExists()) {
        game.menuChoice = ContinueEntry;
        return;
    }
    if (gameRecordHooks.started) gameRecordHooks.started(true);
    // A damaged file stays in its place, and no game starts from half-read values.
    if (!loadContinueFile()) {
        if (gameRecordHooks.abandoned) gameRecordHooks.abandoned();
        game.menuChoice = ContinueEntry;
        showTitleNote(TitleNote::UnreadableSave);
        return;
    }
    startGameTransition();
    game.input.clearClick();
    game.input.clearKeys();
}

void actOnChoice() {
    switch (game.menuChoice) {
        case NEW_GAME:
            game.state = "poziom_trudnosci";
            game.menuChoice = 1;  // "medium", the one most players want, highlighted
            game.subState = "";
            game.input.clearClick();
            game.input.clearKeys();
            break;
        case CONTINUE: continueSavedGame(); break;
        case HOW_TO_PLAY: startHowToPlay(); break;
        case CREDITS: startCredits(); break;
        case EXIT: game.running = false; break;
        default: break;
    }
}

// In the gap between the logo and the first entry. The font is left as it
// was found: whether a save could be written is the folder's doing, not the
// game's, and a recorded session must play the same game either way.
void drawNote(int firstEntryY) {
    if (noteFramesLeft <= 0) return;
    --noteFramesLeft;
    BitmapFont& font = game.fonts.text;
    const float x = font.x, y = font.y;
    const float box[4] = {font.boxX, font.boxY, font.boxWidth, font.boxHeight};
    const int variant = font.variant;
    font.variant = 1;
    font.y = static_cast<float>(firstEntryY - scaled(20));
    font.DrawText(noteText, 1, 0, 0);
    font.x = x;
    font.y = y;
    font.boxX = box[0];
    font.boxY = box[1];
    font.boxWidth = box[2];
    font.boxHeight = box[3];
    font.variant = variant;
}

}  // namespace

void titleMenuEntry() {
    // Back from How to play, the credits or a records table the title song
    // plays on; after a game it starts again.
    game.music.PlaySong(game.mediaDir, "fruits3.mod");
    game.state = "intro";
    startScreenTransition(game.fader, 1, game.fps, drawTitlePicture);
    game.subState = "przejscie obrazek";
    game.play.quitQuestionOpen = false;
    game.play.pauseWanted = false;
    game.menuChoice = NewGameEntry;
    noteFramesLeft = 0;
}

void showTitleNote(TitleNote note) {
    switch (note) {
        case TitleNote::UnreadableSave: noteText = "The saved game cannot be read"; break;
        case TitleNote::SaveNotWritten: noteText = "The game could not be saved"; break;
        case TitleNote::RecordNotSaved: noteText = "The record could not be saved"; break;
        // A game continued from a save whose game is in the records already.
        case TitleNote::SaveAlreadyEntered: noteText = "This save already made a record"; break;
    }
    noteFramesLeft = NoteSeconds * game.fps;
}

std::string titleNote() { return noteFramesLeft > 0 ? noteText : ""; }

void initIntroFrame() { titleMenuEntry(); }

void introFrame() {
    if (game.subState == "przejscie obrazek") {
        game.fader.maluj();
        flip();
        if (game.fader.finished == 1) game.subState = "intro";
    }
    // The menu takes no input until the title picture has fully faded in.
    if (game.subState != "intro") return;

    if (gameRecordHooks.titleFrame && gameRecordHooks.titleFrame()) return;
    drawTitlePicture();
    const int firstY = hasBaseHeight() ? scaled(70) : scaled(90);
    drawMenuEntries(titleEntries, TitleEntryCount, firstY, scaled(33), ChosenEntry);
    drawNote(firstY);
    flip();

    readMenuKeys(TitleEntryCount - 1, ChosenEntry);
    // Escape points at the way out; leaving still takes a confirmation.
    if (game.menuChoice < NEW_GAME && game.input.key(CODE_ESCAPE) == 1) {
        game.input.lock();
        game.menuChoice = ExitEntry;
    }
    actOnChoice();
}
