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

// Where the sequence stands: the seed it started from and the numbers drawn
// since. Seeding with the seed and skipping the draws comes back to it, which
// is how a recording of one game in a longer run starts where that game did.
struct RandomPosition {
    unsigned seed = 1;
    unsigned long long draws = 0;
};
RandomPosition randomPosition();
// Seeds with position.seed and draws position.draws numbers.
void moveRandomTo(const RandomPosition& position);
