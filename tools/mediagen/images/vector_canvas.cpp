#include "images/vector_canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType does not start");
        return lib;
    }();
    return library;
}

}  // namespace

const char* typefaceFile(Typeface face) {
    switch (face) {
    case Typeface::Logo: return "/usr/share/fonts/opentype/lobster/lobster.otf";
    case Typeface::Sketchy: return "/usr/share/fonts/truetype/cabinsketch/CabinSketch-Bold.ttf";
    case Typeface::Rounded: return "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf";
    case Typeface::Condensed: return "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf";
    case Typeface::Plain: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    }
    return "";
}

cairo_font_face_t* cairoFace(Typeface face) {
    static std::map<Typeface, cairo_font_face_t*> faces;
    auto found = faces.find(face);
    if (found != faces.end()) return found->second;
    FT_Face ftFace = nullptr;
    if (FT_New_Face(freetype(), typefaceFile(face), 0, &ftFace))
        throw std::runtime_error(std::string("cannot open font ") + typefaceFile(face));
    cairo_font_face_t* cface = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    faces[face] = cface;
    return cface;
}

VectorCanvas::VectorCanvas(int pixelWidth, int pixelHeight, double unit)
    : width_(pixelWidth), height_(pixelHeight), unit_(unit) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, unit, unit);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
}

VectorCanvas::~VectorCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Image VectorCanvas::toImage() const {
    cairo_surface_flush(surface_);
    Image out(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        auto row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width_; ++x) {
            uint32_t p = row[x];
            int a = p >> 24;
            if (a == 0) continue;
            auto un = [a](int c) { return (c * 255 + a / 2) / a; };
            out.at(x, y) = Rgba(un((p >> 16) & 255), un((p >> 8) & 255), un(p & 255), a);
        }
    }
    return out;
}

void VectorCanvas::drawImage(const Image& image, double x, double y, double w, double h, double opacity) {
    cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(src);
    int stride = cairo_image_surface_get_stride(src);
    for (int j = 0; j < image.height; ++j) {
        auto row = reinterpret_cast<uint32_t*>(data + size_t(j) * stride);
        for (int i = 0; i < image.width; ++i) {
            Rgba p = image.at(i, j);
            auto pre = [&](int c) { return uint32_t((c * p.a + 127) / 255); };
            row[i] = uint32_t(p.a) << 24 | pre(p.r) << 16 | pre(p.g) << 8 | pre(p.b);
        }
    }
    cairo_surface_mark_dirty(src);
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, w / image.width, h / image.height);
    cairo_set_source_surface(cr_, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cr_, opacity);
    cairo_restore(cr_);
    cairo_surface_destroy(src);
}

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

void setColour(cairo_t* cr, Rgba c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

double textAdvance(cairo_t* cr, const std::string& text, const TextStyle& style) {
    cairo_set_font_face(cr, cairoFace(style.face));
    cairo_set_font_size(cr, style.size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    return ext.x_advance;
}

double drawText(cairo_t* cr, const std::string& text, double x, double y, int align, const TextStyle& style) {
    cairo_save(cr);
    cairo_set_font_face(cr, cairoFace(style.face));
    cairo_set_font_size(cr, style.size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    double left = align == 1 ? x - ext.x_advance / 2 : align == 2 ? x - ext.x_advance : x;
    if (style.shadow.a) {
        cairo_new_path(cr);
        cairo_move_to(cr, left + style.shadowOffset, y + style.shadowOffset);
        cairo_text_path(cr, text.c_str());
        setColour(cr, style.shadow);
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0) {
        setColour(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y - fext.ascent * 0.8, 0, y);
    cairo_pattern_add_color_stop_rgba(fill, 0, style.top.r / 255.0, style.top.g / 255.0, style.top.b / 255.0,
                                      style.top.a / 255.0);
    cairo_pattern_add_color_stop_rgba(fill, 1, style.bottom.r / 255.0, style.bottom.g / 255.0,
                                      style.bottom.b / 255.0, style.bottom.a / 255.0);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
    return ext.x_advance;
}
