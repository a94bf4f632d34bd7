// The ten creatures of the grove. The crawling ones are seen from above and
// drawn facing right, then turned for the other directions; the three of our
// own kind face the player and look where they go.
#include <cmath>
#include <functional>

#include "images/sketch.h"
#include "images/sprite_sheets.h"

namespace {

// The outline colour that paint receives for every creature.
const Rgba kOutline(36, 22, 36);

// Look's order is the order of the four blocks in each sheet; kLookX and kLookY give the unit step
// for each Look.
enum Look { Right, Left, Down, Up };
constexpr int kLookX[4] = {1, -1, 0, 0};
constexpr int kLookY[4] = {0, 0, 1, -1};

// A top-down creature: draw(frame) faces right.
Image topDownSheet(const std::function<Sketch(int)>& draw, const std::vector<Material>& m) {
    // Sixteen frames in blocks of four: as drawn, mirrored, turnedRight, turnedLeft. draw is
    // called afresh for each block, so it must give the same sketch for the same frame number.
    std::vector<Image> frames;
    for (int f = 0; f < 4; ++f) frames.push_back(paint(draw(f), m, kOutline));
    for (int f = 0; f < 4; ++f) frames.push_back(paint(draw(f).mirrored(), m, kOutline));
    for (int f = 0; f < 4; ++f) frames.push_back(paint(draw(f).turnedRight(), m, kOutline));
    for (int f = 0; f < 4; ++f) frames.push_back(paint(draw(f).turnedLeft(), m, kOutline));
    return framesInRow(frames);
}

// A creature facing the viewer: draw(frame, look) for each direction.
Image facingSheet(const std::function<Sketch(int, Look)>& draw, const std::vector<Material>& m) {
    std::vector<Image> frames;
    // Looks are the outer loop, so frame f of look L lands at index L * 4 + f in the row.
    for (Look look : {Right, Left, Down, Up})
        for (int f = 0; f < 4; ++f) frames.push_back(paint(draw(f, look), m, kOutline));
    return framesInRow(frames);
}

// Two eyes looking towards the walking direction.
void eyes(Sketch& k, int cx, int cy, int gap, Look look, uint8_t white, uint8_t pupil, bool tall = true) {
    for (int side : {-1, 1}) {
        int ex = cx + side * gap;
        // The white covers columns ex - 1 and ex, rows cy - 1 to cy + 1, or only to cy when tall
        // is false.
        k.rect(ex - 1, cy - 1, ex, tall ? cy + 1 : cy, white);
        // Looking left puts the pupil in the left column (ex - 1), looking right in the right
        // column (ex). Looking up or down pulls both pupils inwards: with cx 8 and gap 2, the left
        // eye's pupil is at 6 and the right eye's at 9.
        int px = ex - (kLookX[look] < 0 ? 1 : 0) + (kLookX[look] == 0 ? (side < 0 ? 0 : -1) : 0);
        int py = cy + (kLookY[look] > 0 ? 1 : kLookY[look] < 0 ? -1 : 0);
        // A short eye keeps its pupil on row cy whatever the look.
        if (!tall) py = cy;
        k.set(px, py, pupil);
    }
}

// 1: a puff of dandelion fluff with big eyes.
Image puffball() {
    // Each enum value indexes m, so the order of the enum and of m must match; m[0] is left empty
    // for index 0. The same pairing holds for every creature below.
    enum : uint8_t { Fluff = 1, FluffMid, FluffDark, White, Pupil, Seed };
    std::vector<Material> m = {{}, flat(Rgba(255, 255, 255)), flat(Rgba(226, 220, 246)),
                               flat(Rgba(170, 156, 214)), flat(Rgba(255, 255, 255)),
                               flat(Rgba(40, 30, 70)), flat(Rgba(190, 150, 90))};
    return facingSheet([&](int f, Look look) {
        Sketch k;
        // The radius runs 5.6, 6.1, 5.6, 5.2 over the four frames, and frame 2 also lifts the ball
        // by one row.
        float r = 5.6f + (f == 1 ? 0.5f : f == 3 ? -0.4f : 0.0f);
        float cy = 7.5f + (f == 2 ? -1.0f : 0.0f);
        k.ball(8, cy, r, r - 0.3f, Fluff, FluffMid, FluffDark);
        // spiky tufts around the rim, turning a little each frame
        for (int i = 0; i < 10; ++i) {
            float a = float(i) / 10 * 6.2832f + f * 0.31f;
            // The tufts sit 1.2 units beyond the rim sideways and 1.0 vertically; subtracting 0.5
            // before rounding turns a centre position into a pixel index. Each frame turns the
            // ring by 0.31 rad.
            int x = int(std::lround(8 + std::cos(a) * (r + 1.2f) - 0.5f));
            int y = int(std::lround(cy + std::sin(a) * (r + 1.0f) - 0.5f));
            k.set(x, y, i % 2 ? FluffMid : Fluff);
        }
        // The stem runs from the bottom of the ball to row 15; the seed pixel below alternates
        // between columns 7 and 8.
        k.line(8, int(cy + r), 8, 15, Seed);
        k.set(7 + (f % 2), 15, Seed);
        // The eye pair is shifted one pixel towards the look on both axes.
        eyes(k, 8 + kLookX[look], int(cy) + kLookY[look], 2, look, White, Pupil);
        return k;
    }, m);
}

// 2: turtle, paddling under its shell.
Image turtle() {
    enum : uint8_t { ShellLit = 1, Shell, ShellDark, Plate, Skin, Eye };
    std::vector<Material> m = {{}, flat(Rgba(150, 200, 90)), flat(Rgba(96, 150, 56)),
                               flat(Rgba(62, 100, 40)), flat(Rgba(200, 170, 80)),
                               tone(Rgba(150, 196, 110)), flat(Rgba(20, 20, 20))};
    return topDownSheet([&](int f) {
        Sketch k;
        // a cycles 0, 1, 0, -1 over the four frames.
        int a = (f == 1) ? 1 : (f == 3) ? -1 : 0;
        k.rect(3 + a, 2, 4 + a, 4, Skin);  // legs paddle in diagonal pairs
        k.rect(10 - a, 2, 11 - a, 4, Skin);
        k.rect(3 - a, 11, 4 - a, 13, Skin);
        k.rect(10 + a, 11, 11 + a, 13, Skin);
        k.rect(1, 7, 2, 8, Skin);              // tail
        // On odd frames the head pokes one pixel further forward, and the eyes move with it.
        k.ellipse(13.0f + (f % 2), 7.5f, 2.0f, 1.7f, Skin);
        k.set(14 + (f % 2), 6, Eye);
        k.set(14 + (f % 2), 8, Eye);
        // The shell is drawn after the legs, tail and head so that it covers their inner ends; the
        // plates go on top of the shell.
        k.ball(7.5f, 7.5f, 5.2f, 4.8f, ShellLit, Shell, ShellDark);
        // shell plates
        k.rect(6, 6, 8, 8, Plate);
        k.set(4, 7, Plate);
        k.set(10, 7, Plate);
        k.set(7, 4, Plate);
        k.set(7, 10, Plate);
        return k;
    }, m);
}

// 3: a wobbling jelly drop.
Image jelly() {
    enum : uint8_t { Lit = 1, Mid, Dark, White, Pupil, Gleam, Mouth };
    std::vector<Material> m = {{}, flat(Rgba(140, 236, 255)), flat(Rgba(60, 170, 230)),
                               flat(Rgba(40, 100, 190)), flat(Rgba(255, 255, 255)),
                               flat(Rgba(20, 30, 70)), flat(Rgba(235, 255, 255)), flat(Rgba(30, 50, 110))};
    return facingSheet([&](int f, Look look) {
        Sketch k;
        // squash and stretch
        float rx = 5.6f + (f == 1 ? 0.8f : f == 3 ? -0.6f : 0.0f);
        float ry = 5.0f + (f == 1 ? -0.8f : f == 3 ? 0.6f : 0.0f);
        // The ball is centred at cy + 1 = 14.5 - ry, so its lower edge stays at 14.5 however it
        // squashes: frame 1 is 6.4 wide and 4.2 tall, frame 3 is 5.0 by 5.6.
        float cy = 14.5f - ry - 1.0f;
        k.ball(8 + kLookX[look] * 0.5f, cy + 1.0f, rx, ry, Lit, Mid, Dark);
        k.ellipse(8 + kLookX[look] * 1.5f, cy - ry + 2.0f, 2.2f, 2.2f, Mid);  // the drop's tip
        k.set(8 + kLookX[look] * 2, int(cy - ry) + 1, Lit);
        // The gleam stays at column 4 whatever the look.
        k.rect(4, int(cy) - 1, 4, int(cy), Gleam);
        eyes(k, 8 + kLookX[look] * 2, int(cy + 1) + kLookY[look], 2, look, White, Pupil);
        // The Up frames get no mouth.
        if (look != Up) k.rect(7 + kLookX[look] * 2, int(cy) + 3 + kLookY[look], 8 + kLookX[look] * 2,
                               int(cy) + 3 + kLookY[look], Mouth);
        return k;
    }, m);
}

// 4: wasp, wings buzzing.
Image wasp() {
    enum : uint8_t { Body = 1, Stripe, Head, Wing, WingEdge, Eye, Sting };
    std::vector<Material> m = {{}, tone(Rgba(255, 206, 40)), flat(Rgba(50, 36, 30)),
                               tone(Rgba(70, 50, 40)), flat(Rgba(220, 244, 255)),
                               flat(Rgba(160, 200, 240)), flat(Rgba(230, 60, 40)), flat(Rgba(60, 40, 30))};
    return topDownSheet([&](int f) {
        Sketch k;
        // Example: with wing 3.0 the top wing centres at y 3.5 and its edge line falls on row
        // int(3.5) = 3; with 1.6 it centres at 4.2 and the edge sits on row 4.
        float wing = (f % 2) ? 1.6f : 3.0f;  // blurred up, then flat out
        k.ellipse(6.5f, 8 - 3.0f - wing / 2, 3.2f, wing, Wing);
        k.ellipse(6.5f, 8 + 3.0f + wing / 2, 3.2f, wing, Wing);
        k.line(4, int(8 - 3 - wing / 2), 9, int(8 - 3 - wing / 2), WingEdge);
        k.line(4, int(8 + 3 + wing / 2), 9, int(8 + 3 + wing / 2), WingEdge);
        k.rect(1, 7, 2, 8, Sting);
        // The body is drawn after the wings and the sting so that it covers their roots.
        k.ellipse(6.5f, 7.5f, 4.5f, 2.8f, Body);
        k.rect(4, 5, 4, 10, Stripe);
        k.rect(7, 5, 7, 10, Stripe);
        k.ellipse(12.0f, 7.5f, 2.3f, 2.3f, Head);
        k.set(13, 6, Eye);
        k.set(13, 9, Eye);
        // The feeler tips flick one pixel outward on odd frames.
        k.line(14, 6, 15, 5 - (f % 2), Stripe);  // feelers
        k.line(14, 9, 15, 10 + (f % 2), Stripe);
        return k;
    }, m);
}

// 5: a toadstool that waddles on two feet.
Image toadstool() {
    enum : uint8_t { CapLit = 1, Cap, CapDark, Dot, Stem, Eye, Foot, Cheek };
    std::vector<Material> m = {{}, flat(Rgba(255, 110, 90)), flat(Rgba(220, 40, 40)),
                               flat(Rgba(150, 20, 40)), flat(Rgba(255, 250, 235)),
                               tone(Rgba(250, 232, 196)), flat(Rgba(40, 24, 20)),
                               tone(Rgba(200, 150, 110)), flat(Rgba(255, 160, 150))};
    return facingSheet([&](int f, Look look) {
        Sketch k;
        // lift cycles 0, 1, 0, -1; a raised foot moves up one row through the bool-to-int (lift >
        // 0) or (lift < 0).
        int lift = (f == 1) ? 1 : (f == 3) ? -1 : 0;  // which foot is up
        // Even frames raise the whole body and cap by one row; odd frames rest.
        int bob = (f % 2) ? 0 : -1;
        k.rect(4, 13 - (lift > 0), 6, 14 - (lift > 0), Foot);
        k.rect(9, 13 - (lift < 0), 11, 14 - (lift < 0), Foot);
        k.ellipse(8, 10.5f + bob, 3.6f, 3.0f, Stem);
        // The Up frames have no face; in the Down frames the eyes drop one row through kLookY.
        if (look != Up) {
            int ex = 8 + kLookX[look];
            k.rect(ex - 2, 10 + bob + kLookY[look], ex - 2, 11 + bob + kLookY[look], Eye);
            k.rect(ex + 1, 10 + bob + kLookY[look], ex + 1, 11 + bob + kLookY[look], Eye);
            k.set(ex - 3, 12 + bob, Cheek);
            k.set(ex + 2, 12 + bob, Cheek);
        }
        // the cap tilts towards the walking direction
        float tilt = kLookX[look] * 0.6f;
        // The cap comes after the stem and face, so it is painted over their upper part.
        k.ball(8 + tilt, 5.5f + bob, 7.0f, 4.4f, CapLit, Cap, CapDark);
        k.rect(2, 8 + bob, 13, 8 + bob, CapDark);
        k.rect(5, 3 + bob, 6, 4 + bob, Dot);
        k.rect(10, 4 + bob, 11, 5 + bob, Dot);
        k.set(8, 2 + bob, Dot);
        k.set(3, 6 + bob, Dot);
        k.set(13, 6 + bob, Dot);
        return k;
    }, m);
}

// 6: caterpillar, its segments rippling.
Image caterpillar() {
    enum : uint8_t { Lit = 1, Mid, Dark, Head, Eye, Spot, Horn };
    std::vector<Material> m = {{}, flat(Rgba(190, 240, 90)), flat(Rgba(110, 200, 50)),
                               flat(Rgba(60, 130, 40)), tone(Rgba(240, 110, 40)),
                               flat(Rgba(20, 20, 20)), flat(Rgba(255, 230, 80)), flat(Rgba(120, 60, 30))};
    return topDownSheet([&](int f) {
        Sketch k;
        for (int s = 0; s < 5; ++s) {
            float x = 2.5f + s * 2.4f;
            // Each segment lags the one before it by 1.3 rad, and each frame advances a quarter
            // turn (1.5708), so four frames close the cycle.
            float y = 7.5f + 1.3f * std::sin(s * 1.3f - f * 1.5708f);
            k.ball(x, y, 2.3f, 2.7f, Lit, Mid, Dark);
            k.set(int(x), int(y) - 1, Spot);
        }
        // The head follows the wave as a sixth segment would, at half the amplitude.
        float hy = 7.5f + 1.3f * std::sin(5 * 1.3f - f * 1.5708f) * 0.5f;
        k.ellipse(13.5f, hy, 2.2f, 2.5f, Head);
        k.set(14, int(hy) - 1, Eye);
        k.set(14, int(hy) + 1, Eye);
        k.set(13, int(hy) - 3, Horn);
        k.set(13, int(hy) + 3, Horn);
        return k;
    }, m);
}

// 7: earthworm, wriggling in waves.
Image earthworm() {
    enum : uint8_t { Lit = 1, Body, Dark, Band, Eye };
    std::vector<Material> m = {{}, flat(Rgba(255, 190, 200)), flat(Rgba(236, 130, 150)),
                               flat(Rgba(180, 80, 110)), flat(Rgba(200, 80, 110)), flat(Rgba(40, 20, 30))};
    return topDownSheet([&](int f) {
        Sketch k;
        // Balls every 0.25 units, 49 of them, merge into one body. The wave's amplitude grows with
        // x: the factor is 0.47 at x = 1.5 and about 1.01 at x = 13.5. Past x = 11 the body
        // thickens towards the head.
        for (float x = 1.5f; x <= 13.5f; x += 0.25f) {
            float y = 7.5f + 2.2f * std::sin(x * 0.55f - f * 1.5708f) * (0.4f + x / 22);
            float r = x > 11 ? 1.9f : 1.5f;
            k.ball(x, y, r, r, Lit, Body, Dark);
        }
        // The head and band positions use the body's own formula, so the eyes and the band sit on
        // the body line.
        float hx = 13.5f, hy = 7.5f + 2.2f * std::sin(hx * 0.55f - f * 1.5708f) * (0.4f + hx / 22);
        int bx = 10;
        // 22.0f is needed because bx is an int: bx / 22 would truncate to 0 and flatten the wave
        // to 0.4 of its height.
        float by = 7.5f + 2.2f * std::sin(bx * 0.55f - f * 1.5708f) * (0.4f + bx / 22.0f);
        k.rect(bx, int(by) - 1, bx + 1, int(by) + 1, Band);
        k.set(int(hx) + 1, int(hy) - 1, Eye);
        k.set(int(hx) + 1, int(hy) + 1, Eye);
        return k;
    }, m);
}

// 8: spider, eight legs in two alternating sets.
Image spider() {
    enum : uint8_t { Lit = 1, Mid, Dark, Leg, Mark, Eye };
    std::vector<Material> m = {{}, flat(Rgba(170, 110, 210)), flat(Rgba(110, 60, 160)),
                               flat(Rgba(60, 30, 100)), flat(Rgba(80, 46, 110)),
                               flat(Rgba(255, 170, 40)), flat(Rgba(255, 60, 60))};
    return topDownSheet([&](int f) {
        Sketch k;
        // sw cycles 0, 1, 0, -1.
        int sw = (f == 1) ? 1 : (f == 3) ? -1 : 0;
        // four legs a side: knee out, tip forward or back
        const int baseX[4] = {11, 9, 7, 5};
        for (int i = 0; i < 4; ++i) {
            // Legs 0 and 2 swing with sw, legs 1 and 3 against it, giving the two alternating
            // sets.
            int swing = (i % 2 == 0) ? sw : -sw;
            // The front two legs (i < 2) bend towards the head, the back two away from it.
            int tipX = baseX[i] + (i < 2 ? 2 : -2) + swing;
            k.line(baseX[i], 6, baseX[i] + (i < 2 ? 1 : -1), 3, Leg);
            k.line(baseX[i] + (i < 2 ? 1 : -1), 3, tipX, 1, Leg);
            k.line(baseX[i], 9, baseX[i] + (i < 2 ? 1 : -1), 12, Leg);
            // The lower tip moves opposite to the upper one: for i = 0 on frame 1, the upper tip
            // is at x 14 and the lower at 12.
            k.line(baseX[i] + (i < 2 ? 1 : -1), 12, tipX - 2 * swing, 14, Leg);
        }
        // The abdomen and head are drawn after the legs, so the legs' roots are hidden.
        k.ball(4.5f, 7.5f, 3.6f, 3.3f, Lit, Mid, Dark);
        k.ball(10.5f, 7.5f, 2.5f, 2.2f, Lit, Mid, Dark);
        k.rect(3, 7, 5, 8, Mark);
        k.set(4, 6, Mark);
        k.set(4, 9, Mark);
        k.set(12, 6, Eye);
        k.set(12, 9, Eye);
        k.set(13, 7, Eye);
        k.set(13, 8, Eye);
        return k;
    }, m);
}

// 9: tiger, prowling with its tail swishing.
Image tiger() {
    enum : uint8_t { Fur = 1, Stripe, Muzzle, Eye, Nose, Ear, Paw };
    std::vector<Material> m = {{}, tone(Rgba(250, 146, 36)), flat(Rgba(70, 34, 24)),
                               flat(Rgba(255, 244, 220)), flat(Rgba(120, 220, 90)),
                               flat(Rgba(240, 100, 110)), tone(Rgba(230, 120, 30)), tone(Rgba(255, 236, 200))};
    return topDownSheet([&](int f) {
        Sketch k;
        int a = (f == 1) ? 1 : (f == 3) ? -1 : 0;
        // paws stepping in diagonal pairs
        k.rect(3 - a, 2, 4 - a, 3, Paw);
        k.rect(9 + a, 2, 10 + a, 3, Paw);
        k.rect(3 + a, 12, 4 + a, 13, Paw);
        k.rect(9 - a, 12, 10 - a, 13, Paw);
        // tail sweeping from side to side, dark tip
        int tailY = (f == 0) ? 4 : (f == 2) ? 11 : 7;
        k.line(2, 7, 1, (7 + tailY) / 2, Fur);
        k.line(1, (7 + tailY) / 2, 0, tailY, Fur);
        k.set(0, tailY, Stripe);
        // The body comes after the paws and tail so it covers their inner ends; the stripes and
        // head then go on top.
        k.ellipse(6.5f, 7.5f, 4.8f, 4.0f, Fur);
        // stripes come in from the flanks
        for (int x : {4, 7}) {
            k.rect(x, 4, x, 5, Stripe);
            k.rect(x, 10, x, 11, Stripe);
        }
        k.set(2, 6, Stripe);
        k.set(2, 9, Stripe);
        k.rect(5, 7, 8, 8, Stripe);  // the dark line down the back
        // head, with ears and a pale muzzle
        k.ellipse(12.0f, 7.5f, 3.2f, 3.4f, Fur);
        k.rect(10, 3, 11, 4, Ear);
        k.rect(10, 11, 11, 12, Ear);
        k.rect(14, 6, 15, 9, Muzzle);
        k.set(15, 7, Nose);
        k.set(15, 8, Nose);
        k.set(13, 5, Eye);
        k.set(13, 10, Eye);
        k.set(11, 7, Stripe);
        k.set(11, 8, Stripe);
        return k;
    }, m);
}

// 10: a shining ground beetle.
Image beetle() {
    enum : uint8_t { Lit = 1, Mid, Dark, Seam, Head, Leg, Gleam };
    std::vector<Material> m = {{}, flat(Rgba(120, 230, 210)), flat(Rgba(30, 160, 170)),
                               flat(Rgba(20, 90, 120)), flat(Rgba(12, 60, 80)),
                               tone(Rgba(40, 60, 80)), flat(Rgba(40, 40, 60)), flat(Rgba(240, 255, 255))};
    return topDownSheet([&](int f) {
        Sketch k;
        int a = (f == 1) ? 1 : (f == 3) ? -1 : 0;
        for (int i = 0; i < 3; ++i) {
            int x = 4 + i * 3;
            // The middle pair swings the opposite way to the outer pairs; within a pair the upper
            // tip goes to x + s and the lower to x - s.
            int s = (i % 2 ? a : -a);
            k.line(x, 4, x + s, 2, Leg);
            k.line(x, 11, x - s, 13, Leg);
        }
        k.line(13, 6, 15, 4 + (f % 2), Leg);  // feelers
        k.line(13, 9, 15, 11 - (f % 2), Leg);
        k.ellipse(12.0f, 7.5f, 2.3f, 2.1f, Head);
        // The shell is drawn after the legs, feelers and head, overlapping the back of the head.
        k.ball(7.0f, 7.5f, 5.0f, 4.0f, Lit, Mid, Dark);
        k.rect(3, 7, 10, 7, Seam);
        k.rect(5, 5, 6, 5, Gleam);
        k.set(5, 10, Lit);
        return k;
    }, m);
}

}  // namespace

// Kinds 1 to 9 pick a named creature; every other value, including 0 and 10, gives the beetle.
Image enemySheet(int kind) {
    switch (kind) {
    case 1: return puffball();
    case 2: return turtle();
    case 3: return jelly();
    case 4: return wasp();
    case 5: return toadstool();
    case 6: return caterpillar();
    case 7: return earthworm();
    case 8: return spider();
    case 9: return tiger();
    default: return beetle();
    }
}
