// The generated music modules: the structure the module players rely on, a
// render by an independent player, and the shape of the music in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio_file_readers.h"
#include "command_output.h"
#include "loudness.h"
#include "stereo_audio.h"
#include "support/test_support.h"

namespace {

using audio_test::ModCell;
using audio_test::ModFile;

const char* const kModules[] = {"fruits3.mod", "fruit.mod", "fruits2.mod",
                                "fruits4.mod", "fruits5.mod", "fruits6.mod"};

std::string mediaPath(const std::string& file) { return testing_support::generatedMediaDir() + file; }

int noteIndex(int period) {
    auto it = std::find(audio_test::kAmigaPeriods.begin(), audio_test::kAmigaPeriods.end(), period);
    return it == audio_test::kAmigaPeriods.end() ? -1 : static_cast<int>(it - audio_test::kAmigaPeriods.begin());
}


class MusicModule : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        mod = audio_test::readMod(mediaPath(GetParam()));
        ASSERT_TRUE(mod.ok) << GetParam() << ": " << mod.problem;
    }
    // The patterns in playing order, each once.
    std::set<int> played() const {
        return std::set<int>(mod.order.begin(), mod.order.begin() + mod.songLength);
    }
    ModFile mod;
};

TEST_P(MusicModule, HeaderOrdersAndSamplesAreWithinLimits) {
    ASSERT_GE(mod.songLength, 1);
    ASSERT_LE(mod.songLength, 128);
    // Players size the pattern block from every order entry, so the unused
    // tail must stay 0 and every entry must have its pattern in the file.
    for (int i = mod.songLength; i < 128; ++i) EXPECT_EQ(mod.order[static_cast<size_t>(i)], 0) << "entry " << i;
    for (int i = 0; i < mod.songLength; ++i) EXPECT_LT(mod.order[static_cast<size_t>(i)], mod.patternCount);
    size_t expectedSize = 1084 + static_cast<size_t>(mod.patternCount) * 1024;
    for (size_t i = 0; i < 31; ++i) {
        const auto& s = mod.samples[i];
        SCOPED_TRACE("sample " + std::to_string(i + 1) + " " + s.name);
        EXPECT_LE(s.volume, 64);
        EXPECT_LE(s.finetune, 15);
        expectedSize += static_cast<size_t>(s.lengthWords) * 2;
        if (s.lengthWords == 0) continue;
        if (s.loopLengthWords > 2) {
            EXPECT_LE(s.loopStartWords + s.loopLengthWords, s.lengthWords) << "loop past the sample's end";
        } else {
            EXPECT_EQ(s.loopLengthWords, 1) << "a loop of 2 words or less is no loop";
            EXPECT_EQ(s.loopStartWords, 0);
            const int8_t* data = mod.sampleData(static_cast<int>(i + 1));
            EXPECT_EQ(data[0], 0);
            EXPECT_EQ(data[1], 0);
        }
    }
    EXPECT_EQ(mod.bytes.size(), expectedSize) << "pattern or sample data missing or extra";
}

TEST_P(MusicModule, CellsUseKnownSamplesPeriodsAndVolumes) {
    for (int p = 0; p < mod.patternCount; ++p) {
        for (int row = 0; row < 64; ++row) {
            for (int ch = 0; ch < 4; ++ch) {
                ModCell c = mod.cell(p, row, ch);
                SCOPED_TRACE("pattern " + std::to_string(p) + " row " + std::to_string(row) + " channel " +
                             std::to_string(ch));
                if (c.sample) {
                    ASSERT_LE(c.sample, 31);
                    EXPECT_GT(mod.samples[static_cast<size_t>(c.sample - 1)].lengthWords, 0) << "empty sample";
                }
                if (c.period) {
                    EXPECT_GE(noteIndex(c.period), 0) << "period " << c.period << " off the table";
                }
                if (c.effect == 0xC) {
                    EXPECT_LE(c.param, 64);
                }
            }
        }
    }
}

// Instruments: sustained voices loop, drums play once.
TEST_P(MusicModule, CarriesLoopedAndOneShotInstruments) {
    int looped = 0, oneShot = 0;
    for (const auto& s : mod.samples) {
        if (!s.lengthWords) continue;
        (s.loopLengthWords > 2 ? looped : oneShot)++;
    }
    EXPECT_GE(looped, 3) << "lead, bass and chords sustain";
    EXPECT_GE(oneShot, 3) << "kick, snare and hi-hat";
}

TEST_P(MusicModule, IsLongAndVariedAndLoopsFromItsLastRow) {
    std::set<int> patterns = played();
    // A form of sixteen different patterns or more, with sections that return.
    EXPECT_GE(patterns.size(), 16u);
    EXPECT_LT(patterns.size(), static_cast<size_t>(mod.songLength)) << "no section returns";
    // Distinct numbers must also be distinct music.
    std::set<std::vector<uint8_t>> contents;
    for (int p : patterns) {
        auto begin = mod.bytes.begin() + 1084 + p * 1024;
        contents.insert(std::vector<uint8_t>(begin, begin + 1024));
    }
    EXPECT_EQ(contents.size(), patterns.size());

    // The only jump is the one on the last row of the last pattern, back to
    // the start; it must not be reached earlier in the song.
    int last = mod.order[static_cast<size_t>(mod.songLength - 1)];
    EXPECT_EQ(std::count(mod.order.begin(), mod.order.begin() + mod.songLength, last), 1);
    int jumps = 0;
    for (int p : patterns) {
        for (int row = 0; row < 64; ++row) {
            for (int ch = 0; ch < 4; ++ch) {
                ModCell c = mod.cell(p, row, ch);
                if (c.effect == 0xB || c.effect == 0xD) {
                    ++jumps;
                    EXPECT_EQ(p, last);
                    EXPECT_EQ(row, 63);
                    EXPECT_EQ(c.effect, 0xB);
                    EXPECT_EQ(c.param, 0);
                }
            }
        }
    }
    EXPECT_EQ(jumps, 1);
}

// An independent player renders the song once through without complaint; it
// lasts 90 to 150 seconds before the loop, and it is as loud as every other
// song (BS.1770 integrated loudness at -16.6 LUFS give or take half a unit,
// so no two songs are more than 1 LU apart) with its true peak below -1 dBFS.
TEST_P(MusicModule, OpenmptRendersItCleanly) {
    int status = 0;
    commandOutput("command -v openmpt123", status);
    ASSERT_EQ(status, 0) << "openmpt123 not on PATH";
    testing_support::TempDir temp;
    std::string out = (temp.path() / "render.wav").string();
    std::string log = commandOutput("openmpt123 --batch --quiet --no-float --samplerate 22050 --force -o '" + out + "' '" +
                                  mediaPath(GetParam()) + "'",
                              status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(log, "") << "openmpt123 said something";
    audio_test::Wav wav = audio_test::readWav(out);
    ASSERT_TRUE(wav.ok) << wav.problem;
    EXPECT_GE(wav.seconds(), 90.0);
    EXPECT_LE(wav.seconds(), 150.0);
    std::string problem;
    StereoAudio stereo = readStereoWav(out, problem);
    ASSERT_EQ(problem, "");
    EXPECT_NEAR(integratedLoudness(stereo), -16.6, 0.5);
    EXPECT_LT(truePeakDb(stereo), -1.0);

    // Asked to repeat once, the player goes round the loop and plays the whole
    // song again: the jump really leads back to the start.
    std::string twice = (temp.path() / "twice.wav").string();
    commandOutput("openmpt123 --batch --quiet --no-float --samplerate 22050 --repeat 1 --force -o '" + twice + "' '" +
                mediaPath(GetParam()) + "'",
            status);
    audio_test::Wav looped = audio_test::readWav(twice);
    ASSERT_TRUE(looped.ok) << looped.problem;
    EXPECT_NEAR(looped.seconds(), 2.0 * wav.seconds(), 1.0);

    // Going round the loop makes no click: no step between two samples
    // within 20 ms of the loop point is larger than the song's largest.
    auto largestStep = [](const std::vector<float>& s, size_t from, size_t to) {
        float largest = 0.0f;
        for (size_t i = std::max<size_t>(from, 1); i < std::min(to, s.size()); ++i)
            largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
        return largest;
    };
    const size_t loopPoint = wav.mono.size(), near = 22050 / 50;
    EXPECT_LE(largestStep(looped.mono, loopPoint - near, loopPoint + near), largestStep(wav.mono, 0, loopPoint));

    // No dropout: the whole mix never falls silent for 50 ms (below -40 dBFS),
    // which in a song that keeps moving sounds like a fault of the player.
    const size_t window = 22050 / 20;
    for (size_t from = 0; from + window <= wav.mono.size(); from += window / 2) {
        double energy = 0.0;
        for (size_t i = from; i < from + window; ++i) energy += double(wav.mono[i]) * wav.mono[i];
        const double db = 10.0 * std::log10(energy / double(window) + 1e-12);
        EXPECT_GT(db, -40.0) << "silent at " << double(from) / 22050.0 << " s";
    }
}

// Harmony, read back from the notes: the chord channel's samples hold whole
// triads (the module's names for them begin "chord major" and "chord minor"), and the
// melody's notes on the first beat of a bar belong to the chord of that bar.
TEST_P(MusicModule, MelodyDownbeatsBelongToTheChord) {
    int majorSample = 0, minorSample = 0;
    for (size_t i = 0; i < 31; ++i) {
        if (mod.samples[i].name.rfind("chord major", 0) == 0) majorSample = static_cast<int>(i + 1);
        if (mod.samples[i].name.rfind("chord minor", 0) == 0) minorSample = static_cast<int>(i + 1);
    }
    ASSERT_TRUE(majorSample && minorSample);
    int checked = 0;
    for (int p : played()) {
        int root = -1;
        bool minor = false;
        for (int bar = 0; bar < 4; ++bar) {
            // The bar's chord: the first one struck in it (chords may be
            // pushed off the beat), or the one held over from before.
            for (int row = bar * 16; row < bar * 16 + 16; ++row) {
                ModCell c = mod.cell(p, row, 2);
                if (c.period && (c.sample == majorSample || c.sample == minorSample)) {
                    root = noteIndex(c.period) % 12;
                    minor = c.sample == minorSample;
                    break;
                }
            }
            ModCell lead = mod.cell(p, bar * 16, 0);
            if (!lead.period || root < 0) continue;
            int interval = (noteIndex(lead.period) % 12 - root + 12) % 12;
            EXPECT_TRUE(interval == 0 || interval == (minor ? 3 : 4) || interval == 7)
                << "pattern " << p << " bar " << bar << ": " << interval << " semitones above the chord root";
            ++checked;
        }
    }
    EXPECT_GE(checked, 16) << "too few melody downbeats under a chord to judge";
}

INSTANTIATE_TEST_SUITE_P(Generated, MusicModule, ::testing::ValuesIn(kModules),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// Speed and beats per minute set on the first row of the first pattern played.
std::pair<int, int> tempoOf(const ModFile& mod) {
    int speed = 6, bpm = 125;
    for (int ch = 0; ch < 4; ++ch) {
        ModCell c = mod.cell(mod.order[0], 0, ch);
        if (c.effect == 0xF) (c.param < 0x20 ? speed : bpm) = c.param;
    }
    return {speed, bpm};
}

// Each song has its own pace, and its own key: the bass notes it dwells on differ.
TEST(MusicModules, EachHasItsOwnTempoAndKey) {
    std::set<std::pair<int, int>> tempos;
    std::set<int> homeNotes;
    for (const char* name : kModules) {
        ModFile mod = audio_test::readMod(mediaPath(name));
        ASSERT_TRUE(mod.ok) << name;
        tempos.insert(tempoOf(mod));
        // The note the song comes home to: the chord root of the first bar
        // of the song, on the chord channel or else the bass.
        int home = -1;
        for (int ch : {2, 1}) {
            for (int row = 0; row < 16 && home < 0; ++row) {
                ModCell c = mod.cell(mod.order[0], row, ch);
                if (c.period) home = noteIndex(c.period) % 12;
            }
            if (home >= 0) break;
        }
        homeNotes.insert(home);
    }
    EXPECT_EQ(tempos.size(), std::size(kModules));
    EXPECT_GE(homeNotes.size(), 5u);
}

// The samples a song plays on its melodic channels (all but the drums').
std::map<std::string, std::vector<int8_t>> melodicSamples(const ModFile& mod) {
    std::map<std::string, std::vector<int8_t>> samples;
    for (int p = 0; p < mod.patternCount; ++p) {
        for (int row = 0; row < 64; ++row) {
            for (int ch = 0; ch < 3; ++ch) {
                int number = mod.cell(p, row, ch).sample;
                if (!number) continue;
                const auto& header = mod.samples[static_cast<size_t>(number - 1)];
                const int8_t* data = mod.sampleData(number);
                samples[header.name] = std::vector<int8_t>(data, data + header.lengthWords * 2);
            }
        }
    }
    return samples;
}

// Every song has instruments of its own: no melodic sample of one is byte
// for byte in another, and no two share both their tempo and their set of
// instruments.
TEST(MusicModules, NoTwoShareAMelodicSampleOrTempoAndInstruments) {
    std::vector<ModFile> mods;
    for (const char* name : kModules) {
        mods.push_back(audio_test::readMod(mediaPath(name)));
        ASSERT_TRUE(mods.back().ok) << name;
    }
    for (size_t a = 0; a < mods.size(); ++a) {
        const auto samplesA = melodicSamples(mods[a]);
        EXPECT_GE(samplesA.size(), 4u) << kModules[a] << ": lead, bass, chords and a plucked voice";
        for (size_t b = a + 1; b < mods.size(); ++b) {
            SCOPED_TRACE(std::string(kModules[a]) + " and " + kModules[b]);
            const auto samplesB = melodicSamples(mods[b]);
            for (const auto& [nameA, bytesA] : samplesA) {
                for (const auto& [nameB, bytesB] : samplesB)
                    EXPECT_NE(bytesA, bytesB) << "\"" << nameA << "\" is \"" << nameB << "\"";
            }
            std::set<std::string> setA, setB;
            for (const auto& entry : samplesA) setA.insert(entry.first);
            for (const auto& entry : samplesB) setB.insert(entry.first);
            EXPECT_FALSE(tempoOf(mods[a]) == tempoOf(mods[b]) && setA == setB) << "same tempo and instruments";
        }
    }
}

}  // namespace
