/*
 * Draws the survey's per-level figures into a PNG with cairo: three stacked panels that share one
 * level axis, each with a value grid, chapter lines, and a coloured line with dots for each skill.
 * writeDifficultyPlot sets each panel's height and scale, with the time panel's top rounded up to
 * whole minutes, and hands each panel to drawPanel. It then adds the level labels and the skill
 * legend and writes the file. Each Panel carries a value function and a present test, so a skill
 * with no figure for a level leaves a gap instead of a zero.
 */
#include "difficulty_plot.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int Width = 960, Height = 640;
constexpr double Left = 70, Right = 20, Top = 40, Gap = 36, Bottom = 40;

struct Colour {
    double r, g, b;
};
const Colour SkillColours[3] = {{0.20, 0.62, 0.25}, {0.93, 0.56, 0.10}, {0.82, 0.15, 0.15}};
const char* const SkillNames[3] = {"easy", "medium", "hard"};

struct Panel {
    const char* title;
    double top, height, maxValue, step;
    std::function<double(const SkillFigures&)> value;
    bool (*present)(const SkillFigures&);
};

// Centres levels 1 to 60 in 60 equal columns: the plot is 960-70-20 = 870 px wide, 14.5 px a
// level, so level 1 sits at 77.25 and level 60 at 932.75.
double xOf(int level) { return Left + (level - 0.5) * (Width - Left - Right) / 60.0; }

void text(cairo_t* cr, double x, double y, const std::string& s, double size, int align) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    // An align of 0 starts the text at x, 1 centres it on x, and 2 ends it at x, measured by the
    // text's advance width.
    const double shift = align == 1 ? extents.x_advance / 2 : align == 2 ? extents.x_advance : 0;
    cairo_move_to(cr, x - shift, y);
    cairo_show_text(cr, s.c_str());
}

void drawPanel(cairo_t* cr, const Panel& panel, const std::vector<LevelFigures>& levels) {
    const double bottom = panel.top + panel.height;
    // A value of 0 lies on the panel's bottom edge; values above maxValue are clamped to the top
    // edge instead of leaving the panel.
    auto yOf = [&](double v) { return bottom - std::min(v, panel.maxValue) / panel.maxValue * panel.height; };
    // Grid: value lines, and the chapters every ten levels.
    cairo_set_line_width(cr, 1);
    // The small tolerance keeps the top grid line when repeated adding of step lands a hair above
    // maxValue.
    for (double v = 0; v <= panel.maxValue + 1e-9; v += panel.step) {
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        cairo_move_to(cr, Left, yOf(v) + 0.5);
        cairo_line_to(cr, Width - Right, yOf(v) + 0.5);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        char label[16];
        std::snprintf(label, sizeof label, "%g", v);
        text(cr, Left - 6, yOf(v) + 4, label, 11, 2);
    }
    for (int chapter = 10; chapter < 60; chapter += 10) {
        // Puts the chapter line halfway between the last level of one chapter and the first of the
        // next, on one pixel column: xOf(10) = 207.75 and xOf(11) = 222.25 give 215.5.
        const double x = std::floor((xOf(chapter) + xOf(chapter + 1)) / 2) + 0.5;
        cairo_set_source_rgb(cr, 0.75, 0.75, 0.85);
        cairo_move_to(cr, x, panel.top);
        cairo_line_to(cr, x, bottom);
        cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, Left, panel.top - 8, panel.title, 13, 0);
    // One line per skill; a level without a figure breaks the line.
    cairo_set_line_width(cr, 2);
    for (int s = 0; s < 3; ++s) {
        cairo_set_source_rgb(cr, SkillColours[s].r, SkillColours[s].g, SkillColours[s].b);
        // Tracks whether a subpath is open; a level that fails present closes it, so the next
        // level with a figure starts with a move instead of a joining line.
        bool drawing = false;
        for (const LevelFigures& level : levels) {
            const SkillFigures& f = level.skills[s];
            if (!panel.present(f)) {
                drawing = false;
                continue;
            }
            const double x = xOf(level.level), y = yOf(panel.value(f));
            if (drawing) cairo_line_to(cr, x, y);
            else cairo_move_to(cr, x, y);
            drawing = true;
        }
        cairo_stroke(cr);
        // A second pass draws a dot at every level that has a figure, so a level whose neighbours
        // have none still shows up without a line segment.
        for (const LevelFigures& level : levels) {
            const SkillFigures& f = level.skills[s];
            if (!panel.present(f)) continue;
            cairo_arc(cr, xOf(level.level), yOf(panel.value(f)), 2.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

}  // namespace

bool writeDifficultyPlot(const std::vector<LevelFigures>& levels, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    // Whole minutes up the time axis.
    double maxSeconds = 60;
    for (const LevelFigures& level : levels) {
        for (const SkillFigures& f : level.skills) maxSeconds = std::max(maxSeconds, f.winSeconds);
    }
    // The axis top is at least 60 s and rounded up to whole minutes, so 130 s becomes 180 with
    // grid lines every 60 s.
    maxSeconds = std::ceil(maxSeconds / 60) * 60;
    // (640-40-40-72)/3, about 162.7 px for each panel.
    const double panelHeight = (Height - Top - Bottom - 2 * Gap) / 3;
    // The seconds panel tests wins rather than runs, because winSeconds stays 0 for a skill that
    // won no run, and 0 would plot as a fast win.
    const Panel panels[3] = {
        {"share of runs won (%)", Top, panelHeight, 100, 25, [](const SkillFigures& f) { return 100 * f.winShare(); },
         [](const SkillFigures& f) { return f.runs > 0; }},
        {"lives lost in the level (a lost run counts 9)", Top + panelHeight + Gap, panelHeight, 9, 3,
         [](const SkillFigures& f) { return f.livesLost; }, [](const SkillFigures& f) { return f.runs > 0; }},
        {"seconds to win the level", Top + 2 * (panelHeight + Gap), panelHeight, maxSeconds, 60,
         [](const SkillFigures& f) { return f.winSeconds; }, [](const SkillFigures& f) { return f.wins > 0; }},
    };
    for (const Panel& panel : panels) drawPanel(cr, panel, levels);

    // The levels along the bottom, the skills in the top corner.
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    const double axis = panels[2].top + panels[2].height;
    for (int level = 1; level <= 60; ++level) {
        // Labels level 1 and every fifth level.
        if (level == 1 || level % 5 == 0) text(cr, xOf(level), axis + 16, std::to_string(level), 11, 1);
    }
    text(cr, (Left + Width - Right) / 2, axis + 32, "level", 12, 1);
    for (int s = 0; s < 3; ++s) {
        const double x = Width - Right - 230 + s * 80;
        cairo_set_source_rgb(cr, SkillColours[s].r, SkillColours[s].g, SkillColours[s].b);
        cairo_rectangle(cr, x, 14, 18, 4);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        text(cr, x + 24, 20, SkillNames[s], 12, 0);
    }

    // The surface is flushed and written after the context is gone, and destroyed only after
    // writing.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "%s: cannot be written: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}
