#pragma once
// Cairo drawing at the target resolution: pictures are described in the
// game's 1x coordinates and the canvas scales them to the media set's size.
#include <cairo.h>

#include <string>

#include "images/image_types.h"

enum class Typeface { Logo, Sketchy, Rounded, Condensed, Plain };

// The TTF/OTF file of a typeface from the Debian font packages.
const char* typefaceFile(Typeface face);
// A cairo face for the typeface, kept for the whole run.
cairo_font_face_t* cairoFace(Typeface face);

class VectorCanvas {
public:
    // pixelWidth x pixelHeight pixels; user units are pixels / unit.
    VectorCanvas(int pixelWidth, int pixelHeight, double unit);
    ~VectorCanvas();
    VectorCanvas(const VectorCanvas&) = delete;
    VectorCanvas& operator=(const VectorCanvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    double unit() const { return unit_; }
    Image toImage() const;
    // Paints an RGBA image with its top-left corner at (x, y) in user units,
    // sized w x h user units (nearest-neighbour when enlarged).
    void drawImage(const Image& image, double x, double y, double w, double h, double opacity = 1.0);

private:
    int width_, height_;
    double unit_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Small conveniences over cairo's own calls.
void setColour(cairo_t* cr, Rgba c);
void setColour(cairo_t* cr, Rgba c, double alpha);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

struct TextStyle {
    Typeface face = Typeface::Rounded;
    double size = 20;
    Rgba top{255, 255, 255}, bottom{255, 255, 255};  // vertical gradient of the fill
    Rgba outline{0, 0, 0};
    double outlineWidth = 0;
    Rgba shadow{0, 0, 0, 0};
    double shadowOffset = 0;
};
// Text with its baseline at y; align 0 left, 1 centred on x, 2 ending at x.
// Returns the text's advance width.
double drawText(cairo_t* cr, const std::string& text, double x, double y, int align, const TextStyle& style);
double textAdvance(cairo_t* cr, const std::string& text, const TextStyle& style);
