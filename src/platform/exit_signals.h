#pragma once
// The signals that ask a program to end from outside - SIGTERM (a handheld's
// exit hotkey, a shutdown), SIGINT (Ctrl+C) and SIGHUP (the terminal gone) -
// reach the game as a closed window does: during play it saves as "Yes" to
// the quit question does, then ends through the normal shutdown.

// Takes the three signals over from SDL, which heard only the first two.
// Called once SDL has started, since starting SDL installs its own handlers.
void catchExitSignals();

// Whether an exit signal came since the last call; each signal is taken once.
bool takeExitSignal();
