// The "Enable Sound?" question: keys, presses, its three layouts and what the
// answer does to the sound.
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/sound_question_loop.h"
#include "frontend/sound_question.h"
#include "game/shared_helpers.h"
#include "platform/frame_timer.h"
#include "screen_test.h"

using namespace testing_support;
using fixture::pixelIs;

namespace {

// One injected event, then the question's passes until the next one.
struct Step {
    enum Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Press, Release, Nothing } kind;
    int value = 0;
    int x = 0, y = 0;
};

void inject(const Step& step) {
    switch (step.kind) {
        case Step::KeyDown: pushKeyDown(static_cast<SDLKey>(step.value)); break;
        case Step::KeyUp: pushKeyUp(static_cast<SDLKey>(step.value)); break;
        case Step::ButtonDown: pushButtonDown(step.value); break;
        case Step::ButtonUp: pushButtonUp(step.value); break;
        case Step::Press: pushMouseDown(step.x, step.y); break;
        case Step::Release: pushMouseUp(step.x, step.y); break;
        case Step::Nothing: break;
    }
}

struct KeyCase {
    const char* name;
    std::vector<Step> steps;  // one pass each
    bool answered;
    int menuChoice;
    int volume;  // both levels, when answered
};

const Step rightDown{Step::KeyDown, SDLK_RIGHT}, rightUp{Step::KeyUp, SDLK_RIGHT};
const Step leftDown{Step::KeyDown, SDLK_LEFT}, leftUp{Step::KeyUp, SDLK_LEFT};
const Step idle{Step::Nothing};

}  // namespace

class SoundQuestionTest : public ScreenTest {
protected:
    void SetUp() override {
        openScreen();
        game.menuChoice = 0;
    }
    // Runs one pass per step; returns whether some pass answered.
    bool run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            inject(step);
            if (soundQuestionPass()) return true;
        }
        return false;
    }
};

TEST_F(SoundQuestionTest, KeysMoveTheHighlightAndConfirm) {
    const KeyCase cases[] = {
        {"A at once is yes", {{Step::ButtonDown, 12}}, true, 10, 128},
        {"Return at once is yes", {{Step::KeyDown, SDLK_RETURN}}, true, 10, 128},
        {"right then A is no", {rightDown, rightUp, {Step::ButtonDown, 12}}, true, 11, 0},
        {"right then R is no", {rightDown, rightUp, {Step::ButtonDown, 11}}, true, 11, 0},
        {"right twice stays on no", {rightDown, rightUp, rightDown, rightUp}, false, 1, 0},
        {"left from yes stays on yes", {leftDown, leftUp}, false, 0, 0},
        {"right then left is back on yes", {rightDown, rightUp, leftDown, leftUp}, false, 0, 0},
        {"holding right moves once",
         {rightDown, idle, idle, idle, idle, idle, idle, idle, idle, idle, idle, idle, idle, idle, idle, idle},
         false, 1, 0},
        {"a diagonal moves nothing", {{Step::ButtonDown, 3}, {Step::ButtonUp, 3}}, false, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        EXPECT_EQ(run(c.steps), c.answered);
        EXPECT_EQ(game.menuChoice, c.menuChoice);
        EXPECT_EQ(game.musicVolume, c.answered ? c.volume : 0);
        EXPECT_EQ(game.effectsVolume, c.answered ? c.volume : 0);
    }
}

// Answers sit at y 130; "Yes" x 110 and "No" x 190 on the 320 x 240 screen.
TEST_F(SoundQuestionTest, PressesAnswerOnlyThroughNo) {
    const int noWord = fixture::textFontWidth("No", 1);
    const int noMarker = fixture::textFontWidth("---", 1);
    ASSERT_LT(noWord + 2, noMarker);
    struct PressCase {
        const char* name;
        bool highlightNo;
        int x, y;
        bool answered;
    } cases[] = {
        {"on No", false, 192, 135, true},
        {"on No while highlighted", true, 192, 135, true},
        {"on No's lower rows", false, 192, 148, true},
        {"on Yes", false, 112, 135, false},
        {"on Yes's marker", false, 112, 140, false},
        {"beside No, where its marker would be", false, 190 + noWord + 1, 135, false},
        {"on No's marker while No is highlighted", true, 190 + noWord + 1, 135, true},
        {"just below No's box", false, 192, 149, false},
        {"on the left edge of No", false, 190, 135, false},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.highlightNo) {
            ASSERT_FALSE(run({rightDown, rightUp}));
        }
        EXPECT_EQ(run({{Step::Press, 0, c.x, c.y}}), c.answered);
        EXPECT_EQ(game.musicVolume, 0);
        EXPECT_EQ(game.effectsVolume, 0);
    }
}

TEST_F(SoundQuestionTest, AnswersStandWhereTheScreenHasRoom) {
    struct LayoutCase {
        int width, height, scale;
        int yesX, noX;
    } cases[] = {
        {320, 240, 1, 110, 190},
        {480, 272, 1, 190, 270},
        {640, 480, 2, 220, 380},
        {400, 300, 1, 70, 150},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " scale " << c.scale);
        openScreen(c.width, c.height, c.scale);
        soundQuestionPass();
        const int s = c.scale;
        const fixture::Rgb answer = fixture::TextColours[1];
        // The answers' first glyphs, in the question's second colour.
        EXPECT_TRUE(pixelIs(c.yesX + 1, 130 * s + 1, answer));
        EXPECT_TRUE(pixelIs(c.yesX - 1, 130 * s + 1, fixture::TitleColour));
        EXPECT_TRUE(pixelIs(c.noX + 1, 130 * s + 1, answer));
        EXPECT_TRUE(pixelIs(c.noX - 1, 130 * s + 1, fixture::TitleColour));
        // "Yes" is highlighted: its dashes run under it, "No" has none.
        EXPECT_TRUE(pixelIs(c.yesX + 1, 137 * s + fixture::TextGlyphHeight * s - 1, answer));
        EXPECT_TRUE(pixelIs(c.noX + 1, 137 * s + fixture::TextGlyphHeight * s - 1, fixture::TitleColour));
        // The question is centred on the line above.
        const int questionWidth = fixture::textFontWidth("Enable Sound?", s);
        const int questionX = (c.width - questionWidth) / 2;
        EXPECT_TRUE(pixelIs(questionX + 1, 100 * s + 1, answer));
        EXPECT_TRUE(pixelIs(questionX - 1, 100 * s + 1, fixture::TitleColour));
        EXPECT_EQ(game.fonts.text.variant, 0);
    }
}

namespace {
unsigned fakeNow = 1000;
int sleeps = 0;
unsigned fakeTicks() { return fakeNow; }
void fakeSleep(unsigned ms) {
    ++sleeps;
    fakeNow += ms;
}
}  // namespace

// Without vertical sync a flip returns at once: the question must still wait
// for the frame's end between passes, not spin.
TEST_F(SoundQuestionTest, WaitsForEachFrameBetweenPasses) {
    fakeNow = 1000;
    sleeps = 0;
    game.timer.getTicks = fakeTicks;
    game.timer.sleep = fakeSleep;
    frameTimerSet(40);
    frameTimerStart();
    drainEvents();
    pushKeyDown(SDLK_RIGHT);
    pushKeyUp(SDLK_RIGHT);
    pushButtonDown(12);
    askSoundQuestion();
    EXPECT_EQ(game.menuChoice, 11);
    EXPECT_EQ(sleeps, 2);
    EXPECT_EQ(fakeNow, 1080u);
}

TEST_F(SoundQuestionTest, ClosingTheWindowLeavesTheQuestionSilently) {
    pushKeyDown(SDLK_RIGHT);
    pushKeyUp(SDLK_RIGHT);
    pushQuit();
    askSoundQuestion();
    EXPECT_EQ(game.menuChoice, 1);
    EXPECT_FALSE(game.running);
    EXPECT_EQ(game.musicVolume, 0);
    EXPECT_EQ(game.effectsVolume, 0);
}

namespace {

// Everything the disk audio driver wrote so far, as 16-bit samples.
std::vector<Sint16> recordedSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Sint16> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

bool anyLoud(const std::vector<Sint16>& samples) {
    for (Sint16 sample : samples)
        if (std::abs(sample) > 256) return true;
    return false;
}

}  // namespace

// The answer is heard: after "Yes" an effect reaches the audio device, after
// "No" the device receives only silence.
TEST(SoundAnswerTest, YesIsAudibleAndNoIsSilent) {
    // Each answer gets a process of its own, started afresh, so that the disk
    // driver is the one SDL opens.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct AnswerCase {
        const char* name;
        std::vector<Step> steps;
        bool loud;
    } cases[] = {
        {"yes", {{Step::ButtonDown, 12}}, true},
        {"no", {{Step::ButtonDown, 6}, {Step::ButtonUp, 6}, {Step::ButtonDown, 12}}, false},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EXIT(
            {
                TempDir folder;
                const std::string recording = folder.dir() + "audio.raw";
                setenv("SDL_AUDIODRIVER", "disk", 1);
                setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
                setenv("SDL_DISKAUDIODELAY", "1", 1);
                startHeadless();
                frameTimerSkipWaits();
                fixture::writeMedia(folder.dir(), 1, 320, 240);
                fixture::loadScreenAssets(folder.dir());
                game.sounds[SND_EAT].Load(game.mediaDir, "eat.wav");
                for (const Step& step : c.steps) inject(step);
                askSoundQuestion();
                game.sounds[SND_EAT].Play(1, 0);
                // Let the mixer run the whole effect through the device.
                while (Mix_Playing(1)) SDL_Delay(5);
                SDL_Delay(50);
                Mix_CloseAudio();
                std::exit(anyLoud(recordedSamples(recording)) ? 10 : 11);
            },
            testing::ExitedWithCode(c.loud ? 10 : 11), "");
    }
}
