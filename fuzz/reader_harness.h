#pragma once
// Drives the game's own readers with the bytes of one file each: the bytes
// are written where the reader looks for its file, the reader runs, and what
// it left behind is checked. A broken promise (a value the game cannot use
// after an accepted file, a refused file that changed the game) aborts, so
// that a fuzzer or a test notices it as a crash.
#include <cstddef>
#include <cstdint>
#include <string>

namespace reader_harness {

enum class Outcome { Accepted, Refused };

struct Reader {
    const char* name;      // also the folder of its kept inputs
    const char* fileName;  // the file a refusal message must name
    Outcome (*run)(const uint8_t* data, size_t size);
};
constexpr int ReaderCount = 7;
extern const Reader readers[ReaderCount];
const Reader* findReader(const std::string& name);

// Creates the scratch media folder (removed at exit) and a dummy-driver
// screen if there is none yet. Every reader calls it; fuzzers call it once
// up front so that nothing of it counts against the first input.
void prepare();
// The scratch media folder, with its trailing slash.
const std::string& mediaFolder();

// "config.tll".
Outcome configFile(const uint8_t* data, size_t size);
// "data.lvl".
Outcome levelFile(const uint8_t* data, size_t size);
// "gfx.def" up to the first NUL byte, "gfx.pak" after it; without a NUL
// byte there is no archive file at all.
Outcome imageArchive(const uint8_t* data, size_t size);
// A font's metrics file, then text drawn, measured and wrapped with it.
Outcome fontMetrics(const uint8_t* data, size_t size);
// "cont.tll", read against a fixed set of made-up levels.
Outcome continueFile(const uint8_t* data, size_t size);

// A recorded session, "session.rec" (not in the media folder, but read
// from the scratch folder all the same).
Outcome recordingFile(const uint8_t* data, size_t size);

// The records, "records.tll": a damaged file is set aside, and what is
// accepted holds only entries the pages can show.
Outcome recordsFile(const uint8_t* data, size_t size);

// A save of level 4 of the made-up level set, as the game writes it.
std::string sampleContinueText();

}  // namespace reader_harness
