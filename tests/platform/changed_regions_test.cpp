#include "platform/changed_regions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "instrumentation/allocation_counter.h"

namespace {

SDL_Surface* makeSurface(int w, int h, int bits = 16) {
    const Uint32 r = bits == 16 ? 0xF800 : 0xFF0000, g = bits == 16 ? 0x07E0 : 0xFF00, b = bits == 16 ? 0x1F : 0xFF;
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bits, r, g, b, 0);
}

void paint(SDL_Surface* surface, int x, int y, int w, int h, Uint32 colour) {
    SDL_Rect box = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(surface, &box, colour);
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    const std::size_t row = static_cast<std::size_t>(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, row) != 0)
            return false;
    }
    return true;
}

// What a window that showed `shown` holds after being sent the rectangles of
// `frame`: the rectangles must lie on the frame and bring the window to it.
void sendRects(ChangedRegions& regions, int count, SDL_Surface* frame, SDL_Surface* shown) {
    for (int i = 0; i < count; ++i) {
        SDL_Rect rect = regions.rects()[i];
        ASSERT_GE(rect.x, 0);
        ASSERT_GE(rect.y, 0);
        ASSERT_GT(rect.w, 0);
        ASSERT_GT(rect.h, 0);
        ASSERT_LE(rect.x + rect.w, frame->w);
        ASSERT_LE(rect.y + rect.h, frame->h);
        SDL_Rect target = rect;
        SDL_BlitSurface(frame, &rect, shown, &target);
    }
}

struct Change {
    const char* what;
    int x, y, w, h;
    int maxRects;  // how many rectangles at most
    int maxArea;   // how many pixels they may cover at most
};

}  // namespace

TEST(ChangedRegions, FirstFrameGoesWholeThenOnlyWhatChanges) {
    SDL_Surface* frame = makeSurface(320, 240);
    ChangedRegions regions;
    ASSERT_EQ(regions.find(frame), 1);
    EXPECT_EQ(regions.rects()[0].w, 320);
    EXPECT_EQ(regions.rects()[0].h, 240);
    EXPECT_EQ(regions.find(frame), 0);
    regions.forget();
    ASSERT_EQ(regions.find(frame), 1);
    EXPECT_EQ(regions.rects()[0].w, 320);
    SDL_FreeSurface(frame);
}

TEST(ChangedRegions, EachChangeIsSentAndLittleElse) {
    // On a size that is no whole number of tiles or bands, so that the last
    // column of tiles and the last band are partial.
    const int W = 333, H = 250;
    const Change changes[] = {
        {"top-left pixel", 0, 0, 1, 1, 1, 32 * 16},
        {"bottom-right pixel", W - 1, H - 1, 1, 1, 1, 32 * 16},
        {"pixel on a tile and band corner", 31, 15, 2, 2, 4, 4 * 32 * 16},
        {"a figure", 100, 100, 16, 16, 4, 64 * 32},
        {"a tall column", 200, 0, 3, H, 1, 32 * H},
        {"a full row", 0, 120, W, 1, 1, W * 16},
        {"two figures far apart", 10, 10, 16, 16, 8, 8 * 32 * 16},
        {"everything", 0, 0, W, H, 1, W * H},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        SDL_Surface* frame = makeSurface(W, H);
        SDL_Surface* shown = makeSurface(W, H);
        paint(frame, 0, 0, W, H, 0x1234);
        ChangedRegions regions;
        regions.find(frame);
        SDL_BlitSurface(frame, nullptr, shown, nullptr);

        paint(frame, change.x, change.y, change.w, change.h, 0xBEEF);
        if (std::strcmp(change.what, "two figures far apart") == 0) paint(frame, 300, 230, 16, 16, 0xBEEF);
        const int count = regions.find(frame);
        ASSERT_GT(count, 0);
        EXPECT_LE(count, change.maxRects);
        int area = 0;
        for (int i = 0; i < count; ++i) area += regions.rects()[i].w * regions.rects()[i].h;
        EXPECT_LE(area, change.maxArea);
        sendRects(regions, count, frame, shown);
        EXPECT_TRUE(samePixels(frame, shown));
        EXPECT_EQ(regions.find(frame), 0);
        SDL_FreeSurface(frame);
        SDL_FreeSurface(shown);
    }
}

TEST(ChangedRegions, ScribbledFramesAlwaysReachTheWindow) {
    // Seeded random boxes, many frames on end, at 16 and 32 bits: the window
    // fed only the rectangles keeps every frame exactly.
    for (int bits : {16, 32}) {
        SCOPED_TRACE(bits);
        const int W = 640, H = 480;
        SDL_Surface* frame = makeSurface(W, H, bits);
        SDL_Surface* shown = makeSurface(W, H, bits);
        ChangedRegions regions;
        sendRects(regions, regions.find(frame), frame, shown);
        std::srand(7);
        for (int step = 0; step < 300; ++step) {
            const int boxes = step % 50 == 49 ? 400 : std::rand() % 12;  // now and then too many to list
            for (int i = 0; i < boxes; ++i)
                paint(frame, std::rand() % W, std::rand() % H, 1 + std::rand() % 40, 1 + std::rand() % 40,
                      static_cast<Uint32>(std::rand()));
            sendRects(regions, regions.find(frame), frame, shown);
            ASSERT_TRUE(samePixels(frame, shown)) << "frame " << step;
        }
        SDL_FreeSurface(frame);
        SDL_FreeSurface(shown);
    }
}

TEST(ChangedRegions, AnotherSurfaceOrSizeGoesWhole) {
    SDL_Surface* small = makeSurface(320, 240);
    SDL_Surface* large = makeSurface(640, 480);
    SDL_Surface* deep = makeSurface(320, 240, 32);
    ChangedRegions regions;
    regions.find(small);
    for (SDL_Surface* next : {large, small, deep}) {
        ASSERT_EQ(regions.find(next), 1);
        EXPECT_EQ(regions.rects()[0].w, next->w);
        EXPECT_EQ(regions.rects()[0].h, next->h);
        EXPECT_EQ(regions.find(next), 0);
    }
    SDL_FreeSurface(small);
    SDL_FreeSurface(large);
    SDL_FreeSurface(deep);
}

TEST(ChangedRegions, SteadyFramesAllocateNothing) {
    SDL_Surface* frame = makeSurface(960, 720);
    ChangedRegions regions;
    regions.find(frame);
    const AllocationCounter allocations;
    for (int step = 0; step < 50; ++step) {
        paint(frame, (step * 37) % 900, (step * 53) % 700, 48, 48, static_cast<Uint32>(step));
        regions.find(frame);
    }
    EXPECT_EQ(allocations.count(), 0u);
    SDL_FreeSurface(frame);
}
