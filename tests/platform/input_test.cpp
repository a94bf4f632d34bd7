/*
 * Tests drive the game's InputState with queued key, button, mouse and quit events, calling poll()
 * once per frame, then read keys, lastDown, the lock fields and the click fields after each step.
 * Each test in the Input fixture starts headless and drains leftover events on teardown, so it
 * sees only the events it pushes. Keyboard and button codes share one keys array, indexed by what
 * mapKey and mapButton return. lock() hides held input until a release or until lockLength polls
 * pass, and a held stylus keeps the lock from running out.
 */
#include <gtest/gtest.h>

#include "game/game_context.h"
#include "platform/input.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// All helpers and tests read the one global game object's input state.
InputState& input() { return game.input; }

// One frame's worth of polling.
void polls(int count) {
    // Each poll() handles at most one queued event (see OneEventPerPoll), so count is also how
    // many pushed events get consumed.
    for (int i = 0; i < count; ++i) input().poll();
}

class Input : public testing::Test {
protected:
    void SetUp() override { startHeadless(); }
    // Drains leftover events so that an event a test pushed but never polled cannot reach the next
    // test.
    void TearDown() override { drainEvents(); }
};

}  // namespace

// The listed keyboard symbols map into the same 501 to 511 codes that mapButton returns, and every
// unlisted key maps to its own symbol value. Arrays indexed by code must therefore cover both
// ranges.
TEST(InputMapping, KeysAndButtonsShareOneCodeSpace) {
    struct Case {
        int sym, code;
    } keys[] = {
        {37, 501}, {39, 502}, {40, 503}, {38, 504}, {13, 505},
        {193, 506}, {194, 507}, {195, 508}, {196, 509},
        // Desktop arrows and button stand-ins.
        {SDLK_LEFT, 501}, {SDLK_RIGHT, 502}, {SDLK_DOWN, 503}, {SDLK_UP, 504},
        {SDLK_KP_ENTER, 505}, {SDLK_a, 506}, {SDLK_z, 507}, {SDLK_s, 508}, {SDLK_x, 509},
        {SDLK_q, 510}, {SDLK_w, 511},
        // Everything else is its own code.
        {SDLK_ESCAPE, SDLK_ESCAPE}, {SDLK_F1, SDLK_F1}, {SDLK_b, SDLK_b}, {SDLK_LAST - 1, SDLK_LAST - 1},
    };
    for (const Case& c : keys) EXPECT_EQ(mapKey(c.sym), c.code) << "key " << c.sym;

    const int buttons[19] = {504, 517, 501, 517, 503, 517, 502, 517, 505, 512,
                             510, 511, 506, 507, 508, 509, 515, 516, 517};
    // Buttons 0 to 18 go through this table, several of them onto 517. Anything outside 0 to 18,
    // negative values included, gives -1.
    for (int b = 0; b < 19; ++b) EXPECT_EQ(mapButton(b), buttons[b]) << "button " << b;
    EXPECT_EQ(mapButton(19), -1);
    EXPECT_EQ(mapButton(255), -1);
    EXPECT_EQ(mapButton(-1), -1);
}

TEST_F(Input, InitStartsUnlockedWithAHalfSecondLock) {
    // Stale values are set first so the test can see init() clear them.
    input().keys[506] = 1;
    input().lockCounter = 5;
    input().quitRequest = 1;
    input().init();
    EXPECT_EQ(input().lockLength, 12);
    EXPECT_EQ(input().lockCounter, 0);
    EXPECT_EQ(input().keys[506], 0);
    EXPECT_EQ(input().quitRequest, 0);
    EXPECT_FALSE(input().pressed);
}

TEST_F(Input, LockHidesAHeldButtonUntilItRepeats) {
    pushButtonDown(12);
    polls(1);
    EXPECT_EQ(input().key(CODE_A), 1);
    EXPECT_EQ(input().lastDown, CODE_A);
    input().lock();
    EXPECT_EQ(input().key(CODE_A), 0);
    // lockLength is 12, so polls 1 to 11 after lock() still read 0 and poll 12 shows the held A
    // again.
    for (int frame = 1; frame <= 11; ++frame) {
        polls(1);
        EXPECT_EQ(input().key(CODE_A), 0) << "frame " << frame;
    }
    polls(1);
    EXPECT_EQ(input().key(CODE_A), 1);
}

TEST_F(Input, PressAndReleaseInOneFrameReadsForOneFrame) {
    pushButtonDown(12);
    // Both events are queued before polling. The first poll handles the press, so A reads 1, and
    // the second handles the release, so A reads 0.
    pushButtonUp(12);
    polls(1);
    EXPECT_EQ(input().key(CODE_A), 1);
    polls(1);
    EXPECT_EQ(input().key(CODE_A), 0);
}

TEST_F(Input, OneEventPerPoll) {
    pushKeyDown(SDLK_a);
    pushKeyDown(SDLK_z);
    pushKeyDown(SDLK_s);
    polls(1);
    EXPECT_EQ(input().keys[CODE_A], 1);
    EXPECT_EQ(input().keys[CODE_B], 0);
    polls(1);
    EXPECT_EQ(input().keys[CODE_B], 1);
    EXPECT_EQ(input().keys[CODE_X], 0);
    polls(1);
    EXPECT_EQ(input().keys[CODE_X], 1);
    EXPECT_EQ(input().lastDown, CODE_X);
}

TEST_F(Input, ReleaseUnlocksAtOnce) {
    pushButtonDown(12);
    polls(1);
    input().lock();
    // Up and down are queued together. The first poll handles the release, which zeroes
    // lockCounter at once and clears A; the second poll handles the new press.
    pushButtonUp(12);
    pushButtonDown(12);
    polls(1);
    EXPECT_EQ(input().lockCounter, 0);
    EXPECT_EQ(input().key(CODE_A), 0);
    polls(1);
    EXPECT_EQ(input().key(CODE_A), 1);
}

TEST_F(Input, APressDuringTheLockIsNotRecorded) {
    pushButtonDown(12);
    polls(1);
    input().lock();
    pushButtonDown(13);  // B while A's lock runs
    polls(1);
    polls(12);  // the lock runs out with A still held
    EXPECT_EQ(input().key(CODE_A), 1);
    EXPECT_EQ(input().key(CODE_B), 0);
    pushButtonUp(13);
    pushButtonDown(13);
    // B's earlier press was dropped, so B must be released and pressed again; polls(2) handles
    // those two events in order.
    polls(2);
    EXPECT_EQ(input().key(CODE_B), 1);
    EXPECT_EQ(input().lastDown, CODE_B);
}

TEST_F(Input, KeysLockAndReleaseLikeButtons) {
    pushKeyDown(SDLK_RIGHT);
    polls(1);
    EXPECT_EQ(input().key(CODE_RIGHT), 1);
    input().lock();
    pushKeyDown(SDLK_LEFT);  // dropped while locked
    polls(1);
    EXPECT_EQ(input().keys[CODE_LEFT], 0);
    // Releasing the locked key ends the lock on that same poll, just as a button release does.
    pushKeyUp(SDLK_RIGHT);
    polls(1);
    EXPECT_EQ(input().lockCounter, 0);
    EXPECT_EQ(input().key(CODE_RIGHT), 0);
}

TEST_F(Input, HeldStylusKeepsTheInputLocked) {
    pushButtonDown(12);
    polls(1);
    pushMouseDown(150, 130);
    polls(1);
    EXPECT_EQ(input().clickX, 150);
    EXPECT_EQ(input().clickY, 130);
    EXPECT_TRUE(input().pressed);
    // While pressed stays true the lock never runs out. Thirty polls, well past lockLength 12,
    // still read A as 0 and keep the click position.
    for (int frame = 0; frame < 30; ++frame) {
        polls(1);
        ASSERT_EQ(input().key(CODE_A), 0) << frame;
        ASSERT_EQ(input().clickX, 150);
    }
    // A second press while held is dropped.
    pushMouseDown(10, 10);
    polls(1);
    // pressX still holds the first press, so the second mouse down changed nothing.
    EXPECT_EQ(input().pressX, 150);
    pushMouseUp(150, 130);
    polls(1);
    // Releasing the stylus zeroes the click and the lock, and lets the held A read 1 on the same
    // poll.
    EXPECT_FALSE(input().pressed);
    EXPECT_EQ(input().clickX, 0);
    EXPECT_EQ(input().clickY, 0);
    EXPECT_EQ(input().lockCounter, 0);
    EXPECT_EQ(input().key(CODE_A), 1);
}

TEST_F(Input, ClearClickForgetsThePress) {
    pushMouseDown(40, 50);
    polls(1);
    // clearClick resets the press flag and the stored coordinates. The checks cover clickX and
    // pressY.
    input().clearClick();
    EXPECT_FALSE(input().pressed);
    EXPECT_EQ(input().clickX, 0);
    EXPECT_EQ(input().pressY, 0);
}

TEST_F(Input, OddButtonsAndKeys) {
    pushButtonDown(1);  // a diagonal
    polls(1);
    // mapButton(1) is 517, which is stored as lastDown but sets neither CODE_UP nor CODE_LEFT.
    EXPECT_EQ(input().lastDown, 517);
    EXPECT_EQ(input().key(CODE_UP), 0);
    EXPECT_EQ(input().key(CODE_LEFT), 0);

    pushButtonDown(19);  // not a GP2X button
    polls(1);
    // mapButton(19) is -1, so the event is ignored and lastDown keeps 517.
    EXPECT_EQ(input().lastDown, 517);

    pushKeyDown(SDLK_NUMLOCK);
    polls(1);
    // An unlisted key indexes keys by its own symbol.
    EXPECT_EQ(input().keys[SDLK_NUMLOCK], 1);
    EXPECT_EQ(input().lastDown, SDLK_NUMLOCK);
}

TEST_F(Input, ClearKeysForgetsHeldKeysUntilTheirNextPress) {
    pushKeyDown(SDLK_UP);
    polls(1);
    // clearKeys zeroes keys and lastDown. The key stays 0 while still held, because the three
    // empty polls bring no new event.
    input().clearKeys();
    EXPECT_EQ(input().key(CODE_UP), 0);
    EXPECT_EQ(input().lastDown, 0);
    polls(3);
    EXPECT_EQ(input().key(CODE_UP), 0);
    pushKeyUp(SDLK_UP);
    pushKeyDown(SDLK_UP);
    // The release and the press are handled one per poll, and only the fresh press sets the key
    // again.
    polls(2);
    EXPECT_EQ(input().key(CODE_UP), 1);
}

TEST_F(Input, WindowCloseRequestsQuit) {
    // A window-close event sets quitRequest.
    pushQuit();
    polls(1);
    EXPECT_EQ(input().quitRequest, 1);
}
