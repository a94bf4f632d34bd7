// Placeholder until this part of the generator lands.
#include "media_options.h"

bool generateImages(const MediaOptions&) { return true; }
bool writePreview(const MediaOptions&) { return true; }
