// Placeholder until this part of the generator lands.
#include "media_options.h"

bool generateLevels(const MediaOptions&) { return true; }
