#pragma once
// Renders a module once through with SDL_mixer, as the game plays music on
// this machine (on a Debian desktop SDL_mixer plays modules with libmikmod),
// through SDL's disk audio driver.
#include <string>

#include "stereo_audio.h"

// `scratchFile` receives the driver's raw output on the way.
StereoAudio renderWithSdlMixer(const std::string& modulePath, int sampleRate, const std::string& scratchFile,
                               std::string& problem);
