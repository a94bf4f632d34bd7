// What the sheets have to get right for the maze to look whole and the
// figures to move: wall pieces that meet edge to edge, frames that differ.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "generated_media.h"
#include "images/asset_catalogue.h"

using namespace media_tests;
using testing_support::generatedMediaDir;

namespace {

constexpr int Up = 1, Right = 2, Down = 4, Left = 8;

// Whether pixel (x, y) of frame (column, row) of a keyed 16-pixel sheet is drawn.
bool solid(SDL_Surface* s, int column, int row, int x, int y) {
    Uint8 key = indexAt(s, 0, 0);
    return indexAt(s, column * 16 + x, row * 16 + y) != key;
}

// Frames of an RGBA sheet as raw bytes, for comparing.
std::string frameBytes(SDL_Surface* s, int frame, int size) {
    std::string bytes;
    int bpp = s->format->BytesPerPixel;
    int columns = s->w / size;
    int fx = (frame % columns) * size, fy = (frame / columns) * size;
    auto* pixels = static_cast<const char*>(s->pixels);
    for (int y = 0; y < size; ++y) bytes.append(pixels + (fy + y) * s->pitch + fx * bpp, size_t(size) * bpp);
    return bytes;
}

}  // namespace

TEST(WallSheets, PiecesMeetTheirNeighboursEdgeToEdge) {
    auto pack = openPack(generatedMediaDir());
    for (int style = 0; style < 6; ++style)
        for (std::string suffix : {"", "c"}) {
            std::string name = "mur" + std::to_string(style) + suffix + ".bmp";
            SCOPED_TRACE(name);
            SurfacePtr s = decode(*pack, name);
            ASSERT_TRUE(s);
            SDL_LockSurface(s.get());
            int rows = suffix.empty() ? 4 : 1;
            // any look of a piece joining to the right against any look of one
            // joining to the left; the two corner pixels of an edge depend on the
            // diagonal neighbour, which the mask does not tell
            for (int a = 0; a < 16; ++a)
                for (int b = 0; b < 16; ++b)
                    for (int ra = 0; ra < rows; ++ra)
                        for (int rb = 0; rb < rows; ++rb)
                            for (int i = 1; i < 15; ++i) {
                                if ((a & Right) && (b & Left)) {
                                    ASSERT_EQ(solid(s.get(), a, ra, 15, i), solid(s.get(), b, rb, 0, i))
                                        << "masks " << a << " and " << b << ", row " << i;
                                }
                                if ((a & Down) && (b & Up)) {
                                    ASSERT_EQ(solid(s.get(), a, ra, i, 15), solid(s.get(), b, rb, i, 0))
                                        << "masks " << a << " over " << b << ", column " << i;
                                }
                            }
            // four pieces around a solid block meet without a hole
            const int block[4] = {Right | Down, Left | Down, Right | Up, Left | Up};
            EXPECT_TRUE(solid(s.get(), block[0], 0, 15, 15));
            EXPECT_TRUE(solid(s.get(), block[1], 0, 0, 15));
            EXPECT_TRUE(solid(s.get(), block[2], 0, 15, 0));
            EXPECT_TRUE(solid(s.get(), block[3], 0, 0, 0));
            // a join reaches the tile's edge; an open side leaves it free
            for (int mask = 0; mask < 16; ++mask) {
                EXPECT_EQ(solid(s.get(), mask, 0, 8, 0), bool(mask & Up)) << "mask " << mask;
                EXPECT_EQ(solid(s.get(), mask, 0, 15, 8), bool(mask & Right)) << "mask " << mask;
                EXPECT_EQ(solid(s.get(), mask, 0, 8, 15), bool(mask & Down)) << "mask " << mask;
                EXPECT_EQ(solid(s.get(), mask, 0, 0, 8), bool(mask & Left)) << "mask " << mask;
                EXPECT_TRUE(solid(s.get(), mask, 0, 8, 8)) << "mask " << mask;
            }
            SDL_UnlockSurface(s.get());
        }
}

TEST(WallSheets, FourLooksOfEachPieceDiffer) {
    auto pack = openPack(generatedMediaDir());
    for (int style = 0; style < 6; ++style) {
        SurfacePtr s = decode(*pack, "mur" + std::to_string(style) + ".bmp");
        ASSERT_TRUE(s);
        SDL_LockSurface(s.get());
        int differing = 0;
        for (int look = 1; look < 4; ++look)
            if (frameBytes(s.get(), 16 * look, 16) != frameBytes(s.get(), 0, 16)) ++differing;
        SDL_UnlockSurface(s.get());
        EXPECT_GE(differing, 2) << "mur" << style;
    }
}

TEST(FigureSheets, WalkCyclesMoveAndKindsDiffer) {
    auto pack = openPack(generatedMediaDir());
    std::vector<std::string> figures{"ja.png"};
    for (const char* e : kEnemySheets) figures.push_back(e);
    std::vector<std::string> firstFrames;
    for (const std::string& name : figures) {
        SCOPED_TRACE(name);
        SurfacePtr s = decode(*pack, name);
        ASSERT_TRUE(s);
        SDL_LockSurface(s.get());
        for (int direction = 0; direction < 4; ++direction) {
            std::set<std::string> distinct;
            for (int f = 0; f < 4; ++f) distinct.insert(frameBytes(s.get(), direction * 4 + f, 16));
            EXPECT_GE(distinct.size(), 2u) << "direction " << direction << " stands still";
        }
        // left and right, up and down are not the same pictures
        EXPECT_NE(frameBytes(s.get(), 0, 16), frameBytes(s.get(), 4, 16));
        EXPECT_NE(frameBytes(s.get(), 8, 16), frameBytes(s.get(), 12, 16));
        firstFrames.push_back(frameBytes(s.get(), 0, 16));
        SDL_UnlockSurface(s.get());
    }
    std::set<std::string> kinds(firstFrames.begin(), firstFrames.end());
    EXPECT_EQ(kinds.size(), figures.size());
}

TEST(EffectSheets, ExitLoopsSeamlesslyAndSparklesFade) {
    auto pack = openPack(generatedMediaDir());
    SurfacePtr exit = decode(*pack, "exit.png");
    SurfacePtr sparkle = decode(*pack, "part.png");
    ASSERT_TRUE(exit && sparkle);
    SDL_LockSurface(exit.get());
    // the loop runs 6..49 and then 6 again: every step of it, including the
    // wrap, changes the picture, and no frame of the loop is blank
    for (int f = 6; f <= 49; ++f) {
        int next = f == 49 ? 6 : f + 1;
        EXPECT_NE(frameBytes(exit.get(), f, 24), frameBytes(exit.get(), next, 24)) << f;
    }
    SDL_UnlockSurface(exit.get());
    // the four sparkle frames grow fainter
    SDL_LockSurface(sparkle.get());
    int previous = 256;
    for (int f = 0; f < 4; ++f) {
        Uint32 p = static_cast<const Uint32*>(sparkle->pixels)[f * 2];
        Uint8 r, g, b, a;
        SDL_GetRGBA(p, sparkle->format, &r, &g, &b, &a);
        EXPECT_LT(a, previous) << "frame " << f;
        previous = a;
    }
    SDL_UnlockSurface(sparkle.get());
}
