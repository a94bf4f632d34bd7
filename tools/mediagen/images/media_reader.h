#pragma once
// Reads a generated media directory back the way the game does: pictures out
// of gfx.pak through gfx.def decoded by SDL_image, palette pictures keyed by
// their top-left index, fonts through their metrics files. The contact sheet
// is composed from what this reads, so it shows what the game will show.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "images/image_types.h"

class MediaReader {
public:
    explicit MediaReader(std::string dir);
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    // Index entries in file order.
    const std::vector<std::string>& names() const { return names_; }
    // Decoded picture; palette pictures get the top-left index see-through
    // when keyed is set, as the game's sprite loader does.
    Image picture(const std::string& name, bool keyed = true) const;

private:
    std::string dir_;
    bool ok_ = false;
    std::string error_;
    std::vector<std::string> names_;
    std::map<std::string, std::pair<long, long>> entries_;
};

// A font as the game reads and draws it.
class PreviewFont {
public:
    PreviewFont(const MediaReader& media, const std::string& image, const std::string& metricsPath, int spaceWidth,
                int rowHeight);
    bool ok() const { return ok_; }
    int variant = 0;
    double x = 0, y = 0;
    int textWidth(const std::string& text) const;
    // align 0 left at x, 1 centred between left and right (0, 0: the screen),
    // 2 right-aligned; leaves x at the text's left edge.
    void draw(Image& screen, const std::string& text, int align, int left, int right, float opacity = 1.0f);
    // Wraps at the screen width with a double blank ending a paragraph.
    void drawWrapped(Image& screen, const std::string& text, int lineStep);

private:
    Image image_;
    int glyphOf_[256] = {};
    std::vector<std::array<int, 4>> rects_;
    int spaceWidth_, rowHeight_;
    bool ok_ = false;
};

// Parses a metrics file the way the game's font loader skips through it.
// False when the file is missing or ends early.
bool readMetrics(const std::string& path, std::vector<char>& characters, std::vector<std::array<int, 4>>& rects);
