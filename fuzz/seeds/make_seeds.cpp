// Writes the seed corpus of every fuzz target into <out>/<target>/, from our
// own writers (saves, bindings, macros, movies, packed texts) and from the
// data files we ship.
//
//   kvfuzzseeds <out folder>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/compressed_file.h"
#include "fuzz_support.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/key_binding.h"
#include "interface/macro.h"
#include "interface/text_pages.h"
#include "platform/movie.h"
#include "platform/screen_grid.h"
#include "save_record_kinds.h"

namespace fs = std::filesystem;

namespace {

fs::path seeds_out;
const fs::path seeds_source = KV_SOURCE_DIR;
int seeds_failures = 0;

std::string seeds_read(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void seeds_put(const std::string &target, const std::string &name, const std::string &bytes) {
    const fs::path dir = seeds_out / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        std::cerr << "kvfuzzseeds: cannot write " << (dir / name) << "\n";
        ++seeds_failures;
    }
}

// Every file of a source folder (not below), as seeds under their own names.
void seeds_copy_folder(const std::string &target, const fs::path &folder, const std::string &suffix) {
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == suffix)
            seeds_put(target, entry.path().filename().string(), seeds_read(entry.path()));
}

// A file written by `write` into the scratch folder, as bytes.
std::string seeds_written(const std::function<bool(const std::string &path)> &write) {
    const std::string path = "seed.tmp";
    std::remove(path.c_str());
    if (!write(path)) {
        std::cerr << "kvfuzzseeds: a writer failed\n";
        ++seeds_failures;
    }
    std::string bytes = seeds_read(path);
    std::remove(path.c_str());
    return bytes;
}

// A save file: header words, then what `body` writes, compressed or not.
std::string seeds_save_file(bool compressed, const std::function<bool(compressed_filest &)> &body) {
    return seeds_written([&](const std::string &path) {
        compressed_filest f;
        f.reset_small_buffers();
        if (!f.open(path, false))
            return false;
        f.compressed = compressed;
        return f.write_save_header(current_save_version) && body(f) && f.flush_chunk();
    });
}

void seeds_compressed_stream() {
    auto mixed = [](compressed_filest &f) {
        bool ok = true;
        // Past one chunk's worth so the reader crosses a chunk boundary.
        for (int32_t i = 0; ok && i < 3000; ++i)
            ok = f.write_int32(i) && f.write_string(i % 7 == 0 ? "" : "text " + std::to_string(i)) &&
                 f.write_bool(i % 2 == 0);
        return ok;
    };
    seeds_put("compressed_stream", "mixed_compressed", seeds_save_file(true, mixed));
    seeds_put("compressed_stream", "mixed_raw", seeds_save_file(false, mixed));
    seeds_put("compressed_stream", "empty_compressed", seeds_save_file(true, [](compressed_filest &) { return true; }));
}

void seeds_save_records() {
    const auto &kinds = fuzz_support::save_record_kinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        for (bool compressed : {true, false}) {
            const std::string file = seeds_save_file(compressed, kinds[i].write_sample);
            seeds_put("save_records", std::string(kinds[i].name) + (compressed ? "_compressed" : "_raw"),
                      std::string(1, static_cast<char>(i)) + file);
        }
    }
}

void seeds_interface_txt() {
    seeds_put("interface_txt", "shipped", seeds_read(seeds_source / "data/init/interface.txt"));
    key_binding_tables_clear();
    key_repeat_modes[interface_key::SELECT] = REPEAT_NOT;
    key_bindings.emplace(key_bindingst::character('a'), interface_key::SELECT);
    key_bindings.emplace(key_bindingst::character(0xe9), interface_key::SELECT);
    key_repeat_modes[interface_key::CURSOR_UP] = REPEAT_FAST;
    key_bindings.emplace(key_bindingst::mouse_button(3, MODIFIER_SHIFT), interface_key::CURSOR_UP);
    key_repeat_modes[interface_key::LEAVESCREEN] = REPEAT_SLOW;
    seeds_put("interface_txt", "written", seeds_written([](const std::string &path) {
                  key_bindings_file = path;
                  return key_binding_save();
              }));
    key_binding_tables_clear();
}

void seeds_macro() {
    using K = interface_key;
    const macrost walk = {{K::CURSOR_UP}, {K::SELECT, K::STRING_A065}, {K::LEAVESCREEN}};
    seeds_put("macro", "written.mak",
              seeds_written([&](const std::string &path) { return macro_save(path, "Walk", walk); }));
    // The short forms a hand-edited file may use.
    seeds_put("macro", "compact.mak",
              "Compact\n\tSELECT\n\t3\tCURSOR_DOWN\n\tx\tCURSOR_DOWN\n\t2\t\n\n\t\tNOPE\n\tEnd of group\n"
              "\t\tHELP\nEnd of macro\n");
}

void seeds_movie() {
    for (const auto &size : {std::pair<int32_t, int32_t>{80, 25}, {97, 31}}) {
        test_screen_grid grid(size.first, size.second);
        movie_statest movie;
        movie.movie_file_name = "seed.tmp";
        std::remove("seed.tmp");
        movie.movie_start_recording();
        for (int32_t frame = 0; frame < 6; ++frame) {
            uint8_t *tile = screen_state.chars;
            for (int32_t i = 0; i < size.first * size.second; ++i, tile += 4) {
                tile[0] = static_cast<uint8_t>(frame * 5 + i);
                tile[1] = static_cast<uint8_t>((frame + i) % 8);
                tile[2] = static_cast<uint8_t>(i % 8);
                tile[3] = static_cast<uint8_t>(i % 3 == 0);
            }
            movie.movie_capture_frame(false);
            if (frame == 2)
                movie.movie_write_chunk(); // two chunks
        }
        movie.movie_capture_frame(true);
        movie.movie_recording = false;
        seeds_put("movie", "recorded_" + std::to_string(size.first), seeds_read("seed.tmp"));
        std::remove("seed.tmp");
    }
}

// A packed text named as the target's input file, from a plain source.
std::string seeds_packed(const std::string &name, const string_list &body) {
    string_list lines{name};
    lines.insert(lines.end(), body.begin(), body.end());
    fs::create_directories("packed");
    const std::string path = "packed/" + name;
    if (!packed_text_file_write(lines, path, false)) {
        std::cerr << "kvfuzzseeds: cannot pack " << name << "\n";
        ++seeds_failures;
    }
    std::string bytes = seeds_read(path);
    fs::remove(path);
    return bytes;
}

string_list seeds_source_lines(const fs::path &path) {
    string_list lines;
    std::istringstream in(seeds_read(path));
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

void seeds_packed_texts() {
    fs::copy_file(KV_PAGE_INDEX, seeds_out / "text_index" / "shipped", fs::copy_options::overwrite_existing);
    for (const char *folder : {"text/data/help", "text/data/announcement"})
        for (const auto &entry : fs::directory_iterator(seeds_source / folder))
            if (entry.path().extension() == ".txt")
                seeds_put("help_viewer", entry.path().stem().string(),
                          seeds_packed("fuzzed", seeds_source_lines(entry.path())));
    seeds_put(
        "dipscript", "greeting",
        seeds_packed("fuzzed",
                     {packed_text_marker_line, "[DIPSCRIPT:seed_diplomat]", "[VAR:UNIT:DIPLOMAT]", "[VAR:LONG:CHOICE]",
                      "[HISTORY_DIPEV:FIRSTCONTACT]", "[CONSTRUCTTOPICLIST]", "[TEXTVIEWER:greeting:CHOICE]",
                      "[IF:DIPSCRIPT:CHOICE:1]", "[SETVAR:DIPEV:ASSOCIATE:GLOBAL:DIPLOMAT]", "[ELSE]",
                      "[ACTION:DIPLOMACYFLAG_FAILURE]", "[ENDIF]", "[TOPICDISCUSSION]", "[DISCUSS:LONG]"}));
    seeds_put("dipscript", "bare", seeds_packed("fuzzed", {packed_text_marker_line, "[DIPSCRIPT:seed_bare]"}));
}

void seeds_graphics_raws() {
    seeds_put("graphics_raws", "pages",
              "graphics_seed\n[OBJECT:GRAPHICS]\n"
              "[TILE_PAGE:SEED_PAGE]\n\t[FILE:page.bmp]\n\t[TILE_DIM:8:8]\n\t[PAGE_DIM:4:3]\n"
              "[TILE_PAGE:SEED_OTHER][FILE:missing.png][PAGE_DIM:0:2]\n");
    seeds_put("graphics_raws", "creatures",
              "graphics_seed\n[OBJECT:GRAPHICS]\n"
              "[CREATURE_GRAPHICS:SEED_CREATURE]\n\t[DEFAULT:SEED_PAGE:1:2:ADD_COLOR]\n"
              "\t[MINER:SEED_PAGE:0:0:AS_IS:DEFAULT]\n\t[SLAVE:SEED_PAGE:3:1:ADD_COLOR:GHOST]\n"
              "\t[GUARD:SEED_PAGE:2:2:AS_IS:ANIMATED]\n\t[BOGUS:SEED_PAGE:2:2:AS_IS:NOT_A_ROLE]\n");
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: kvfuzzseeds <out folder>\n";
        return 2;
    }
    seeds_out = fs::absolute(argv[1]);
    fs::create_directories(seeds_out / "text_index");
    fuzz_support::start(); // writers work in the scratch folder
    interface_key_table_init();

    seeds_compressed_stream();
    seeds_save_records();
    seeds_interface_txt();
    seeds_macro();
    seeds_movie();
    seeds_packed_texts();
    seeds_graphics_raws();
    seeds_put("init_txt", "shipped", seeds_read(seeds_source / "data/init/init.txt"));
    seeds_put("d_init_txt", "shipped", seeds_read(seeds_source / "data/init/d_init.txt"));
    seeds_put("colors_txt", "shipped", seeds_read(seeds_source / "data/init/colors.txt"));
    seeds_put("announcements_txt", "shipped", seeds_read(seeds_source / "data/init/announcements.txt"));
    seeds_copy_folder("speech", seeds_source / "data/speech", ".txt");
    return seeds_failures == 0 ? 0 : 1;
}
