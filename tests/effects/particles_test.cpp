/*
 * Tests ParticleEmitter by itself. The tests cover reset defaults and how step emits from a burst,
 * a rate, an interval and a start/stop window. They also cover how it moves, fades, clears and
 * removes particles, the fixed order of random draws in emitOne, and how draw picks sheet frames,
 * stacking order and opacity. Most tests start from plainEmitter and change a few fields. They
 * count random draws by reseeding seedRandom and comparing the next nextRandom value. Drawing
 * tests run on a headless 64 x 48 screen with the four-colour sheet and read pixels back through
 * frameShownAt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "effects/particle_sheet.h"
#include "effects/particles.h"
#include "game/game_context.h"
#include "instrumentation/allocation_counter.h"
#include "platform/random.h"
#include "support/test_support.h"

using namespace particle_testing;

namespace {

// A still, long-lived, single-point emitter with nothing random but the
// position draws; tests change what they look at.
ParticleEmitter plainEmitter() {
    ParticleEmitter e;
    // reset leaves burstCount 10, stopFrame 1 and lifetime 1, which the lines below override.
    e.reset();
    // A spread of 1 makes each position draw r % 1 = 0, so particles start exactly at the origin
    // while still consuming those numbers.
    e.spreadX = 1;
    e.spreadY = 1;
    e.burstCount = 0;
    // -1 means emission never stops and the emitter never clears itself.
    e.stopFrame = -1;
    e.lifetime = 1000;
    return e;
}

// Records the particle count after each step, index 0 being the step at age 0.
std::vector<size_t> liveCountsOver(ParticleEmitter& e, int frames) {
    std::vector<size_t> counts;
    for (int i = 0; i < frames; ++i) {
        e.step(false);
        counts.push_back(e.particles.size());
    }
    return counts;
}

TEST(Particles, ResetRestoresEveryFieldButTheParticles) {
    ParticleEmitter e;
    // Particles are left alone by reset, so three default ones must still be there afterwards.
    e.particles.resize(3);
    e.accumulator = 2;
    e.age = e.sinceEmit = e.startFrame = e.stopFrame = 9;
    e.directionSteps = e.direction = e.directionSpread = e.lifetime = e.fadeFrames = 9;
    e.accelX = e.accelY = e.speed = e.rate = e.speedSpread = e.rateSpread = 9;
    e.alpha = e.burstCount = e.minInterval = e.frameCount = e.lifetimeSpread = e.alphaSpread = 9;
    e.randomFrame = true;
    e.originX = e.originY = e.spreadX = e.spreadY = 9;
    e.reset();
    EXPECT_EQ(e.particles.size(), 3u);
    EXPECT_EQ(e.accumulator, 0);
    EXPECT_EQ(e.age, 0);
    EXPECT_EQ(e.sinceEmit, 0);
    EXPECT_EQ(e.startFrame, 0);
    // Non-zero defaults: stopFrame 1, lifetime 1, alpha 1023 and burstCount 10; everything else
    // returns to zero or false.
    EXPECT_EQ(e.stopFrame, 1);
    EXPECT_EQ(e.directionSteps, 0);
    EXPECT_EQ(e.direction, 0);
    EXPECT_EQ(e.directionSpread, 0);
    EXPECT_EQ(e.lifetime, 1);
    EXPECT_EQ(e.fadeFrames, 0);
    EXPECT_EQ(e.accelX, 0);
    EXPECT_EQ(e.accelY, 0);
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.alpha, 1023);
    EXPECT_EQ(e.burstCount, 10);
    EXPECT_EQ(e.rate, 0);
    EXPECT_EQ(e.minInterval, 0);
    EXPECT_EQ(e.frameCount, 0);
    EXPECT_EQ(e.lifetimeSpread, 0);
    EXPECT_EQ(e.speedSpread, 0);
    EXPECT_EQ(e.alphaSpread, 0);
    EXPECT_EQ(e.rateSpread, 0);
    EXPECT_FALSE(e.randomFrame);
    EXPECT_EQ(e.originX, 0);
    EXPECT_EQ(e.originY, 0);
    EXPECT_EQ(e.spreadX, 0);
    EXPECT_EQ(e.spreadY, 0);
}

struct EmissionCase {
    const char* name;
    float rate;
    int minInterval;
    int startFrame;
    int burstCount;
    int stopFrame;
    // The expected size after each step, which also sets how many steps the test runs.
    std::vector<size_t> liveCounts;  // after each step, from age 0
};

void PrintTo(const EmissionCase& c, std::ostream* out) { *out << c.name; }

class Emission : public ::testing::TestWithParam<EmissionCase> {};

TEST_P(Emission, FollowsBurstRateIntervalAndWindow) {
    const EmissionCase& c = GetParam();
    ParticleEmitter e = plainEmitter();
    e.rate = c.rate;
    e.minInterval = c.minInterval;
    e.startFrame = c.startFrame;
    e.burstCount = c.burstCount;
    e.stopFrame = c.stopFrame;
    // Each case checks cumulative counts. For example, a burst of 3 plus one rate particle at
    // startFrame 2 shows 4 at age 2.
    EXPECT_EQ(liveCountsOver(e, static_cast<int>(c.liveCounts.size())), c.liveCounts);
}

INSTANTIATE_TEST_SUITE_P(
    Particles, Emission,
    ::testing::Values(
        // 0.4, 0.8, 1.2: one particle, and the fraction is dropped.
        EmissionCase{"Rate_0_4_every_third_frame", 0.4f, 0, 0, 0, -1, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4}},
        EmissionCase{"Rate_2_5_two_per_frame", 2.5f, 0, 0, 0, -1, {2, 4, 6, 8}},
        EmissionCase{"Whole_rate_per_frame", 20.0f, 0, 0, 0, -1, {20, 40, 60}},
        // While the interval has not passed the owed particles pile up.
        EmissionCase{"Interval_lets_the_debt_grow", 1.0f, 3, 0, 0, -1, {0, 0, 0, 4, 4, 4, 7, 7, 7, 10}},
        EmissionCase{"Burst_only_at_start_frame", 0.0f, 0, 3, 5, -1, {0, 0, 0, 5, 5, 5, 5, 5}},
        EmissionCase{"Rate_starts_with_the_burst", 1.0f, 0, 2, 3, -1, {0, 0, 4, 5, 6}},
        EmissionCase{"Rate_stops_at_stop_frame", 1.0f, 0, 0, 0, 3, {1, 2, 3, 3, 3, 3}}),
    [](const testing::TestParamInfo<EmissionCase>& info) { return std::string(info.param.name); });

TEST(Particles, EffectClearsItselfWhenItsLastParticleCouldBeGone) {
    ParticleEmitter e = plainEmitter();
    e.stopFrame = 3;
    e.lifetime = 5;
    e.rate = 1;
    // Its life outlasts the test, so only the self-clear can remove it.
    e.particles.push_back(Particle{1000});  // a long-lived leftover
    std::vector<size_t> counts = liveCountsOver(e, 10);
    // Ages 0 to 2 add one each beside the leftover, making 2, 3 and 4. The emitted ones then die
    // at 5-step lives, giving 3, 2 and 1. At age 8 = stopFrame + lifetime the clear removes the
    // leftover too.
    EXPECT_EQ(counts, (std::vector<size_t>{2, 3, 4, 4, 4, 3, 2, 1, 0, 0}));
}

TEST(Particles, FourDirectionStepsGiveFourAngles) {
    ParticleEmitter e = plainEmitter();
    // With four steps the random angle lands on quarter turns only, as the expected set below
    // shows.
    e.directionSteps = 4;
    e.direction = 0;
    e.directionSpread = 360;
    seedRandom(3);
    for (int i = 0; i < 200; ++i) e.emitOne();
    std::set<std::pair<int, int>> directions;
    for (const Particle& p : e.particles) directions.insert({std::lround(p.dirX), std::lround(p.dirY)});
    // -90, 0, 90 and 180 degrees: left, down, right, up.
    const std::set<std::pair<int, int>> expected{{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    EXPECT_EQ(directions, expected);
}

struct HeadingCase {
    int direction;
    // One step at speed 2 moves by 2 times the unit direction: x by sine and y by cosine of the
    // angle.
    float dx, dy;  // movement of one step at speed 2
};

void PrintTo(const HeadingCase& c, std::ostream* out) { *out << c.direction << " degrees"; }

class Heading : public ::testing::TestWithParam<HeadingCase> {};

// 0 degrees is down the screen, 90 to the right, 180 up, 270 left.
TEST_P(Heading, AnglesPointWhereTheGameExpects) {
    const HeadingCase& c = GetParam();
    ParticleEmitter e = plainEmitter();
    e.originX = 50;
    e.originY = 60;
    e.direction = c.direction;
    e.speed = 2;
    e.burstCount = 1;
    // A burst particle moves in the same step that creates it, so one step already shows the
    // displacement.
    e.step(false);
    ASSERT_EQ(e.particles.size(), 1u);
    EXPECT_NEAR(e.particles[0].x, 50 + c.dx, 1e-4);
    EXPECT_NEAR(e.particles[0].y, 60 + c.dy, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Particles, Heading,
                         ::testing::Values(HeadingCase{0, 0, 2}, HeadingCase{90, 2, 0}, HeadingCase{180, 0, -2},
                                           HeadingCase{270, -2, 0}));

TEST(Particles, AccelerationBendsTheDirectionBeforeEachMove) {
    ParticleEmitter e = plainEmitter();
    e.direction = 0;
    e.speed = 2;
    e.accelX = 0.5f;
    e.burstCount = 1;
    for (int i = 0; i < 3; ++i) e.step(false);
    const Particle& p = e.particles.at(0);
    // accelX is added to dirX before every move: 0.5, 1.0, then 1.5. x sums 2 times each, while
    // dirY stays 1 so y gains 2 per step.
    EXPECT_FLOAT_EQ(p.dirX, 1.5f);
    EXPECT_FLOAT_EQ(p.x, 2 * (0.5f + 1.0f + 1.5f));
    EXPECT_FLOAT_EQ(p.y, 6.0f);
}

// A particle that fades over its whole life loses a whole share of its
// opacity each frame, shows the remainder on its last frame and is gone
// before its opacity could turn negative.
TEST(Particles, FadingParticleNeverShowsNegativeOpacity) {
    ParticleEmitter e = plainEmitter();
    e.burstCount = 1;
    e.lifetime = 4;
    e.fadeFrames = 4;
    std::vector<int> opacities;
    for (int i = 0; i < 6; ++i) {
        e.step(false);
        for (const Particle& p : e.particles) opacities.push_back(p.alpha);
    }
    // Alpha 1023 with 4 fade frames gives a step of 1023 / 4 = 255 in integer division. The first
    // step already fades, giving 768, 513, 258 and 3. The particle is gone after its fourth step,
    // so no -252 appears.
    EXPECT_EQ(opacities, (std::vector<int>{768, 513, 258, 3}));
}

TEST(Particles, LifeAndOpacitySpreadsStayInTheirRanges) {
    ParticleEmitter e = plainEmitter();
    e.alpha = 500;
    e.alphaSpread = 50;
    e.lifetime = 20;
    e.lifetimeSpread = 10;
    seedRandom(11);
    for (int i = 0; i < 500; ++i) e.emitOne();
    std::set<int> alphas, lives;
    for (const Particle& p : e.particles) {
        alphas.insert(p.alpha);
        lives.insert(p.life);
    }
    // Alpha is 500 + r % 50 - 25, spanning 475 to 524. Life is 20 + r % 10 - 5, spanning 15 to 24.
    // With this seed, 500 draws reach both ends.
    EXPECT_EQ(*alphas.begin(), 475);
    EXPECT_EQ(*alphas.rbegin(), 524);
    EXPECT_EQ(*lives.begin(), 15);
    EXPECT_EQ(*lives.rbegin(), 24);
}

// The random numbers are drawn in one fixed order (position x, y, speed,
// opacity, angle, life, frame), so a seed always gives the same effect.
TEST(Particles, RandomNumbersAreDrawnInAFixedOrder) {
    ParticleEmitter e = plainEmitter();
    e.originX = 100;
    e.originY = 200;
    e.spreadX = 7;
    e.spreadY = 5;
    e.speed = 3;
    e.speedSpread = 2;
    e.alpha = 600;
    e.alphaSpread = 50;
    e.direction = 90;
    e.directionSpread = 360;
    e.lifetime = 20;
    e.lifetimeSpread = 12;
    e.fadeFrames = 5;
    e.frameCount = 4;
    e.randomFrame = true;

    seedRandom(1234);
    int r[8];
    // Eight numbers from the same seed; r[7] must be the next one after emitOne if it drew exactly
    // seven.
    for (int& value : r) value = nextRandom();
    seedRandom(1234);
    e.emitOne();
    EXPECT_EQ(nextRandom(), r[7]) << "seven numbers drawn";

    const Particle& p = e.particles.at(0);
    EXPECT_EQ(p.x, 100 + r[0] % 7);
    EXPECT_EQ(p.y, 200 + r[1] % 5);
    // Speed is 3 + 2 * (r % 10000) / 10000 - 0.5, which lies in [2.5, 4.5).
    EXPECT_FLOAT_EQ(p.speed, static_cast<float>(3 + 2 * ((r[2] % 10000) / 10000.0) - 0.5));
    EXPECT_EQ(p.alpha, 600 + r[3] % 50 - 25);
    // The angle is direction + r % 360 - 180 in degrees, converted with the same constant emitOne
    // uses. x takes the sine and y the cosine.
    const float radians = static_cast<float>(90 + r[4] % 360 - 180) * 0.017453292f;
    EXPECT_FLOAT_EQ(p.dirX, std::sin(radians));
    EXPECT_FLOAT_EQ(p.dirY, std::cos(radians));
    EXPECT_EQ(p.life, 20 + r[5] % 12 - 6);
    // Fading takes a whole share, alpha / 5 in integer division, and randomFrame picks r % 4 as
    // the starting frame.
    EXPECT_EQ(p.alphaStep, static_cast<float>(p.alpha / 5));
    EXPECT_EQ(p.frameStep, static_cast<float>(r[6] % 4));
}

TEST(Particles, StepDrawsOneNumberForTheRateOnlyWhileEmitting) {
    struct Case {
        int startFrame, stopFrame, numbersDrawn;
    };
    // Emitting means startFrame <= age, and stopFrame is -1 or greater than age. At age 0, a
    // startFrame of 1 or a stopFrame of 0 means no rate draw.
    for (const Case& c : {Case{0, -1, 1}, Case{0, 5, 1}, Case{1, -1, 0}, Case{0, 0, 0}}) {
        ParticleEmitter e = plainEmitter();
        e.startFrame = c.startFrame;
        e.stopFrame = c.stopFrame;
        e.rate = 0.5f;
        seedRandom(77);
        int r[2] = {nextRandom(), nextRandom()};
        seedRandom(77);
        e.step(false);
        EXPECT_EQ(nextRandom(), r[c.numbersDrawn]) << c.startFrame << " " << c.stopFrame;
    }
}

// A mistaken configuration with an empty emission area still draws its
// numbers but emits at the origin instead of dividing by zero.
TEST(Particles, EmptyEmissionAreaEmitsAtTheOrigin) {
    // Unlike plainEmitter, reset leaves spreadX and spreadY at 0.
    ParticleEmitter e;
    e.reset();
    e.originX = 12;
    e.originY = 34;
    seedRandom(5);
    nextRandom();
    nextRandom();
    const int third = nextRandom();
    seedRandom(5);
    e.emitOne();
    // The third number comes next, so emitOne drew only the two position numbers. All other
    // spreads are zero after reset.
    EXPECT_EQ(nextRandom(), third);
    EXPECT_EQ(e.particles.at(0).x, 12);
    EXPECT_EQ(e.particles.at(0).y, 34);
}

TEST(Particles, RemovalKeepsTheOrderOfTheSurvivors) {
    ParticleEmitter e = plainEmitter();
    for (int life : {5, -1, 7, -3, 9, 0}) {
        Particle p;
        p.life = life;
        e.particles.push_back(p);
    }
    e.removeDead();
    std::vector<int> lives;
    for (const Particle& p : e.particles) lives.push_back(p.life);
    // Only negative lives are dropped; a life of 0 survives removeDead, and the order is kept.
    EXPECT_EQ(lives, (std::vector<int>{5, 7, 9, 0}));
    e.step(true);
    // step(true) empties the emitter whatever the lives.
    EXPECT_TRUE(e.particles.empty());
}

class ParticleDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // A 64 x 48 screen at scale 1, with the sheet made in its display format.
        testing_support::startHeadless(64, 48, 1);
        makeFourColourSheet(sheet);
        clearScreen();
    }
    sprite sheet;
};

// Without random frames a particle runs through the sheet from the last
// frame down to frame 0 as its life runs out.
TEST_F(ParticleDrawing, AnimationFollowsTheRemainingLife) {
    ParticleEmitter e = plainEmitter();
    e.originX = 10;
    e.originY = 20;
    e.burstCount = 1;
    e.stopFrame = 0;
    e.lifetime = 8;
    e.frameCount = 4;
    std::vector<int> shown;
    for (int i = 0; i < 9; ++i) {
        clearScreen();
        e.step(false);
        e.draw(sheet);
        shown.push_back(frameShownAt(10, 20));
    }
    // Each frame of the sheet lasts two steps of an 8-step life, counting down from frame 3. The
    // ninth step has removed the particle, leaving black.
    EXPECT_EQ(shown, (std::vector<int>{3, 3, 2, 2, 1, 1, 0, 0, -1}));
}

TEST_F(ParticleDrawing, NoAnimationMeansFrameZero) {
    ParticleEmitter e = plainEmitter();
    e.originX = 3;
    e.originY = 4;
    e.burstCount = 1;
    e.step(false);
    e.draw(sheet);
    // A frameCount of 0 draws frame 0, which is red.
    EXPECT_EQ(frameShownAt(3, 4), 0);
}

// Newest particles are drawn first, so the oldest ends on top.
TEST_F(ParticleDrawing, OldestParticleIsDrawnOnTop) {
    ParticleEmitter e = plainEmitter();
    e.frameCount = 4;
    e.randomFrame = true;
    // All three share a position, so only the last one drawn stays visible; frameStep picks its
    // frame because randomFrame is set.
    for (float frame : {1.0f, 2.0f, 3.0f}) {
        Particle p;
        p.x = 30.7f;
        p.y = 5.2f;
        p.life = 5;
        p.frameStep = frame;
        e.particles.push_back(p);
    }
    e.draw(sheet);
    // Positions are truncated: 30.7 and 5.2 draw the 2 x 2 frame at 30..31 and 5..6, and (32, 7)
    // stays black.
    EXPECT_EQ(frameShownAt(30, 5), 1);
    EXPECT_EQ(frameShownAt(31, 6), 1);
    EXPECT_EQ(frameShownAt(32, 7), -1);
}

TEST_F(ParticleDrawing, OpacityIsPerEmitterUnlessItVariesPerParticle) {
    ParticleEmitter e = plainEmitter();
    e.alpha = 1023;
    Particle p;
    p.alpha = 300;
    p.life = 5;
    e.particles.push_back(p);
    e.draw(sheet);
    // The sheet alpha is a quarter of the 0 to 1023 opacity, so 1023 / 4 = 255, and the particle's
    // own 300 is ignored here.
    EXPECT_EQ(sheet.surface->format->alpha, 255);
    EXPECT_EQ(frameShownAt(0, 0), 0);

    e.alpha = 402;
    e.draw(sheet);
    // 402 / 4 = 100, still the emitter's value.
    EXPECT_EQ(sheet.surface->format->alpha, 100);

    e.alphaSpread = 10;
    e.draw(sheet);
    // With alphaSpread set, the particle's own 300 is used: 300 / 4 = 75.
    EXPECT_EQ(sheet.surface->format->alpha, 75);

    e.alphaSpread = 0;
    e.particles[0].alphaStep = 3;
    e.particles[0].alpha = 2;
    e.draw(sheet);
    // A particle that fades, with alphaStep 3, also uses its own alpha: 2 / 4 = 0.
    EXPECT_EQ(sheet.surface->format->alpha, 0);
}

// Once a steady effect has reached its size, stepping and drawing it costs
// no heap allocation at all.
TEST_F(ParticleDrawing, SteadyEmitterAllocatesNothingOnceWarm) {
    ParticleEmitter e = plainEmitter();
    e.spreadX = 40;
    e.spreadY = 30;
    e.rate = 3;
    e.lifetime = 10;
    e.speed = 1;
    e.directionSpread = 360;
    e.frameCount = 4;
    e.randomFrame = true;
    for (int i = 0; i < 30; ++i) {
        e.step(false);
        e.draw(sheet);
    }
    // Rate 3 with a life of 10 steps holds 30 particles once warm, with as many dying as are born
    // each step.
    ASSERT_EQ(e.particles.size(), 30u);
    AllocationCounter counter;
    for (int i = 0; i < 300; ++i) {
        e.step(false);
        e.draw(sheet);
    }
    EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
