#pragma once
// The game's eight WAV effects, synthesised.
#include <string>
#include <vector>

namespace sfx {

constexpr int kSampleRate = 22050;
// Loudness every effect is brought to (RMS while it sounds), and the peak
// none may exceed: -1 dBFS with room for rounding to 16 bits.
constexpr double kTargetRms = 0.13;
constexpr double kPeakCeiling = 0.88;

struct Effect {
    std::string fileName;
    std::vector<float> samples;
    bool loops = false;   // played with repeats; the end runs straight into the start
};

std::vector<Effect> renderEffects();

// One-shot effects.
std::vector<float> enemiesAppear();
std::vector<float> playerCaught();
std::vector<float> fruitEaten();
std::vector<float> playerAppears();
std::vector<float> statisticsChime();
std::vector<float> countdownTick();
// Looping phrases.
std::vector<float> gameOverPhrase();
std::vector<float> finalVictoryPhrase();

// Shared finishing steps.
void finishOneShot(std::vector<float>& samples);
void finishLoop(std::vector<float>& samples);

}  // namespace sfx
