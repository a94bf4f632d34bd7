#pragma once
// What game.menuChoice means. Every menu and question keeps its highlighted
// entry there (0 the first); choosing the entry, by a confirming key or a
// press on its text, adds ChosenEntry, or ChosenStartLevel in the start-level
// menu, whose choice then waits there for the new game to read. The values are
// part of the recorded play state.

constexpr int ChosenEntry = 10;
constexpr int ChosenStartLevel = 100;

// The value once entry has been chosen.
constexpr int chosen(int entry) { return entry + ChosenEntry; }

// The answers of the yes/no questions, left to right.
constexpr int AnswerYes = 0;
constexpr int AnswerNo = 1;
