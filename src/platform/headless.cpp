#include "platform/headless.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "interface/input_timeline.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/key_binding.h"
#include "platform/entry.h"
#include "platform/game_startup.h"
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/platform_os.h"
#include "platform/renderer_offscreen.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "platform/texture_store.h"

renderer_headless::renderer_headless(int32_t columns, int32_t rows) : fixed_columns_(columns), fixed_rows_(rows) {}

void renderer_headless::resize(int32_t width, int32_t height) {
    int32_t columns = fixed_columns_, rows = fixed_rows_;
    if (columns <= 0 || rows <= 0) {
        columns = std::clamp(width / 8, GRID_MIN_COLUMNS, GRID_MAX_COLUMNS);
        rows = std::clamp(height / 12, GRID_MIN_ROWS, GRID_MAX_ROWS);
    }
    allocate_screen_arrays(columns, rows);
}

void renderer_headless::grid_resize(int32_t columns, int32_t rows) {
    allocate_screen_arrays(columns, rows);
}

// --- Scripted keys

namespace {

std::vector<scripted_keyst> scripted_keys;

void put_on_timeline(interface_key key, uint32_t now) {
    input_timeline_entryst entry;
    entry.repeat = REPEAT_NOT;
    entry.key = key;
    entry.repeats = 0;
    entry.serial = ++input_event_serial;
    entry.time = static_cast<int32_t>(now);
    entry.frame = input_current_sim_frame();
    entry.from_macro = false;
    input_timeline.insert(entry);
}

} // namespace

std::vector<scripted_keyst> script_keys_parse(const std::string &text, uint32_t start) {
    std::vector<scripted_keyst> keys;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t comma = text.find(',', pos);
        if (comma == std::string::npos)
            comma = text.size();
        std::string item = text.substr(pos, comma - pos);
        pos = comma + 1;
        if (item.empty())
            continue;
        uint32_t delay = 0;
        size_t at = item.find('@');
        if (at != std::string::npos) {
            delay = static_cast<uint32_t>(std::strtoul(item.c_str() + at + 1, nullptr, 10));
            item.resize(at);
        }
        interface_key key{};
        if (!interface_key_from_token(item, key)) {
            std::fprintf(stderr, "Unknown interface key: %s\n", item.c_str());
            continue;
        }
        keys.push_back({start + delay, key});
    }
    return keys;
}

void script_keys_schedule(const std::vector<scripted_keyst> &keys) {
    scripted_keys.insert(scripted_keys.end(), keys.begin(), keys.end());
    std::stable_sort(scripted_keys.begin(), scripted_keys.end(),
                     [](const scripted_keyst &a, const scripted_keyst &b) { return a.due < b.due; });
}

void script_keys_schedule_from_env(uint32_t start) {
    const char *text = std::getenv("KV_SCRIPT_KEYS");
    if (text && *text)
        script_keys_schedule(script_keys_parse(text, start));
}

bool script_keys_due(uint32_t now) {
    return !scripted_keys.empty() && scripted_keys.front().due <= now;
}

void script_keys_deliver(uint32_t now) {
    while (script_keys_due(now)) {
        put_on_timeline(scripted_keys.front().key, now);
        scripted_keys.erase(scripted_keys.begin());
    }
}

// --- Text of the grid

void append_utf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

namespace {

// Palette order (black, blue, green, cyan, red, magenta, brown, light grey)
// to ANSI colour order.
const int ansi_of_palette[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string ansi_colour(int fg, int bg) {
    int fg_code = (fg >= 8 ? 90 : 30) + ansi_of_palette[fg % 8];
    int bg_code = 40 + ansi_of_palette[bg % 8];
    return "\x1b[" + std::to_string(fg_code) + ";" + std::to_string(bg_code) + "m";
}

} // namespace

// --- Session

bool headless_sessionst::start(const std::string &work_dir, int32_t columns, int32_t rows) {
    if (!work_dir.empty() && chdir(work_dir.c_str()) != 0)
        return false;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_NOPARACHUTE);
    started_ = true;
    platform_host.main_thread_id = std::this_thread::get_id();
    platform_install_input_clock();
    // Nothing is drawn, so the tile fonts are not loaded.
    if (!init_txt_font_loader) {
        init_txt_font_loader = [](const std::string &, int32_t(&tiles)[256], int32_t &width, int32_t &height) {
            std::fill(std::begin(tiles), std::end(tiles), 0);
            width = 8;
            height = 12;
        };
    }
    platform_read_init_txt(true);
    interface_key_table_init();
    key_binding_load("data/init/interface.txt", false);
    game_startup();
    platform_host.renderer = std::make_unique<renderer_headless>(columns, rows);
    platform_host.renderer->resize(0, 0);
    return true;
}

headless_sessionst::~headless_sessionst() {
    if (!started_)
        return;
    screen_stack.clear();
    platform_host.renderer.reset();
    SDL_Quit();
}

bool headless_sessionst::send_keys(const std::vector<std::string> &tokens) {
    bool all_known = true;
    uint32_t now = platform_ticks();
    for (const std::string &token : tokens) {
        interface_key key{};
        if (interface_key_from_token(token, key))
            put_on_timeline(key, now);
        else
            all_known = false;
    }
    return all_known;
}

int32_t headless_sessionst::run_frames(int32_t n) {
    int32_t run = 0;
    for (; run < n && !ended_; ++run) {
        if (run_simulation_frame()) {
            ended_ = true;
            break;
        }
        platform_host.sim_count_lock.wait();
        ++platform_host.sim_frame_count;
        platform_host.sim_count_lock.post();
    }
    // Frame-rate changes and texture notices made on this thread leave messages
    // for threads that do not exist here.
    control_messagest message;
    while (platform_host.control_channel.try_pop(message)) {
    }
    replyst reply;
    while (platform_host.reply_channel.try_pop(reply)) {
    }
    return run;
}

std::string headless_sessionst::grid_text(bool colour) {
    draw_top_screen();
    std::string out;
    const int32_t columns = screen_state.columns, rows = screen_state.rows;
    for (int32_t y = 0; y < rows && screen_state.chars; ++y) {
        std::string line;
        size_t kept = 0; // length up to the last non-blank character
        std::string current_colour;
        for (int32_t x = 0; x < columns; ++x) {
            const uint8_t *tile = screen_state.chars + (static_cast<size_t>(x) * rows + y) * 4;
            uint8_t c = tile[0], fg = tile[1], bg = tile[2], bright = tile[3];
            if (bright == TILE_TRUETYPE_COVERED || bright == TILE_TRUETYPE_START) {
                c = ' ';
                fg = bg = bright = 0;
            }
            if (colour) {
                std::string code = ansi_colour((fg + (bright ? 8 : 0)) % 16, bg % 8);
                if (code != current_colour) {
                    line += code;
                    current_colour = code;
                }
            }
            append_utf8(line, cp437_to_unicode(c));
            if (c != 0 && c != ' ')
                kept = line.size();
        }
        if (colour) {
            line += "\x1b[0m";
        } else {
            line.resize(kept);
        }
        out += line;
        out += '\n';
    }
    return out;
}

bool headless_sessionst::write_bmp(const std::string &path) {
    if (!tiles_loaded_) {
        // The session starts without fonts; the picture needs the real one. Loading an
        // unreadable sheet would end the program, so look at it first.
        const std::string &sheet = init_txt_options.small_font_path;
        SDL_Surface *probe = IMG_Load(sheet.c_str());
        if (probe == nullptr) {
            std::fprintf(stderr, "Tileset not found: %s\n", sheet.c_str());
            return false;
        }
        SDL_FreeSurface(probe);
        int32_t tile_width = 0, tile_height = 0;
        texture_store_load_tileset(sheet, init_txt_options.small_font, 16, 16, tile_width, tile_height);
        init_txt_options.small_font_tile_width = tile_width;
        init_txt_options.small_font_tile_height = tile_height;
        tiles_loaded_ = true;
    }
    draw_top_screen();
    // The picture is drawn with the windowed font whatever the session thinks of full screen.
    const bool fullscreen = platform_host.fullscreen;
    platform_host.fullscreen = false;
    renderer_offscreen picture(screen_state.columns, screen_state.rows);
    picture.draw();
    platform_host.fullscreen = fullscreen;
    if (!picture.save_bmp(path)) {
        std::fprintf(stderr, "Cannot write %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}
