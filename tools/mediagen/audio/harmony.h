#pragma once
// Scales and chords as pitch classes relative to the song's key note.
#include <array>
#include <vector>

#include "song_plan.h"

namespace music {

struct Chord {
    int root = 0;          // semitones above the key note, 0..11
    bool minor = false;
    std::array<int, 3> tones() const { return {root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12}; }
};

class Harmony {
public:
    explicit Harmony(Mode mode);
    Chord chord(const ChordDegree& named) const;
    // The seven pitch classes of the key, with any note that clashes with
    // the chord (the raised leading note over a major dominant in minor)
    // replaced by the chord's own.
    std::array<int, 7> scaleOver(const Chord& chord) const;

private:
    std::array<int, 7> steps_;
};

// Pitch helpers on absolute MIDI notes; `key` is the song's key note.
bool inPitchSet(int midi, int key, const std::vector<int>& pitchClasses);
// Moves `steps` notes up (or down when negative) along the scale.
int stepAlong(int midi, int steps, int key, const std::array<int, 7>& scale);
// The nearest note of the chord; ties go in direction `prefer` (+1 up, -1 down).
int nearestChordTone(int midi, int key, const Chord& chord, int prefer = 1);
// Snaps a note onto the scale (downwards).
int ontoScale(int midi, int key, const std::array<int, 7>& scale);

}  // namespace music
