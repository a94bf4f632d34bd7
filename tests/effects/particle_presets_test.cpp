#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "effects/particle_sheet.h"
#include "effects/particles.h"
#include "game/game_context.h"
#include "instrumentation/allocation_counter.h"
#include "platform/random.h"
#include "support/test_support.h"

using namespace particle_testing;

namespace {

// Steps once and returns how many particles that step emitted. New particles
// join behind the survivors, and no preset makes a particle that dies in its
// first frame, so the growth over the survivors is the emission.
int stepCountingEmitted(ParticleEmitter& e) {
    const bool clears = e.stopFrame != -1 && e.age >= e.stopFrame + e.lifetime;
    const auto survivors =
        clears ? 0 : std::count_if(e.particles.begin(), e.particles.end(), [](const Particle& p) { return p.life > 0; });
    e.step(false);
    return static_cast<int>(e.particles.size()) - static_cast<int>(survivors);
}

struct PresetCase {
    const char* name;
    std::function<void(ParticleEmitter&)> apply;
    int burst;
    int every;       // continuous emission: `amount` particles once every `every` frames
    int amount;
    int stopFrame;   // end of continuous emission
    int total;       // particles emitted over the effect's life
    int clearAge;    // age at which the effect empties itself
    int lowestAlpha, highestAlpha;
    // Whether, with this seed, particles outlive the emission long enough
    // for the clear itself to empty the effect.
    bool clearedWhileAlive;
};

void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.name; }

class Presets : public ::testing::TestWithParam<PresetCase> {};

// At 25 frames per second each effect bursts once, emits steadily for its
// time, and is empty from stopFrame + lifetime on.
TEST_P(Presets, EmitAsMuchAsTheirTimingSaysAndThenEmpty) {
    const PresetCase& c = GetParam();
    resetGameContext();
    game.fps = 25;
    game.scale = 1;
    seedRandom(2024);
    ParticleEmitter e;
    c.apply(e);

    int total = 0;
    for (int age = 0; age < c.clearAge + 10; ++age) {
        SCOPED_TRACE(testing::Message() << "age " << age);
        const int expected = (age == 0 ? c.burst : 0) + (age < c.stopFrame && (age + 1) % c.every == 0 ? c.amount : 0);
        const int emitted = stepCountingEmitted(e);
        EXPECT_EQ(emitted, expected);
        total += emitted;
        if (c.clearedWhileAlive && age == c.clearAge - 1) {
            EXPECT_FALSE(e.particles.empty()) << "alive until the clear";
        }
        if (age >= c.clearAge) {
            EXPECT_TRUE(e.particles.empty());
        }
        for (const Particle& p : e.particles) {
            EXPECT_GE(p.alpha, c.lowestAlpha);
            EXPECT_LE(p.alpha, c.highestAlpha);
        }
    }
    EXPECT_EQ(total, c.total);
}

INSTANTIATE_TEST_SUITE_P(
    Particles, Presets,
    ::testing::Values(
        PresetCase{"Exit_smoke", [](ParticleEmitter& e) { applyExitSmokePreset(e, 40, 50); },
                   10, 3, 1, 125, 10 + 41, 150, 1023, 1023, false},
        PresetCase{"Enemy_appear", [](ParticleEmitter& e) { applyEnemyAppearPreset(e, 40, 50); },
                   25, 1, 1, 75, 25 + 75, 100, 1023, 1023, true},
        PresetCase{"Player_appear", [](ParticleEmitter& e) { applyPlayerAppearPreset(e, 40, 50); },
                   30, 1, 20, 25, 30 + 500, 37, 525, 574, true},
        PresetCase{"Countdown_stream", [](ParticleEmitter& e) { applyCountdownStreamPreset(e, 40, 50, "dol"); },
                   2, 1, 20, 50, 2 + 1000, 62, 0, 574, false}),
    [](const testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

TEST(Particles, StreamsFadeOutWithoutGoingBelowZero) {
    resetGameContext();
    game.fps = 25;
    game.scale = 1;
    seedRandom(99);
    ParticleEmitter e;
    applyCountdownStreamPreset(e, 0, 0, "gora");
    EXPECT_EQ(e.fadeFrames, 8);
    int lowest = 1023;
    for (int age = 0; age < 62; ++age) {
        e.step(false);
        for (const Particle& p : e.particles) lowest = std::min(lowest, p.alpha);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, 8) << "a stream particle's last frame is nearly transparent";
}

struct HeadingCase {
    const char* heading;
    int direction;
};

void PrintTo(const HeadingCase& c, std::ostream* out) { *out << c.heading; }

class StreamHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(StreamHeading, SetsTheBaseDirection) {
    resetGameContext();
    game.scale = 1;
    ParticleEmitter e;
    e.direction = 45;
    applyCountdownStreamPreset(e, 0, 0, GetParam().heading);
    EXPECT_EQ(e.direction, GetParam().direction);
    EXPECT_EQ(e.directionSpread, 20);
}

INSTANTIATE_TEST_SUITE_P(Particles, StreamHeading,
                         ::testing::Values(HeadingCase{"lewo", 90}, HeadingCase{"prawo", 270},
                                           HeadingCase{"gora", 180}, HeadingCase{"dol", 0},
                                           HeadingCase{"elsewhere", 0}));

// On a larger screen the emission areas grow with the scale, the player's
// sparkle moves to the middle of the bigger tile, and only the streams
// also speed up.
TEST(Particles, PresetsFollowTheScale) {
    resetGameContext();
    game.fps = 25;
    game.scale = 3;
    ParticleEmitter smoke, enemy, player, stream;
    applyExitSmokePreset(smoke, 100, 200);
    applyEnemyAppearPreset(enemy, 100, 200);
    applyPlayerAppearPreset(player, 100, 200);
    applyCountdownStreamPreset(stream, 100, 200, "prawo");

    EXPECT_EQ(smoke.spreadX, 48);
    EXPECT_EQ(smoke.spreadY, 48);
    EXPECT_EQ(enemy.spreadX, 48);
    EXPECT_EQ(enemy.originX, 100);
    EXPECT_EQ(player.originX, 148);
    EXPECT_EQ(player.originY, 248);
    EXPECT_EQ(player.spreadX, 1);
    EXPECT_FLOAT_EQ(player.speed, 4.8f);
    EXPECT_FLOAT_EQ(smoke.speed, 0.72f);
    EXPECT_FLOAT_EQ(enemy.speed, 0.4f);
    EXPECT_FLOAT_EQ(stream.speed, 14.4f);
    EXPECT_FLOAT_EQ(stream.speedSpread, 14.4f);
}

// Replaying an effect in an emitter that has run it before reuses the pool:
// no allocation at all, drawing included.
TEST(Particles, ReplayedEffectAllocatesNothing) {
    testing_support::startHeadless(320, 240, 1);
    sprite sheet;
    makeFourColourSheet(sheet);
    EffectSlot slot;

    auto run = [&]() {
        seedRandom(7);
        applyEnemyAppearPreset(slot.emitter, 100, 100);
        for (int age = 0; age <= 100; ++age) {
            slot.emitter.step(false);
            slot.emitter.draw(sheet);
        }
    };
    run();
    ASSERT_TRUE(slot.emitter.particles.empty());
    AllocationCounter counter;
    run();
    EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
