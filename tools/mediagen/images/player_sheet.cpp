// The hero: a little grove sprite in a leaf cap and a red tunic.
#include "images/sketch.h"
#include "images/sprite_sheets.h"

namespace {

enum : uint8_t { Cap = 1, Skin, Tunic, Boot, Eye, Belt, Sprout, Cheek, Hair, Shine };

const std::vector<Material>& heroMaterials() {
    static const std::vector<Material> m = {
        {},
        tone(Rgba(74, 178, 62)),           // cap
        tone(Rgba(250, 204, 160)),         // skin
        tone(Rgba(222, 58, 48)),           // tunic
        tone(Rgba(122, 74, 40)),           // boots
        flat(Rgba(36, 24, 40)),            // eye
        flat(Rgba(255, 206, 64)),          // belt
        tone(Rgba(140, 222, 80)),          // sprout leaf
        flat(Rgba(255, 150, 140)),         // cheek
        tone(Rgba(150, 90, 50)),           // hair
        flat(Rgba(255, 255, 255)),         // shine
    };
    return m;
}

const Rgba kOutline(40, 26, 34);

// Leg offsets of the four walking frames: front foot, back foot.
struct Stride { int front, back, bob; };
constexpr Stride kStrides[4] = {{0, 0, 0}, {2, -2, 1}, {0, 0, 0}, {-2, 2, 1}};

Sketch sideView(int frame) {
    const Stride s = kStrides[frame];
    Sketch k;
    int b = s.bob;  // whole body drops a pixel on the long steps
    // legs and boots
    k.rect(6 + s.back, 12 + b, 7 + s.back, 13, Boot);
    k.rect(6 + s.back, 14, 8 + s.back, 14, Boot);
    k.rect(8 + s.front, 12 + b, 9 + s.front, 13, Boot);
    k.rect(8 + s.front, 14, 10 + s.front, 14, Boot);
    // tunic
    k.ellipse(8, 10.5f + b, 3.5f, 2.8f, Tunic);
    k.rect(5, 11 + b, 10, 11 + b, Belt);
    // arm swinging against the legs
    k.rect(8 - s.front / 2, 9 + b, 9 - s.front / 2, 11 + b, Skin);
    // head
    k.ellipse(8.5f, 6.5f + b, 3.8f, 3.2f, Skin);
    k.rect(5, 5 + b, 6, 8 + b, Hair);
    k.set(10, 6 + b, Eye);
    k.set(10, 5 + b, Shine);
    k.set(11, 8 + b, Cheek);
    // leaf cap with its sprout
    k.ellipse(8, 4.2f + b, 4.6f, 2.4f, Cap);
    k.rect(4, 5 + b, 12, 5 + b, Cap);
    k.line(7, 2 + b, 5, 0 + b, Sprout);
    k.set(4, 0 + b, Sprout);
    k.set(6, 1 + b, Sprout);
    return k;
}

Sketch frontView(int frame, bool fromBehind) {
    const Stride s = kStrides[frame];
    Sketch k;
    int b = s.bob;
    int liftLeft = s.front > 0 ? 1 : 0, liftRight = s.front < 0 ? 1 : 0;
    k.rect(5, 12 + b, 6, 14 - liftLeft, Boot);
    k.rect(9, 12 + b, 10, 14 - liftRight, Boot);
    k.ellipse(8, 10.5f + b, 4.0f, 2.8f, Tunic);
    k.rect(4, 11 + b, 11, 11 + b, Belt);
    // arms swing up and down
    k.rect(3, 9 + b + liftRight, 3, 11 + b + liftRight, Skin);
    k.rect(12, 9 + b + liftLeft, 12, 11 + b + liftLeft, Skin);
    k.ellipse(8, 6.5f + b, 4.0f, 3.3f, Skin);
    if (fromBehind) {
        k.ellipse(8, 6.8f + b, 3.8f, 2.6f, Hair);
    } else {
        k.set(6, 6 + b, Eye);
        k.set(9, 6 + b, Eye);
        k.set(6, 5 + b, Shine);
        k.set(9, 5 + b, Shine);
        k.set(5, 8 + b, Cheek);
        k.set(10, 8 + b, Cheek);
    }
    k.ellipse(8, 4.0f + b, 5.0f, 2.4f, Cap);
    k.rect(3, 5 + b, 12, 5 + b, Cap);
    k.line(8, 2 + b, 10, 0 + b, Sprout);
    k.set(11, 0 + b, Sprout);
    k.set(9, 0 + b, Sprout);
    return k;
}

}  // namespace

Image playerSheet() {
    std::vector<Image> frames;
    for (int f = 0; f < 4; ++f) frames.push_back(paint(sideView(f), heroMaterials(), kOutline));
    for (int f = 0; f < 4; ++f) frames.push_back(paint(sideView(f).mirrored(), heroMaterials(), kOutline));
    for (int f = 0; f < 4; ++f) frames.push_back(paint(frontView(f, false), heroMaterials(), kOutline));
    for (int f = 0; f < 4; ++f) frames.push_back(paint(frontView(f, true), heroMaterials(), kOutline));
    return framesInRow(frames);
}

Image framesInRow(const std::vector<Image>& frames) {
    if (frames.empty()) return {};
    Image sheet(frames[0].width * int(frames.size()), frames[0].height);
    for (size_t i = 0; i < frames.size(); ++i) composite(sheet, frames[i], int(i) * frames[0].width, 0);
    return sheet;
}
