// music_report MEDIA_DIR OUT_DIR [PAGE]
// Renders every song of a generated media set through three module players
// (openmpt123; libmodplug, as the handheld's SDL_mixer plays it; and this
// machine's SDL_mixer, libmikmod on a Debian desktop), writes the renders to
// OUT_DIR as SONG.wav, SONG.modplug.wav and SONG.sdl.wav, and prints three
// Markdown tables: what each song is made of with its measured length and
// loudness, how closely the players agree, and how far the sound effects
// stand above the music. Exits non-zero when a player fails or complains,
// the players disagree on a length, a true peak reaches -1 dBFS, two songs'
// loudness differs by more than 1 LU or an effect stands less than 3 LU
// above the loudest song; otherwise, given a Markdown PAGE (the music
// section of docs/development.md), the tables replace whatever stands
// between its markers "<!-- music tables -->" and "<!-- end of music tables -->".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio/song_plan.h"
#include "audio/sound_effects.h"
#include "command_output.h"
#include "loudness.h"
#include "modplug_render.h"
#include "sdl_mixer_render.h"
#include "stereo_audio.h"

namespace {

constexpr int kRate = 44100;
constexpr const char* TableStart = "<!-- music tables -->";
constexpr const char* TableEnd = "<!-- end of music tables -->";

bool replaceTables(const std::string& readmePath, const std::string& tables) {
    std::ifstream in(readmePath);
    std::stringstream text;
    text << in.rdbuf();
    std::string readme = text.str();
    const size_t start = readme.find(TableStart), end = readme.find(TableEnd);
    if (start == std::string::npos || end == std::string::npos || end < start) {
        std::fprintf(stderr, "%s: no '%s' ... '%s' markers\n", readmePath.c_str(), TableStart, TableEnd);
        return false;
    }
    const size_t from = start + std::string(TableStart).size();
    readme.replace(from, end - from, "\n" + tables + "\n");
    std::ofstream(readmePath, std::ios::binary) << readme;
    return true;
}


// openmpt123's own lines about the file that are not the usual summary.
std::string complaints(const std::string& log) {
    std::string found;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find_first_of("\r\n", start);
        if (end == std::string::npos) end = log.size();
        std::string line = log.substr(start, end - start);
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.find("warn") != std::string::npos || lower.find("error") != std::string::npos) found += line + "; ";
        start = end + 1;
    }
    return found;
}

const char* modeName(music::Mode mode) {
    switch (mode) {
        case music::Mode::Major: return "major";
        case music::Mode::Minor: return "minor";
        case music::Mode::Dorian: return "dorian";
        case music::Mode::Mixolydian: return "mixolydian";
        case music::Mode::Lydian: return "lydian";
        case music::Mode::Phrygian: return "phrygian";
    }
    return "?";
}

std::string keyName(const music::SongPlan& plan) {
    static const char* const names[] = {"C", "D♭", "D", "E♭", "E", "F", "F♯", "G", "A♭", "A", "B♭", "B"};
    return std::string(names[plan.tonicMidi % 12]) + " " + modeName(plan.mode);
}

std::string groove(const music::SongPlan& plan) {
    if (plan.swing == 0) return "straight";
    char text[64];
    std::snprintf(text, sizeof text, "swung %d:%d", plan.speed + plan.swing, plan.speed - plan.swing);
    return text;
}

std::string instrumentList(const music::SongPlan& plan) {
    std::vector<mod::Sample> samples = music::buildInstruments(plan.instruments);
    std::string pad = samples[music::kPadMajor - 1].name.substr(std::string("chord major ").size());
    return samples[music::kLead - 1].name + ", " + samples[music::kBass - 1].name + ", " + pad + " chords, " +
           samples[music::kPluck - 1].name;
}

std::string minutes(double seconds) {
    char text[16];
    int whole = static_cast<int>(std::lround(seconds));
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    size_t n = std::min(a.size(), b.size());
    if (n < 2) return 0.0;
    double ma = 0, mb = 0;
    for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
    ma /= n, mb /= n;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < n; ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return sab / std::sqrt(saa * sbb + 1e-12);
}

struct Measured {
    double seconds, lufs, peak;
};

Measured measure(const StereoAudio& audio) { return {audio.seconds(), integratedLoudness(audio), truePeakDb(audio)}; }

// Renders the module with openmpt123 into `wavPath` (no dither, so the same
// song always gives the same render); whatever goes wrong lands in `problems`.
StereoAudio renderWithOpenmpt(const std::string& path, const std::string& wavPath, std::vector<std::string>& problems) {
    int status = 0;
    const std::string log = commandOutput("openmpt123 --batch --force --no-float --dither 0 --samplerate " +
                                    std::to_string(kRate) + " -o '" + wavPath + "' '" + path + "'",
                                status);
    if (status != 0) problems.push_back(path + ": openmpt123 failed: " + log);
    const std::string said = complaints(log);
    if (!said.empty()) problems.push_back(path + ": openmpt123 said " + said);
    std::string problem;
    StereoAudio audio = readStereoWav(wavPath, problem);
    if (!problem.empty()) problems.push_back(problem);
    return audio;
}

// A song's rows of the two tables, and its loudness.
struct SongRows {
    std::string song, players;
    double lufs = 0.0;
    double inGameLufs = 0.0;   // the louder of the two SDL_mixer players
};

bool reportSong(const music::SongPlan& plan, const std::string& media, const std::string& out, SongRows& rows,
                std::vector<std::string>& problems) {
    const std::string path = media + plan.fileName;
    const std::string stem = out + plan.fileName.substr(0, plan.fileName.find('.'));
    const size_t problemsBefore = problems.size();
    const StereoAudio openmpt = renderWithOpenmpt(path, stem + ".wav", problems);
    std::string problem;
    const StereoAudio modplug = renderWithModplug(path, kRate, problem);
    const StereoAudio sdl = renderWithSdlMixer(path, kRate, stem + ".raw", problem);
    if (!problem.empty()) problems.push_back(problem);
    if (problems.size() != problemsBefore) return false;
    writeStereoWav(stem + ".modplug.wav", modplug);
    writeStereoWav(stem + ".sdl.wav", sdl);

    const Measured a = measure(openmpt), b = measure(modplug), c = measure(sdl);
    if (std::max({a.peak, b.peak, c.peak}) >= -1.0)
        problems.push_back(plan.fileName + ": true peak at or above -1 dBFS");
    if (std::fabs(a.seconds - b.seconds) > 0.5 || std::fabs(a.seconds - c.seconds) > 0.5)
        problems.push_back(plan.fileName + ": the players disagree on its length");
    const std::vector<double> shape = loudnessEnvelope(openmpt);
    const std::set<int> distinct(plan.order.begin(), plan.order.end());
    char row[512];
    std::snprintf(row, sizeof row,
                  "| `%s` | %s | %d bpm, %s | %s | %s | %zu (%zu in order) | %s | %.1f LUFS | %.1f dBTP |",
                  plan.fileName.c_str(), plan.mood.c_str(), plan.bpm * 6 / plan.speed, groove(plan).c_str(),
                  keyName(plan).c_str(), instrumentList(plan).c_str(), distinct.size(), plan.order.size(),
                  minutes(a.seconds).c_str(), a.lufs, a.peak);
    rows.song = row;
    std::snprintf(row, sizeof row,
                  "| `%s` | %.2f / %.2f / %.2f s | %.1f / %.1f / %.1f LUFS | %.1f / %.1f / %.1f dBTP | %.3f / %.3f |",
                  plan.fileName.c_str(), a.seconds, b.seconds, c.seconds, a.lufs, b.lufs, c.lufs, a.peak, b.peak,
                  c.peak, correlation(shape, loudnessEnvelope(modplug)), correlation(shape, loudnessEnvelope(sdl)));
    rows.players = row;
    rows.lufs = a.lufs;
    rows.inGameLufs = std::max(b.lufs, c.lufs);
    return true;
}

// The effects table: every sound effect of the set, how loud it is while it
// sounds and how far above the loudest song as the game plays it. An effect
// less than 3 LU above the music is a problem: it would not be heard over it.
std::string effectsTable(const std::string& media, double loudestSong, std::vector<std::string>& problems) {
    std::string table = "\n| Sound effect | Loudest 400 ms | Above the loudest song in the game |\n|---|---|---|\n";
    for (const sfx::Effect& effect : sfx::renderEffects()) {
        std::string problem;
        const StereoAudio audio = readStereoWav(media + effect.fileName, problem);
        if (!problem.empty()) {
            problems.push_back(problem);
            continue;
        }
        const double loudness = loudestMomentary(audio), above = loudness - loudestSong;
        if (above < 3.0) problems.push_back(effect.fileName + ": less than 3 LU above the music");
        char row[160];
        std::snprintf(row, sizeof row, "| `%s` | %.1f LUFS | %.1f LU |\n", effect.fileName.c_str(), loudness, above);
        table += row;
    }
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: music_report MEDIA_DIR OUT_DIR [PAGE]\n");
        return 2;
    }
    const std::string media = std::string(argv[1]) + "/", out = std::string(argv[2]) + "/";
    std::vector<std::string> songRows, playerRows, problems;
    std::vector<double> loudness;
    double loudestInGame = -70.0;
    for (const music::SongPlan& plan : music::allSongPlans()) {
        SongRows rows;
        if (!reportSong(plan, media, out, rows, problems)) continue;
        songRows.push_back(rows.song);
        playerRows.push_back(rows.players);
        loudness.push_back(rows.lufs);
        loudestInGame = std::max(loudestInGame, rows.inGameLufs);
    }
    if (!loudness.empty()) {
        auto [low, high] = std::minmax_element(loudness.begin(), loudness.end());
        if (*high - *low > 1.0) problems.push_back("loudness of two songs more than 1 LU apart");
    }

    std::string tables =
        "| Song | Mood | Tempo, groove | Key | Instruments (lead, bass, chords, plucked) | Patterns | Length | "
        "Loudness | True peak |\n|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& r : songRows) tables += r + "\n";
    tables += "\n| Song (openmpt123 / libmodplug / SDL_mixer) | Length | Loudness | True peak | "
              "Loudness curve like openmpt123's |\n|---|---|---|---|---|\n";
    for (const auto& r : playerRows) tables += r + "\n";
    tables += effectsTable(media, loudestInGame, problems);
    std::printf("%s", tables.c_str());
    for (const auto& p : problems) std::fprintf(stderr, "music_report: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    // Only songs that pass stand on the page.
    return argc == 4 && !replaceTables(argv[3], tables) ? 1 : 0;
}
