// What a real X window shows, frame after frame, is exactly what the game
// drew: the window is sent only the parts of each frame that changed, and must
// hold what sending it the whole screen would have left there.
//
// The real game runs in-process in its window on the X server named by
// DISPLAY (window_frames.sh starts a private Xvfb), driven frame by frame with
// injected keys and never waiting: a tour of the menus, pages and credits, a
// level played from its opening, and the statistics pages crossfading in.
// After every frame the window is read back from the X server and compared,
// pixel by pixel, with the screen as the whole-screen path shows it. That path
// is learnt first: one whole-screen presentation of every 16-bit colour gives
// what the window shows for each (the SDL in use, classic or sdl12-compat,
// converts them its own way).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "game/statistics.h"
#include "platform/random.h"
#include "platform/video.h"
#include "startup/program_folder.h"

// Xlib's macros (None, Status, Bool) would clash with the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace startup_test;
using namespace testing_support;

namespace {

class WindowReader {
public:
    ~WindowReader() {
        if (image_) XDestroyImage(image_);
        if (display_) XCloseDisplay(display_);
    }

    // The game's window on the server the game uses; false with a message.
    bool open(std::string& why) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11) {
            why = "SDL names no X11 window (is SDL_VIDEODRIVER x11?)";
            return false;
        }
        window_ = info.info.x11.window;
        display_ = XOpenDisplay(nullptr);
        if (!display_) why = "cannot open the X display";
        return display_ != nullptr;
    }

    // Shows every 16-bit value once, the whole screen sent as one, and notes
    // what the window holds for each.
    void learnColours(SDL_Surface* screen) {
        ASSERT_EQ(screen->format->BytesPerPixel, 2);
        ASSERT_GE(screen->w * screen->h, 65536);
        ASSERT_EQ(SDL_LockSurface(screen), 0);
        for (int value = 0; value < 65536; ++value) {
            auto* row = static_cast<Uint8*>(screen->pixels) + (value / screen->w) * screen->pitch;
            reinterpret_cast<Uint16*>(row)[value % screen->w] = static_cast<Uint16>(value);
        }
        SDL_UnlockSurface(screen);
        SDL_UpdateRect(screen, 0, 0, 0, 0);
        read(screen->w, screen->h);
        colours_.assign(65536, 0);
        for (int value = 0; value < 65536; ++value) colours_[static_cast<std::size_t>(value)] = at(value % screen->w, value / screen->w);
        // The window now shows the colours, which the game's flip cannot know.
        showWholeScreenNext();
    }

    // How many pixels of the window differ from the screen as the whole-screen
    // path would show it; the first one's place in firstX and firstY. The
    // server may still be drawing what another connection sent it, so a
    // differing picture is read again a few times.
    long differences(SDL_Surface* screen, int& firstX, int& firstY) {
        long count = 0;
        for (int attempt = 0; attempt < 20; ++attempt) {
            read(screen->w, screen->h);
            count = compare(screen, firstX, firstY);
            if (count == 0) break;
            XSync(display_, False);
            SDL_Delay(5);
        }
        return count;
    }

private:
    void read(int w, int h) {
        XSync(display_, False);
        if (image_) XDestroyImage(image_);
        image_ = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes,
                           ZPixmap);
        ASSERT_NE(image_, nullptr) << "XGetImage failed";
    }
    unsigned long at(int x, int y) const {
        if (image_->bits_per_pixel == 32 && image_->byte_order == LSBFirst)
            return reinterpret_cast<const Uint32*>(image_->data + y * image_->bytes_per_line)[x] & 0xFFFFFF;
        return XGetPixel(image_, x, y) & 0xFFFFFF;
    }
    long compare(SDL_Surface* screen, int& firstX, int& firstY) const {
        if (!image_) return -1;
        long count = 0;
        for (int y = 0; y < screen->h; ++y) {
            const auto* row = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
            for (int x = 0; x < screen->w; ++x) {
                if (colours_[row[x]] == at(x, y)) continue;
                if (count++ == 0) firstX = x, firstY = y;
            }
        }
        return count;
    }

    Display* display_ = nullptr;
    Window window_ = 0;
    XImage* image_ = nullptr;
    std::vector<unsigned long> colours_;
};

class WindowFrames : public testing::Test {
protected:
    void SetUp() override {
        inFolder_ = std::make_unique<WorkingFolder>(folder_.path());
        ASSERT_TRUE(startProgramHere());
        std::string why;
        ASSERT_TRUE(reader_.open(why)) << why;
        // The sound question takes the first press.
        pushKeyDown(SDLK_RETURN);
        pushKeyUp(SDLK_RETURN);
        startGame();
        ASSERT_NO_FATAL_FAILURE(reader_.learnColours(game.video.screen));
    }

    // The audio device goes before the process ends: sdl12-compat's audio
    // thread would otherwise still be mixing while the sounds are freed.
    void TearDown() override { Mix_CloseAudio(); }

    // One frame of the main loop, then the window against the screen.
    void frame(const char* scene) {
        runFrame();
        ++frames_;
        int x = 0, y = 0;
        const long wrong = reader_.differences(game.video.screen, x, y);
        ASSERT_EQ(wrong, 0) << scene << ", frame " << frames_ << " (state \"" << game.state << "\", \""
                            << game.subState << "\"): first wrong pixel at (" << x << ", " << y << ")";
    }
    void frames(int n, const char* scene) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) frame(scene);
    }
    void press(SDLKey key, int framesAfter, const char* scene) {
        pushKeyDown(key);
        frames(2, scene);
        pushKeyUp(key);
        frames(framesAfter, scene);
    }

    ProgramFolder folder_;
    std::unique_ptr<WorkingFolder> inFolder_;
    WindowReader reader_;
    long frames_ = 0;
};

}  // namespace

TEST_F(WindowFrames, MenusPlayAndStatisticsReachTheWindowExactly) {
    const char* tour = "menu tour";
    frames(80, tour);
    ASSERT_EQ(game.subState, "intro") << "the title menu did not come up";
    // "How to play", its page, and back.
    press(SDLK_DOWN, 3, tour);
    press(SDLK_DOWN, 3, tour);
    press(SDLK_RETURN, 60, tour);
    EXPECT_EQ(game.state, "howtoplay");
    press(SDLK_RETURN, 80, tour);
    // The credits: each picture fades in and is left early by a key.
    press(SDLK_DOWN, 3, tour);
    press(SDLK_DOWN, 3, tour);
    press(SDLK_DOWN, 3, tour);
    press(SDLK_RETURN, 50, tour);
    EXPECT_EQ(game.state, "credits");
    for (int picture = 0; picture < 3; ++picture) press(SDLK_RETURN, 50, tour);
    frames(60, tour);
    ASSERT_EQ(game.subState, "intro") << "the tour did not end on the title menu";
    // A new game: the skill menu, the start level, and the level's opening.
    press(SDLK_UP, 3, tour);
    press(SDLK_UP, 3, tour);
    press(SDLK_UP, 3, tour);
    press(SDLK_RETURN, 20, tour);
    EXPECT_EQ(game.state, "poziom_trudnosci");
    press(SDLK_DOWN, 3, tour);
    press(SDLK_RETURN, 20, tour);
    press(SDLK_RETURN, 5, tour);

    const char* level = "played level";
    frames(150, level);
    ASSERT_EQ(game.state, "gra");
    seedRandom(3);
    static const SDLKey Walk[4] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
    for (int step = 0; step < 60 && !HasFatalFailure(); ++step) {
        game.play.lives = 9;
        press(Walk[nextRandom() % 4], 4 + nextRandom() % 8, level);
    }

    const char* stats = "statistics";
    levelComplete();
    for (int i = 0; i < 600 && !HasFatalFailure(); ++i) {
        frame(stats);
        if (game.subState == "przejscie level stat5" && game.fader.finished == 1) break;
    }
    EXPECT_EQ(game.subState, "przejscie level stat5") << "the statistics pages did not all come";
    frames(10, stats);
    std::printf("%ld frames compared with the window\n", frames_);
}
