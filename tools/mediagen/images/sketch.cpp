#include "images/sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Material tone(Rgba base, bool rimShaded) {
    Rgba light = scaleRgb(base, 1.35f);
    Rgba dark = scaleRgb(base, 0.68f);
    // Shadows lean a little towards purple and lights towards yellow, as in
    // the rest of the game's pictures.
    dark = mix(dark, Rgba(60, 30, 90), 0.15f);
    light = mix(light, Rgba(255, 250, 200), 0.15f);
    return Material{light, base, dark, rimShaded};
}

Material flat(Rgba colour) { return Material{colour, colour, colour, false}; }

Sketch::Sketch(int width, int height) : width_(width), height_(height), cells_(size_t(width) * height, 0) {}

uint8_t Sketch::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return cells_[size_t(y) * width_ + x];
}

void Sketch::set(int x, int y, uint8_t material) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cells_[size_t(y) * width_ + x] = material;
}

void Sketch::rect(int x0, int y0, int x1, int y1, uint8_t material) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) set(x, y, material);
}

void Sketch::ellipse(float cx, float cy, float rx, float ry, uint8_t material) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            if (u * u + v * v <= 1.0f) set(x, y, material);
        }
}

void Sketch::ball(float cx, float cy, float rx, float ry, uint8_t lit, uint8_t mid, uint8_t shaded) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            float d = u * u + v * v;
            if (d > 1.0f) continue;
            float toLight = -(u * 0.62f + v * 0.78f);
            uint8_t m = mid;
            if (toLight > 0.42f && d > 0.05f) m = lit;
            if (toLight < -0.30f || (d > 0.72f && toLight < 0.0f)) m = shaded;
            set(x, y, m);
        }
}

void Sketch::line(int x0, int y0, int x1, int y1, uint8_t material) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        set(x0, y0, material);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Sketch::recolour(uint8_t from, uint8_t to) {
    for (auto& c : cells_)
        if (c == from) c = to;
}

void Sketch::overlay(const Sketch& other, int dx, int dy) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x)
            if (uint8_t m = other.get(x, y)) set(x + dx, y + dy, m);
}

Sketch Sketch::mirrored() const {
    Sketch out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(width_ - 1 - x, y, get(x, y));
    return out;
}

Sketch Sketch::flipped() const {
    Sketch out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(x, height_ - 1 - y, get(x, y));
    return out;
}

Sketch Sketch::turnedRight() const {
    Sketch out(height_, width_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(height_ - 1 - y, x, get(x, y));
    return out;
}

Sketch Sketch::turnedLeft() const {
    Sketch out(height_, width_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(y, width_ - 1 - x, get(x, y));
    return out;
}

Image paint(const Sketch& sketch, const std::vector<Material>& materials, Rgba outline) {
    Image out(sketch.width(), sketch.height());
    for (int y = 0; y < sketch.height(); ++y)
        for (int x = 0; x < sketch.width(); ++x) {
            uint8_t id = sketch.get(x, y);
            if (id == 0) {
                bool touches = sketch.get(x - 1, y) || sketch.get(x + 1, y) || sketch.get(x, y - 1) ||
                               sketch.get(x, y + 1);
                if (touches) out.at(x, y) = outline;
                continue;
            }
            const Material& m = materials.at(id);
            Rgba c = m.base;
            if (m.rimShaded) {
                bool litEdge = !sketch.get(x, y - 1) || !sketch.get(x - 1, y);
                bool darkEdge = !sketch.get(x, y + 1) || !sketch.get(x + 1, y);
                if (litEdge && !darkEdge) c = m.light;
                else if (darkEdge && !litEdge) c = m.dark;
            }
            out.at(x, y) = c;
        }
    return out;
}
