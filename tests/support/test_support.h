#pragma once
// Shared helpers for headless tests: a fresh game context with a dummy-driver
// screen, injected SDL events, temporary folders and the generated media.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "instrumentation/injected_events.h"
#include "instrumentation/media_folder.h"
#include "platform/frame_timer.h"

namespace testing_support {

// Fresh game context, then the video (dummy driver) opened at width x height
// with the given scale, the frame timer set and the input state initialised.
void startHeadless(int width = 320, int height = 240, int scale = 1);

// Closes the audio device completely and opens it again on the given SDL audio
// driver, as the game does (22050 Hz, 16-bit stereo, 128-sample buffers). With
// "disk", what the mixer plays is written to outputFile.
void reopenAudio(const char* driver, const std::string& outputFile = "");

// A folder of this build by the name of its variable: GROVETIDE_MEDIA_DIR
// (the generated media), GROVETIDE_SOURCE_DIR or GROVETIDE_BINARY_DIR. The
// environment's value when the test run sets one (ctest does), else the
// folder the build was configured with, so that a test program started by
// hand works from any working folder.
std::string buildFolder(const char* variable);
// The media directory the build generated (with a trailing slash).
std::string generatedMediaDir();
// Whether the build has generated its media set there (a build without the
// generator, or one still making it, may not have).
bool generatedMediaComplete();
// Points the game's media directory at dir (adds the trailing slash).
using instrumentation::useMediaDir;
// Frames driven one by one, the frame timer never sleeping between them.

// Events, queued for the following polls (one event per poll).
using injected::drainEvents;
using injected::pushButtonDown;
using injected::pushButtonUp;
using injected::pushKeyDown;
using injected::pushKeyUp;
using injected::pushMouseDown;
using injected::pushMouseUp;
using injected::pushQuit;
using injected::pushHat;
using injected::pushAxis;
using injected::pushActive;

// A new empty folder under the system temporary folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // The folder with a trailing slash, as the game's media directory.
    std::string dir() const { return path_.string() + "/"; }
    // Writes a file in the folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

// The whole content of a file, byte for byte; empty when it cannot be read.
std::string readWholeFile(const std::filesystem::path& path);

// Reads a pixel of a surface as 8-bit r, g, b.
void readPixel(SDL_Surface* surface, int x, int y, Uint8& r, Uint8& g, Uint8& b);
// Saves a surface as a BMP for looking at.
void saveScreenshot(SDL_Surface* surface, const std::string& name);

}  // namespace testing_support
