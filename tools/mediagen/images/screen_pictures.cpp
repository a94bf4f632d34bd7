// Title, loading, makers' logo, credits, statistics pages and the status
// panel. Everything is drawn in the game's 1x coordinates; the lower part of
// the title and the middle of the other pages stay calm because the game
// writes its menus and texts there.
#include "images/screen_pictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "images/scenery.h"
#include "images/sprite_sheets.h"
#include "images/vector_canvas.h"

namespace {

constexpr double kTau = 6.283185307179586;

struct Rect { double x, y, w, h; };

// Where the status panel sits on a full-screen page of this layout.
Rect panelArea(const ScreenLayout& l) {
    if (l.classic() || l.wide()) return {240, 0, l.unitsWide() - 240, l.unitsHigh()};
    return {0, 240, l.unitsWide(), std::max(16.0, l.unitsHigh() - 240)};
}

void darkenBelow(cairo_t* cr, double w, double h, double from, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, from - 10, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.02, 0.12, 0.06, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.18, 0.02, 0.12, 0.06, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.01, 0.06, 0.04, alpha);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, from - 10, w, h - from + 10);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A sunny grove with trees framing both sides and a path winding into the
// meadow: behind the title and the loading screen.
void groveBackdrop(cairo_t* cr, double w, double h, uint32_t seed) {
    paintSkyAndHills(cr, w, h, h * 0.46, seed, false);
    // warm light behind the logo
    cairo_pattern_t* sun = cairo_pattern_create_radial(w / 2, 20, 4, w / 2, 20, w * 0.5);
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.98, 0.8, 0.9);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    // the path
    cairo_move_to(cr, w * 0.47, h * 0.6);
    cairo_curve_to(cr, w * 0.42, h * 0.72, w * 0.62, h * 0.8, w * 0.5, h + 2);
    cairo_line_to(cr, w * 0.72, h + 2);
    cairo_curve_to(cr, w * 0.76, h * 0.8, w * 0.5, h * 0.72, w * 0.53, h * 0.6);
    cairo_close_path(cr);
    setColour(cr, Rgba(226, 196, 140), 0.8);
    cairo_fill(cr);
    Rng rng(seed);
    for (int i = 0; i < 3; ++i) {
        paintTree(cr, rng.range(-10, 26) + i * 16, h * 0.92 + i * 6, h * (0.72 + 0.1 * i),
                  Rgba(70, 150 + i * 14, 60), seed + i);
        paintTree(cr, w - rng.range(-10, 26) - i * 16, h * 0.92 + i * 6, h * (0.72 + 0.1 * i),
                  Rgba(66, 146 + i * 14, 62), seed + 10 + i);
    }
    paintGrassTufts(cr, w, h * 0.78, h + 4, int(w * 0.6), Rgba(70, 150, 60), seed + 3);
    const Rgba petals[4] = {Rgba(255, 130, 160), Rgba(255, 236, 110), Rgba(200, 170, 255), Rgba(255, 255, 255)};
    for (int i = 0; i < int(w / 10); ++i) {
        double x = rng.range(0, float(w));
        double y = h * 0.86 + rng.range(0, float(h * 0.14));
        paintFlower(cr, x, y, rng.range(1.6f, 2.8f), petals[rng.below(4)], Rgba(250, 190, 60));
    }
}

void logo(cairo_t* cr, double cx, double baseline, double size) {
    TextStyle style;
    style.face = Typeface::Logo;
    style.size = size;
    style.top = Rgba(255, 236, 110);
    style.bottom = Rgba(96, 196, 48);
    style.outline = Rgba(28, 58, 22);
    style.outlineWidth = size * 0.06;
    style.shadow = Rgba(0, 0, 0, 110);
    style.shadowOffset = size * 0.06;
    double width = drawText(cr, "Grovetide", cx, baseline, 1, style);
    // a leaf pair sprouting from the end of the word, no higher than its letters
    paintLeaf(cr, cx + width / 2 + size * 0.02, baseline - size * 0.5, size * 0.16, -0.9, Rgba(110, 210, 80));
    paintLeaf(cr, cx + width / 2 + size * 0.16, baseline - size * 0.42, size * 0.13, -0.2, Rgba(80, 180, 60));
}

// The logo's ink, leaves, outline and shadow included, around its centre and
// baseline, for a logo of size 1.
struct LogoInk { double left, top, right, bottom; };

LogoInk logoInkPerSize() {
    static const LogoInk ink = [] {
        constexpr double size = 100, cx = 300, baseline = 150;
        VectorCanvas canvas(600, 200, 1);
        logo(canvas.cr(), cx, baseline, size);
        const Image drawn = canvas.toImage();
        int left = drawn.width, top = drawn.height, right = -1, bottom = -1;
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x)
                if (drawn.at(x, y).a > 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        return LogoInk{(left - cx) / size, (top - baseline) / size, (right + 1 - cx) / size,
                       (bottom + 1 - baseline) / size};
    }();
    return ink;
}

// The band of the title picture no menu or page writes in, in 1x units. The
// menus, the rules and game over write over the title picture: on a screen of
// 240 lines (times the scale) the start-level menu puts its heading just off
// the top edge, at 2 (its letters end at 16.5), and its first entry at 48
// (letters from 49.5); on 272 lines it puts its heading at 64 real pixels;
// elsewhere the rules start highest, at 65.
struct Band { double top, bottom; };

Band logoBand(const ScreenLayout& l) {
    constexpr double margin = 1;
    if (l.height == 240 * l.scale) return {16.5 + 2 * margin, 49.5 - 2 * margin};
    if (l.height == 272 * l.scale) return {margin, 64.0 / l.scale - margin};
    return {margin, 65 - margin};
}

struct LogoPlacement { double cx, baseline, size; };

// As large as the band allows, never larger than the roomy screens' 46, and
// centred in the band.
LogoPlacement logoPlacement(const ScreenLayout& l) {
    const LogoInk ink = logoInkPerSize();
    const Band band = logoBand(l);
    const double size = std::min(46.0, (band.bottom - band.top) / (ink.bottom - ink.top));
    const double inkTop = (band.top + band.bottom - size * (ink.bottom - ink.top)) / 2;
    return {l.unitsWide() / 2, inkTop - size * ink.top, size};
}

TextStyle plainHeading(double size) {
    TextStyle s;
    s.face = Typeface::Rounded;
    s.size = size;
    s.top = Rgba(255, 252, 226);
    s.bottom = Rgba(255, 210, 110);
    s.outline = Rgba(50, 30, 20);
    s.outlineWidth = size * 0.08;
    return s;
}

Image titlePicture(const ScreenLayout& l, bool loading) {
    VectorCanvas canvas(l.width, l.height, l.scale);
    cairo_t* cr = canvas.cr();
    double w = l.unitsWide(), h = l.unitsHigh();
    const LogoPlacement placed = logoPlacement(l);
    groveBackdrop(cr, w, h, loading ? 33 : 21);
    darkenBelow(cr, w, h, 62, 0.42);
    logo(cr, placed.cx, placed.baseline, placed.size);
    if (loading) {
        TextStyle s = plainHeading(16);
        drawText(cr, "Loading...", w / 2, h * 0.62, 1, s);
        // a row of fruit as a progress hint
        Image fruits = fruitSheet();
        for (int i = 0; i < 5; ++i)
            canvas.drawImage(crop(fruits, i * 16, 0, 16, 16), w / 2 - 52 + i * 22, h * 0.68, 16, 16);
    }
    return canvas.toImage();
}

Image makersLogo(const ScreenLayout& l) {
    VectorCanvas canvas(l.width, l.height, l.scale);
    cairo_t* cr = canvas.cr();
    double w = l.unitsWide(), h = l.unitsHigh();
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * 0.35, 10, w / 2, h * 0.45, w * 0.75);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.22, 0.44, 0.26);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.04, 0.14, 0.10);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Rng rng(77);
    for (int i = 0; i < 40; ++i)
        paintLeaf(cr, rng.range(0, float(w)), rng.range(0, float(h)), rng.range(4, 9), rng.range(0, 6.3f),
                  Rgba(80, 150, 90, 40));
    // emblem: a ring with a three-leaf sprout
    double ex = w / 2, ey = 44;
    cairo_arc(cr, ex, ey, 32, 0, kTau);
    setColour(cr, Rgba(250, 236, 190));
    cairo_fill_preserve(cr);
    setColour(cr, Rgba(150, 100, 40));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, ex, ey + 22);
    cairo_curve_to(cr, ex - 2, ey + 8, ex + 2, ey, ex, ey - 8);
    setColour(cr, Rgba(110, 70, 40));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    paintLeaf(cr, ex - 9, ey - 4, 9, -2.6, Rgba(90, 190, 70));
    paintLeaf(cr, ex + 9, ey - 4, 9, -0.5, Rgba(90, 190, 70));
    paintLeaf(cr, ex, ey - 16, 10, -1.57, Rgba(120, 210, 80));
    TextStyle s = plainHeading(15);
    drawText(cr, "the Grovetide developers", w / 2, h - 12, 1, s);
    return canvas.toImage();
}

Image creditPicture(const ScreenLayout& l, const std::string& title, int kind) {
    VectorCanvas canvas(l.width, l.height, l.scale);
    cairo_t* cr = canvas.cr();
    double w = l.unitsWide(), h = l.unitsHigh();
    paintSkyAndHills(cr, w, h, h * 0.5, 50 + kind, kind == 2);
    paintGrassTufts(cr, w, h * 0.75, h + 4, int(w * 0.5), Rgba(60, 140, 60), 60 + kind);
    // a wooden sign with the credit
    double bw = 220, bh = 120, bx = w / 2 - bw / 2, by = h / 2 - bh / 2 - 6;
    cairo_rectangle(cr, w / 2 - 4, by + bh - 4, 8, h - by - bh + 4);
    setColour(cr, Rgba(110, 70, 40));
    cairo_fill(cr);
    roundedRect(cr, bx, by, bw, bh, 10);
    setColour(cr, Rgba(176, 122, 70));
    cairo_fill_preserve(cr);
    setColour(cr, Rgba(80, 46, 26));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, bx + 6, by + i * bh / 4);
        cairo_line_to(cr, bx + bw - 6, by + i * bh / 4);
    }
    setColour(cr, Rgba(140, 92, 50), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle head;
    head.face = Typeface::Logo;
    head.size = 34;
    head.top = Rgba(255, 250, 200);
    head.bottom = Rgba(255, 190, 70);
    head.outline = Rgba(60, 30, 16);
    head.outlineWidth = 2.2;
    drawText(cr, title, w / 2, by + 44, 1, head);
    drawText(cr, "the Grovetide developers", w / 2, by + 78, 1, plainHeading(15));
    // a few of the game's own figures or notes at the sign's foot
    if (kind == 2) {
        TextStyle note = plainHeading(26);
        note.face = Typeface::Plain;
        for (int i = 0; i < 5; ++i)
            drawText(cr, i % 2 ? "\u266B" : "\u266A", w / 2 - 90 + i * 45, by + bh + 30 + (i % 2) * 8, 1, note);
    } else {
        Image sheet = kind == 0 ? playerSheet() : fruitSheet();
        for (int i = 0; i < 6; ++i) {
            Image frame = crop(sheet, (kind == 0 ? i % 4 : 9 + i) * 16, 0, 16, 16);
            canvas.drawImage(frame, w / 2 - 100 + i * 36, by + bh + 14, 24, 24);
        }
        if (kind == 1) {
            Image bug = enemySheet(10);
            canvas.drawImage(crop(bug, 0, 0, 16, 16), w / 2 - 140, by + bh + 14, 24, 24);
            Image tiger = enemySheet(9);
            canvas.drawImage(crop(tiger, 4 * 16, 0, 16, 16), w / 2 + 116, by + bh + 14, 24, 24);
        }
    }
    return canvas.toImage();
}

// Bark-brown wood with grain, framed, with the plaques the HUD is written on.
void paintPanel(cairo_t* cr, const Rect& r, bool vertical) {
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    cairo_pattern_t* g = vertical ? cairo_pattern_create_linear(r.x, 0, r.x + r.w, 0)
                                  : cairo_pattern_create_linear(0, r.y, 0, r.y + r.h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.22, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.50, 0.32, 0.18);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.32, 0.19, 0.10);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Rng rng(99);
    for (int i = 0; i < 60; ++i) {  // grain
        double along = rng.range(0, 1), across = rng.range(0, 1), len = rng.range(20, 70);
        setColour(cr, i % 3 ? Rgba(70, 40, 20) : Rgba(150, 100, 60), 0.35);
        cairo_set_line_width(cr, rng.range(0.5f, 1.2f));
        if (vertical) {
            double x = r.x + across * r.w, y = r.y + along * r.h;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 1.5, y + len / 3, x - 1.5, y + len * 2 / 3, x, y + len);
        } else {
            double x = r.x + along * r.w, y = r.y + across * r.h;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + len / 3, y + 1.5, x + len * 2 / 3, y - 1.5, x + len, y);
        }
        cairo_stroke(cr);
    }
    // ivy creeping along the panel's edge
    for (int i = 0; i < 14; ++i) {
        double t = i / 13.0;
        double x = vertical ? r.x + 4 + 2 * std::sin(t * 9) : r.x + t * r.w;
        double y = vertical ? r.y + t * r.h : r.y + 4 + 2 * std::sin(t * 9);
        paintLeaf(cr, x, y, 3.5, t * 7, Rgba(70, 150, 60));
    }
    cairo_restore(cr);
    cairo_rectangle(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 2);
    setColour(cr, Rgba(40, 22, 12));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintPlaque(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 5);
    setColour(cr, Rgba(20, 40, 20), 0.55);
    cairo_fill_preserve(cr);
    setColour(cr, Rgba(200, 160, 90), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The "X" button's round backdrop in the top-right corner.
void paintCloseButton(cairo_t* cr, double right) {
    cairo_arc(cr, right - 8, 9, 8, 0, kTau);
    setColour(cr, Rgba(150, 40, 40), 0.85);
    cairo_fill_preserve(cr);
    setColour(cr, Rgba(255, 220, 160));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paintHudFurniture(cairo_t* cr, const ScreenLayout& l, double offsetX, double offsetY) {
    cairo_save(cr);
    cairo_translate(cr, -offsetX, -offsetY);
    for (const PanelBox& plaque : hudPlaques(l)) paintPlaque(cr, plaque.x, plaque.y, plaque.w, plaque.h);
    paintCloseButton(cr, l.unitsWide());
    cairo_restore(cr);
}

// The grove's sprout emblem, carved faintly into the wood.
void paintCarvedEmblem(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, kTau);
    setColour(cr, Rgba(30, 16, 8), 0.35);
    cairo_set_line_width(cr, r * 0.14);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy + r * 0.6);
    cairo_line_to(cr, cx, cy - r * 0.1);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    paintLeaf(cr, cx - r * 0.3, cy - r * 0.15, r * 0.3, -2.6, Rgba(40, 22, 12, 90));
    paintLeaf(cr, cx + r * 0.3, cy - r * 0.15, r * 0.3, -0.5, Rgba(40, 22, 12, 90));
    paintLeaf(cr, cx, cy - r * 0.5, r * 0.32, -1.57, Rgba(40, 22, 12, 90));
}

Image statusPanel(const ScreenLayout& l) {
    if (l.classic()) {
        VectorCanvas canvas(80 * l.scale, 240 * l.scale, l.scale);
        paintPanel(canvas.cr(), {0, 0, 80, 240}, true);
        paintCarvedEmblem(canvas.cr(), 40, 196, 22);
        paintHudFurniture(canvas.cr(), l, 240, 0);
        return canvas.toImage();
    }
    if (l.wide()) {
        VectorCanvas canvas(l.width, l.height, l.scale);
        cairo_t* cr = canvas.cr();
        paintPanel(cr, {0, 0, l.unitsWide(), l.unitsHigh()}, false);
        paintCarvedEmblem(cr, 420, 200, 34);
        TextStyle mark;
        mark.face = Typeface::Logo;
        mark.size = 26;
        mark.top = mark.bottom = Rgba(40, 22, 12, 110);
        drawText(cr, "Grovetide", 420, 262, 1, mark);
        paintHudFurniture(cr, l, 0, 0);
        return canvas.toImage();
    }
    Rect area = panelArea(l);
    int pixelsHigh = int(area.h * l.scale);
    VectorCanvas canvas(l.width, pixelsHigh, l.scale);
    paintPanel(canvas.cr(), {0, 0, area.w, area.h}, false);
    paintHudFurniture(canvas.cr(), l, 0, 240);
    return canvas.toImage();
}

Image statisticsPage(const ScreenLayout& l, bool later) {
    VectorCanvas canvas(l.width, l.height, l.scale);
    cairo_t* cr = canvas.cr();
    double w = l.unitsWide(), h = l.unitsHigh();
    paintSkyAndHills(cr, w, h, h * 0.35, later ? 88 : 87, !later);
    if (later) {
        // sunrise: rays from behind the hills
        for (int i = 0; i < 9; ++i) {
            double a = -M_PI + (i + 0.5) * M_PI / 9;
            cairo_move_to(cr, w * 0.45, h * 0.42);
            cairo_line_to(cr, w * 0.45 + std::cos(a - 0.06) * w, h * 0.42 + std::sin(a - 0.06) * w);
            cairo_line_to(cr, w * 0.45 + std::cos(a + 0.06) * w, h * 0.42 + std::sin(a + 0.06) * w);
            cairo_close_path(cr);
            setColour(cr, Rgba(255, 250, 200), 0.18);
            cairo_fill(cr);
        }
    }
    paintTree(cr, 16, h * 0.95, h * 0.8, Rgba(60, 140, 70), later ? 5 : 6);
    paintGrassTufts(cr, w, h * 0.7, h + 4, int(w * 0.5), Rgba(60, 130, 60), 90);
    if (!later) paintFireflies(cr, w, h * 0.7, 10, 91);
    Rect panel = panelArea(l);
    paintPanel(cr, panel, l.classic() || l.wide());
    paintHudFurniture(cr, l, 0, 0);
    return canvas.toImage();
}

}  // namespace

PanelBox titleLogoArea(const ScreenLayout& l) {
    const LogoPlacement placed = logoPlacement(l);
    const LogoInk ink = logoInkPerSize();
    return {placed.cx + placed.size * ink.left, placed.baseline + placed.size * ink.top,
            placed.size * (ink.right - ink.left), placed.size * (ink.bottom - ink.top)};
}

// The picture of the board keeps the height the game has always loaded.
constexpr double kStatisticsOverlayHigh = 208;

// The game draws the board at (18, 0) and writes its figures from y 6 to the
// "Bonus:" line at 166, then "Statistics" at 190 under the board: the board
// ends between the two, the rest of its picture see-through.
PanelBox statisticsBoard() { return {18, 0, 220, 188}; }

PanelBox statisticsBoardInside() {
    // inside the frame, whose line runs 3 in from the board's edge, 2.5 wide
    const PanelBox board = statisticsBoard();
    constexpr double inset = 5;
    return {board.x + inset, board.y + inset, board.w - 2 * inset, board.h - 2 * inset};
}

std::vector<PanelBox> hudPlaques(const ScreenLayout& l) {
    // The game writes "score" at y 20 and the score at 40, "lives" at 60 and
    // the lives at 80, each line about 15 high from 2 below its y; under the
    // maze all four sit in one line at y 302.
    if (l.classic() || l.wide()) return {{245, 18, 70, 41}, {245, 60, 70, 40}};
    // A screen too short for the whole line keeps the plaques on it.
    const double height = std::max(8.0, std::min(28.0, l.unitsHigh() - 298));
    return {{5, 297, 160, height}, {175, 297, 90, height}};
}

Image screenPicture(const std::string& name, const ScreenLayout& l) {
    if (name == "loading.jpg") return titlePicture(l, true);
    if (name == "tytulowa.jpg") return titlePicture(l, false);
    if (name == "pelwod.jpg") return makersLogo(l);
    if (name == "code.jpg") return creditPicture(l, "Code", 0);
    if (name == "gfx.jpg") return creditPicture(l, "Graphics", 1);
    if (name == "msx.jpg") return creditPicture(l, "Music", 2);
    if (name == "level_stats.jpg") return statisticsPage(l, false);
    if (name == "level_stats4.jpg") return statisticsPage(l, true);
    if (name == "back_x1.jpg") return statusPanel(l);
    throw std::invalid_argument("no picture called " + name);
}

Image statisticsOverlay(const std::string& name, const ScreenLayout& l) {
    if (name == "level_stats2.png") {
        // flowers and grass along the bottom, see-through above the blades
        double w = l.unitsWide(), h = 30;
        VectorCanvas canvas(l.width, int(h * l.scale), l.scale);
        cairo_t* cr = canvas.cr();
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.5, 0.2, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.45, 0.2, 0.5, 0.2, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.12, 0.36, 0.14, 1);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        paintGrassTufts(cr, w, 14, h + 6, int(w * 0.8), Rgba(90, 170, 70), 120);
        Rng rng(121);
        const Rgba petals[4] = {Rgba(255, 120, 150), Rgba(255, 230, 100), Rgba(190, 160, 255), Rgba(255, 255, 255)};
        for (int i = 0; i < int(w / 12); ++i)
            paintFlower(cr, rng.range(2, float(w - 2)), rng.range(12, 26), rng.range(2.2f, 3.4f),
                        petals[rng.below(4)], Rgba(250, 190, 60));
        return canvas.toImage();
    }
    if (name == "level_stats3.png") {
        // a parchment board behind the figures, softly see-through
        const PanelBox board = statisticsBoard();
        const double w = board.w, h = board.h;
        VectorCanvas canvas(int(w * l.scale), int(kStatisticsOverlayHigh * l.scale), l.scale);
        cairo_t* cr = canvas.cr();
        roundedRect(cr, 3, 3, w - 6, h - 6, 12);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.16, 0.22, 0.14, 0.78);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.10, 0.16, 0.10, 0.86);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColour(cr, Rgba(230, 190, 110));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        roundedRect(cr, 8, 8, w - 16, h - 16, 8);
        setColour(cr, Rgba(230, 190, 110), 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // leafy corner sprigs
        const double sprigs[4][3] = {{10, 10, 0.8}, {w - 10, 10, 2.3}, {10, h - 10, -0.8}, {w - 10, h - 10, -2.3}};
        for (const auto& [x, y, a] : sprigs) {
            paintLeaf(cr, x, y, 6, a, Rgba(100, 190, 80));
            paintLeaf(cr, x, y, 5, a + 0.9, Rgba(70, 160, 60));
        }
        return canvas.toImage();
    }
    throw std::invalid_argument("no overlay called " + name);
}
