// Meadows, sand, moss, leaves, pebbles and moonlight: the grounds of the
// seven groves, and the trees, flowers and hills of the big pictures.
#include "images/scenery.h"

#include <algorithm>
#include <cmath>

#include "images/vector_canvas.h"

namespace {

constexpr double kTau = 6.283185307179586;

// Ground colour at a point in 1x units for a theme.
Rgba groundColour(int theme, float x, float y) {
    float n = fractalNoise(x, y, 40.0f, 3, 300 + theme);
    float fine = fractalNoise(x, y, 3.0f, 2, 400 + theme);
    switch (theme) {
    case 1: {  // spring meadow
        Rgba a(96, 168, 70), b(128, 194, 86);
        return scaleRgb(mix(a, b, n), 0.94f + 0.12f * fine);
    }
    case 2: {  // sandy path
        Rgba a(214, 184, 128), b(236, 212, 160);
        return scaleRgb(mix(a, b, n), 0.95f + 0.08f * fine);
    }
    case 3: {  // forest moss
        Rgba a(60, 112, 56), b(98, 140, 60);
        float patch = fractalNoise(x, y, 18.0f, 2, 77);
        Rgba c = mix(a, b, n);
        if (patch > 0.6f) c = mix(c, Rgba(126, 160, 70), (patch - 0.6f) * 2.0f);
        return scaleRgb(c, 0.92f + 0.14f * fine);
    }
    case 4: {  // autumn ground
        Rgba a(150, 100, 56), b(186, 126, 64);
        return scaleRgb(mix(a, b, n), 0.93f + 0.12f * fine);
    }
    case 5: {  // flower meadow
        Rgba a(126, 190, 96), b(160, 210, 110);
        return scaleRgb(mix(a, b, n), 0.95f + 0.1f * fine);
    }
    case 6: {  // pebble court: stones around a grid of jittered centres
        float best = 1e9f, second = 1e9f;
        int bestId = 0;
        int cx = int(std::floor(x / 14)), cy = int(std::floor(y / 14));
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                int gx = cx + i, gy = cy + j;
                float px = (gx + 0.2f + 0.6f * hashUnit(gx, gy, 61)) * 14;
                float py = (gy + 0.2f + 0.6f * hashUnit(gx, gy, 62)) * 14;
                float d = std::hypot(x - px, y - py);
                if (d < best) { second = best; best = d; bestId = gx * 131 + gy; }
                else if (d < second) second = d;
            }
        if (second - best < 1.4f) return Rgba(150, 150, 132);  // joints
        float v = hashUnit(bestId, 0, 63);
        Rgba stone = mix(Rgba(182, 180, 166), Rgba(204, 196, 174), v);
        float rim = std::clamp((second - best - 1.6f) / 4.0f, 0.0f, 1.0f);
        return scaleRgb(stone, (0.92f + 0.08f * rim) * (0.97f + 0.06f * fine));
    }
    default: {  // moonlit grove
        Rgba a(36, 70, 78), b(54, 96, 90);
        return scaleRgb(mix(a, b, n), 0.92f + 0.14f * fine);
    }
    }
}

}  // namespace

void paintLeaf(cairo_t* cr, double x, double y, double size, double angle, Rgba colour) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -size, 0);
    cairo_curve_to(cr, -size * 0.4, -size * 0.7, size * 0.5, -size * 0.6, size, 0);
    cairo_curve_to(cr, size * 0.5, size * 0.6, -size * 0.4, size * 0.7, -size, 0);
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    setColour(cr, scaleRgb(colour, 0.6f), 0.8);
    cairo_set_line_width(cr, size * 0.12);
    cairo_stroke(cr);
    cairo_move_to(cr, -size * 0.9, 0);
    cairo_line_to(cr, size * 0.8, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintFlower(cairo_t* cr, double x, double y, double r, Rgba petals, Rgba centre) {
    for (int i = 0; i < 5; ++i) {
        double a = i * kTau / 5 + 0.3;
        cairo_arc(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.48, 0, kTau);
        setColour(cr, petals);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.34, 0, kTau);
    setColour(cr, centre);
    cairo_fill(cr);
}

void paintGrassTufts(cairo_t* cr, double w, double y0, double y1, int count, Rgba colour, uint32_t seed) {
    Rng rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, float(w)), y = rng.range(float(y0), float(y1));
        double len = rng.range(2.5f, 6.0f);
        Rgba c = scaleRgb(colour, rng.range(0.8f, 1.2f));
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + b * 0.6, y - len * 0.5, x + b * 1.8, y - len * 0.8, x + b * 2.2, y - len);
            setColour(cr, c, 0.9);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
}

void paintFireflies(cairo_t* cr, double w, double h, int count, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, float(w)), y = rng.range(0, float(h));
        double r = rng.range(1.2f, 2.6f);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 2);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.75, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 0.95, 0.4, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.3, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r * 2, 0, kTau);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void paintTree(cairo_t* cr, double x, double groundY, double height, Rgba leaves, uint32_t seed) {
    Rng rng(seed);
    double trunkW = height * 0.1;
    cairo_move_to(cr, x - trunkW, groundY);
    cairo_curve_to(cr, x - trunkW * 0.5, groundY - height * 0.3, x - trunkW * 0.6, groundY - height * 0.5,
                   x - trunkW * 0.4, groundY - height * 0.6);
    cairo_line_to(cr, x + trunkW * 0.4, groundY - height * 0.6);
    cairo_curve_to(cr, x + trunkW * 0.6, groundY - height * 0.5, x + trunkW * 0.5, groundY - height * 0.3,
                   x + trunkW, groundY);
    cairo_close_path(cr);
    cairo_pattern_t* bark = cairo_pattern_create_linear(x - trunkW, 0, x + trunkW, 0);
    cairo_pattern_add_color_stop_rgb(bark, 0, 0.52, 0.36, 0.24);
    cairo_pattern_add_color_stop_rgb(bark, 0.45, 0.40, 0.26, 0.16);
    cairo_pattern_add_color_stop_rgb(bark, 1, 0.26, 0.16, 0.10);
    cairo_set_source(cr, bark);
    cairo_fill(cr);
    cairo_pattern_destroy(bark);
    // the crown: overlapping balls, shaded darker to the lower right
    for (int layer = 0; layer < 3; ++layer) {
        Rgba c = scaleRgb(leaves, layer == 0 ? 0.7f : layer == 1 ? 0.9f : 1.15f);
        for (int i = 0; i < 7; ++i) {
            double a = rng.range(0, float(kTau));
            double d = rng.range(0, 0.22f) * height;
            double cx = x + std::cos(a) * d * 1.2 - layer * height * 0.03;
            double cy = groundY - height * 0.68 + std::sin(a) * d * 0.8 - layer * height * 0.04;
            double r = height * rng.range(0.14f, 0.2f) * (1.0 - layer * 0.2);
            cairo_arc(cr, cx, cy, r, 0, kTau);
            setColour(cr, c);
            cairo_fill(cr);
        }
    }
}

void paintSkyAndHills(cairo_t* cr, double w, double h, double horizon, uint32_t seed, bool dusk) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    if (dusk) {
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.20, 0.42);
        cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.55, 0.42, 0.62);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.98, 0.72, 0.52);
    } else {
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.66, 0.95);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.78, 0.92, 0.98);
    }
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    Rng rng(seed);
    // soft clouds
    for (int i = 0; i < 5; ++i) {
        double cx = rng.range(0, float(w)), cy = rng.range(float(horizon * 0.1), float(horizon * 0.55));
        for (int j = 0; j < 4; ++j) {
            cairo_arc(cr, cx + j * 9 - 13, cy + (j % 2) * 3, 7 + (j % 3) * 2, 0, kTau);
        }
        setColour(cr, Rgba(255, 255, 255), dusk ? 0.25 : 0.6);
        cairo_fill(cr);
    }
    // three rows of hills, nearer ones greener and darker
    const Rgba hills[3] = {dusk ? Rgba(90, 110, 130) : Rgba(130, 190, 140),
                           dusk ? Rgba(60, 100, 90) : Rgba(96, 170, 90),
                           dusk ? Rgba(40, 80, 60) : Rgba(70, 150, 64)};
    for (int row = 0; row < 3; ++row) {
        double base = horizon + row * (h - horizon) * 0.18;
        cairo_move_to(cr, 0, h);
        for (int i = 0; i <= 40; ++i) {
            double x = w * i / 40.0;
            double y = base - 10 * (1 - row * 0.2) *
                                  (0.6 + 0.4 * std::sin(x / w * kTau * (1.3 + row * 0.7) + seed % 7 + row));
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        setColour(cr, hills[row]);
        cairo_fill(cr);
    }
}

Image mazeFloor(int theme, int scale) {
    const int size = 240 * scale;
    Image ground(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ground.at(x, y) = groundColour(theme, (x + 0.5f) / scale, (y + 0.5f) / scale);
    VectorCanvas canvas(size, size, scale);
    canvas.drawImage(ground, 0, 0, 240, 240);
    cairo_t* cr = canvas.cr();
    Rng rng(uint32_t(theme * 7919));
    switch (theme) {
    case 1:
        paintGrassTufts(cr, 240, 0, 244, 260, Rgba(70, 140, 50), 101);
        for (int i = 0; i < 26; ++i)
            paintFlower(cr, rng.range(0, 240), rng.range(0, 240), 1.6, Rgba(250, 250, 240, 200), Rgba(250, 210, 60));
        break;
    case 2:
        for (int i = 0; i < 90; ++i) {
            double x = rng.range(0, 240), y = rng.range(0, 240), r = rng.range(0.8f, 2.2f);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.0, 0.75);
            cairo_arc(cr, 0, 0, r, 0, kTau);
            cairo_restore(cr);
            setColour(cr, mix(Rgba(170, 150, 120), Rgba(240, 230, 210), rng.unit()), 0.8);
            cairo_fill(cr);
        }
        break;
    case 3:
        paintGrassTufts(cr, 240, 0, 244, 120, Rgba(110, 150, 60), 303);
        for (int i = 0; i < 10; ++i) {
            double x = rng.range(4, 236), y = rng.range(4, 236);
            cairo_rectangle(cr, x - 0.5, y, 1.0, 2.0);
            setColour(cr, Rgba(240, 230, 210), 0.7);
            cairo_fill(cr);
            cairo_arc(cr, x, y, 1.8, M_PI, 0);
            setColour(cr, Rgba(200, 90, 60), 0.75);
            cairo_fill(cr);
        }
        break;
    case 4:
        for (int i = 0; i < 110; ++i) {
            const Rgba tones[4] = {Rgba(220, 120, 40, 190), Rgba(200, 70, 40, 190), Rgba(236, 180, 60, 190),
                                   Rgba(150, 90, 50, 190)};
            paintLeaf(cr, rng.range(0, 240), rng.range(0, 240), rng.range(2.0f, 3.6f), rng.range(0, 6.28f),
                      tones[rng.below(4)]);
        }
        break;
    case 5:
        paintGrassTufts(cr, 240, 0, 244, 160, Rgba(96, 160, 70), 505);
        for (int i = 0; i < 60; ++i) {
            const Rgba petals[4] = {Rgba(255, 190, 220, 190), Rgba(200, 190, 255, 190), Rgba(255, 240, 150, 190),
                                    Rgba(255, 255, 255, 190)};
            paintFlower(cr, rng.range(0, 240), rng.range(0, 240), rng.range(1.4f, 2.2f), petals[rng.below(4)],
                        Rgba(250, 200, 80));
        }
        break;
    case 6:
        for (int i = 0; i < 30; ++i) {
            double x = rng.range(0, 240), y = rng.range(0, 240);
            cairo_arc(cr, x, y, rng.range(1.0f, 2.0f), 0, kTau);
            setColour(cr, Rgba(110, 160, 70), 0.55);
            cairo_fill(cr);
        }
        break;
    default:
        paintGrassTufts(cr, 240, 0, 244, 160, Rgba(40, 90, 90), 707);
        paintFireflies(cr, 240, 240, 14, 708);
        break;
    }
    return canvas.toImage();
}
