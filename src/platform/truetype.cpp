#include "platform/truetype.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>

#include "core/string_helpers.h"
#include "platform/code_page_437.h"
#include "platform/init_options.h"
#include "platform/message_box.h"
#include "platform/platform_host.h"
#include "platform/renderer_2d.h"
#include "platform/screen_state.h"

ttf_statest ttf_state;
std::vector<ttf_runst> ttf_pending_text;

static const char *const ttf_font_path = "data/art/font.ttf";

void ttf_surface_deleter::operator()(SDL_Surface *s) const {
    if (s)
        SDL_FreeSurface(s);
}

ttf_statest::~ttf_statest() {
    // Surfaces and the font belong to SDL, which may already be shut down at static destruction;
    // ttf_state_teardown releases them while it still runs.
    for (auto &entry : surface_cache)
        (void)entry.second.release();
    font = nullptr;
}

std::u16string cp437_to_ucs2(const std::string &text) {
    std::u16string out;
    out.reserve(text.size());
    for (unsigned char c : text)
        out.push_back(static_cast<char16_t>(cp437_to_unicode(c)));
    return out;
}

uint32_t ttf_text_key_hash(const ttf_layout_keyst &key) {
    uint32_t sum = 0;
    for (const ttf_runst &run : key.runs) {
        uint32_t h = 2166136261u;
        for (unsigned char c : run.text) {
            h ^= c;
            h *= 16777619u;
        }
        sum += h + run.fg + 16u * run.bg + 256u * run.bright;
    }
    return sum + key.justification;
}

int32_t ttf_next_tab_stop(int32_t t, int32_t stop_width) {
    // A font without an "M" would give a stop width of 0.
    if (stop_width < 1)
        stop_width = 1;
    int32_t r = (t - 1) % stop_width;
    return t + stop_width - r + 1;
}

int32_t (*ttf_measure_hook)(const std::string &text) = nullptr;

static int32_t text_pixel_width(const std::string &text) {
    if (ttf_measure_hook)
        return ttf_measure_hook(text);
    if (!ttf_state.font || text.empty())
        return 0;
    std::u16string wide = cp437_to_ucs2(text);
    int w = 0, h = 0;
    if (TTF_SizeUNICODE(ttf_state.font, reinterpret_cast<const Uint16 *>(wide.c_str()), &w, &h) != 0)
        return 0;
    return w;
}

static void clear_caches() {
    ttf_state.layout_cache = decltype(ttf_state.layout_cache)(8);
    ttf_state.surface_cache = decltype(ttf_state.surface_cache)(8);
}

bool ttf_load_font(int32_t tile_height, int32_t tile_width) {
    if (TTF_WasInit() == 0 && TTF_Init() == -1) {
        show_message_box(SDL_GetError(), "TTF error", message_box_buttons::ok);
        return false;
    }
    if (ttf_state.font) {
        TTF_CloseFont(ttf_state.font);
        ttf_state.font = nullptr;
    }
    clear_caches();
    ttf_state.tile_width = tile_width;
    ttf_state.tile_height = tile_height;

    for (int size = 20; size >= 1; size--) {
        TTF_Font *font = TTF_OpenFont(ttf_font_path, size);
        if (!font)
            continue;
        if (TTF_FontHeight(font) > tile_height) {
            TTF_CloseFont(font);
            continue;
        }
        ttf_state.font = font;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics(font, 77, &minx, &maxx, &miny, &maxy, &advance) == -1)
            std::printf("%s", SDL_GetError());
        else
            ttf_state.em_width = maxx;
        return true;
    }
    std::printf("No font found!\n");
    ttf_state.font = nullptr;
    return false;
}

ttf_layoutst ttf_layout_text(uint8_t justification) {
    ttf_layout_keyst key{ttf_pending_text, justification};
    auto found = ttf_state.layout_cache.find(key);
    if (found != ttf_state.layout_cache.end())
        return found->second;

    // Handles live in three bytes of a tile. Past the largest, start again from 2: the caches
    // are flushed far more often than the count wraps, so an old handle is no longer in use.
    if (ttf_state.last_handle >= ttf_max_handle)
        ttf_state.last_handle = 1;
    ttf_state.last_handle++;
    int32_t handle = ttf_state.last_handle;

    std::vector<ttf_runst> pieces;
    for (const ttf_runst &run : ttf_pending_text) {
        size_t start = 0;
        for (;;) {
            size_t tab = run.text.find('\t', start);
            if (tab == std::string::npos)
                break;
            pieces.push_back({run.text.substr(start, tab - start), run.fg, run.bg, run.bright});
            pieces.push_back({std::string(), 255, 255, 255});
            start = tab + 1;
        }
        pieces.push_back({run.text.substr(start), run.fg, run.bg, run.bright});
    }

    int32_t stop_width = static_cast<int32_t>(ttf_state.em_width * ttf_state.tab_factor);
    int32_t t = 0, n = 0;
    for (const ttf_runst &piece : pieces) {
        if (piece.is_tab_marker()) {
            t = ttf_next_tab_stop(t, stop_width);
            n += 1;
        } else {
            t += text_pixel_width(piece.text);
            n += static_cast<int32_t>(piece.text.size());
        }
    }

    int32_t tile_width = ttf_state.tile_width > 0 ? ttf_state.tile_width : 1;
    double slack = n - static_cast<double>(t) / tile_width;
    double offset = 0;
    if (justification == 2)
        offset = slack;
    else if (justification == 1)
        offset = slack * 0.5 + ((n % 2) ? 0.5 : 0.0);

    double whole = 0;
    double fraction = std::modf(offset, &whole);
    ttf_layoutst layout;
    layout.handle = handle;
    layout.tile_offset = static_cast<int32_t>(whole + 0.001);
    layout.tile_span = n;
    ttf_state.layout_cache.emplace(std::move(key), layout);

    ttf_render_jobst job;
    job.handle = handle;
    job.pieces = std::move(pieces);
    job.height = ttf_state.tile_height;
    job.pixel_offset = static_cast<int32_t>(tile_width * fraction);
    job.pixel_width = n * tile_width;
    ttf_state.render_queue.push_back(std::move(job));
    return layout;
}

int32_t ttf_text_width_tiles(const std::string &text) {
    // Without a font the text is drawn with the tile font: one tile a character.
    if ((!ttf_state.font && !ttf_measure_hook) || ttf_state.tile_width <= 0)
        return static_cast<int32_t>(text.size());
    int32_t w = text_pixel_width(text);
    return (w + ttf_state.tile_width - 1) / ttf_state.tile_width;
}

// Palette entry as bytes (each fraction x 255, truncated).
static void palette_bytes(int index, uint8_t rgb[3]) {
    for (int k = 0; k < 3; k++) {
        float v = platform_host.palette[index & 15][k] * 255.0f;
        rgb[k] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    }
}

static Uint32 map_palette(SDL_Surface *surface, int index) {
    uint8_t rgb[3];
    palette_bytes(index, rgb);
    return SDL_MapRGB(surface->format, rgb[0], rgb[1], rgb[2]);
}

static void render_job(const ttf_render_jobst &job) {
    if (job.pixel_width <= 0 || job.height <= 0)
        return;
    SDL_Surface *picture = SDL_CreateRGBSurface(0, job.pixel_width, job.height, 32, 0, 0, 0, 0);
    if (!picture)
        return;

    int32_t stop_width = static_cast<int32_t>(ttf_state.em_width * ttf_state.tab_factor);
    int32_t x = job.pixel_offset;
    for (size_t i = 0; i < job.pieces.size(); i++) {
        const ttf_runst &piece = job.pieces[i];
        if (piece.is_tab_marker()) {
            x = ttf_next_tab_stop(x, stop_width);
            continue;
        }
        if (piece.text.empty())
            continue;
        Uint32 bg = map_palette(picture, piece.bg % 16);
        if (i + 1 == job.pieces.size() && x < job.pixel_width) {
            SDL_Rect rest{static_cast<Sint16>(x), 0, static_cast<Uint16>(job.pixel_width - x),
                          static_cast<Uint16>(job.height)};
            SDL_FillRect(picture, &rest, bg);
        }
        if (!ttf_state.font)
            continue;
        uint8_t fg_rgb[3];
        palette_bytes((piece.fg + 8 * piece.bright) % 16, fg_rgb);
        SDL_Color fg{fg_rgb[0], fg_rgb[1], fg_rgb[2], 0};
        std::u16string wide = cp437_to_ucs2(piece.text);
        SDL_Surface *text =
            TTF_RenderUNICODE_Blended(ttf_state.font, reinterpret_cast<const Uint16 *>(wide.c_str()), fg);
        if (!text)
            continue;
        SDL_Rect under{static_cast<Sint16>(x), 0, static_cast<Uint16>(text->w), static_cast<Uint16>(job.height)};
        SDL_FillRect(picture, &under, bg);
        SDL_Rect at{static_cast<Sint16>(x), 0, 0, 0};
        SDL_BlitSurface(text, nullptr, picture, &at);
        x += text->w;
        SDL_FreeSurface(text);
    }

    // Without a video surface there is no display format; the plain picture still blits.
    SDL_Surface *converted = SDL_GetVideoSurface() ? SDL_DisplayFormat(picture) : nullptr;
    if (converted) {
        SDL_FreeSurface(picture);
        picture = converted;
    }
    ttf_state.surface_cache[job.handle] = ttf_surface_ptr(picture);
}

SDL_Surface *ttf_text_surface_get(int32_t handle) {
    if (!ttf_state.render_queue.empty()) {
        for (const ttf_render_jobst &job : ttf_state.render_queue)
            render_job(job);
        ttf_state.render_queue.clear();
    }
    auto found = ttf_state.surface_cache.find(handle);
    if (found != ttf_state.surface_cache.end() && found->second)
        return found->second.get();
    std::printf("Missing/broken TTF handle: %d\n", handle);
    return nullptr;
}

void ttf_cache_flush() {
    clear_caches();
    ttf_state.render_queue.clear();
}

void ttf_state_teardown() {
    clear_caches();
    if (ttf_state.font) {
        TTF_CloseFont(ttf_state.font);
        ttf_state.font = nullptr;
    }
    ttf_state.render_queue.clear();
}

bool ttf_wanted() {
    if (!ttf_state.font)
        return false;
    int32_t mode = init_txt_options.truetype;
    if (mode == 1)
        return true;
    return mode == 2 && ttf_state.tile_height >= init_txt_options.truetype_size;
}

static void hook_append(std::string_view run, uint8_t fg, uint8_t bg, uint8_t bright) {
    ttf_pending_text.push_back({std::string(run), fg, bg, bright});
}

static void hook_layout(uint8_t justify, int32_t &handle, int32_t &offset, int32_t &span) {
    ttf_layoutst layout = ttf_layout_text(justify);
    ttf_pending_text.clear();
    handle = layout.handle;
    offset = layout.tile_offset;
    span = layout.tile_span;
}

void ttf_install_screen_hooks() {
    truetype_in_use_hook = ttf_wanted;
    ttf_text_width_tiles_hook = ttf_text_width_tiles;
    screen_text_hooks.truetype_append = hook_append;
    screen_text_hooks.truetype_layout = hook_layout;
    renderer_2d_ttf_surface_hook = ttf_text_surface_get;
    renderer_2d_ttf_load_font_hook = ttf_load_font;
}
