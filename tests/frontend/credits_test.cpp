// The credits: three pictures in blinds, each held until a key, a press or
// the end of its time.
#include <functional>

#include "frontend/credits.h"
#include "frontend/starters.h"
#include "screen_test.h"

using namespace testing_support;
using fixture::pixelIs;

namespace {

struct Showing {
    int frames = 0;             // until the state went back to the title menu
    std::vector<int> holds;     // frames each picture was held
    std::vector<int> blinds;    // transition numbers, in order
    std::vector<fixture::Rgb> shown;  // the display as each hold began
};

}  // namespace

class CreditsTest : public ScreenTest {
protected:
    void SetUp() override { openScreen(); }

    // Runs the credits to their end; beforeFrame may inject input before a
    // frame's poll, knowing the phase the frame starts in.
    Showing run(const std::function<void(const std::string&)>& beforeFrame = {}) {
        Showing showing;
        game.state = "intro";
        startCredits();
        int held[3] = {0, 0, 0};
        while (game.state == "credits" && showing.frames < 2000) {
            if (beforeFrame) beforeFrame(game.subState);
            const int finishedBefore = game.fader.finished;
            frame(creditsFrame);
            ++showing.frames;
            // A transition has just begun: its first frame is drawn in the
            // frame that started it.
            if (game.fader.counter == 2 && game.fader.finished == 0)
                showing.blinds.push_back(game.fader.fadeKind == 9 && game.fader.paramP == 40
                                             ? 28 + game.fader.pattern
                                             : 0);
            if (game.fader.finished == 1 && finishedBefore == 0) showing.shown.push_back(fixture::pixelAt(160, 120));
            for (int k = 0; k < 3; ++k)
                if (game.state == "credits" && game.subState == "licz_" + std::to_string(k + 1)) ++held[k];
        }
        // The frame that ends a hold is not seen in it: count it too.
        for (int k = 0; k < 3; ++k) showing.holds.push_back(held[k] + 1);
        return showing;
    }
};

TEST_F(CreditsTest, WithoutInputEachPictureIsHeldItsTime) {
    const Showing showing = run();
    EXPECT_EQ(game.state, "init_intro");
    EXPECT_EQ(showing.holds, (std::vector<int>{4 * 25 + 1, 6 * 25 + 1, 6 * 25 + 1}));
    EXPECT_EQ(showing.blinds, (std::vector<int>{29, 31, 30}));
    // Each transition runs 26 frames; the frame it ends in is the hold's first,
    // and the frame a hold ends in is the next transition's first.
    EXPECT_EQ(showing.frames, 3 * 26 + 101 + 151 + 151 - 5);
    ASSERT_EQ(showing.shown.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(fixture::looksLike(showing.shown[i], fixture::CreditsColours[i]));
}

TEST_F(CreditsTest, AKeyOrAPressEndsTheHoldAtOnce) {
    struct InputCase {
        const char* name;
        std::function<void()> press;
        std::function<void()> release;
    } cases[] = {
        {"key", [] { pushKeyDown(SDLK_SPACE); }, [] { pushKeyUp(SDLK_SPACE); }},
        {"button", [] { pushButtonDown(12); }, [] { pushButtonUp(12); }},
        {"press", [] { pushMouseDown(100, 100); }, [] { pushMouseUp(100, 100); }},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A press in the middle of every hold.
        int heldFor = 0;
        bool releaseNext = false;
        const Showing showing = run([&](const std::string& phase) {
            if (releaseNext) c.release();
            releaseNext = false;
            heldFor = phase.rfind("licz", 0) == 0 ? heldFor + 1 : 0;
            if (heldFor == 10) {
                c.press();
                releaseNext = true;
            }
        });
        EXPECT_EQ(game.state, "init_intro");
        // The hold's first frame is the blinds' last; the press comes in its 11th.
        EXPECT_EQ(showing.holds, (std::vector<int>{11, 11, 11}));
    }
}

TEST_F(CreditsTest, APressDuringTheBlindsEndsTheFollowingHoldInItsFirstFrame) {
    const Showing showing = run([](const std::string& phase) {
        if (phase.rfind("przejscie", 0) == 0 && game.fader.counter == 5) pushKeyDown(SDLK_RETURN);
        if (phase.rfind("przejscie", 0) == 0 && game.fader.counter == 6) pushKeyUp(SDLK_RETURN);
    });
    EXPECT_EQ(showing.holds, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(showing.frames, 3 * 26 - 2);
}

TEST_F(CreditsTest, EveryShowingStartsWithTheFirstPicture) {
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        const Showing result = run();
        ASSERT_FALSE(result.shown.empty());
        EXPECT_TRUE(fixture::looksLike(result.shown[0], fixture::CreditsColours[0]));
    }
}
