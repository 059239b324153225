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
#include "raw_layer_kinds.h"
#include "raws/loader/raw_loader.h"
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

// Small raw files of our own, one or more per object group, by group kind.
struct seeds_raw_filest {
    const char *kind;
    const char *name;
    const char *text;
};
const seeds_raw_filest seeds_raw_files[] = {
    {"LANGUAGE", "words",
     "language_seed\n[OBJECT:LANGUAGE]\n"
     "[WORD:PEBBLE]\n\t[NOUN:pebble:pebbles]\n\t[FRONT_COMPOUND_NOUN_SING][THE_NOUN_SING]\n"
     "\t[ADJ:pebbly][ADJ_DIST:3][REAR_COMPOUND_ADJ]\n"
     "[WORD:WANDER][VERB:wander:wanders:wandered:wandered:wandering][STANDARD_VERB]\n"
     "[WORD:OVER][PREFIX:over][THE_COMPOUND_PREFIX]\n"
     "[SYMBOL:STONY][S_WORD:PEBBLE][S_WORD:NOWORD]\n"
     "[SYMBOL:ROAM][S_WORD:WANDER]\n"
     "[TRANSLATION:SEEDISH][T_WORD:PEBBLE:kolu][T_WORD:WANDER:vasta][T_WORD:OVER]\n"},
    {"LANGUAGE", "damaged",
     "language_seed\n[OBJECT:LANGUAGE][NOUN:early]\n[WORD][NOUN:x]\n[WORD:A][GENERATED][NOUN::y][VERB:a:b]\n"
     "[WORD:A][SYMBOL:S][S_WORD][GLOSS:x]\n[TRANSLATION:T][T_WORD:A][T_WORD:A:ah:extra][T_WORD:A:oh]\n"},
    {"LANGUAGE", "generated",
     "language_layer\n[OBJECT:LANGUAGE]\n[WORD:GEN_HILL][GENERATED][NOUN:hill:hills][OF_NOUN_SING]\n"
     "[SYMBOL:GEN_HIGH][GENERATED][S_WORD:GEN_HILL]\n[TRANSLATION:GEN_TONGUE][GENERATED][T_WORD:GEN_HILL:ostu]\n"},
    {"DESCRIPTOR_SHAPE", "shapes",
     "descriptor_shape_seed\n[OBJECT:DESCRIPTOR_SHAPE]\n"
     "[SHAPE:RING][NAME:ring:rings][ADJ:round][ADJ:hollow][TILE:'o'][GEMS_USE_NOUN][WORD:PEBBLE]\n"
     "[SHAPE:SPIKE][NAME:spike:spikes][TILE:47][GEMS_USE_ADJ][GEMS_USE_ADJ_NOUN]\n[SHAPE:][TILE]\n"},
    {"DESCRIPTOR_COLOR", "colors",
     "descriptor_color_seed\n[OBJECT:DESCRIPTOR_COLOR]\n"
     "[COLOR:MOSS_GREEN][NAME:moss green][WORD:PEBBLE][RGB:80:120:40]\n"
     "[COLOR:SOOT][NAME:soot][RGB:20:20:24]\n[COLOR:BRIGHT][RGB:300:-5:255]\n[COLOR:HALF][RGB:10::20]\n"},
    {"DESCRIPTOR_PATTERN", "patterns",
     "descriptor_pattern_seed\n[OBJECT:DESCRIPTOR_PATTERN]\n"
     "[COLOR_PATTERN:BANDED][PATTERN:STRIPES][CP_COLOR:MOSS_GREEN][CP_COLOR:SOOT]\n"
     "[COLOR_PATTERN:PLAIN][PATTERN:MONOTONE][CP_COLOR:NOCOLOR]\n[COLOR_PATTERN:ODD][PATTERN:NONE]\n"},
    {"MATERIAL_TEMPLATE", "templates",
     "material_template_seed\n[OBJECT:MATERIAL_TEMPLATE]\n"
     "[MATERIAL_TEMPLATE:SEED_ROCK][STATE_NAME:ALL:seed rock][SOLID_DENSITY:2400]\n"
     "[MATERIAL_TEMPLATE:SEED_GOO][STATE_NAME:LIQUID:goo]\n[MATERIAL_TEMPLATE:SEED_ROCK][REPEATED]\n"},
    {"INORGANIC", "stones",
     "inorganic_seed\n[OBJECT:INORGANIC]\n"
     "[INORGANIC:SEED_SLATE][USE_MATERIAL_TEMPLATE:SEED_ROCK][STATE_NAME:ALL:seed slate]\n\t[SEED_LAYER:1]\n"
     "[INORGANIC:SEED_ORE][GENERATED][ENVIRONMENT:ALL:VEIN:50]\n[INORGANIC:SEED_SLATE][AGAIN]\n[INORGANIC][LOST]\n"},
    {"PLANT", "plants",
     "plant_seed\n[OBJECT:PLANT]\n[PLANT:SEED_REED][NAME:reed:reeds][BIOME:SEED_MARSH]\n"
     "[PLANT:SEED_SHRUB][GENERATED][GROWTH:BUD]\n[PLANT:SEED_REED][REPLACED]\n"},
    {"TISSUE_TEMPLATE", "tissues",
     "tissue_template_seed\n[OBJECT:TISSUE_TEMPLATE]\n[TISSUE_TEMPLATE:SEED_HIDE][TISSUE_NAME:hide:NP]\n"
     "[TISSUE_TEMPLATE:SEED_BONE][THICKENS][RELATIVE_THICKNESS:2]\n"},
    {"ITEM", "items",
     "item_seed\n[OBJECT:ITEM]\n[ITEM_WEAPON:SEED_CLUB][NAME:club:clubs][SIZE:300]\n"
     "[ITEM_TOOL:SEED_BUCKET][GENERATED][SEED_HOLDS:4]\n[ITEM_BOGUS:X][KEPT]\n[ITEM_ARMOR:SEED_CLUB][SWAPPED]\n"
     "[ITEM_FOOD:SEED_MEAL][ITEM_SIEGEAMMO:SEED_BOLT][ITEM_TOY:SEED_TOP]\n"},
    {"BUILDING", "buildings",
     "building_seed\n[OBJECT:BUILDING]\n[BUILDING_WORKSHOP:SEED_SHOP][NAME:seed shop][DIM:3:3]\n"
     "[BUILDING_FURNACE:SEED_OVEN][TILE:0:1:1:1]\n[BUILDING_OTHER:X]\n"},
    {"BODY_DETAIL_PLAN", "plans",
     "b_detail_plan_seed\n[OBJECT:BODY_DETAIL_PLAN]\n"
     "[BODY_DETAIL_PLAN:SEED_TISSUES][ADD_MATERIAL:SKIN:SEED_HIDE][ADD_TISSUE:BONE:SEED_BONE]\n"
     "\t[BP_LAYERS:BY_CATEGORY:BODY:ARG1:50:ARG2:10]\n\t[BP_LAYERS_OVER:BY_TOKEN:EYE:FRONT:LENS:1:FRONT]\n"
     "\t[BP_LAYERS_UNDER:BY_TYPE:SIGHT:ARG3:5:AROUND:BY_TOKEN:HEAD]\n"
     "[BODY_DETAIL_PLAN:SEED_SHAPE][BP_RELSIZE:BY_TOKEN:HEAD:250][BP_POSITION:BY_TOKEN:EYE:FRONT]\n"
     "\t[BP_RELATION:BY_TOKEN:LID:AROUND:BY_TOKEN:EYE:50][BP_RELSIZE:BY_FOO:X:1][SKIN_COLOR:RED]\n"},
    {"BODY", "bodies",
     "body_seed\n[OBJECT:BODY]\n[BODY:SEED_TRUNK]\n\t[BP:TRK:trunk:STP][UPPERBODY][CATEGORY:BODY]\n"
     "\t[BP:SHL:left shoulder:STP][CON:TRK][LEFT][DEFAULT_RELSIZE:150]\n"
     "[BODY:SEED_LEGS][BP:LG:leg:STP][CON_CAT:BODY][LIMB][STANCE][NUMBER:4]\n"
     "[BODY:SEED_HEAD][BP:HD:head:STP][CONTYPE:UPPERBODY][HEAD][SIGHT]\n"
     "\t[INDIVIDUAL_NAME:odd head:odd heads][CONTYPE:ELBOW][WHISKERS]\n"
     "[BODYGLOSS:SEED_PAW:leg:paw:legs:paws]\n[BODYGLOSS:SHORT:a:b]\n"},
    {"CREATURE_VARIATION", "variations",
     "c_variation_seed\n[OBJECT:CREATURE_VARIATION]\n"
     "[CREATURE_VARIATION:SEED_TALL][CV_REMOVE_TAG:SIZE][CV_ADD_TAG:SIZE:!ARG1:0:!ARG2]\n"
     "[CREATURE_VARIATION:SEED_SWAP][CV_CONVERT_TAG][CVCT_MASTER:BODY][CVCT_TARGET:LEGS][CVCT_REPLACEMENT:FINS]\n"
     "\t[CV_CONVERT_CTAG:1:WET][CVCT_TARGET:WALK][CVCT_REPLACEMENT:SWIM]\n"
     "[CREATURE_VARIATION:SEED_COND][CV_ADD_CTAG:2:YES:FLIER][CV_REMOVE_CTAG:1:NO:WALKER]"
     "[CV_NEW_TAG:X][CV_NEW_CTAG:1:A:Y]\n"},
    {"CREATURE", "creatures",
     "creature_seed\n[OBJECT:CREATURE]\n[CREATURE:SEED_NEWT][NAME:newt:newts:newt][BODY:SEED_TRUNK:SEED_LEGS]\n"
     "\t[SIZE:10][OLD][BP:LEG:leg:legs]\n"
     "[CREATURE:SEED_TOAD][COPY_TAGS_FROM:SEED_NEWT][GO_TO_START][FIRST]\n"
     "\t[APPLY_CREATURE_VARIATION:FUZZ_SIZED:5:6][APPLY_CREATURE_VARIATION:FUZZ_COND:YES:NO]\n"
     "\t[GO_TO_TAG:BODY][BEFORE_BODY][GO_TO_END][LAST]\n"
     "\t[CV_CONVERT_TAG][CVCT_TARGET:leg][CVCT_REPLACEMENT:hop leg][CV_ADD_TAG:HOPPER]\n"
     "\t[APPLY_CURRENT_CREATURE_VARIATION][GO_TO_TAG:NONE_SUCH]\n"
     "[CREATURE:][NOT_READ]\n[CREATURE:SEED_NEWT][AGAIN]\n"},
    {"ENTITY", "entities",
     "entity_seed\n[OBJECT:ENTITY]\n[ENTITY:SEED_FOLK][CREATURE:SEED_TOAD][TRANSLATION:SEEDISH]\n"
     "[ENTITY:SEED_BAND][GENERATED]\n[ENTITY:SEED_FOLK][REFUSED]\n"},
    {"REACTION", "reactions",
     "reaction_seed\n[OBJECT:REACTION]\n[REACTION:SEED_MASH][NAME:mash reeds][BUILDING:SEED_SHOP:NONE]\n"
     "\t[REAGENT:A:1:PLANT:NONE:NONE:NONE][PRODUCT:100:1:BOULDER:NONE:INORGANIC:SEED_SLATE]\n"
     "[REACTION:SEED_BURN][GENERATED][SKILL:SMELT\n"},
    {"INTERACTION", "interactions",
     "interaction_seed\n[OBJECT:INTERACTION]\n[INTERACTION:SEED_CURSE][I_SOURCE:SECRET][I_TARGET:A:CORPSE]\n"
     "[INTERACTION:SEED_GIFT][GENERATED][I_EFFECT:ADD_SYNDROME]\n[INTERACTION:SEED_CURSE][REFUSED]\n"},
    {"INTERACTION", "interaction_parts",
     "interaction_parts\n[OBJECT:INTERACTION]\n[INTERACTION:SEED_RAISE][I_SOURCE:REGION][IS_REGION:EVIL_ONLY]"
     "[IS_REGION:ANY_TERRAIN][IS_FREQUENCY:20][I_SOURCE:SECRET][IS_SPHERE:DEATH][IS_SECRET_GOAL:IMMORTALITY]"
     "[IS_SECRET:MUNDANE_RECORDING_POSSIBLE:a.txt:b.txt][I_SOURCE:DEITY][IS_USAGE_HINT:MAJOR_CURSE]\n"
     "[I_TARGET:A:CORPSE][IT_LOCATION:CONTEXT_ITEM][IT_AFFECTED_CREATURE:SEED:ALL][IT_IMMUNE_CLASS:X]"
     "[IT_REQUIRES:FIT_FOR_ANIMATION][IT_FORBIDDEN:NOT_LIVING][IT_CANNOT_TARGET_IF_ALREADY_AFFECTED]\n"
     "[I_TARGET:M:MATERIAL][IT_MATERIAL:MATERIAL:INORGANIC:SEED_STONE:TRAILING_DUST_FLOW][IT_MATERIAL:FLOW:x]\n"
     "[I_EFFECT:ANIMATE][IE_TARGET:A][IE_TARGET:NONE][IE_IMMEDIATE][IE_LOCATION:IN_WATER][SYNDROME][SYN_NAME:r]"
     "[CE_ADD_TAG:NOPAIN:START:0][I_EFFECT:CLEAN][IE_GRIME_LEVEL:2][IE_SYNDROME_TAG:SYN_CONTACT]"
     "[I_EFFECT:UNKNOWN][IE_INTERMITTENT:WEEKLY][INTERACTION:][I_EFFECT:HIDE]\n"},
    // Headers the dispatcher must not take: none, another kind's, one on the name line.
    {"INORGANIC", "wrong_header", "inorganic_seed\n[OBJECT:PLANT]\n[INORGANIC:NOT_READ]\n"},
    {"PLANT", "header_on_name_line", "[OBJECT:PLANT]\n[PLANT:NOT_READ]\n"},
    {"CREATURE", "no_header", "creature_seed\n[CREATURE:NOT_READ]\n"},
};

// The generated raw target's byte of a kind; the loader's group otherwise.
int seeds_raw_kind_index(const std::string &kind, bool generated) {
    if (generated) {
        const auto &kinds = fuzz_support::raw_layer_kinds();
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kind == kinds[i].name)
                return static_cast<int>(i);
        return -1;
    }
    const auto &groups = raw_file_groups();
    for (size_t i = 0; i < groups.size(); ++i)
        if (kind == groups[i].kind)
            return static_cast<int>(i);
    std::cerr << "kvfuzzseeds: no raw group " << kind << "\n";
    ++seeds_failures;
    return 0;
}

void seeds_raws() {
    const int group_count = static_cast<int>(raw_file_groups().size());
    for (const seeds_raw_filest &file : seeds_raw_files) {
        const int group = seeds_raw_kind_index(file.kind, false);
        const std::string name = std::string(file.kind) + "_" + file.name;
        seeds_put("raw_file", name, std::string(1, static_cast<char>(group)) + file.text);
        // The same with the lint switch on.
        seeds_put("raw_file", name + "_lint", std::string(1, static_cast<char>(group + group_count)) + file.text);
        const int layer_kind = seeds_raw_kind_index(file.kind, true);
        if (layer_kind >= 0)
            seeds_put("raw_generated", name, std::string(1, static_cast<char>(layer_kind)) + file.text);
    }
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
    seeds_raws();
    seeds_put("init_txt", "shipped", seeds_read(seeds_source / "data/init/init.txt"));
    seeds_put("d_init_txt", "shipped", seeds_read(seeds_source / "data/init/d_init.txt"));
    seeds_put("colors_txt", "shipped", seeds_read(seeds_source / "data/init/colors.txt"));
    seeds_put("announcements_txt", "shipped", seeds_read(seeds_source / "data/init/announcements.txt"));
    seeds_copy_folder("speech", seeds_source / "data/speech", ".txt");
    return seeds_failures == 0 ? 0 : 1;
}
