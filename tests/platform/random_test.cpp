#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<int> draws(unsigned seed, int count) {
    seedRandom(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(nextRandom());
    return values;
}

// glibc's rand() after srand(seed), written down once so that the sequence is
// checked on every C library, glibc or not.
struct KnownStart {
    unsigned seed;
    std::vector<int> first;
};

const KnownStart KnownStarts[] = {
    {1, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},
    {0, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},  // 0 is taken as 1
    {7, {1045618677, 1863967299, 1272579899}},
};

TEST(Random, GivesGlibcsKnownSequences) {
    for (const KnownStart& known : KnownStarts)
        EXPECT_EQ(draws(known.seed, static_cast<int>(known.first.size())), known.first) << "seed " << known.seed;
}

TEST(Random, SeedingAgainStartsTheSameSequence) {
    EXPECT_EQ(draws(2024, 50), draws(2024, 50));
    EXPECT_NE(draws(2024, 50), draws(2025, 50));
}

TEST(Random, StaysWithinItsRange) {
    seedRandom(99);
    for (int i = 0; i < 100000; ++i) {
        const int value = nextRandom();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, RandomMax);
    }
}

#ifdef __GLIBC__
// On glibc the game's generator and rand() are one sequence, for seeds from
// the clock and from the command line alike (those above 2^31 included).
TEST(Random, FollowsTheCLibrarysRandOnGlibc) {
    EXPECT_EQ(RandomMax, RAND_MAX);
    for (unsigned seed : {0u, 1u, 2u, 3u, 12345u, 1040437u, 2147483647u, 2147483648u, 3000000000u, 4294967295u}) {
        std::srand(seed);
        std::vector<int> expected;
        for (int i = 0; i < 20000; ++i) expected.push_back(std::rand());
        ASSERT_EQ(draws(seed, 20000), expected) << "seed " << seed;
    }
}
#endif

}  // namespace
