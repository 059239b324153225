#include "platform/art_maker.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/code_page_437.h"

namespace {

constexpr int GLYPH_W = 8;
constexpr int GLYPH_H = 12;

// RGBA picture.
struct picture {
    int w, h;
    std::vector<uint8_t> px;
    picture(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height * 4, 0) {}
    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        uint8_t *p = &px[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
};

void put_be32(std::vector<uint8_t> &out, uint32_t v) {
    for (int k = 3; k >= 0; --k)
        out.push_back((v >> (8 * k)) & 0xFF);
}

void put_chunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data) {
    put_be32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put_be32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

bool write_png(const picture &pic, const std::string &path) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < pic.h; ++y) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), pic.px.begin() + static_cast<size_t>(y) * pic.w * 4,
                   pic.px.begin() + static_cast<size_t>(y + 1) * pic.w * 4);
    }
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        return false;
    packed.resize(packed_size);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put_be32(header, static_cast<uint32_t>(pic.w));
    put_be32(header, static_cast<uint32_t>(pic.h));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

// Arms of the line characters 179-218: up, down, left, right; 0 none, 1 single, 2 double.
const uint8_t BOX_ARMS[40][4] = {
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0}, {0, 1, 2, 0}, {2, 2, 2, 0}, {2, 2, 0, 0},
    {0, 2, 2, 0}, {2, 0, 2, 0}, {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1},
    {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 2}, {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2},
    {0, 2, 2, 2}, {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1}, {0, 1, 2, 2}, {0, 2, 1, 1},
    {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2}, {0, 2, 0, 1}, {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},
};

// One arm of a line character, drawn along one axis. `before`/`after` are the arms on the two
// sides across the axis, `opposite` the arm continuing on the far side of the centre. The
// returned value is where the line (at perpendicular offset `side`) stops near the centre, as
// an offset from the centre along the arm's axis, counted towards the arm (negative: past it).
int arm_inner_end(int weight, int side, int opposite, int before, int after) {
    if (weight == 1) {
        if (opposite != 0)
            return 0;
        if (std::max(before, after) == 2)
            return (before == 2 && after == 2) ? 1 : -1;
        return 0;
    }
    const int near = side < 0 ? before : after;
    const int far = side < 0 ? after : before;
    if (opposite == 2 && near == 0)
        return -1;
    if (near == 2)
        return 1;
    if (near == 1)
        return 0;
    if (far == 2)
        return -1;
    if (far == 1)
        return 0;
    return -1;
}

void draw_box(picture &g, int ox, int oy, const uint8_t arms[4]) {
    const int cx = GLYPH_W / 2 - 1, cy = GLYPH_H / 2 - 1;
    const int up = arms[0], down = arms[1], left = arms[2], right = arms[3];
    auto on = [&](int x, int y) { g.set(ox + x, oy + y, 255, 255, 255); };
    // Horizontal arms: lines at rows cy (single) or cy -/+ 1 (double); "before" is up.
    for (int dir : {-1, 1}) {
        const int w = dir < 0 ? left : right;
        if (w == 0)
            continue;
        const int opposite = dir < 0 ? right : left;
        for (int side : w == 1 ? std::vector<int>{0} : std::vector<int>{-1, 1}) {
            const int end = arm_inner_end(w, side, opposite, up, down);
            const int from = cx + dir * end;
            for (int x = from; dir > 0 ? x < GLYPH_W : x >= 0; x += dir)
                on(x, cy + side);
        }
    }
    // Vertical arms: columns cx (single) or cx -/+ 1 (double); "before" is left.
    for (int dir : {-1, 1}) {
        const int w = dir < 0 ? up : down;
        if (w == 0)
            continue;
        const int opposite = dir < 0 ? down : up;
        for (int side : w == 1 ? std::vector<int>{0} : std::vector<int>{-1, 1}) {
            const int end = arm_inner_end(w, side, opposite, left, right);
            const int from = cy + dir * end;
            for (int y = from; dir > 0 ? y < GLYPH_H : y >= 0; y += dir)
                on(cx + side, y);
        }
    }
}

// Blocks and shades: true where the pixel is on, or -1 when the character is not one of them.
int block_pixel(int c, int x, int y) {
    switch (c) {
    case 176:
        return (x % 4 == 0 && y % 2 == 0) || (x % 4 == 2 && y % 2 == 1);
    case 177:
        return (x + y) % 2 == 0;
    case 178:
        return !((x % 4 == 1 && y % 2 == 0) || (x % 4 == 3 && y % 2 == 1));
    case 219:
        return 1;
    case 220:
        return y >= GLYPH_H / 2;
    case 221:
        return x < GLYPH_W / 2;
    case 222:
        return x >= GLYPH_W / 2;
    case 223:
        return y < GLYPH_H / 2;
    default:
        return -1;
    }
}

// Rows of a glyph above the baseline; the rest take descenders.
constexpr int BASELINE = 9;

// Largest point size whose capitals, descenders and advance fit the glyph.
TTF_Font *open_fitting_font(const std::string &path) {
    for (int pt = 16; pt >= 6; --pt) {
        TTF_Font *font = TTF_OpenFont(path.c_str(), pt);
        if (font == nullptr)
            return nullptr;
        TTF_SetFontHinting(font, TTF_HINTING_MONO);
        int cap = 0, adv = 0, low = 0;
        TTF_GlyphMetrics(font, 'M', nullptr, nullptr, nullptr, &cap, &adv);
        TTF_GlyphMetrics(font, 'g', nullptr, nullptr, &low, nullptr, nullptr);
        if (cap <= BASELINE - 1 && -low <= GLYPH_H - BASELINE && adv <= GLYPH_W)
            return font;
        TTF_CloseFont(font);
    }
    return nullptr;
}

void draw_text_glyph(picture &sheet, int ox, int oy, TTF_Font *font, uint16_t code) {
    if (TTF_GlyphIsProvided(font, code) == 0)
        return;
    SDL_Color white = {255, 255, 255, 0};
    // A one-character line keeps the glyph at its place on the baseline (a lone glyph's
    // picture is cut to its ink, which loses where it sits).
    const Uint16 text[2] = {code, 0};
    SDL_Surface *s = TTF_RenderUNICODE_Blended(font, text, white);
    if (s == nullptr)
        return;
    int advance = 0;
    TTF_GlyphMetrics(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    SDL_LockSurface(s);
    const int dx = (GLYPH_W - std::max(advance, 1)) / 2;
    const int dy = BASELINE - TTF_FontAscent(font);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = *reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch + x * 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
            // Hard edges read better than smoothing at this size.
            const int tx = dx + x, ty = dy + y;
            if (a >= 112 && tx >= 0 && tx < GLYPH_W && ty >= 0 && ty < GLYPH_H)
                sheet.set(ox + tx, oy + ty, 255, 255, 255);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

} // namespace

bool art_make_tile_sheet(const std::string &ttf_path, const std::string &png_path) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        return false;
    TTF_Font *font = open_fitting_font(ttf_path);
    if (font == nullptr) {
        std::fprintf(stderr, "cannot open font %s\n", ttf_path.c_str());
        return false;
    }
    picture sheet(16 * GLYPH_W, 16 * GLYPH_H);
    for (int c = 0; c < 256; ++c) {
        const int ox = (c % 16) * GLYPH_W, oy = (c / 16) * GLYPH_H;
        if (c >= 179 && c <= 218) {
            draw_box(sheet, ox, oy, BOX_ARMS[c - 179]);
        } else if (block_pixel(c, 0, 0) >= 0) {
            for (int y = 0; y < GLYPH_H; ++y)
                for (int x = 0; x < GLYPH_W; ++x)
                    if (block_pixel(c, x, y) != 0)
                        sheet.set(ox + x, oy + y, 255, 255, 255);
        } else if (c == 254) {
            for (int y = 3; y < 9; ++y)
                for (int x = 1; x < 7; ++x)
                    sheet.set(ox + x, oy + y, 255, 255, 255);
        } else if (c != 0 && c != 32 && c != 255) {
            draw_text_glyph(sheet, ox, oy, font, static_cast<uint16_t>(cp437_to_unicode(static_cast<uint8_t>(c))));
        }
    }
    TTF_CloseFont(font);
    return write_png(sheet, png_path);
}

bool art_make_mouse(const std::string &png_path) {
    // An arrow, white with a black edge, pointing up and left.
    picture pic(16, 24);
    for (int y = 0; y < 17; ++y) {
        const int width = y < 12 ? y + 1 : 12 - (y - 11) * 2;
        for (int x = 0; x < width && x < 12; ++x) {
            const bool edge = x == 0 || x == width - 1 || y == 16;
            if (edge)
                pic.set(x, y, 0, 0, 0);
            else
                pic.set(x, y, 255, 255, 255);
        }
    }
    for (int y = 12; y < 22; ++y) // the tail
        for (int x = 4; x < 8; ++x) {
            const int sx = x + (y - 12) / 3;
            const bool edge = x == 4 || x == 7 || y == 21;
            pic.set(sx, y, edge ? 0 : 255, edge ? 0 : 255, edge ? 0 : 255);
        }
    return write_png(pic, png_path);
}

bool art_make_icon(const std::string &png_path) {
    // A 4 x 4 grid of coloured tiles on a dark ground, the game's grid of characters.
    picture pic(32, 32);
    const uint8_t colours[4][3] = {{60, 160, 60}, {200, 170, 60}, {80, 120, 200}, {180, 70, 60}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int tx = x / 8, ty = y / 8;
            const bool gap = x % 8 == 0 || y % 8 == 0;
            const uint8_t *c = colours[(tx + ty * 3) % 4];
            if (gap)
                pic.set(x, y, 20, 20, 28);
            else
                pic.set(x, y, c[0], c[1], c[2]);
        }
    return write_png(pic, png_path);
}
