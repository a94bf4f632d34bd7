#pragma once
// The one game context: every piece of mutable state of the program, grouped
// by subsystem. Everything lives for the whole run. It is built on the
// platform's own record (platform/platform_state.h: the screen, the input, the
// archive, the sounds, the volumes, the frame timer), which platform code
// reaches without knowing the game.
#include <string>

#include "effects/fade.h"
#include "game/play_state.h"
#include "platform/bitmap_font.h"
#include "platform/platform_state.h"
#include "platform/sprite.h"

// Every picture the game keeps, by its use.
struct Sprites {
    sprite background;     // level background, per level
    sprite walls;          // wall sheet, per level
    sprite wallShadows;    // wall shadow sheet, per level
    sprite fruits;         // "fruits.png"
    sprite player;         // "ja.png", also the menu cursor
    sprite playerAppear;   // "ja_in.png"
    sprite hudPanel;       // "back_x1.jpg"
    sprite exit;           // "exit.png"
    sprite enemies[10];    // kinds 1..10
    sprite title;          // "loading.jpg", then "tytulowa.jpg"
    sprite particle;       // "part2.bmp"
    sprite particleDot;    // "part.png"
    sprite smoke;          // "smoke.png"
    sprite stats[4];       // "level_stats.jpg", "level_stats2.png", "level_stats3.png", "level_stats4.jpg"
    sprite credits;        // "code.jpg", "gfx.jpg", "msx.jpg"
    sprite logo;           // "pelwod.jpg"
};

struct Fonts {
    BitmapFont hud;        // "BahamasHeavy22"
    BitmapFont popup;      // "chalk14bold"
    BitmapFont big;        // "MaszynaAEG28Bold"
    BitmapFont text;       // "MaszynaAEG16Bold"
    BitmapFont digits;     // "BNJinx100"
};

struct GameContext : PlatformState {
    // Core
    bool running = false;
    std::string state;
    std::string subState;
    int menuChoice = 0;
    int boardX = 0;
    int boardY = 0;
    std::string mediaDirString;
    char mediaDir[256] = {};
    // Where the continue file lives: the top media folder, whichever media set
    // (scale) is played, so a game saved at one scale continues at any other.
    // Empty: beside the media.
    std::string saveDirString;
    char numberBuffer[20] = {};

    // Pictures and fonts
    Sprites sprites;
    Fonts fonts;

    // Effects
    fade fader;

    // Gameplay
    PlayState play;
};

extern GameContext game;

// Gives tests a fresh context: every field back to its initial value, and the
// game's few globals beside it (the continue file's seams, the play-event
// handler, the maze cache, the records' hooks, the frame overlay, the typed
// key and what the a z s x q w keys stand for) back to theirs, with those the
// layers above keep (below). Surfaces and sounds held by the old context are
// freed; the video surfaces are not (SDL owns the screen; tests that opened
// video keep their own).
//
// The globals that a fresh context leaves alone, each for a reason:
// - currentPlatformState (platform/platform_state.h) points at this context
//   from before main() on; a fresh context takes its place at the same address.
// - spriteLoadCount (platform/sprite.h) only ever goes up: a cache compares it
//   to tell a new picture from an old one at the same address.
// - gamepadWatch (platform/gamepad.h) mirrors the pad SDL holds open, as the
//   kept video surfaces mirror the display.
// - the volume meter's scratch surface (platform/volume_control.cpp): what it
//   holds matters only from drawing the meter to erasing it, around one flip.
// - commandLine (core/command_line.h) and the session (replay/session.h) are
//   read once per process, before start-up; tests of them start the program.
// - stateTable (core/startup.h) never changes; tests that swap a handler put
//   it back.
// - the random generator (platform/random.h): every session seeds it as it
//   begins, and a test that draws from it seeds it first.
// - headless (platform/video.cpp) says which drivers SDL was started on, which
//   the kept video surfaces belong to.
// - exitSignalled (platform/exit_signals.cpp): a signal asking the process to
//   end is the process's, whatever context it finds.
void resetGameContext();

// The layers above the game keep globals of their own beside the context: the
// records' recorder, watch, title cycle, name entry and table page and their
// once-only message, the title menu's note. Each file that holds such globals
// registers what puts them back, as the program starts (a static initialiser),
// and resetGameContext calls every one.
void resetAlongWithGameContext(void (*reset)());
