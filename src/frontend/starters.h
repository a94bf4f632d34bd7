#pragma once
#include <string>

// Screen starters: each prepares its page in the back buffers, starts the
// transition and switches the state.
void titleMenuEntry();       // the "init_intro" work, also run by the quit question's "Yes"
// A line over the title menu for a few seconds, once it has faded in: what
// the player should know of the saved game or the records (the error stream
// has the details).
enum class TitleNote { UnreadableSave, SaveNotWritten, RecordNotSaved, SaveAlreadyEntered };
void showTitleNote(TitleNote note);
// The note the title menu shows now, empty when none.
std::string titleNote();
void startGameTransition();  // fade into the maze scene, state "gra"
void startHowToPlay();
void startCredits();
void startGameOver();
void startTheEnd();
// Any page: fades it in, with the input cleared, and hands the frames to state.
void startPage(void (*drawPage)(), const char* state);
// While such a page fades in: one step of the fade, shown; false once the
// page stands (the frame that ends the fade still counts as fading).
bool pageFadingIn();

// One frame of the quit question over the paused play screen; flips itself.
void quitQuestionFrame();
