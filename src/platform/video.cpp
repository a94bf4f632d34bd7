#include "platform/video.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

#include "platform/blit565.h"
#include "platform/exit_signals.h"
#include "platform/gamepad.h"
#include "platform/platform_close.h"
#include "platform/platform_state.h"
#include "platform/volume_control.h"

namespace {

// The display and its buffers, as the platform keeps them.
Video& display() { return platformState().video; }

constexpr Uint32 VideoFlags = SDL_HWSURFACE | SDL_DOUBLEBUF;
constexpr int VideoDepth = 16;

void say(const char* text) { std::fputs(text, stderr); }

bool headless = false;

// Positions and sizes go into SDL's 16-bit rectangle fields; keep them in
// range rather than letting them wrap to the other side of the screen.
Sint16 toCoord(int value) {
    if (value < -32768) return -32768;
    if (value > 32767) return 32767;
    return static_cast<Sint16>(value);
}
Uint16 toSize(int value) {
    if (value < 0) return 0;
    if (value > 65535) return 65535;
    return static_cast<Uint16>(value);
}

Uint32 displayFlags(bool fullscreen) { return VideoFlags | (fullscreen ? SDL_FULLSCREEN : 0); }

SDL_Surface* backBuffer(int n) {
    if (n < 0 || n > 2) {
        SDL_SetError("no back buffer %d", n);
        return nullptr;
    }
    return display().screen2[n];
}

}  // namespace

void runHeadless() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    headless = true;
}

void videoInit(const char* caption, int width, int height) {
    platformState().screenWidth = width;
    platformState().screenHeight = height;
    if (SDL_Init(SDL_INIT_VIDEO) < 0)
        std::fprintf(stderr, "Couldn't initialize SDL_VIDEO: %s\n", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        std::fprintf(stderr, "Couldn't initialize SDL_AUDIO: %s\n", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0)
        std::fprintf(stderr, "Couldn't initialize SDL_JOYSTICK: %s\n", SDL_GetError());
    openGamepad();
    SDL_ShowCursor(0);
    if (SDL_InitSubSystem(SDL_INIT_TIMER) < 0)
        std::fprintf(stderr, "Couldn't initialize SDL_Timer: %s\n", SDL_GetError());
    // The game paces itself with SDL_GetTicks and SDL_Delay alone, which work
    // without the timer part. Running, SDL 1.2 keeps a thread that wakes every
    // millisecond to look for timers the game never sets - more of the
    // processor than all the game's drawing at rest - so it goes again.
    else
        SDL_QuitSubSystem(SDL_INIT_TIMER);
    catchExitSignals();

    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (!headless && info && info->vfmt && info->vfmt->BitsPerPixel <= 8) say("forced 16 bpp mode\n");
    // SDL cannot even be asked about modes when its video part failed to start.
    bool videoUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    const Uint32 flags = displayFlags(display().fullscreen);
    if (!videoUp || SDL_VideoModeOK(width, height, VideoDepth, flags) == 0)
        std::fprintf(stderr, "Couldn't set %dx%dx%d video mode: %s\n", width, height, VideoDepth,
                     SDL_GetError());
    display().screen = videoUp ? SDL_SetVideoMode(width, height, VideoDepth, flags) : nullptr;
    if (!display().screen && display().fullscreen) {
        // A display without a full-screen mode of this size still has windows.
        std::fprintf(stderr, "Couldn't go full screen at %dx%d: %s; using a window\n", width, height,
                     SDL_GetError());
        display().fullscreen = false;
        display().screen = SDL_SetVideoMode(width, height, VideoDepth, VideoFlags);
    }
    if (!display().screen) {
        std::fprintf(stderr, "Couldn't set %dx%dx%d video mode: %s\n", width, height, VideoDepth,
                     SDL_GetError());
        endProgram(0);
    }
    for (SDL_Surface*& buffer : display().screen2) buffer = SDL_DisplayFormat(display().screen);
    // A new window shows nothing yet, whatever the last one was sent.
    showWholeScreenNext();

    // 22050 Hz stereo with 128-sample buffers keeps effects about 6 ms behind
    // the picture. Without a sound device the game simply stays silent.
    Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 128);
    SDL_WM_SetCaption(caption, nullptr);
}

bool setFullscreen(bool on) {
    SDL_Surface* old = display().screen;
    if (!old || on == display().fullscreen) return old != nullptr;
    // SDL may hand back a fresh display surface: keep a copy of the picture to
    // put on it, since not every screen redraws itself every frame.
    SDL_Surface* picture = SDL_DisplayFormat(old);
    const int width = old->w, height = old->h;
    SDL_Surface* screen = SDL_SetVideoMode(width, height, VideoDepth, displayFlags(on));
    bool switched = screen != nullptr;
    if (!switched) {
        std::fprintf(stderr, "Couldn't switch to %s at %dx%d: %s\n", on ? "full screen" : "a window", width,
                     height, SDL_GetError());
        screen = SDL_SetVideoMode(width, height, VideoDepth, displayFlags(display().fullscreen));
    }
    if (!screen) {
        std::fprintf(stderr, "Couldn't set %dx%dx%d video mode: %s\n", width, height, VideoDepth, SDL_GetError());
        endProgram(0);
    }
    if (switched) display().fullscreen = on;
    display().screen = screen;
    if (picture) {
        blitSurface(picture, nullptr, screen, nullptr);
        SDL_FreeSurface(picture);
    }
    SDL_ShowCursor(0);
    showWholeScreenNext();
    flip();
    return switched;
}

bool desktopSize(int& width, int& height) {
    width = height = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) return false;
    // Before the first window, SDL describes the desktop's own mode.
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (!info || info->current_w <= 0 || info->current_h <= 0) return false;
    width = info->current_w;
    height = info->current_h;
    return true;
}

namespace {

// Where SDL granted two hardware pages, the surface drawn on is the page not
// shown, so it cannot be compared with what is shown: SDL_Flip swaps them.
// A surface that must be locked to be read goes whole as well.
bool swapsPages(const SDL_Surface* screen) {
    constexpr Uint32 Paged = SDL_HWSURFACE | SDL_DOUBLEBUF;
    return (screen->flags & Paged) == Paged;
}

}  // namespace

namespace {
FrameOverlay frameOverlay = nullptr;
}  // namespace

void flip() {
    SDL_Surface* screen = display().screen;
    if (!screen) {
        say("No flip");
        return;
    }
    if (frameOverlay) frameOverlay();
    drawVolumeMeter(screen);
    if (swapsPages(screen) || SDL_MUSTLOCK(screen)) {
        if (SDL_Flip(screen) == -1) say("No flip");
    } else {
        const int count = display().shown.find(screen);
        if (count > 0) SDL_UpdateRects(screen, count, display().shown.rects());
    }
    eraseVolumeMeter(screen);
}

void showWholeScreenNext() { display().shown.forget(); }

void screen_screen2(int n) {
    SDL_Surface* buffer = backBuffer(n);
    SDL_Rect target = {0, 0, 0, 0};
    if (!buffer || blitSurface(display().screen, nullptr, buffer, &target) < 0)
        say("Blit error: screen_screen2(int n)\n");
}

void screen2_screen(int n) {
    SDL_Surface* buffer = backBuffer(n);
    SDL_Rect target = {0, 0, 0, 0};
    if (!buffer || blitSurface(buffer, nullptr, display().screen, &target) < 0)
        say("Blit error: screen2_screen(int n)");
}

void screen2_screen(int n, int pos_x, int pos_y) {
    SDL_Surface* buffer = backBuffer(n);
    SDL_Rect target = {toCoord(pos_x), toCoord(pos_y), 0, 0};
    if (!buffer || blitSurface(buffer, nullptr, display().screen, &target) < 0)
        say("Blit error: screen2_screen(int n, int pos_x, int pos_y)");
}

void screen2_screen(int n, int pos_x, int pos_y, int x, int y, int x1, int y1) {
    SDL_Surface* buffer = backBuffer(n);
    SDL_Rect source = {toCoord(x), toCoord(y), toSize(x1), toSize(y1)};
    SDL_Rect target = {toCoord(pos_x), toCoord(pos_y), 0, 0};
    if (!buffer || blitSurface(buffer, &source, display().screen, &target) < 0)
        say("Blit error: screen2_screen(int n, int pos_x, int pos_y, int x, int y, int x1, int y1)");
}

void freeBackBuffers() {
    for (SDL_Surface*& buffer : display().screen2) {
        if (buffer) SDL_FreeSurface(buffer);
        buffer = nullptr;
    }
}

Uint32 mapRgb(int r, int g, int b) {
    if (!display().screen) return 0;
    return SDL_MapRGB(display().screen->format, static_cast<Uint8>(r & 0xFF),
                      static_cast<Uint8>(g & 0xFF), static_cast<Uint8>(b & 0xFF));
}

void fillScreen(Uint32 color) { SDL_FillRect(display().screen, nullptr, color); }

void fillScreenRect(int x, int y, int width, int height, Uint32 color) {
    if (width <= 0 || height <= 0) return;
    SDL_Rect area = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(width),
                     static_cast<Uint16>(height)};
    SDL_FillRect(display().screen, &area, color);
}

void setFrameOverlay(FrameOverlay overlay) { frameOverlay = overlay; }

void putPixel(int x, int y, Uint32 value, SDL_Surface* surface) {
    if (!surface || !surface->pixels || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
    int bytes = surface->format->BytesPerPixel;
    Uint8* pixel = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    switch (bytes) {
        case 1: *pixel = static_cast<Uint8>(value); break;
        case 2: *reinterpret_cast<Uint16*>(pixel) = static_cast<Uint16>(value); break;
        case 3:
            // Lowest byte first, whatever the colour masks say.
            pixel[0] = static_cast<Uint8>(value);
            pixel[1] = static_cast<Uint8>(value >> 8);
            pixel[2] = static_cast<Uint8>(value >> 16);
            break;
        case 4: *reinterpret_cast<Uint32*>(pixel) = value; break;
        default: break;
    }
}
