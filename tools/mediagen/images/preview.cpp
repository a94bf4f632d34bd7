// writePreview: mock screens composed from the generated set exactly as the
// game places things, then every sheet, font and picture on one page.
#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "images/asset_catalogue.h"
#include "images/image_encoders.h"
#include "images/media_reader.h"
#include "images/screen_pictures.h"
#include "images/vector_canvas.h"
#include "images/wall_sheets.h"
#include "media_options.h"

namespace {

// A small grove for the mock play screen: # wall, digits/letters fruit kinds
// (0-9, a-f), P player, E exit, 1..0 are never enemies; enemies come from the list.
const char* const kMockMaze[15] = {
    "###############",
    "#0..1..#..2..3#",
    "#.##.#.#.#.##.#",
    "#.#..#...#..#.#",
    "#4#.###.###.#5#",
    "#......P......#",
    "###.#.###.#.###",
    "#6..#..E..#..7#",
    "#.###.#.#.###.#",
    "#8....#.#....9#",
    "#.#.#######.#.#",
    "#a#.........#b#",
    "#.#.##.#.##.#.#",
    "#c...d.#.e...f#",
    "###############",
};

struct MockEnemy { int kind, col, row, frame; };
const MockEnemy kMockEnemies[] = {{1, 2, 2, 9},  {2, 13, 3, 13}, {3, 5, 3, 1},  {4, 9, 5, 4},
                                  {5, 2, 6, 8},  {6, 12, 9, 2},  {7, 4, 11, 6}, {8, 10, 11, 5},
                                  {9, 3, 13, 0}, {10, 12, 13, 14}};

bool wallAt(int col, int row) {
    if (col < 1 || row < 1 || col > 15 || row > 15) return false;
    return kMockMaze[row - 1][col - 1] == '#';
}

void frameOf(Image& screen, const Image& sheet, int frameW, int frameH, int frame, int x, int y, float alpha = 1) {
    int columns = sheet.width / frameW;
    composite(screen, crop(sheet, frameW * (frame % columns), frameH * (frame / columns), frameW, frameH), x, y, alpha);
}

struct Fonts {
    PreviewFont hud, chalk, big, small, digits;
    Fonts(const MediaReader& m, const std::string& dir, int s)
        : hud(m, "BahamasHeavy22.png", dir + "BahamasHeavy22.txt", 6 * s, 0),
          chalk(m, "chalk14bold.bmp", dir + "chalk14bold.txt", 4 * s, 0),
          big(m, "MaszynaAEG28Bold.bmp", dir + "MaszynaAEG28Bold.txt", 9 * s, 33 * s),
          small(m, "MaszynaAEG16Bold.bmp", dir + "MaszynaAEG16Bold.txt", 5 * s, 19 * s),
          digits(m, "BNJinx100.bmp", dir + "BNJinx100.txt", 5 * s, 0) {}
};

void drawHud(Image& screen, Fonts& f, const ScreenLayout& l, const std::string& score, const std::string& lives) {
    int s = l.scale;
    f.small.variant = 0;
    f.small.y = 0;
    f.small.draw(screen, "X", 2, 0, 0);
    auto at = [&](const std::string& text, int x, int y) {
        f.hud.x = x * s;
        f.hud.y = y * s;
        f.hud.draw(screen, text, 0, 0, 0);
    };
    if (l.classic() || l.wide()) {
        at("score", 250, 20);
        at(score, 250, 40);
        at("lives", 250, 60);
        at(lives, 250, 80);
    } else {
        at("score", 10, 302);
        at(score, 60, 302);
        at("lives", 180, 302);
        at(lives, 220, 302);
    }
}

Image playScreen(const MediaReader& m, Fonts& f, const ScreenLayout& l) {
    int s = l.scale;
    Image screen(l.width, l.height, Rgba(0, 0, 0));
    Image panel = m.picture("back_x1.jpg");
    if (l.classic()) composite(screen, panel, 240 * s, 0);
    else if (l.wide()) composite(screen, panel, 0, 0);
    else composite(screen, panel, 0, 240 * s);
    composite(screen, m.picture("back1.jpg"), 0, 0);
    Image walls = m.picture("mur1.bmp"), shadows = m.picture("mur1c.bmp"), fruits = m.picture("fruits.png");
    for (int row = 1; row <= 15; ++row)
        for (int col = 1; col <= 15; ++col) {
            char c = kMockMaze[row - 1][col - 1];
            int x = (col - 1) * 16 * s, y = (row - 1) * 16 * s;
            if (c == '#') {
                int mask = (wallAt(col, row - 1) ? 1 : 0) | (wallAt(col + 1, row) ? 2 : 0) |
                           (wallAt(col, row + 1) ? 4 : 0) | (wallAt(col - 1, row) ? 8 : 0);
                frameOf(screen, shadows, 16 * s, 16 * s, mask, x + 2 * s, y + 2 * s, 192 / 255.0f);
            }
        }
    for (int row = 1; row <= 15; ++row)
        for (int col = 1; col <= 15; ++col) {
            char c = kMockMaze[row - 1][col - 1];
            int x = (col - 1) * 16 * s, y = (row - 1) * 16 * s;
            if (c == '#') {
                int mask = (wallAt(col, row - 1) ? 1 : 0) | (wallAt(col + 1, row) ? 2 : 0) |
                           (wallAt(col, row + 1) ? 4 : 0) | (wallAt(col - 1, row) ? 8 : 0);
                frameOf(screen, walls, 16 * s, 16 * s, mask + 16 * ((col * 7 + row * 3) % 4), x, y);
            } else if (std::isdigit(uint8_t(c)) || (c >= 'a' && c <= 'f')) {
                int kind = std::isdigit(uint8_t(c)) ? c - '0' : c - 'a' + 10;
                frameOf(screen, fruits, 16 * s, 16 * s, kind, x, y);
            } else if (c == 'E') {
                frameOf(screen, m.picture("exit.png"), 24 * s, 24 * s, 20, x - 4 * s, y - 4 * s);
                Image smoke = m.picture("smoke.png");
                for (int i = 0; i < 4; ++i)
                    frameOf(screen, smoke, 10 * s, 10 * s, i, x + (i * 5 - 6) * s, y - (6 + i * 3) * s, 0.6f);
            } else if (c == 'P') {
                frameOf(screen, m.picture("ja.png"), 16 * s, 16 * s, 1, x + 6 * s, y);
            }
        }
    for (const MockEnemy& e : kMockEnemies)
        frameOf(screen, m.picture(kEnemySheets[e.kind - 1]), 16 * s, 16 * s, e.frame, (e.col - 1) * 16 * s,
                (e.row - 1) * 16 * s);
    Image spark = m.picture("part.png"), particle = m.picture("part2.bmp", false);
    for (int i = 0; i < 12; ++i) {
        frameOf(screen, spark, 2 * s, 2 * s, i % 4, (20 + i * 7) * s, (60 + (i * 13) % 20) * s);
        composite(screen, particle, (150 + i * 5) * s, (100 + (i * 17) % 24) * s, 1.0f - i / 14.0f);
    }
    f.chalk.x = 36 * s;
    f.chalk.y = 18 * s;
    f.chalk.draw(screen, "12", 0, 0, 0, 130 / 255.0f);
    drawHud(screen, f, l, "123456", "9");
    // the countdown digit of the exit
    if (l.classic() || l.wide()) {
        f.digits.y = (120 - 3 * 8) * s;
        int left = l.classic() ? 240 * s : 360, right = l.classic() ? 320 * s : 480;
        f.digits.draw(screen, "7", 1, left, right, 160 / 255.0f);
    }
    return screen;
}

Image titleScreen(const MediaReader& m, Fonts& f, const ScreenLayout& l) {
    int s = l.scale;
    Image screen = m.picture("tytulowa.jpg");
    const char* entries[5] = {"New game", "Continue", "How to play", "Credits", "Exit"};
    int y = l.height == 240 * s ? 70 : 90;
    for (int i = 0; i < 5; ++i) {
        f.big.variant = 0;
        f.big.y = y * s;
        f.big.draw(screen, entries[i], 1, 0, 0);
        if (i == 2) frameOf(screen, m.picture("ja.png"), 16 * s, 16 * s, 0, 20 * s, (y + 2) * s);
        y += 33;
    }
    return screen;
}

Image skillScreen(const MediaReader& m, Fonts& f, const ScreenLayout& l) {
    int s = l.scale;
    Image screen = m.picture("tytulowa.jpg");
    f.small.variant = 1;
    f.small.y = 90 * s;
    f.small.draw(screen, "choose your skill level", 1, 0, 0);
    const char* entries[3] = {"easy", "medium", "hard"};
    for (int i = 0; i < 3; ++i) {
        f.big.y = (115 + 33 * i) * s;
        f.big.draw(screen, entries[i], 1, 0, 0);
        if (i == 1) frameOf(screen, m.picture("ja.png"), 16 * s, 16 * s, 0, 20 * s, (117 + 33 * i) * s);
    }
    f.small.variant = 0;
    f.small.y = 210 * s;
    f.small.draw(screen, "Do you want quit?", 1, 0, 0);
    return screen;
}

Image statisticsScreen(const MediaReader& m, Fonts& f, const ScreenLayout& l) {
    int s = l.scale;
    Image screen = m.picture("level_stats4.jpg");
    composite(screen, m.picture("level_stats2.png"), 0, 210 * s);
    composite(screen, m.picture("level_stats3.png"), 18 * s, 0);
    auto text = [&](PreviewFont& font, const std::string& t, int x, int y) {
        font.x = x * s;
        font.y = y * s;
        font.draw(screen, t, 0, 0, 0);
    };
    f.big.variant = 0;
    text(f.big, "Level", 40, 6);
    text(f.big, "12", 140, 6);
    text(f.big, "Complete!!!", 40, 32);
    f.small.variant = 0;
    text(f.small, "Steps:", 40, 70);
    text(f.small, "187", 140, 70);
    text(f.small, "Time:", 40, 92);
    text(f.small, "63", 140, 92);
    text(f.small, "---------------------------", 40, 106);
    text(f.small, "Score:", 40, 122);
    text(f.small, "123456", 140, 122);
    text(f.small, "Lives:", 40, 144);
    text(f.small, "!BONUS!", 180, 144);
    text(f.small, "10", 140, 144);
    text(f.small, "Bonus:", 40, 166);
    text(f.small, "212", 140, 166);
    text(f.big, "Statistics", 90, 190);
    drawHud(screen, f, l, "123456", "10");
    return screen;
}

Image rulesScreen(const MediaReader& m, Fonts& f, const ScreenLayout& l) {
    int s = l.scale;
    Image screen = m.picture("tytulowa.jpg");
    f.small.variant = 1;
    f.small.x = 4 * s;
    f.small.y = 65 * s;
    f.small.drawWrapped(screen,
                        "Rules:  ---------  1- You have to collect all the fruits.  2- After collecting all the "
                        "fruits, you go to the exit.  3- You must avoid the opponents.  4- Collecting fruits by the "
                        "type gives more points  5- After three rounds you get a bonus life",
                        14 * s);
    return screen;
}

Image endScreen(const MediaReader& m, Fonts& f, const ScreenLayout& l) {
    int s = l.scale;
    Image screen = m.picture("pelwod.jpg");
    f.big.variant = 0;
    f.big.y = 90 * s;
    f.big.draw(screen, "Game Over", 1, 0, 0);
    f.small.variant = 1;
    f.small.x = 40 * s;
    f.small.y = 162 * s;
    f.small.draw(screen, "Score:", 0, 0, 0);
    f.small.draw(screen, "98765", 2, 0, l.width - 40 * s);
    return screen;
}

// Label text for the contact sheet.
void label(Image& page, const std::string& text, int x, int y) {
    VectorCanvas canvas(int(text.size()) * 8 + 8, 14, 1.0);
    TextStyle style;
    style.face = Typeface::Plain;
    style.size = 10;
    style.top = style.bottom = Rgba(230, 230, 230);
    drawText(canvas.cr(), text, 1, 11, 0, style);
    composite(page, canvas.toImage(), x, y);
}

}  // namespace

bool writePreview(const MediaOptions& options) {
    MediaReader media(options.outDir);
    if (!media.ok()) {
        std::fprintf(stderr, "mediagen: preview: %s\n", media.error().c_str());
        return false;
    }
    ScreenLayout layout{options.scale, options.width, options.height};
    Fonts fonts(media, options.outDir, options.scale);
    Image mocks[6] = {playScreen(media, fonts, layout), titleScreen(media, fonts, layout),
                      skillScreen(media, fonts, layout), statisticsScreen(media, fonts, layout),
                      rulesScreen(media, fonts, layout), endScreen(media, fonts, layout)};
    const int gap = 8;
    const int zoom = options.scale == 1 ? 2 : 1;
    // Sheets: each on its own line, enlarged for the smallest scale.
    std::vector<std::pair<std::string, Image>> sheets;
    for (const SheetEntry& e : kSheets) sheets.push_back({e.name, enlarge(media.picture(e.name), zoom)});
    sheets.push_back({kParticleImage, enlarge(media.picture(kParticleImage, false), zoom * 4)});
    for (const FontEntry& e : kFonts) sheets.push_back({e.image, media.picture(e.image)});
    int width = 3 * layout.width + 4 * gap, height = 2 * layout.height + 3 * gap;
    int cursorX = gap, rowHeight = 0;
    std::vector<std::pair<int, int>> places;
    const int pageWidth = std::max(width, 1400);
    for (auto& [name, img] : sheets) {
        int w = std::max(std::min(img.width, pageWidth - 2 * gap), int(name.size()) * 7);
        if (cursorX + w + gap > pageWidth) {
            cursorX = gap;
            height += rowHeight + gap;
            rowHeight = 0;
        }
        places.push_back({cursorX, height + 14});
        cursorX += w + gap;
        rowHeight = std::max(rowHeight, img.height + 14);
    }
    height += rowHeight + gap;
    // Floors and full-screen pictures in a strip at the bottom.
    std::vector<std::pair<std::string, Image>> pictures;
    for (const char* n : kFloors) pictures.push_back({n, media.picture(n)});
    for (const char* n : kScreenPictures) pictures.push_back({n, media.picture(n)});
    for (const char* n : kOverlays) pictures.push_back({n, media.picture(n)});
    cursorX = gap;
    rowHeight = 0;
    std::vector<std::pair<int, int>> picPlaces;
    for (auto& [name, img] : pictures) {
        if (cursorX + img.width + gap > pageWidth) {
            cursorX = gap;
            height += rowHeight + gap;
            rowHeight = 0;
        }
        picPlaces.push_back({cursorX, height + 14});
        cursorX += img.width + gap;
        rowHeight = std::max(rowHeight, img.height + 14);
    }
    height += rowHeight + gap;

    Image page(std::max(width, pageWidth), height, Rgba(54, 58, 64));
    for (int i = 0; i < 6; ++i)
        composite(page, mocks[i], gap + (i % 3) * (layout.width + gap), gap + (i / 3) * (layout.height + gap));
    for (size_t i = 0; i < sheets.size(); ++i) {
        // a checker behind see-through parts
        const Image& img = sheets[i].second;
        auto [x, y] = places[i];
        for (int j = 0; j < img.height; ++j)
            for (int k = 0; k < std::min(img.width, page.width - x); ++k)
                page.at(x + k, y + j) = ((k / 8 + j / 8) % 2) ? Rgba(120, 124, 130) : Rgba(150, 154, 160);
        composite(page, crop(img, 0, 0, std::min(img.width, page.width - x), img.height), x, y);
        label(page, sheets[i].first, x, y - 14);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        auto [x, y] = picPlaces[i];
        composite(page, pictures[i].second, x, y);
        label(page, pictures[i].first, x, y - 14);
    }
    return writeFile(options.previewFile, encodePng(page));
}
