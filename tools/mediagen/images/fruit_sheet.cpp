// Sixteen fruits, from a handful of blueberries worth one point to the
// crowned golden apple worth sixteen.
#include <cmath>
#include <utility>

#include "images/sketch.h"
#include "images/sprite_sheets.h"

namespace {

// Colour families, three flat shades each (lit, middle, shaded).
enum Family {
    // The order of the families is the order of kFamilyColour; FamilyCount (18) sizes that array
    // and the material table.
    Blue, Cherry, Berry, Plum, Apple, Pear, Orange, Lemon, Peach, Grape, Banana,
    Rind, Flesh, Pine, Dragon, Gold, Leaf, Stem, FamilyCount
};

constexpr Rgba kFamilyColour[FamilyCount] = {
    Rgba(70, 100, 220),  Rgba(210, 20, 50),   Rgba(240, 40, 60),   Rgba(140, 60, 170),
    Rgba(230, 50, 40),   Rgba(170, 210, 60),  Rgba(255, 150, 20),  Rgba(255, 226, 50),
    Rgba(255, 170, 120), Rgba(120, 70, 200),  Rgba(255, 220, 70),  Rgba(60, 170, 60),
    Rgba(255, 90, 110),  Rgba(230, 170, 40),  Rgba(240, 50, 160),  Rgba(255, 200, 30),
    Rgba(70, 180, 50),   Rgba(130, 80, 40)};

// Family f owns materials 1 + 3f to 3 + 3f, leaving index 0 free; for example Leaf (16) gets 49,
// 50, 51.
uint8_t lit(Family f) { return uint8_t(1 + f * 3); }
uint8_t mid(Family f) { return uint8_t(2 + f * 3); }
uint8_t dark(Family f) { return uint8_t(3 + f * 3); }
// The extras follow the 18 families: Shine 55, Seed 56, Blush 57, Glint 58, making 59 materials in
// all.
constexpr uint8_t Shine = 1 + FamilyCount * 3;
constexpr uint8_t Seed = Shine + 1;
constexpr uint8_t Blush = Shine + 2;
constexpr uint8_t Glint = Shine + 3;

const std::vector<Material>& fruitMaterials() {
    // The table is built once, on the first call, and shared after that. v(1) supplies the empty
    // material at index 0.
    static const std::vector<Material> m = [] {
        std::vector<Material> v(1);
        for (const Rgba& c : kFamilyColour) {
            // For each colour the lit shade (scaled by 1.45 and mixed towards pale yellow), the
            // plain colour and the dark shade (scaled by 0.62 and mixed towards purple) are pushed
            // in the same order that lit, mid and dark index them.
            v.push_back(flat(mix(scaleRgb(c, 1.45f), Rgba(255, 255, 220), 0.1f)));
            v.push_back(flat(c));
            v.push_back(flat(mix(scaleRgb(c, 0.62f), Rgba(70, 20, 90), 0.2f)));
        }
        // These four must stay in this order to match Shine, Seed, Blush and Glint.
        v.push_back(flat(Rgba(255, 255, 255)));  // shine
        v.push_back(flat(Rgba(40, 26, 20)));     // seed
        v.push_back(flat(Rgba(250, 100, 90)));   // blush
        v.push_back(flat(Rgba(255, 255, 210)));  // glint
        return v;
    }();
    return m;
}

void ballOf(Sketch& k, Family f, float cx, float cy, float rx, float ry) {
    k.ball(cx, cy, rx, ry, lit(f), mid(f), dark(f));
}

void leaf(Sketch& k, int x, int y, bool toRight = true) {
    // d flips the leaf's direction; every call in this file uses the default, rightward.
    int d = toRight ? 1 : -1;
    k.set(x, y, mid(Leaf));
    k.set(x + d, y, mid(Leaf));
    k.set(x + d, y - 1, lit(Leaf));
    k.set(x + 2 * d, y - 1, mid(Leaf));
    k.set(x + 2 * d, y, dark(Leaf));
}

void glint(Sketch& k, int x, int y) {
    // A plus shape: Shine in the centre, with Glint on the four neighbouring pixels.
    k.set(x, y, Shine);
    k.set(x - 1, y, Glint);
    k.set(x + 1, y, Glint);
    k.set(x, y - 1, Glint);
    k.set(x, y + 1, Glint);
}

// Kinds 0 to 14 are the named fruits; every other kind, including the sheet's 15, is the crowned
// golden apple.
Sketch fruit(int kind) {
    Sketch k;
    switch (kind) {
    case 0:  // blueberries
        ballOf(k, Blue, 5.0f, 10.0f, 3.0f, 3.0f);
        ballOf(k, Blue, 11.0f, 10.0f, 3.0f, 3.0f);
        ballOf(k, Blue, 8.0f, 5.5f, 3.0f, 3.0f);
        k.set(7, 4, dark(Blue));
        k.set(8, 4, dark(Blue));
        k.set(4, 9, Shine);
        k.set(10, 9, Shine);
        break;
    case 1:  // cherries
        k.line(5, 9, 9, 2, mid(Stem));
        k.line(11, 9, 9, 2, mid(Stem));
        leaf(k, 10, 3);
        ballOf(k, Cherry, 4.5f, 11.0f, 3.0f, 3.0f);
        ballOf(k, Cherry, 11.0f, 11.5f, 3.0f, 3.0f);
        k.set(3, 10, Shine);
        k.set(10, 10, Shine);
        break;
    case 2:  // strawberry
        ballOf(k, Berry, 8.0f, 8.5f, 5.5f, 4.5f);
        for (int y = 11; y <= 14; ++y) {
            // half is 15 - y: row 11 spans x 4 to 11, row 14 only x 7 to 8, which narrows to a
            // point; columns right of 9 take the dark shade.
            int half = 14 - y + 1;
            for (int x = 8 - half; x <= 7 + half; ++x) k.set(x, y, x > 9 ? dark(Berry) : mid(Berry));
        }
        // The pips borrow Banana's lit shade for their yellow.
        for (auto [x, y] : {std::pair{5, 7}, {8, 6}, {11, 7}, {6, 10}, {9, 9}, {7, 12}, {10, 11}, {4, 9}})
            k.set(x, y, lit(Banana));
        k.rect(5, 4, 10, 4, mid(Leaf));
        k.set(4, 5, mid(Leaf));
        k.set(11, 5, mid(Leaf));
        k.set(7, 5, dark(Leaf));
        k.rect(7, 2, 8, 3, lit(Leaf));
        break;
    case 3:  // plum
        ballOf(k, Plum, 8.0f, 9.0f, 5.5f, 5.2f);
        k.line(9, 5, 10, 12, dark(Plum));
        k.line(8, 4, 7, 1, mid(Stem));
        k.set(5, 7, Shine);
        break;
    case 4:  // apple
        ballOf(k, Apple, 8.0f, 9.0f, 6.0f, 5.3f);
        k.set(8, 4, dark(Apple));
        k.line(8, 4, 7, 1, mid(Stem));
        leaf(k, 9, 2);
        k.set(5, 7, Shine);
        k.set(5, 8, lit(Apple));
        break;
    case 5:  // pear
        ballOf(k, Pear, 8.0f, 10.5f, 5.0f, 4.0f);
        ballOf(k, Pear, 8.0f, 6.0f, 3.2f, 3.5f);
        k.line(8, 3, 9, 0, mid(Stem));
        leaf(k, 10, 2);
        k.set(6, 6, Shine);
        break;
    case 6:  // orange
        ballOf(k, Orange, 8.0f, 9.0f, 5.8f, 5.5f);
        k.set(8, 4, dark(Leaf));
        leaf(k, 9, 3);
        k.set(5, 7, Shine);
        k.set(9, 12, dark(Orange));
        k.set(11, 9, dark(Orange));
        break;
    case 7:  // lemon
        ballOf(k, Lemon, 8.0f, 8.5f, 6.0f, 4.5f);
        k.rect(1, 8, 2, 8, mid(Lemon));
        k.rect(14, 9, 14, 9, dark(Lemon));
        k.set(5, 6, Shine);
        k.set(6, 6, lit(Lemon));
        break;
    case 8:  // peach
        ballOf(k, Peach, 8.0f, 9.0f, 6.0f, 5.5f);
        k.ellipse(10.5f, 10.5f, 2.5f, 2.2f, Blush);
        k.line(8, 4, 9, 9, dark(Peach));
        leaf(k, 8, 3);
        k.set(5, 7, Shine);
        break;
    case 9:  // grapes
        // The rows hold 4, 3, 2 and 1 grapes, ten in all; each row moves 1.5 right and 2.8 down,
        // so the bunch narrows to a single grape at x 8.
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 4 - row; ++i)
                ballOf(k, Grape, 3.5f + row * 1.5f + i * 3.0f, 5.5f + row * 2.8f, 1.9f, 1.9f);
        k.line(8, 3, 8, 0, mid(Stem));
        leaf(k, 9, 2);
        break;
    case 10:  // banana
        for (int i = 0; i <= 10; ++i) {
            // The arc sits at y 6 at both ends and dips to 10.5 at i = 5.
            float bx = 2.5f + i * 1.05f, by = 6.0f + std::sin(i / 10.0f * 3.1416f) * 4.5f;
            ballOf(k, Banana, bx, by, 2.3f, 2.3f);
        }
        k.set(1, 4, mid(Stem));
        k.set(1, 3, mid(Stem));
        k.set(14, 5, dark(Stem));
        k.set(6, 9, Shine);
        break;
    case 11:  // watermelon slice
        for (int y = 4; y <= 14; ++y)
            for (int x = 0; x < 16; ++x) {
                // u and v scale the pixel centre into an ellipse around (8, 4) with radii 7 and
                // 10. Since y starts at 4, only its lower half is drawn.
                float u = (x + 0.5f - 8) / 7.0f, v = (y + 0.5f - 4) / 10.0f;
                float d = u * u + v * v;
                if (d > 1) continue;
                // d is the squared normalised distance: above 0.86 is dark rind, 0.72 to 0.86 mid
                // rind, and less is flesh. For example, (8, 12) gives d of about 0.728, which is
                // mid rind.
                k.set(x, y, d > 0.72f ? (d > 0.86f ? dark(Rind) : mid(Rind)) : (y == 4 ? lit(Flesh) : mid(Flesh)));
            }
        for (int x : {5, 8, 11}) k.set(x, 7, Seed);
        for (int x : {6, 10}) k.set(x, 9, Seed);
        break;
    case 12:  // pineapple
        ballOf(k, Pine, 8.0f, 10.0f, 4.6f, 5.0f);
        for (int y = 6; y <= 14; ++y)
            for (int x = 4; x <= 12; ++x)
                if (k.get(x, y) && ((x + y) % 3 == 0 || (x - y + 30) % 3 == 0) && (x + y) % 2 == 0)
                    k.set(x, y, dark(Pine));
        k.line(8, 5, 8, 0, mid(Leaf));
        k.line(7, 5, 5, 1, lit(Leaf));
        k.line(9, 5, 11, 1, dark(Leaf));
        k.line(6, 5, 4, 3, mid(Leaf));
        k.line(10, 5, 12, 3, mid(Leaf));
        break;
    case 13:  // dragon fruit
        ballOf(k, Dragon, 8.0f, 8.5f, 5.0f, 6.0f);
        for (auto [x, y] : {std::pair{4, 5}, {11, 6}, {5, 11}, {10, 12}, {8, 3}})
            k.set(x, y, lit(Leaf));
        k.set(3, 4, mid(Leaf));
        k.set(12, 5, mid(Leaf));
        k.set(4, 12, mid(Leaf));
        k.set(11, 13, mid(Leaf));
        k.set(8, 2, mid(Leaf));
        k.set(6, 6, Shine);
        glint(k, 13, 2);
        break;
    case 14: {  // star fruit
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                float dx = x + 0.5f - 8, dy = y + 0.5f - 8.5f;
                float r = std::sqrt(dx * dx + dy * dy);
                // Adding a quarter turn makes the angle 0 point straight up, so one of the star's
                // points is at the top.
                float a = std::atan2(dy, dx) + 1.5708f;
                // |cos(2.5a)| repeats every fifth of a turn, giving five points; the edge radius
                // runs from 3.2 between the points to 7.0 at their tips.
                float edge = 3.2f + 3.8f * std::pow(std::fabs(std::cos(a * 2.5f)), 3.0f);
                // The core inside r 2.2 is lit; the lower-right side (dx + dy > 2) is shaded.
                if (r <= edge) k.set(x, y, r < 2.2f ? lit(Gold) : (dx + dy > 2 ? dark(Gold) : mid(Gold)));
            }
        glint(k, 2, 2);
        glint(k, 13, 12);
        break;
    }
    default: {  // crowned golden apple
        ballOf(k, Gold, 8.0f, 9.5f, 5.8f, 5.2f);
        k.rect(5, 3, 10, 4, mid(Gold));
        k.set(5, 2, lit(Gold));
        k.set(8, 1, lit(Gold));
        k.set(7, 2, mid(Gold));
        k.set(10, 2, lit(Gold));
        k.set(8, 3, Blush);
        k.set(6, 8, Shine);
        k.set(5, 9, Shine);
        glint(k, 2, 4);
        glint(k, 13, 13);
        glint(k, 14, 3);
        break;
    }
    }
    return k;
}

}  // namespace

Image fruitSheet() {
    std::vector<Image> frames;
    // Sixteen frames, kinds 0 to 15, each painted with the same material table and outline colour.
    for (int kind = 0; kind < 16; ++kind) frames.push_back(paint(fruit(kind), fruitMaterials(), Rgba(44, 24, 30)));
    return framesInRow(frames);
}
