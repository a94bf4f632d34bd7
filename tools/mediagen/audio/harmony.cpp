/*
 * Builds a mode's seven scale steps and derives triads and chord-fitted scales from them, all as
 * pitch classes 0..11 above the key note. The free helpers turn these sets into concrete MIDI
 * notes by walking one semitone at a time and testing each note's pitch class against the set.
 */
#include "harmony.h"

#include <algorithm>
#include <cstdlib>

namespace music {

namespace {

// The double modulo keeps notes below the key in 0..11: midi 58 with key 60 gives 10.
int pitchClass(int midi, int key) { return ((midi - key) % 12 + 12) % 12; }

}  // namespace

Harmony::Harmony(Mode mode) {
    switch (mode) {
        case Mode::Major: steps_ = {0, 2, 4, 5, 7, 9, 11}; break;
        case Mode::Minor: steps_ = {0, 2, 3, 5, 7, 8, 10}; break;
        case Mode::Dorian: steps_ = {0, 2, 3, 5, 7, 9, 10}; break;
        case Mode::Mixolydian: steps_ = {0, 2, 4, 5, 7, 9, 10}; break;
        case Mode::Lydian: steps_ = {0, 2, 4, 6, 7, 9, 11}; break;
        case Mode::Phrygian: steps_ = {0, 1, 3, 5, 7, 8, 10}; break;
    }
}

Chord Harmony::chord(const ChordDegree& named) const {
    // Degree wraps into 0..6, so -1 is the seventh degree. In Minor, degree 4 has root 7 and third
    // 10, three semitones, so minor unless the quality forces major.
    int d = ((named.degree % 7) + 7) % 7;
    int root = steps_[static_cast<size_t>(d)];
    int third = steps_[static_cast<size_t>((d + 2) % 7)];
    bool minor = ((third - root + 12) % 12) == 3;
    if (named.quality == Quality::Major) minor = false;
    if (named.quality == Quality::Minor) minor = true;
    return {root, minor};
}

std::array<int, 7> Harmony::scaleOver(const Chord& chord) const {
    std::array<int, 7> scale = steps_;
    for (int tone : chord.tones()) {
        for (int& s : scale) {
            // Neighbours are measured without wrapping, so 0 and 11 never count. Over a major V in
            // Minor, tone 11 replaces 10, giving {0,2,3,5,7,8,11}.
            if (s != tone && std::abs(s - tone) == 1 &&
                std::find(scale.begin(), scale.end(), tone) == scale.end()) {
                s = tone;
            }
        }
    }
    std::sort(scale.begin(), scale.end());
    return scale;
}

bool inPitchSet(int midi, int key, const std::vector<int>& pitchClasses) {
    return std::find(pitchClasses.begin(), pitchClasses.end(), pitchClass(midi, key)) != pitchClasses.end();
}

int ontoScale(int midi, int key, const std::array<int, 7>& scale) {
    for (int down = 0; down < 12; ++down) {
        int pc = pitchClass(midi - down, key);
        if (std::find(scale.begin(), scale.end(), pc) != scale.end()) return midi - down;
    }
    return midi;
}

int stepAlong(int midi, int steps, int key, const std::array<int, 7>& scale) {
    int note = ontoScale(midi, key, scale);
    int direction = steps > 0 ? 1 : -1;
    // A step of 0 returns the snapped note. Only scale notes count as moves: key 60 in Major, 64
    // up 2 passes 65 and lands on 67.
    for (int moved = 0; moved != steps;) {
        note += direction;
        int pc = pitchClass(note, key);
        if (std::find(scale.begin(), scale.end(), pc) != scale.end()) moved += direction;
    }
    return note;
}

int nearestChordTone(int midi, int key, const Chord& chord, int prefer) {
    auto tones = chord.tones();
    std::vector<int> set(tones.begin(), tones.end());
    for (int distance = 0; distance < 12; ++distance) {
        // Each distance tries the preferred side first: key 60, a C major chord, 62 with prefer +1
        // finds 64 before 60.
        int first = midi + prefer * distance, second = midi - prefer * distance;
        if (inPitchSet(first, key, set)) return first;
        if (inPitchSet(second, key, set)) return second;
    }
    return midi;
}

}  // namespace music
