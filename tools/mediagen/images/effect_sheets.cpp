// Exit portal, smoke, sparkles, the play-effect particle and the hero's
// arrival, drawn at the target scale.
#include <cmath>

#include "images/sprite_sheets.h"
#include "images/vector_canvas.h"

namespace {

// A full turn in radians; every loop below maps a phase of 0..1 onto it, so phase 1 lands exactly
// where phase 0 started.
constexpr double kTau = 6.283185307179586;

// Fills a disc of radius r whose colour runs from inner at innerAlpha in the centre to outer at
// zero alpha on the rim. The disc uses the caller's current transform, so inside drawPortal it
// shrinks with size. The pattern is destroyed after the fill, so no pattern outlives the call.
void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgba inner, double innerAlpha, Rgba outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r / 255.0, inner.g / 255.0, inner.b / 255.0, innerAlpha);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r / 255.0, outer.g / 255.0, outer.b / 255.0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// One frame of the portal: size 0..1 while it opens, phase 0..1 around the loop.
void drawPortal(cairo_t* cr, double size, double phase) {
    // 12 is the centre of a 24-unit cell; translating there before scaling makes the portal grow
    // outwards from the middle of its frame.
    const double c = 12;
    // pulse swings between 0 and 1 once per loop; phase 0 and phase 1 both give 0.5, so the glow
    // matches across the seam.
    double pulse = 0.5 + 0.5 * std::sin(phase * kTau);
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, size, size);
    radialGlow(cr, 0, 0, 12, Rgba(255, 250, 190), 0.55 + 0.25 * pulse, Rgba(120, 255, 120));
    // six petals turning one sixth of a turn per loop, so the loop is seamless
    for (int i = 0; i < 6; ++i) {
        // Example: at phase 0.5, petal 0 sits at 1/12 of a turn, halfway to where petal 1 starts.
        double a = (i + phase) / 6.0 * kTau;
        cairo_save(cr);
        cairo_rotate(cr, a);
        cairo_translate(cr, 6.6, 0);
        cairo_scale(cr, 3.6, 2.0);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        // The transform is restored before filling and stroking; the path stays where it was
        // built, but the 0.7 outline is then measured unstretched rather than through the 3.6 by
        // 2.0 scale.
        cairo_restore(cr);
        setColour(cr, i % 2 ? Rgba(255, 120, 190) : Rgba(255, 190, 60));
        // fill_preserve keeps the petal path so the stroke below can outline the same shape.
        cairo_fill_preserve(cr);
        setColour(cr, Rgba(120, 30, 80), 0.9);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // the swirl turning the other way
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 3; ++arm) {
        // Clears the previous arm's path so each arm is stroked on its own.
        cairo_new_path(cr);
        for (int s = 0; s <= 20; ++s) {
            double t = s / 20.0;
            // Each arm moves back a third of a turn per loop, onto the next arm's starting angle,
            // which keeps the swirl seamless; t * 2.6 radians is the twist along an arm, whose
            // radius runs from 0.6 to 5.0.
            double a = -phase * kTau / 3 + arm * kTau / 3 + t * 2.6;
            double r = 0.6 + t * 4.4;
            if (s == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
            else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        setColour(cr, Rgba(60, 200, 220), 0.95);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    // The white core's radius breathes between 3.6 and 4.6 with pulse.
    radialGlow(cr, 0, 0, 3.6 + pulse, Rgba(255, 255, 255), 1.0, Rgba(200, 255, 255));
    cairo_restore(cr);
}

}  // namespace

Image exitSheet(int scale) {
    // Fifty cells of 24 units side by side; scale multiplies the pixel size.
    VectorCanvas canvas(24 * 50 * scale, 24 * scale, scale);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < 50; ++f) {
        cairo_save(cr);
        cairo_translate(cr, 24.0 * f, 0);
        cairo_rectangle(cr, 0, 0, 24, 24);
        // The clip keeps each frame's drawing inside its own cell.
        cairo_clip(cr);
        if (f <= 5) {
            double t = f / 5.0;
            // Frames 0..5 open the portal: size goes 0.15 at frame 0 to 1.0 at frame 5. Their
            // phase runs from 38/44 to 43/44, so frame 5 flows straight into frame 6 at phase 0.
            drawPortal(cr, 0.15 + 0.85 * std::sin(t * kTau / 4), (f - 6) / 44.0 + 1.0);
        } else {
            // Frames 6..49 loop with phase 0 to 43/44; after frame 49 the next step would be phase
            // 1, which is the same as frame 6, so no frame repeats.
            drawPortal(cr, 1.0, (f - 6) / 44.0);
        }
        cairo_restore(cr);
    }
    return canvas.toImage();
}

Image smokeSheet(int scale) {
    VectorCanvas canvas(10 * 4 * scale, 10 * scale, scale);
    cairo_t* cr = canvas.cr();
    // each puff a few overlapping soft balls, different in each frame
    const double puffs[4][3][3] = {{{5, 5, 4.4}, {3.5, 4, 2.5}, {6.5, 6, 2.5}},
                                   {{4.5, 5.5, 3.8}, {6.5, 4, 2.8}, {3, 6, 2}},
                                   {{5, 5, 3.4}, {6.5, 6.5, 2.2}, {3.5, 3.5, 2}},
                                   {{5, 5, 4.6}, {5, 3, 2.2}, {7, 6, 2}}};
    // Three balls per frame, shifted 10 units per frame and drawn unclipped. Each ball reaches at
    // most 9.6 units from its cell's start (5 + 4.6), so no ball strays into the next frame.
    for (int f = 0; f < 4; ++f)
        for (const auto& p : puffs[f])
            radialGlow(cr, f * 10 + p[0], p[1], p[2], Rgba(250, 250, 255), 0.75, Rgba(190, 200, 220));
    return canvas.toImage();
}

Image sparkleSheet(int scale) {
    // Drawn straight into pixels, not on a canvas: four dots of 2*scale by 2*scale side by side.
    Image sheet(8 * scale, 2 * scale);
    // Frames run from the brightest, opaque dot to a dim orange one with alpha 80.
    const Rgba shades[4] = {Rgba(255, 255, 240, 255), Rgba(255, 240, 130, 220), Rgba(255, 190, 80, 150),
                            Rgba(255, 150, 60, 80)};
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 2 * scale; ++y)
            for (int x = 0; x < 2 * scale; ++x) {
                Rgba c = shades[f];
                // the corners of a bigger dot are a little softer
                bool corner = scale > 1 && (x == 0 || x == 2 * scale - 1) && (y == 0 || y == 2 * scale - 1);
                // The product is worked out in int before the cast, so 220 becomes 440 / 3 = 146
                // with no 8-bit overflow.
                if (corner) c.a = uint8_t(c.a * 2 / 3);
                sheet.at(f * 2 * scale + x, y) = c;
            }
    return sheet;
}

IndexedImage particleImage(int scale) {
    // Built at 4 by 4 with three palette entries; the corners use index 0, the first palette
    // entry, and enlarge then blows it up by scale.
    IndexedImage small(4, 4);
    small.palette = {Rgba(255, 200, 60), Rgba(255, 240, 150), Rgba(255, 255, 255)};
    const uint8_t shape[4][4] = {{0, 1, 1, 0}, {1, 2, 2, 1}, {1, 2, 2, 1}, {0, 1, 1, 0}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) small.at(x, y) = shape[y][x];
    return enlarge(small, scale);
}

Image playerAppearSheet(int scale) {
    // x = 8 * 16 picks the ninth 16-pixel frame of the unscaled player sheet; it is later drawn
    // into 16 canvas units.
    Image hero = crop(playerSheet(), 8 * 16, 0, 16, 16);  // facing down
    Image white = hero;
    // Only pixels with some alpha are whitened, and each keeps its alpha, so the outline of the
    // figure is kept.
    for (Rgba& p : white.pixels)
        if (p.a) p = Rgba(255, 255, 255, p.a);
    VectorCanvas canvas(24 * 33 * scale, 24 * scale, scale);
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < 33; ++f) {
        // t runs from 0 at frame 0 to exactly 1 at frame 32.
        double t = f / 32.0;
        cairo_save(cr);
        cairo_translate(cr, 24.0 * f, 0);
        cairo_rectangle(cr, 0, 0, 24, 24);
        cairo_clip(cr);
        // a column of light that widens, then folds into the figure
        double beam = std::sin(std::min(t / 0.85, 1.0) * kTau / 2);
        if (beam > 0.01) {
            // The gradient runs across the beam's width of 12 * beam, centred on x = 12, clear at
            // both edges and most opaque in the middle.
            cairo_pattern_t* g = cairo_pattern_create_linear(12 - 6 * beam, 0, 12 + 6 * beam, 0);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.7, 0);
            cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 0.9, 0.85 * beam);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.7, 0);
            cairo_set_source(cr, g);
            cairo_rectangle(cr, 12 - 6 * beam, 0, 12 * beam, 24);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        // sparkles spiralling in
        for (int i = 0; i < 5; ++i) {
            double a = i * kTau / 5 + t * 5.0;
            // The radius shrinks from 11 to 0 as t goes to 1.
            double r = 11 * (1 - t);
            // r doesn't depend on i, so this break ends every sparkle at once; frame 30 (r = 0.69)
            // still has them, frame 31 (r = 0.34) has none.
            if (r < 0.5) break;
            // The 0.8 flattens the orbit into an ellipse.
            double x = 12 + r * std::cos(a), y = 12 + r * std::sin(a) * 0.8;
            radialGlow(cr, x, y, 2.0, Rgba(255, 255, 255), 1.0, Rgba(255, 230, 120));
        }
        if (t > 0.3) {
            // s climbs from 0 at t = 0.3 to 1 at t = 0.65 and then holds; the coloured hero is
            // drawn over the white one from t = 0.6, its value reaching 1 on the last frame.
            double s = std::min((t - 0.3) / 0.35, 1.0);
            canvas.drawImage(white, 4, 4, 16, 16, s);
        }
        if (t > 0.6) canvas.drawImage(hero, 4, 4, 16, 16, std::min((t - 0.6) / 0.4, 1.0));
        cairo_restore(cr);
    }
    return canvas.toImage();
}
