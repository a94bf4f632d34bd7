/*
 * Renders each sound effect once and pairs it with its output file name and a looping flag, then
 * finishes it: looping effects through finishLoop, the rest through finishOneShot.
 */
#include "sound_effects.h"

namespace sfx {

std::vector<Effect> renderEffects() {
    std::vector<Effect> effects = {
        {"enemy_in.wav", enemiesAppear(), false},
        {"dead.wav", playerCaught(), false},
        {"eat.wav", fruitEaten(), false},
        {"ja_in.wav", playerAppears(), false},
        {"statistic_o.wav", statisticsChime(), false},
        {"odliczanie.wav", countdownTick(), false},
        {"gameover2.wav", gameOverPhrase(), true},
        {"pelwod2.wav", finalVictoryPhrase(), true},
    };
    for (Effect& effect : effects) {
        if (effect.loops) finishLoop(effect.samples);
        else finishOneShot(effect.samples);
    }
    return effects;
}

}  // namespace sfx
