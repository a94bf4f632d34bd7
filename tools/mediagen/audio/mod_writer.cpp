/*
 * Checks a module against the limits of the players and turns it into the bytes of a ProTracker
 * file. validate runs its checks in a fixed order (counts, order entries, samples, then every
 * pattern cell) and returns the first problem as text. encode assumes the module has passed those
 * checks and does no checks of its own. It lays out a 20-byte title, 31 sample headers of 30
 * bytes, the song length, the restart byte, a 128-byte order table and "M.K.", which makes 1084
 * bytes as kHeaderBytes says. After that come 1024 bytes per pattern and then the raw sample data.
 * Both the period helpers and validate use the same 36-entry table, so a cell passes only with a
 * period that amigaPeriod can return.
 */
#include "mod_format.h"

#include <algorithm>
#include <cstdio>

namespace mod {

namespace {

// Octaves 1 to 3 of the ProTracker period table at finetune 0.
constexpr std::array<int, 36> kPeriods = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
};

// Big-endian, keeping only the low 16 bits of value; callers pass lengths in 2-byte words, so
// 131070 bytes is written as 65535.
void put16be(std::vector<uint8_t>& out, size_t value) {
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// Copies at most width bytes and pads with zeros; text that fills the whole width is left with no
// terminating zero.
void putText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

}  // namespace

// Gives 0 outside 0..35, which in a cell means no note.
int amigaPeriod(int noteIndex) {
    return noteIndex >= 0 && noteIndex < 36 ? kPeriods[static_cast<size_t>(noteIndex)] : 0;
}

// Needs an exact match, so a period tuned to another finetune gives -1.
int noteIndexOfPeriod(int period) {
    auto it = std::find(kPeriods.begin(), kPeriods.end(), period);
    return it == kPeriods.end() ? -1 : static_cast<int>(it - kPeriods.begin());
}

std::string validate(const Module& module) {
    // snprintf cuts a long sample name short so that the prefix fits in 160 bytes.
    char text[160];
    if (module.samples.size() > kMaxSamples) return "more than 31 samples";
    if (module.patterns.empty() || module.patterns.size() > 128) return "pattern count outside 1..128";
    if (module.order.empty() || module.order.size() > 128) return "song length outside 1..128";
    for (int entry : module.order) {
        if (entry < 0 || entry >= static_cast<int>(module.patterns.size())) return "order entry without a pattern";
    }
    // The players size the pattern block from the highest order entry, so a
    // pattern that is never played would still be read but not written.
    int highest = *std::max_element(module.order.begin(), module.order.end());
    // With order {0, 2, 1} the highest entry is 2, so there must be exactly 3 patterns; with 4
    // patterns this check fails.
    if (highest + 1 != static_cast<int>(module.patterns.size())) return "patterns beyond the highest order entry";
    for (size_t i = 0; i < module.samples.size(); ++i) {
        const Sample& s = module.samples[i];
        std::snprintf(text, sizeof text, "sample %zu (%s): ", i + 1, s.name.c_str());
        // 131070 bytes is 65535 words, the largest length the 16-bit word field can hold.
        if (s.data.size() % 2 || s.data.size() > 131070) return text + std::string("bad length");
        if (s.volume < 0 || s.volume > 64) return text + std::string("volume outside 0..64");
        if (s.finetune < 0 || s.finetune > 15) return text + std::string("finetune outside 0..15");
        // Loop fields are checked only when there is a loop; otherwise the sample is a one-shot,
        // and encode gives it a one-word repeat at offset 0, so those first two bytes must be
        // silent.
        if (s.loopLength) {
            if (s.loopStart % 2 || s.loopLength % 2) return text + std::string("odd loop");
            if (s.loopLength <= 4) return text + std::string("loop of 2 words or less");
            if (s.loopStart + s.loopLength > s.data.size()) return text + std::string("loop past the end");
        } else if (s.data.size() >= 2 && (s.data[0] || s.data[1])) {
            return text + std::string("one-shot sample not starting with two zero bytes");
        }
    }
    for (size_t p = 0; p < module.patterns.size(); ++p) {
        for (const auto& row : module.patterns[p].rows) {
            for (const Cell& c : row) {
                // Sample 0 is allowed because it keeps the channel's current sample.
                if (c.sample < 0 || c.sample > static_cast<int>(module.samples.size()))
                    return "cell with an unknown sample";
                // A period of 0 means no note and skips the table lookup.
                if (c.period && noteIndexOfPeriod(c.period) < 0) return "cell with a period off the table";
                if (c.effect < 0 || c.effect > 15 || c.param < 0 || c.param > 255) return "bad effect";
                if (c.effect == kSetVolume && c.param > 64) return "volume effect above 64";
            }
        }
    }
    return {};
}

// Precondition: validate returned empty. For example, the order size is written as a single byte,
// which holds only because validate caps it at 128.
std::vector<uint8_t> encode(const Module& module) {
    std::vector<uint8_t> out;
    putText(out, module.title, 20);
    for (int i = 0; i < kMaxSamples; ++i) {
        if (i < static_cast<int>(module.samples.size())) {
            const Sample& s = module.samples[static_cast<size_t>(i)];
            putText(out, s.name, 22);
            // Length, repeat start and repeat length are all stored in words, so each byte count
            // is halved.
            put16be(out, s.data.size() / 2);
            out.push_back(static_cast<uint8_t>(s.finetune & 0x0F));
            out.push_back(static_cast<uint8_t>(s.volume));
            put16be(out, s.loopLength ? s.loopStart / 2 : 0);
            put16be(out, s.loopLength ? s.loopLength / 2 : 1);
        } else {
            // Unused slots get a zero length and the same one-word repeat as a one-shot sample.
            putText(out, "", 22);
            put16be(out, 0);
            out.push_back(0);
            out.push_back(0);
            put16be(out, 0);
            put16be(out, 1);
        }
    }
    out.push_back(static_cast<uint8_t>(module.order.size()));
    out.push_back(127);   // restart byte; the last pattern jumps back itself
    // The table always takes 128 bytes; entries past the song length are zero.
    for (size_t i = 0; i < 128; ++i)
        out.push_back(i < module.order.size() ? static_cast<uint8_t>(module.order[i]) : 0);
    out.insert(out.end(), {'M', '.', 'K', '.'});
    for (const Pattern& pattern : module.patterns) {
        for (const auto& row : pattern.rows) {
            for (const Cell& c : row) {
                // Worked cell: sample 17 (0x11), period 428 (0x1AC), effect 0xC, param 0x40
                // encodes as 0x11 0xAC 0x1C 0x40. The high nibble of the sample goes with the top
                // of the period, and the low nibble goes with the effect.
                out.push_back(static_cast<uint8_t>((c.sample & 0xF0) | ((c.period >> 8) & 0x0F)));
                out.push_back(static_cast<uint8_t>(c.period & 0xFF));
                out.push_back(static_cast<uint8_t>(((c.sample & 0x0F) << 4) | (c.effect & 0x0F)));
                out.push_back(static_cast<uint8_t>(c.param));
            }
        }
    }
    // Sample data follows in header order, and each signed byte is stored with its bit pattern
    // unchanged.
    for (const Sample& s : module.samples)
        for (int8_t v : s.data) out.push_back(static_cast<uint8_t>(v));
    return out;
}

}  // namespace mod
