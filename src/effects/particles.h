#pragma once
#include <vector>

class sprite;

struct Particle {
    int life = 0;
    float x = 0, y = 0;
    float dirX = 0, dirY = 0;
    float speed = 0;
    int alpha = 0;
    float alphaStep = 0;
    float frameStep = 0;
};

// Frame-based particle emitter. Particles live in a pool that keeps its
// capacity, so a running effect allocates nothing once it has warmed up.
// Newest particles are at the back.
class ParticleEmitter {
public:
    std::vector<Particle> particles;
    float accumulator = 0;
    int age = 0;
    int sinceEmit = 0;
    int startFrame = 0;
    int stopFrame = 1;
    int directionSteps = 0;
    int direction = 0;
    int directionSpread = 0;
    int lifetime = 1;
    int fadeFrames = 0;
    float accelX = 0, accelY = 0;
    float speed = 0;
    int alpha = 1023;
    int burstCount = 10;
    float rate = 0;
    int minInterval = 0;
    int frameCount = 0;
    int lifetimeSpread = 0;
    float speedSpread = 0;
    int alphaSpread = 0;
    float rateSpread = 0;
    bool randomFrame = false;
    int originX = 0, originY = 0;
    int spreadX = 0, spreadY = 0;

    void reset();
    void emitOne();
    void emitBurst();
    void moveAll();
    void removeDead();
    void clear();
    void step(bool clearOnly);
    void draw(sprite& sheet);
};

struct EffectSlot {
    int framesLeft = 0;
    ParticleEmitter emitter;
};

// Presets of the game's emitters; (x, y) is the origin the caller passes.
void applyExitSmokePreset(ParticleEmitter& e, int x, int y);
void applyEnemyAppearPreset(ParticleEmitter& e, int x, int y);
void applyPlayerAppearPreset(ParticleEmitter& e, int x, int y);
// heading: "lewo", "prawo", "gora" or "dol".
void applyCountdownStreamPreset(ParticleEmitter& e, int x, int y, const char* heading);
