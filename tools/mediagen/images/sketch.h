#pragma once
// Pixel-art drawing on a small grid of material numbers. Figures are drawn
// once, facing one way, then mirrored or turned for the other directions, and
// only then given colours: the light always falls from the top left and every
// figure gets its dark outline, whichever way it faces.
#include <cstdint>
#include <vector>

#include "images/image_types.h"

struct Material {
    Rgba light, base, dark;
    bool rimShaded = true;  // light on the top-left rim, dark on the bottom-right rim
};

// Makes a material whose light and dark shades follow from one base colour.
Material tone(Rgba base, bool rimShaded = true);
Material flat(Rgba colour);

class Sketch {
public:
    explicit Sketch(int width = 16, int height = 16);
    int width() const { return width_; }
    int height() const { return height_; }

    uint8_t get(int x, int y) const;
    void set(int x, int y, uint8_t material);
    void rect(int x0, int y0, int x1, int y1, uint8_t material);  // inclusive corners
    // Pixel centres inside the ellipse around (cx, cy) with radii rx, ry.
    void ellipse(float cx, float cy, float rx, float ry, uint8_t material);
    // A ball lit from the top left: three materials for lit, middle and shaded parts.
    void ball(float cx, float cy, float rx, float ry, uint8_t lit, uint8_t mid, uint8_t shaded);
    void line(int x0, int y0, int x1, int y1, uint8_t material);
    // Replaces one material by another within the grid.
    void recolour(uint8_t from, uint8_t to);
    // Draws other on top (material 0 of other stays see-through).
    void overlay(const Sketch& other, int dx = 0, int dy = 0);

    Sketch mirrored() const;     // left-right
    Sketch flipped() const;      // top-bottom
    Sketch turnedRight() const;  // a quarter turn clockwise: facing right becomes facing down
    Sketch turnedLeft() const;   // a quarter turn anticlockwise: facing right becomes facing up

private:
    int width_, height_;
    std::vector<uint8_t> cells_;
};

// Colours the grid (material 0 is empty) and rings it with the outline colour.
Image paint(const Sketch& sketch, const std::vector<Material>& materials, Rgba outline);
