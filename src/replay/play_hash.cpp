#include "replay/play_hash.h"

#include <cstdio>
#include <cstring>

#include "game/game_context.h"
#include "platform/random.h"
#include "platform/volume_control.h"

namespace {

// A guard on the hash below, which walks the game's state field by field: the
// size of every record it walks, for the 64-bit targets (x86-64, aarch64) and
// for 32-bit ARM (armhf), which lay them out differently and are both built. A
// field added to one of them changes its size and stops the build here until
// the field is hashed (or found to be no part of what decides later frames,
// such as a loaded picture) and the size brought up to date.
template <typename Record>
constexpr bool hashedRecordSize(size_t bytes64, size_t bytesArm32) {
#ifdef __EMSCRIPTEN__
    // The browser's build (wasm32, libc++) lays the records out its own way;
    // the desktop and handheld builds keep the guard for it, and its kept runs
    // replay to the desktop's lines.
    return bytes64 != 0 && bytesArm32 != 0;
#else
    return sizeof(Record) == (sizeof(void*) == 8 ? bytes64 : bytesArm32);
#endif
}
#define HASHED_RECORD(Record, bytes64, bytesArm32)           \
    static_assert(hashedRecordSize<Record>(bytes64, bytesArm32), \
                  #Record " changed: hash its new field in playStateHash(), then update its size here")
HASHED_RECORD(LevelSlot, 12, 12);
HASHED_RECORD(LevelRecord, 1228, 1228);
HASHED_RECORD(Player, 96, 76);
HASHED_RECORD(Enemy, 56, 44);
HASHED_RECORD(ScorePopup, 16, 16);
HASHED_RECORD(PlayState, 6216, 5656);
HASHED_RECORD(Particle, 36, 36);
HASHED_RECORD(ParticleEmitter, 136, 120);
HASHED_RECORD(EffectSlot, 144, 124);
HASHED_RECORD(fade, 56, 56);
HASHED_RECORD(InputState, 1056, 1056);
HASHED_RECORD(sprite, 40, 36);
HASHED_RECORD(BitmapFont, 4408, 4404);
HASHED_RECORD(PlatformState, 50704, 46564);
HASHED_RECORD(GameContext, 80560, 75692);
#undef HASHED_RECORD

constexpr uint64_t Multiplier = 0x9e3779b97f4a7c15ull;

uint64_t rotate(uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

uint64_t finalMix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

void addSprite(WordHash& h, const sprite& s) {
    h.addFloat(s.x);
    h.addFloat(s.y);
    h.addFloat(s.frameWidth);
    h.addFloat(s.frameHeight);
    h.addInt(s.imageWidth);
    h.addInt(s.imageHeight);
    // How the picture blends, as the game chose it; never the surface's own
    // fields (its alpha, colour key and flags), which the SDL libraries fill
    // in differently for the same picture.
    h.addInt(s.surface != nullptr);
    h.addInt(s.colourKeyed);
    h.addInt(s.perPixelAlpha);
    h.addInt(s.givenAlpha);
}

void addFont(WordHash& h, const BitmapFont& f) {
    addSprite(h, f);
    h.addFloat(f.boxX);
    h.addFloat(f.boxY);
    h.addFloat(f.boxWidth);
    h.addFloat(f.boxHeight);
    h.addInt(f.variant);
    h.addInt(f.rowHeight);
    h.addInt(f.spaceWidth);
}

void addEmitter(WordHash& h, const ParticleEmitter& e) {
    h.addInt(static_cast<long long>(e.particles.size()));
    for (const Particle& p : e.particles) {
        h.addInt(p.life);
        h.addFloat(p.x);
        h.addFloat(p.y);
        h.addFloat(p.dirX);
        h.addFloat(p.dirY);
        h.addFloat(p.speed);
        h.addInt(p.alpha);
        h.addFloat(p.alphaStep);
        h.addFloat(p.frameStep);
    }
    h.addFloat(e.accumulator);
    for (int v : {e.age, e.sinceEmit, e.startFrame, e.stopFrame, e.directionSteps, e.direction, e.directionSpread,
                  e.lifetime, e.fadeFrames, e.alpha, e.burstCount, e.minInterval, e.frameCount, e.lifetimeSpread,
                  e.alphaSpread, e.originX, e.originY, e.spreadX, e.spreadY})
        h.addInt(v);
    for (float v : {e.accelX, e.accelY, e.speed, e.rate, e.speedSpread, e.rateSpread}) h.addFloat(v);
    h.addInt(e.randomFrame);
}

void addPlayer(WordHash& h, const Player& p) {
    for (int v : {p.animCounter, p.framesPerDirection, p.col, p.row, p.offsetX, p.offsetY, p.blink}) h.addInt(v);
    h.addText(p.moveDir);
    h.addText(p.animDir);
}

void addPlay(WordHash& h, const PlayState& play) {
    for (const LevelRecord& level : play.levelStore) {
        for (const LevelSlot& slot : level.slots) {
            h.addInt(slot.col);
            h.addInt(slot.row);
            h.addInt(slot.kind);
        }
        h.addBytes(level.tiles, sizeof level.tiles);
    }
    h.addInt(play.levelIndex);
    h.addBytes(play.maze, sizeof play.maze);
    h.addBytes(play.wallVariant, sizeof play.wallVariant);
    h.addInt(play.fruitsLeft);
    addPlayer(h, play.player);
    for (const Enemy& e : play.enemies) {
        h.addInt(e.col);
        h.addInt(e.row);
        h.addFloat(e.offsetX);
        h.addFloat(e.offsetY);
        h.addInt(e.animCounter);
        h.addText(e.dir);
    }
    for (float v : play.enemySpeed) h.addFloat(v);
    for (int v : play.chaseChance) h.addInt(v);
    for (int v : {play.score, play.lives, play.bonusLifeCounter, play.unlockedStarts, play.lastFruitCode,
                  play.comboAward, play.stepCount, play.playFrames, play.phaseTimer, play.exitCountdown})
        h.addInt(v);
    h.addInt(play.quitQuestionOpen);
    h.addInt(play.pauseWanted);
    h.addInt(static_cast<long long>(play.scorePopups.size()));
    for (const ScorePopup& p : play.scorePopups) {
        h.addFloat(p.x);
        h.addFloat(p.y);
        h.addInt(p.alpha);
        h.addInt(p.value);
    }
    addEmitter(h, play.exitSmoke);
    for (const ParticleEmitter& e : play.streams) addEmitter(h, e);
    addEmitter(h, play.playerSparkle);
    for (const EffectSlot& slot : play.enemyEffects) {
        h.addInt(slot.framesLeft);
        addEmitter(h, slot.emitter);
    }
}

void addFade(WordHash& h, const fade& f) {
    for (int v : {f.counter, f.red, f.green, f.blue, f.finished, f.frames, f.fadeKind, f.pattern, f.paramP, f.paramQ})
        h.addInt(v);
    for (float v : {f.alphaPerFrame, f.stepP, f.stepQ, f.stripStep}) h.addFloat(v);
}

void addInput(WordHash& h, const InputState& in) {
    h.addBytes(in.keys, sizeof in.keys);
    for (int v : {in.clickX, in.clickY, in.pressX, in.pressY, in.lastDown, in.lockCounter, in.lockLength,
                  in.quitRequest, in.pauseRequest, in.hatHeld, in.stickX, in.stickY})
        h.addInt(v);
    h.addInt(static_cast<int>(in.padLayout));
    h.addInt(in.pressed);
}

}  // namespace

void WordHash::addWord(uint64_t word) {
    uint64_t& lane = lanes_[length_ & 3];
    lane = rotate((lane ^ word) * Multiplier, 29);
    ++length_;
}

void WordHash::addBytes(const void* data, size_t size) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    const size_t words = size / 8;
    size_t i = 0;
    // Word k of everything hashed goes to lane k % 4; once in step, four words
    // at a time with the lanes in registers.
    for (; i < words && (length_ & 3) != 0; ++i) {
        uint64_t word;
        std::memcpy(&word, bytes + i * 8, 8);
        addWord(word);
    }
    uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
    const size_t whole = i + (words - i) / 4 * 4;
    for (; i < whole; i += 4) {
        uint64_t w[4];
        std::memcpy(w, bytes + i * 8, sizeof w);
        a = rotate((a ^ w[0]) * Multiplier, 29);
        b = rotate((b ^ w[1]) * Multiplier, 29);
        c = rotate((c ^ w[2]) * Multiplier, 29);
        d = rotate((d ^ w[3]) * Multiplier, 29);
        length_ += 4;
    }
    lanes_[0] = a, lanes_[1] = b, lanes_[2] = c, lanes_[3] = d;
    for (; i < words; ++i) {
        uint64_t word;
        std::memcpy(&word, bytes + i * 8, 8);
        addWord(word);
    }
    const size_t rest = size % 8;
    if (rest) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + words * 8, rest);
        // The length goes in too, so that trailing zero bytes still count.
        addWord(word ^ (static_cast<uint64_t>(rest) << 56));
    }
}

void WordHash::addInt(long long value) { addWord(static_cast<uint64_t>(value)); }

void WordHash::addFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    addWord(bits);
}

void WordHash::addText(const std::string& text) {
    addInt(static_cast<long long>(text.size()));
    addBytes(text.data(), text.size());
}

uint64_t WordHash::value() const {
    uint64_t h = length_;
    for (uint64_t lane : lanes_) h = finalMix(h ^ lane) * Multiplier;
    return finalMix(h);
}

uint64_t surfaceHash(SDL_Surface* surface) {
    WordHash h;
    if (!surface) return h.value();
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const size_t rowBytes = static_cast<size_t>(surface->w) * surface->format->BytesPerPixel;
    const unsigned char* row = static_cast<const unsigned char*>(surface->pixels);
    if (row) {
        for (int y = 0; y < surface->h; ++y, row += surface->pitch) h.addBytes(row, rowBytes);
    }
    if (locked) SDL_UnlockSurface(surface);
    return h.value();
}

uint64_t playStateHash() {
    WordHash h;
    h.addInt(game.running);
    h.addText(game.state);
    h.addText(game.subState);
    for (int v : {game.scale, game.screenWidth, game.screenHeight, game.fps, game.menuChoice, game.boardX, game.boardY,
                  game.musicVolume, game.effectsVolume, game.timer.timerFps})
        h.addInt(v);
    h.addInt(game.timer.framePeriod);
    h.addInt(volumeStep());
    h.addInt(volumeMeterFrames());
    h.addBytes(game.numberBuffer, sizeof game.numberBuffer);
    addInput(h, game.input);

    const Sprites& s = game.sprites;
    for (const sprite* one : {&s.background, &s.walls, &s.wallShadows, &s.fruits, &s.player, &s.playerAppear,
                              &s.hudPanel, &s.exit, &s.title, &s.particle, &s.particleDot, &s.smoke, &s.credits,
                              &s.logo})
        addSprite(h, *one);
    for (const sprite& one : s.enemies) addSprite(h, one);
    for (const sprite& one : s.stats) addSprite(h, one);
    const Fonts& f = game.fonts;
    for (const BitmapFont* font : {&f.hud, &f.popup, &f.big, &f.text, &f.digits}) addFont(h, *font);

    addFade(h, game.fader);
    addPlay(h, game.play);
    // Where the random generator stands: a draw more or less anywhere shows.
    h.addInt(nextRandom());
    return h.value();
}

std::string hexHash(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}
