#include "effects/particles.h"

#include <vector>

#include "effects/whole_degrees.h"
#include "platform/random.h"
#include "platform/sprite.h"

namespace {

// A random number modulo n. The draw is made even for an empty range so that
// the sequence of random numbers never depends on the configuration's mistakes;
// an empty range then means "no offset" instead of a division by zero.
int randomBelow(int n) {
    const int r = nextRandom();
    return n != 0 ? r % n : 0;
}

// A uniform fraction in [0, 1) with four decimal places.
double randomUnit() { return (nextRandom() % 10000) / 10000.0; }

}  // namespace

void ParticleEmitter::reset() {
    accumulator = 0;
    age = 0;
    sinceEmit = 0;
    startFrame = 0;
    stopFrame = 1;
    directionSteps = 0;
    direction = 0;
    directionSpread = 0;
    lifetime = 1;
    fadeFrames = 0;
    accelX = 0;
    accelY = 0;
    speed = 0;
    alpha = 1023;
    burstCount = 10;
    rate = 0;
    minInterval = 0;
    frameCount = 0;
    lifetimeSpread = 0;
    speedSpread = 0;
    alphaSpread = 0;
    rateSpread = 0;
    randomFrame = false;
    originX = 0;
    originY = 0;
    spreadX = 0;
    spreadY = 0;
}

// The order of the random draws below is part of the behaviour: a given seed
// must always give the same effect.
void ParticleEmitter::emitOne() {
    Particle p;
    p.x = static_cast<float>(originX + randomBelow(spreadX));
    p.y = static_cast<float>(originY + randomBelow(spreadY));

    if (speedSpread != 0)
        p.speed = static_cast<float>(speed + speedSpread * randomUnit() - 0.5);
    else
        p.speed = speed;

    if (alphaSpread != 0)
        p.alpha = alpha + randomBelow(alphaSpread) - alphaSpread / 2;
    else
        p.alpha = alpha;

    int angle = direction;
    if (directionSteps != 0)
        angle = direction + (randomBelow(directionSteps) + 1) * (directionSpread / directionSteps) -
                directionSpread / 2;
    else if (directionSpread != 0)
        angle = direction + randomBelow(directionSpread) - directionSpread / 2;
    const UnitDirection heading = directionOfDegrees(angle);
    p.dirX = heading.x;
    p.dirY = heading.y;

    if (lifetimeSpread != 0)
        p.life = lifetime + randomBelow(lifetimeSpread) - lifetimeSpread / 2;
    else
        p.life = lifetime;

    p.alphaStep = fadeFrames != 0 ? static_cast<float>(p.alpha / fadeFrames) : 0.0f;

    if (frameCount > 0) {
        if (randomFrame)
            p.frameStep = static_cast<float>(randomBelow(frameCount));
        else
            p.frameStep = static_cast<float>(lifetime / frameCount);
    }

    particles.push_back(p);
}

void ParticleEmitter::emitBurst() {
    for (int i = 0; i < burstCount; ++i) emitOne();
}

void ParticleEmitter::moveAll() {
    for (Particle& p : particles) {
        p.dirX += accelX;
        p.dirY += accelY;
        p.x += p.dirX * p.speed;
        p.y += p.dirY * p.speed;
        p.life -= 1;
        if (p.life < fadeFrames) p.alpha -= static_cast<int>(p.alphaStep);
    }
}

void ParticleEmitter::removeDead() {
    // Stable, and in place: the pool keeps its order and its capacity.
    std::erase_if(particles, [](const Particle& p) { return p.life < 0; });
}

void ParticleEmitter::clear() { particles.clear(); }

void ParticleEmitter::step(bool clearOnly) {
    if (clearOnly) {
        clear();
        return;
    }
    // Once the last particle that continuous emission could have made is
    // dead, the effect is over for good.
    if (stopFrame != -1 && age >= stopFrame + lifetime) clear();

    if (age == startFrame) emitBurst();

    if (age >= startFrame && (age < stopFrame || stopFrame == -1)) {
        const int r = nextRandom() % 10000;
        accumulator += rate + rateSpread * static_cast<float>(r) / 10000;
        // Only whole particles leave; the fraction is dropped so that the
        // emission rhythm restarts after every emission.
        if (accumulator >= 1 && sinceEmit >= minInterval) {
            int emitted = 0;
            do {
                emitOne();
                ++emitted;
            } while (static_cast<float>(emitted) <= accumulator - 1);
            accumulator = 0;
            sinceEmit = 0;
        }
    }

    moveAll();
    removeDead();

    ++age;
    ++sinceEmit;
}

void ParticleEmitter::draw(sprite& sheet) {
    if (alphaSpread == 0) sheet.Alpha(alpha / 4);
    for (auto it = particles.rbegin(); it != particles.rend(); ++it) {
        const Particle& p = *it;
        sheet.x = p.x;
        sheet.y = p.y;
        if (alphaSpread != 0 || p.alphaStep != 0) sheet.Alpha(p.alpha / 4);
        int frame = 0;
        if (frameCount <= 0)
            frame = 0;
        else if (randomFrame)
            frame = static_cast<int>(p.frameStep);
        else if (p.frameStep > 0)
            frame = static_cast<int>(static_cast<float>(p.life) / p.frameStep);
        // A zero frame step (a lifetime shorter than the animation) has no
        // meaningful frame; such a particle simply does not animate.
        sheet.ChooseBlit(frame);
    }
}
