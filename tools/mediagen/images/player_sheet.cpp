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
        tone(Rgba(176, 100, 48)),          // hair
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
    int b = s.bob;  // the whole body drops a pixel on the long steps
    // boots, the back one first
    k.rect(6 + s.back, 12 + b, 7 + s.back, 14, Boot);
    k.rect(8 + s.front, 12 + b, 9 + s.front, 13, Boot);
    k.rect(8 + s.front, 14, 10 + s.front, 14, Boot);
    // tunic with its belt
    k.ellipse(8, 11.2f + b, 3.2f, 2.2f, Tunic);
    k.rect(5, 11 + b, 10, 11 + b, Belt);
    // arm swinging against the front leg
    k.rect(7 - s.front / 2, 10 + b, 8 - s.front / 2, 11 + b, Skin);
    k.set(7 - s.front / 2, 12 + b, Skin);
    // a big round head
    k.ellipse(8.5f, 6.8f + b, 4.2f, 3.4f, Skin);
    k.rect(4, 5 + b, 6, 8 + b, Hair);
    k.set(7, 9 + b, Hair);
    k.rect(11, 6 + b, 11, 7 + b, Eye);
    k.set(12, 9 + b, Cheek);
    k.set(11, 9 + b, Cheek);
    // leaf cap with the visor forward and the sprout on top
    k.ellipse(7.8f, 3.6f + b, 4.8f, 2.6f, Cap);
    k.rect(4, 5 + b, 13, 5 + b, Cap);
    k.rect(7, 0 + b, 7, 1 + b, Sprout);
    k.set(6, 0 + b, Sprout);
    k.set(5, 0 + b, Sprout);
    k.set(8, 0 + b, Sprout);
    return k;
}

Sketch frontView(int frame, bool fromBehind) {
    const Stride s = kStrides[frame];
    Sketch k;
    int b = s.bob;
    int liftLeft = s.front > 0 ? 1 : 0, liftRight = s.front < 0 ? 1 : 0;
    k.rect(5, 12 + b, 6, 14 - liftLeft, Boot);
    k.rect(9, 12 + b, 10, 14 - liftRight, Boot);
    k.ellipse(8, 11.2f + b, 3.8f, 2.2f, Tunic);
    k.rect(4, 11 + b, 11, 11 + b, Belt);
    // arms swing up and down with the steps
    k.rect(3, 10 + b + liftRight, 3, 11 + b + liftRight, Skin);
    k.rect(12, 10 + b + liftLeft, 12, 11 + b + liftLeft, Skin);
    k.ellipse(8, 6.8f + b, 4.6f, 3.4f, Skin);
    if (fromBehind) {
        k.ellipse(8, 6.6f + b, 4.4f, 3.2f, Hair);
        k.rect(6, 9 + b, 9, 9 + b, Hair);
    } else {
        k.rect(6, 6 + b, 6, 7 + b, Eye);
        k.rect(9, 6 + b, 9, 7 + b, Eye);
        k.set(4, 8 + b, Cheek);
        k.set(11, 8 + b, Cheek);
        k.rect(7, 9 + b, 8, 9 + b, Cheek);
    }
    k.ellipse(8, 3.6f + b, 5.4f, 2.6f, Cap);
    k.rect(3, 5 + b, 12, 5 + b, Cap);
    k.rect(8, 0 + b, 8, 1 + b, Sprout);
    k.set(9, 0 + b, Sprout);
    k.set(10, 0 + b, Sprout);
    k.set(7, 0 + b, Sprout);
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
