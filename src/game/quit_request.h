#pragma once

// Play stands still under the quit question. These rules decide when it opens;
// the question itself is a screen of its own.

// A pause asked for by the window or the pad (focus lost, pad pulled out) is
// kept until the question can open: not every phase of a level shows it.
// While it is open the game stands still already, and "No" must not bring it
// straight back.
void notePauseRequest();

// Whether the point is on the "X" of the status panel, which the HUD draws
// right-aligned at the top of the screen.
bool onQuitButton(int x, int y);

// The "X" clicked, a quit button held or a pause kept waiting opens the quit
// question with "Yes" highlighted; Start does not, so that it is safe to keep
// a thumb on. Runs wherever the HUD is drawn, the appearing phases and the
// statistics pages included: the question shows on the next play frame.
void openQuitQuestionWhenAsked();
