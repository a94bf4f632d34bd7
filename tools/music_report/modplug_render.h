#pragma once
// Renders a module once through with libmodplug, the module player inside
// the handheld's SDL_mixer, set up as SDL_mixer sets it up.
#include <string>

#include "stereo_audio.h"

StereoAudio renderWithModplug(const std::string& modulePath, int sampleRate, std::string& problem);
