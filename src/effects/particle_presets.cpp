#include <cstring>

#include "effects/particles.h"
#include "platform/platform_state.h"

// Every preset starts from a reset emitter and sets only what makes it look
// different; durations follow fps so the effects last the same wall time.

void applyExitSmokePreset(ParticleEmitter& e, int x, int y) {
    const int f = platformState().fps;
    const int s = platformState().scale;
    e.reset();
    e.originX = x;
    e.originY = y;
    e.spreadX = 16 * s;
    e.spreadY = 16 * s;
    e.burstCount = 10;
    e.rate = 10.0f / static_cast<float>(f);
    e.stopFrame = 5 * f;
    e.lifetime = f;
    e.lifetimeSpread = static_cast<int>(static_cast<float>(f) * 0.5f);
    e.speed = 18.0f / static_cast<float>(f);
    e.speedSpread = 0;
    e.direction = 0;
    e.directionSpread = 360;
    e.alpha = 1023;
    e.alphaSpread = 0;
    e.fadeFrames = 0;
    e.frameCount = 4;
    e.randomFrame = true;
}

void applyEnemyAppearPreset(ParticleEmitter& e, int x, int y) {
    const int f = platformState().fps;
    const int s = platformState().scale;
    e.reset();
    e.originX = x;
    e.originY = y;
    e.spreadX = 16 * s;
    e.spreadY = 16 * s;
    e.burstCount = 25;
    e.rate = 25.0f / static_cast<float>(f);
    e.stopFrame = 3 * f;
    e.lifetime = f;
    e.lifetimeSpread = static_cast<int>(static_cast<float>(f) * 0.5f);
    e.speed = 10.0f / static_cast<float>(f);
    e.speedSpread = 0;
    e.direction = 0;
    e.directionSpread = 360;
    e.alpha = 1023;
    e.alphaSpread = 0;
    e.fadeFrames = 0;
    e.frameCount = 4;
    e.randomFrame = false;
}

void applyPlayerAppearPreset(ParticleEmitter& e, int x, int y) {
    const int f = platformState().fps;
    const int s = platformState().scale;
    e.reset();
    // The caller passes a point up and to the left of the player's tile; the
    // sparkle itself starts 16 pixels (scaled) further in, at the tile's centre.
    e.originX = x + 16 * s;
    e.originY = y + 16 * s;
    e.spreadX = 1;
    e.spreadY = 1;
    e.burstCount = 30;
    e.rate = 20.0f;
    e.stopFrame = f;
    e.lifetime = static_cast<int>(static_cast<float>(f) * 0.5f);
    e.lifetimeSpread = static_cast<int>(static_cast<float>(f) * 0.5f);
    e.speed = 120.0f / static_cast<float>(f);
    e.speedSpread = 60.0f / static_cast<float>(f);
    e.direction = 0;
    e.directionSpread = 360;
    e.alpha = 550;
    e.alphaSpread = 50;
    e.fadeFrames = 0;
    e.frameCount = 1;
    e.randomFrame = false;
}

namespace {

// Emission angle of a countdown stream by its heading word; anything else
// keeps the reset direction (straight down).
int streamDirection(const char* heading) {
    if (!heading) return 0;
    if (std::strcmp(heading, "lewo") == 0) return 90;
    if (std::strcmp(heading, "prawo") == 0) return 270;
    if (std::strcmp(heading, "gora") == 0) return 180;
    return 0;
}

}  // namespace

void applyCountdownStreamPreset(ParticleEmitter& e, int x, int y, const char* heading) {
    const int f = platformState().fps;
    const int s = platformState().scale;
    e.reset();
    e.originX = x;
    e.originY = y;
    e.spreadX = 1;
    e.spreadY = 1;
    e.burstCount = 2;
    e.rate = 500.0f / static_cast<float>(f);
    e.stopFrame = 2 * f;
    e.lifetime = f / 2;
    e.lifetimeSpread = 0;
    // The streams are the only effect whose speed follows the scale, so they
    // keep reaching the same tiles on a larger screen.
    e.speed = (120.0f / static_cast<float>(f)) * static_cast<float>(s);
    e.speedSpread = (120.0f / static_cast<float>(f)) * static_cast<float>(s);
    e.direction = streamDirection(heading);
    e.directionSpread = 20;
    e.alpha = 550;
    e.alphaSpread = 50;
    e.fadeFrames = static_cast<int>(static_cast<float>(f) / 3.0f);
    e.frameCount = 1;
    e.randomFrame = true;
}
