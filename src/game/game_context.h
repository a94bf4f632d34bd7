#pragma once
// The one game context: every piece of mutable state of the program, grouped
// by subsystem. Everything lives for the whole run.
#include <string>

#include "effects/fade.h"
#include "game/play_state.h"
#include "platform/bitmap_font.h"
#include "platform/frame_timer.h"
#include "platform/input.h"
#include "platform/resource_pack.h"
#include "platform/sound.h"
#include "platform/sprite.h"
#include "platform/video.h"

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

struct GameContext {
    // Core
    bool running = false;
    std::string state;
    std::string subState;
    int scale = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int fps = 25;
    int menuChoice = 0;
    int boardX = 0;
    int boardY = 0;
    std::string mediaDirString;
    char mediaDir[256] = {};
    // Where the continue file lives: the top media folder, whichever media set
    // (scale) is played, so a game saved at one scale continues at any other.
    // Empty: beside the media.
    std::string saveDirString;
    int musicVolume = 0;
    int effectsVolume = 0;
    FrameTimer timer;
    char numberBuffer[20] = {};

    // Platform
    Video video;
    InputState input;
    ResourcePack pack;
    Sprites sprites;
    Fonts fonts;
    SoundEffect sounds[SOUND_COUNT];
    MusicTrack music;

    // Effects
    fade fader;

    // Gameplay
    PlayState play;
};

extern GameContext game;

// Gives tests a fresh context: every field back to its initial value. Surfaces
// and sounds held by the old one are freed; the video surfaces are not (SDL owns
// the screen; tests that opened video keep their own).
void resetGameContext();
