// Placeholder until this part of the generator lands.
#include "media_options.h"

bool generateAudio(const MediaOptions&) { return true; }
