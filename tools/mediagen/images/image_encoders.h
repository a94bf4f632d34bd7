#pragma once
// Image files as bytes, ready for the archive: libpng, libjpeg and SDL's own
// BMP writer. None of them stamps a time, so the same picture always gives the
// same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "images/image_types.h"

using Bytes = std::vector<uint8_t>;

Bytes encodePng(const Image& image);                 // RGBA, 8 bits per channel
Bytes encodeJpeg(const Image& image, int quality);   // alpha ignored
Bytes encodeIndexedBmp(const IndexedImage& image);   // 8-bit palette BMP
// Loose file beside the archive; false after a message when it cannot be written.
bool writeFile(const std::string& path, const Bytes& bytes);
bool writeFile(const std::string& path, const std::string& text);
