/*
 * Reads a generated media directory back: MediaReader parses gfx.def once at construction and
 * decodes single pictures from gfx.pak with SDL_image on demand. PreviewFont pairs one decoded
 * picture with a metrics file to measure and draw text onto an Image. ok() on the reader needs an
 * "end" record, picture returns an empty Image on any failure, and the font's ok needs both
 * picture and metrics. The pen lives in the font's public x and y: draw sets x when aligning and
 * drawWrapped advances y line by line.
 */
#include "images/media_reader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Palette surfaces are read index by index; when keyed, every pixel sharing the top-left pixel's
// index becomes transparent.
Image fromSurface(SDL_Surface* s, bool keyed) {
    Image out(s->w, s->h);
    SDL_LockSurface(s);
    if (s->format->BitsPerPixel == 8 && s->format->palette) {
        auto* px = static_cast<const uint8_t*>(s->pixels);
        uint8_t key = px[0];
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                uint8_t i = px[size_t(y) * s->pitch + x];
                SDL_Color c = s->format->palette->colors[i];
                out.at(x, y) = Rgba(c.r, c.g, c.b, keyed && i == key ? 0 : 255);
            }
        SDL_UnlockSurface(s);
        return out;
    }
    SDL_UnlockSurface(s);
    // Other formats are converted to 32 bits with red in the low byte so each pixel unpacks by
    // shifts; the red shift and losses stay zero from value initialisation.
    SDL_PixelFormat fmt{};
    fmt.BitsPerPixel = 32;
    fmt.BytesPerPixel = 4;
    fmt.Rmask = 0x000000ff;
    fmt.Gmask = 0x0000ff00;
    fmt.Bmask = 0x00ff0000;
    fmt.Amask = 0xff000000;
    fmt.Gshift = 8;
    fmt.Bshift = 16;
    fmt.Ashift = 24;
    fmt.alpha = 255;
    SDL_Surface* rgba = SDL_ConvertSurface(s, &fmt, SDL_SWSURFACE);
    // Sources without an alpha mask are made fully opaque instead of using the converted alpha
    // byte.
    bool hasAlpha = s->format->Amask != 0;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // pitch is in bytes, so dividing by 4 gives the row stride in pixels.
            uint32_t p = static_cast<const uint32_t*>(rgba->pixels)[size_t(y) * rgba->pitch / 4 + x];
            out.at(x, y) = Rgba(p & 255, (p >> 8) & 255, (p >> 16) & 255, hasAlpha ? (p >> 24) : 255);
        }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

MediaReader::MediaReader(std::string dir) : dir_(std::move(dir)) {
    std::ifstream index(dir_ + "gfx.def");
    if (!index) {
        error_ = "no gfx.def in " + dir_;
        return;
    }
    std::string name;
    long offset = 0, size = 0;
    // Records are whitespace-separated triples; a malformed one ends the loop and leaves ok_
    // false.
    while (index >> name >> offset >> size) {
        if (name == "end") {
            ok_ = true;
            return;
        }
        names_.push_back(name);
        // A repeated name overwrites its entry but is listed twice in names_.
        entries_[name] = {offset, size};
    }
    error_ = "gfx.def has no end record";
}

Image MediaReader::picture(const std::string& name, bool keyed) const {
    auto found = entries_.find(name);
    if (found == entries_.end()) return {};
    std::ifstream pack(dir_ + "gfx.pak", std::ios::binary);
    // The pack is reopened on each call; a short read or an offset past the end yields an empty
    // Image.
    pack.seekg(found->second.first);
    std::vector<char> bytes(size_t(found->second.second));
    pack.read(bytes.data(), std::streamsize(bytes.size()));
    if (!pack) return {};
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    // The stream is closed explicitly on the next line, and bytes outlives it.
    SDL_Surface* surface = IMG_Load_RW(stream, 0);
    SDL_RWclose(stream);
    if (!surface) return {};
    Image out = fromSurface(surface, keyed);
    SDL_FreeSurface(surface);
    return out;
}

// Walks the file by fixed skips over its label text and one separator after each value, not by
// keywords: 13 bytes, the count; 18 bytes, one character per glyph; 19 bytes, one discarded number
// per glyph; 18 bytes, four numbers per glyph, the x, y, width and height of its rectangle in the
// font picture.
bool readMetrics(const std::string& path, std::vector<char>& characters, std::vector<std::array<int, 4>>& rects) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    auto skip = [f](int n) {
        for (int i = 0; i < n; ++i) std::fgetc(f);
    };
    int count = 0;
    skip(13);
    // A count outside 1..255 fails before anything is read into the vectors.
    bool ok = std::fscanf(f, "%d", &count) == 1 && count > 0 && count <= 255;
    if (ok) {
        skip(18);
        for (int i = 0; i < count; ++i) {
            characters.push_back(char(std::fgetc(f)));
            std::fgetc(f);
        }
        skip(19);
        for (int i = 0; i < count && ok; ++i) {
            int ignored = 0;
            ok = std::fscanf(f, "%d", &ignored) == 1;
            std::fgetc(f);
        }
        skip(18);
        for (int i = 0; i < count && ok; ++i) {
            std::array<int, 4> r{};
            for (int& v : r) {
                ok = ok && std::fscanf(f, "%d", &v) == 1;
                std::fgetc(f);
            }
            rects.push_back(r);
        }
    }
    std::fclose(f);
    return ok;
}

PreviewFont::PreviewFont(const MediaReader& media, const std::string& image, const std::string& metricsPath,
                         int spaceWidth, int rowHeight)
    : image_(media.picture(image)), spaceWidth_(spaceWidth), rowHeight_(rowHeight) {
    std::vector<char> characters;
    // Both a decoded picture and a complete metrics file are needed.
    ok_ = image_.width > 0 && readMetrics(metricsPath, characters, rects_);
    // Characters absent from the metrics keep glyph 0, since glyphOf_ starts zeroed.
    for (size_t i = 0; i < characters.size(); ++i) glyphOf_[uint8_t(characters[i])] = int(i);
}

int PreviewFont::textWidth(const std::string& text) const {
    int w = 0;
    // Each glyph advances by its width plus a one-pixel gap, a space by spaceWidth_: widths 5 and
    // 6 around a 4-wide space give 6+4+7 = 17.
    for (char c : text) w += c == ' ' ? spaceWidth_ : rects_[glyphOf_[uint8_t(c)]][2] + 1;
    return w;
}

void PreviewFont::draw(Image& screen, const std::string& text, int align, int left, int right, float opacity) {
    int w = textWidth(text);
    // Centring between 100 and 300 with text 50 wide puts x at 175; left and right both 0 centre
    // on the screen.
    if (align == 1) x = (left || right) ? left + (right - left - w) / 2 : (screen.width - w) / 2;
    if (align == 2) x = (left || right) ? right - w : screen.width - w;
    int pen = int(x);
    for (char c : text) {
        if (c == ' ') {
            pen += spaceWidth_;
            continue;
        }
        const auto& r = rects_[glyphOf_[uint8_t(c)]];
        // variant picks a copy of the glyph rowHeight_ pixels further down per step.
        Image glyph = crop(image_, r[0], r[1] + rowHeight_ * variant, r[2], r[3]);
        // Drawing starts at x and y truncated to whole pixels.
        composite(screen, glyph, pen, int(y), opacity);
        pen += r[2] + 1;
    }
}

void PreviewFont::drawWrapped(Image& screen, const std::string& text, int lineStep) {
    size_t start = 0;
    while (start < text.size()) {
        int width = 0;
        size_t p = start, end = text.size();
        for (; p < text.size(); ++p) {
            // A double space ends the line early and both spaces are consumed.
            if (text[p] == ' ' && p + 1 < text.size() && text[p + 1] == ' ') {
                end = p;
                p += 2;
                break;
            }
            width += text[p] == ' ' ? spaceWidth_ : rects_[glyphOf_[uint8_t(text[p])]][2] + 1;
            // When the line gets wider than the screen it breaks at the last space before p, or at
            // p itself if there is none after start; the next line begins just past the break.
            if (width > screen.width) {
                end = text.rfind(' ', p);
                if (end == std::string::npos || end <= start) end = p;
                p = end + 1;
                break;
            }
        }
        std::string line = text.substr(start, end > start ? end - start : 0);
        // Every wrapped line is drawn left-aligned at the current x.
        draw(screen, line, 0, 0, 0);
        y += lineStep;
        start = p >= text.size() && end == text.size() ? text.size() : p;
        if (end == text.size()) break;
    }
}
