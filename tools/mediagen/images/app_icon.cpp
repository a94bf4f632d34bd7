// The desktop icon: the hero facing the player on a round patch of grove
// under a blue sky, with a fruit at his feet. Drawn from the same pixel-art sheets as the game,
// enlarged by whole pixels so it stays crisp in a menu.
//
// The design is laid out on a 64 x 64 grid; a PNG of another size draws the
// disk smoothly at that size and enlarges the sprites by the nearest whole
// factor, and the SVG draws the disk as shapes and the sprites as squares.
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "images/image_encoders.h"
#include "images/sprite_sheets.h"
#include "images/vector_canvas.h"
#include "media_options.h"

namespace {

constexpr int kGrid = 64;          // the design's own size
constexpr int kHeroEnlarge = 3;    // on the grid, 16-pixel frames become 48 pixels
constexpr int kFruitEnlarge = 2;
constexpr int kFacingFrame = 8;    // first frame of the walk towards the viewer
constexpr int kFruitFrame = 3;
constexpr float kHorizon = 46;
constexpr float kRimWidth = 3;
const Rgba kRim(30, 58, 44), kSkyHigh(126, 200, 244), kSkyLow(200, 234, 250), kGrassHigh(120, 196, 80),
    kGrassLow(54, 132, 58), kShadow(20, 60, 24, 110);
// The hero's shadow on the grass: an ellipse, in grid units.
constexpr float kShadowX = 32, kShadowY = 52.5f, kShadowRx = 14, kShadowRy = 3.5f;

Image heroFrame() { return crop(playerSheet(), 16 * kFacingFrame, 0, 16, 16); }
Image fruitFrame() { return crop(fruitSheet(), 16 * kFruitFrame, 0, 16, 16); }

// A soft-edged disk: full inside the radius, fading over one pixel.
float coverage(float distance, float radius) { return std::clamp(radius + 0.5f - distance, 0.0f, 1.0f); }

// The disk of sky and grass, its rim and the hero's shadow at size x size
// pixels; s is pixels per grid unit.
Image groveDisk(int size) {
    const float s = size / float(kGrid);
    Image icon(size, size);
    const float centre = (size - 1) / 2.0f, outer = size / 2.0f - s, inner = outer - kRimWidth * s;
    const float horizon = kHorizon * s;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - centre, y - centre);
            Rgba fill = y < horizon ? mix(kSkyHigh, kSkyLow, y / horizon)
                                    : mix(kGrassHigh, kGrassLow, (y - horizon) / (size - horizon));
            Rgba pixel = mix(kRim, fill, coverage(d, inner));
            pixel.a = uint8_t(255 * coverage(d, outer));
            // Pixel centres sit half a pixel in from the grid's lines.
            const float dx = (x + 0.5f - kShadowX * s) / (kShadowRx * s),
                        dy = (y + 0.5f - kShadowY * s) / (kShadowRy * s);
            if (dx * dx + dy * dy <= 1.0f) blendOver(pixel, kShadow);
            icon.at(x, y) = pixel;
        }
    }
    return icon;
}

Image rasterIcon(int size) {
    const float s = size / float(kGrid);
    Image icon = groveDisk(size);
    const Image hero = enlarge(heroFrame(), std::max(1, int(std::lround(kHeroEnlarge * s))));
    composite(icon, hero, (size - hero.width) / 2 - int(std::lround(4 * s)), int(std::lround(6 * s)));
    const Image fruit = enlarge(fruitFrame(), std::max(1, int(kFruitEnlarge * s)));
    composite(icon, fruit, size - fruit.width - int(std::lround(4 * s)),
              size - fruit.height - int(std::lround(6 * s)));
    return icon;
}

// A sprite's pixels as squares of `cell` units from (x, y), a run of equal
// pixels in a row as one rectangle.
void drawPixels(cairo_t* cr, const Image& sprite, double x, double y, double cell) {
    for (int row = 0; row < sprite.height; ++row) {
        for (int col = 0; col < sprite.width;) {
            const Rgba colour = sprite.at(col, row);
            int end = col + 1;
            while (end < sprite.width && sprite.at(end, row) == colour) ++end;
            if (colour.a != 0) {
                setColour(cr, colour, colour.a / 255.0);
                cairo_rectangle(cr, x + col * cell, y + row * cell, (end - col) * cell, cell);
                cairo_fill(cr);
            }
            col = end;
        }
    }
}

void verticalGradient(cairo_t* cr, double top, double bottom, Rgba from, Rgba to) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(gradient, 0, from.r / 255.0, from.g / 255.0, from.b / 255.0);
    cairo_pattern_add_color_stop_rgb(gradient, 1, to.r / 255.0, to.g / 255.0, to.b / 255.0);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 0, top, kGrid, bottom - top);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

bool writeSvgIcon(const std::string& path) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), kGrid, kGrid);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    const double centre = kGrid / 2.0, outer = centre - 1, inner = outer - kRimWidth;

    cairo_arc(cr, centre, centre, outer, 0, 2 * M_PI);
    setColour(cr, kRim);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, centre, centre, inner, 0, 2 * M_PI);
    cairo_clip(cr);
    verticalGradient(cr, 0, kHorizon, kSkyHigh, kSkyLow);
    verticalGradient(cr, kHorizon, kGrid, kGrassHigh, kGrassLow);
    cairo_restore(cr);

    cairo_save(cr);
    cairo_translate(cr, kShadowX, kShadowY);
    cairo_scale(cr, kShadowRx, kShadowRy);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, kShadow, kShadow.a / 255.0);
    cairo_fill(cr);

    const double hero = 16 * kHeroEnlarge, fruit = 16 * kFruitEnlarge;
    drawPixels(cr, heroFrame(), (kGrid - hero) / 2 - 4, 6, kHeroEnlarge);
    drawPixels(cr, fruitFrame(), kGrid - fruit - 4, kGrid - fruit - 6, kFruitEnlarge);

    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "mediagen: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool writeIcon(const MediaOptions& options) {
    if (endsWith(options.iconFile, ".svg")) return writeSvgIcon(options.iconFile);
    return writeFile(options.iconFile, encodePng(rasterIcon(options.iconSize)));
}
