#pragma once
// The game's one random generator. It gives the very sequence of glibc's
// rand()/srand() (the additive feedback generator of degree 31), so recordings
// made with the C library's rand() replay the same game, and it gives that
// sequence whatever C library the game is built on.

// Every value the game draws lies in [0, RandomMax].
inline constexpr int RandomMax = 2147483647;

// Starts the sequence again from seed, as srand(seed) does. Before the first
// call the sequence is that of seed 1, as rand() is before any srand().
void seedRandom(unsigned seed);
// The next number of the sequence, as rand() would give it.
int nextRandom();
