#include "raws/plants/plant_raw.h"

#include <algorithm>
#include <unordered_map>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "platform/dinit_options.h"
#include "raws/loader/raw_object_reader.h"
#include "raws/materials/material_template.h"
#include "raws/materials/syndrome.h"
#include "raws/vocabulary/biome_tokens.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

enum class plant_tokent : int32_t {
    // growth tokens
    growth,
    growth_item,
    growth_trunk_height_perc,
    growth_timing,
    growth_drops_off,
    growth_drops_off_no_cloud,
    growth_host_tile,
    growth_density,
    growth_has_seed,
    growth_print,
    growth_name,
    // plant tokens
    text,
    integer,
    small_integer,
    drown_level,
    flag,
    tile,
    color,
    material_slot,
    twig_flag,
    all_names,
    standard_tile_names,
    tree,
    underground_depth,
    grass_tiles,
    alt_period,
    alt_grass_tiles,
    grass_colors,
    prefstring,
    seed,
    biome,
    generated,
    source_hfid,
    source_enid,
};

// What a token acts on: a member of the plant, or a flag or slot number.
struct plant_token_entryst {
    plant_tokent kind;
    std::string plant_rawst::*text = nullptr;
    int32_t plant_rawst::*integer = nullptr;
    int16_t plant_rawst::*small_integer = nullptr;
    uint8_t plant_rawst::*byte = nullptr; // tiles and drown levels
    plant_colorst plant_rawst::*color = nullptr;
    int32_t number = -1; // flag bit, or slot
    int32_t slot_flag = -1;
};

const std::unordered_map<std::string, plant_token_entryst> &plant_token_table() {
    static const std::unordered_map<std::string, plant_token_entryst> table = [] {
        std::unordered_map<std::string, plant_token_entryst> t;
        using K = plant_tokent;
        const auto add = [&t](const char *name, plant_token_entryst entry) { t.emplace(name, entry); };
        const auto kind = [&add](const char *name, K k) { add(name, {k}); };
        const auto text = [&add](const char *name, std::string plant_rawst::*m) {
            plant_token_entryst e{K::text};
            e.text = m;
            add(name, e);
        };
        const auto integer = [&add](const char *name, int32_t plant_rawst::*m) {
            plant_token_entryst e{K::integer};
            e.integer = m;
            add(name, e);
        };
        const auto small = [&add](const char *name, int16_t plant_rawst::*m) {
            plant_token_entryst e{K::small_integer};
            e.small_integer = m;
            add(name, e);
        };
        const auto byte = [&add](const char *name, K k, uint8_t plant_rawst::*m) {
            plant_token_entryst e{k};
            e.byte = m;
            add(name, e);
        };
        const auto color = [&add](const char *name, plant_colorst plant_rawst::*m) {
            plant_token_entryst e{K::color};
            e.color = m;
            add(name, e);
        };
        const auto flag = [&add](const char *name, K k, int32_t bit) {
            plant_token_entryst e{k};
            e.number = bit;
            add(name, e);
        };
        const auto slot = [&add](const char *name, int32_t s, int32_t bit) {
            plant_token_entryst e{K::material_slot};
            e.number = s;
            e.slot_flag = bit;
            add(name, e);
        };

        kind("GROWTH", K::growth);
        kind("GROWTH_ITEM", K::growth_item);
        kind("GROWTH_TRUNK_HEIGHT_PERC", K::growth_trunk_height_perc);
        kind("GROWTH_TIMING", K::growth_timing);
        kind("GROWTH_DROPS_OFF", K::growth_drops_off);
        kind("GROWTH_DROPS_OFF_NO_CLOUD", K::growth_drops_off_no_cloud);
        kind("GROWTH_HOST_TILE", K::growth_host_tile);
        kind("GROWTH_DENSITY", K::growth_density);
        kind("GROWTH_HAS_SEED", K::growth_has_seed);
        kind("GROWTH_PRINT", K::growth_print);
        kind("GROWTH_NAME", K::growth_name);

        text("NAME", &plant_rawst::name);
        text("NAME_PLURAL", &plant_rawst::name_plural);
        text("ADJ", &plant_rawst::adj);
        kind("ALL_NAMES", K::all_names);
        integer("TRUNK_PERIOD", &plant_rawst::trunk_period);
        integer("HEAVY_BRANCH_DENSITY", &plant_rawst::heavy_branch_density);
        integer("DIRECTED_BRANCH_DENSITY", &plant_rawst::heavy_branch_density);
        integer("BRANCH_DENSITY", &plant_rawst::branch_density);
        integer("LIGHT_BRANCH_DENSITY", &plant_rawst::branch_density);
        integer("MAX_TRUNK_HEIGHT", &plant_rawst::max_trunk_height);
        integer("HEAVY_BRANCH_RADIUS", &plant_rawst::heavy_branch_radius);
        integer("DIRECTED_BRANCH_RADIUS", &plant_rawst::heavy_branch_radius);
        integer("LIGHT_BRANCH_RADIUS", &plant_rawst::branch_radius);
        integer("BRANCH_RADIUS", &plant_rawst::branch_radius);
        integer("TRUNK_BRANCHING", &plant_rawst::trunk_branching);
        integer("MAX_TRUNK_DIAMETER", &plant_rawst::max_trunk_diameter);
        integer("TRUNK_WIDTH_PERIOD", &plant_rawst::trunk_width_period);
        integer("CAP_PERIOD", &plant_rawst::cap_period);
        integer("CAP_RADIUS", &plant_rawst::cap_radius);
        integer("ROOT_DENSITY", &plant_rawst::root_density);
        integer("ROOT_RADIUS", &plant_rawst::root_radius);
        kind("STANDARD_TILE_NAMES", K::standard_tile_names);
        text("TRUNK_NAME", &plant_rawst::trunk_name);
        text("ROOT_NAME", &plant_rawst::roots_name);
        text("ROOTS_NAME", &plant_rawst::roots_name);
        text("BRANCHES_NAME", &plant_rawst::light_branches_name);
        text("LIGHT_BRANCHES_NAME", &plant_rawst::light_branches_name);
        text("DIRECTED_BRANCHES_NAME", &plant_rawst::heavy_branches_name);
        text("HEAVY_BRANCHES_NAME", &plant_rawst::heavy_branches_name);
        text("CAP_NAME", &plant_rawst::cap_name);
        text("TWIGS_NAME", &plant_rawst::twigs_name);
        kind("TREE", K::tree);

        flag("GRASS", K::flag, plant_flag_grass);
        byte("TREE_TILE", K::tile, &plant_rawst::tree_tile);
        byte("DEAD_TREE_TILE", K::tile, &plant_rawst::dead_tree_tile);
        byte("SAPLING_TILE", K::tile, &plant_rawst::sapling_tile);
        byte("DEAD_SAPLING_TILE", K::tile, &plant_rawst::dead_sapling_tile);
        color("TREE_COLOR", &plant_rawst::tree_color);
        color("DEAD_TREE_COLOR", &plant_rawst::dead_tree_color);
        color("SAPLING_COLOR", &plant_rawst::sapling_color);
        color("DEAD_SAPLING_COLOR", &plant_rawst::dead_sapling_color);
        byte("SAPLING_DROWN_LEVEL", K::drown_level, &plant_rawst::sapling_drown_level);
        byte("TREE_DROWN_LEVEL", K::drown_level, &plant_rawst::tree_drown_level);
        byte("SHRUB_DROWN_LEVEL", K::drown_level, &plant_rawst::shrub_drown_level);
        flag("SAPLING", K::flag, plant_flag_sapling);
        integer("GROWDUR", &plant_rawst::growth_duration);
        integer("VALUE", &plant_rawst::value);
        flag("SPRING", K::flag, plant_flag_spring);
        flag("SUMMER", K::flag, plant_flag_spring + 1);
        flag("AUTUMN", K::flag, plant_flag_spring + 2);
        flag("WINTER", K::flag, plant_flag_spring + 3);
        byte("PICKED_TILE", K::tile, &plant_rawst::picked_tile);
        byte("DEAD_PICKED_TILE", K::tile, &plant_rawst::dead_picked_tile);
        byte("SHRUB_TILE", K::tile, &plant_rawst::shrub_tile);
        byte("DEAD_SHRUB_TILE", K::tile, &plant_rawst::dead_shrub_tile);
        kind("UNDERGROUND_DEPTH", K::underground_depth);
        kind("GRASS_TILES", K::grass_tiles);
        kind("ALT_PERIOD", K::alt_period);
        kind("ALT_GRASS_TILES", K::alt_grass_tiles);
        kind("GRASS_COLORS", K::grass_colors);
        flag("TREE_HAS_MUSHROOM_CAP", K::flag, plant_flag_tree_has_mushroom_cap);
        small("CLUSTERSIZE", &plant_rawst::cluster_size);
        small("FREQUENCY", &plant_rawst::frequency);
        color("PICKED_COLOR", &plant_rawst::picked_color);
        color("DEAD_PICKED_COLOR", &plant_rawst::dead_picked_color);
        color("SHRUB_COLOR", &plant_rawst::shrub_color);
        color("DEAD_SHRUB_COLOR", &plant_rawst::dead_shrub_color);
        slot("BASIC_MAT", plant_slot_basic_mat, -1);
        slot("DRINK", plant_slot_drink, plant_flag_drink);
        slot("MILL", plant_slot_mill, plant_flag_mill);
        slot("THREAD", plant_slot_thread, plant_flag_thread);
        flag("GOOD", K::flag, plant_flag_good);
        flag("EVIL", K::flag, plant_flag_evil);
        flag("SAVAGE", K::flag, plant_flag_savage);
        kind("PREFSTRING", K::prefstring);
        const char *const twigs[] = {"TWIGS_SIDE_BRANCHES",        "TWIGS_ABOVE_BRANCHES",       "TWIGS_BELOW_BRANCHES",
                                     "TWIGS_SIDE_HEAVY_BRANCHES",  "TWIGS_ABOVE_HEAVY_BRANCHES", "TWIGS_BELOW_HEAVY_BRANCHES",
                                     "TWIGS_SIDE_TRUNK",           "TWIGS_ABOVE_TRUNK",          "TWIGS_BELOW_TRUNK"};
        flag(twigs[0], K::twig_flag, plant_flag_twigs_side_branches);
        for (int32_t i = 1; i < 9; ++i)
            flag(twigs[i], K::twig_flag, plant_flag_twigs_above_branches + i - 1);
        kind("SEED", K::seed);
        slot("EXTRACT_STILL_VIAL", plant_slot_extract_still_vial, plant_flag_extract_still_vial);
        slot("EXTRACT_VIAL", plant_slot_extract_vial, plant_flag_extract_vial);
        slot("EXTRACT_BARREL", plant_slot_extract_barrel, plant_flag_extract_barrel);
        flag("WET", K::flag, plant_flag_wet);
        flag("DRY", K::flag, plant_flag_dry);
        kind("BIOME", K::biome);
        kind("GENERATED", K::generated);
        kind("SOURCE_HFID", K::source_hfid);
        kind("SOURCE_ENID", K::source_enid);
        return t;
    }();
    return table;
}

bool plant_token_is_growth(plant_tokent kind) {
    return kind >= plant_tokent::growth_item && kind <= plant_tokent::growth_name;
}

bool plant_raw_read_field(std::string &out, const std::string &line, int32_t &position) {
    return token_read_own_field(out, line, position);
}

bool plant_raw_read_int(int32_t &out, const std::string &line, int32_t &position) {
    std::string field;
    if (!plant_raw_read_field(field, line, position))
        return false;
    out = string_to_int(field);
    return true;
}

bool plant_raw_read_color(plant_colorst &out, const std::string &line, int32_t &position) {
    int32_t fore = 0, back = 0, bright = 0;
    if (!plant_raw_read_int(fore, line, position) || !plant_raw_read_int(back, line, position) ||
        !plant_raw_read_int(bright, line, position))
        return false;
    out = {static_cast<uint8_t>(fore), static_cast<uint8_t>(back), static_cast<uint8_t>(bright)};
    return true;
}

// A material reference of one to three fields; false when a required one is missing.
bool plant_read_material_ref(std::array<std::string, 3> &out, const std::string &line, int32_t &position) {
    for (std::string &text : out)
        text.clear();
    if (!plant_raw_read_field(out[0], line, position))
        return false;
    if (token_is_builtin_material(out[0]))
        return true;
    if (!plant_raw_read_field(out[1], line, position))
        return false;
    if (out[0] == "CREATURE_MAT" || out[0] == "PLANT_MAT")
        return plant_raw_read_field(out[2], line, position);
    return true;
}

void plant_raw_set_flag(plant_rawst &plant, int32_t bit, bool on) {
    if (on)
        flagarray_set(plant.flags, bit);
    else
        flagarray_clear(plant.flags, bit);
}

void plant_apply_biome(plant_rawst &plant, const std::string &token) {
    std::vector<int16_t> biomes;
    token_to_biome_list(biomes, token);
    for (int16_t biome : biomes) {
        const int32_t flag = biome_type_to_plant_flag(biome);
        if (flag != -1)
            flagarray_set(plant.flags, flag);
    }
}

void plant_raw_log(const plant_rawst &plant, const std::string &text) {
    errorlog_string(plant.id + ":" + text);
}

// Starts a new current material: the selection lists hold it alone.
void plant_select_material(plant_parse_contextst &context, std::unique_ptr<materialst> material) {
    plant_rawst &plant = *context.plant;
    plant.materials.push_back(std::move(material));
    materialst *m = plant.materials.back().get();
    context.material = m;
    context.selected_materials.push_back(m);
    context.syndrome_lists.push_back(&m->syndromes);
    context.current_syndromes.push_back(nullptr);
    context.current_effects.push_back(nullptr);
}

void plant_clear_material_lists(plant_parse_contextst &context) {
    context.selected_materials.clear();
    context.syndrome_lists.clear();
    context.current_syndromes.clear();
    context.current_effects.clear();
}

// MATERIAL, USE_MATERIAL and USE_MATERIAL_TEMPLATE; false for other tokens.
bool plant_parse_material_token(plant_parse_contextst &context, const std::string &name, int32_t &position,
                                const std::string &line) {
    plant_rawst &plant = *context.plant;
    std::string id, source;
    if (name == "MATERIAL") {
        plant_clear_material_lists(context);
        if (plant_raw_read_field(id, line, position)) {
            auto material = std::make_unique<materialst>();
            material->id = id;
            plant_select_material(context, std::move(material));
        }
        return true;
    }
    if (name == "USE_MATERIAL") {
        plant_clear_material_lists(context);
        if (plant_raw_read_field(id, line, position) && plant_raw_read_field(source, line, position)) {
            for (size_t i = plant.materials.size(); i-- > 0;) {
                if (plant.materials[i]->id != source)
                    continue;
                auto material = std::make_unique<materialst>();
                material->id = id;
                material_copy_from_material(*material, *plant.materials[i]);
                plant_select_material(context, std::move(material));
                break;
            }
        }
        return true;
    }
    if (name == "USE_MATERIAL_TEMPLATE") {
        plant_clear_material_lists(context);
        if (plant_raw_read_field(id, line, position) && plant_raw_read_field(source, line, position)) {
            if (const material_templatest *templ = material_template_find(source)) {
                auto material = std::make_unique<materialst>();
                material->id = id;
                material_copy_from(*material, *templ);
                material->prefix = plant.name;
                plant_select_material(context, std::move(material));
            } else {
                errorlog_string(plant.id + ": Could not locate material template " + source);
            }
        }
        return true;
    }
    return false;
}

int32_t plant_host_tile_bits(const std::string &word) {
    static const std::unordered_map<std::string, int32_t> words = {
        {"BRANCHES", 2},
        {"LIGHT_BRANCHES", 2},
        {"HEAVY_BRANCHES", 4},
        {"DIRECTED_BRANCHES", 4},
        {"CAP", 32},
        {"ROOTS", 16},
        {"TRUNK", 8},
        {"TWIGS", 1},
        {"ALL_BRANCHES", 2 + 4},
        {"BRANCHES_AND_TWIGS", 1 + 2},
        {"LIGHT_BRANCHES_AND_TWIGS", 1 + 2},
        {"ALL_BRANCHES_AND_TWIGS", 1 + 2 + 4},
        {"ALL", 1 + 2 + 4 + 8 + 16 + 32},
        {"SAPLING", 64},
        {"ALL_BRANCHES_AND_TRUNK", 2 + 4 + 8},
        {"HEAVY_BRANCHES_AND_TRUNK", 4 + 8},
        {"DIRECTED_BRANCHES_AND_TRUNK", 4 + 8},
    };
    const auto it = words.find(word);
    return it == words.end() ? 0 : it->second;
}

void plant_parse_growth_print(plant_growthst &growth, const std::string &line, int32_t &position) {
    std::string fields[6];
    for (std::string &f : fields)
        if (!plant_raw_read_field(f, line, position))
            return;
    auto print = std::make_unique<plant_growth_printst>();
    const std::string &timing = fields[5];
    if (timing == "ALL" || timing == "ANY") {
        if (!plant_raw_read_int(print->priority, line, position))
            return;
    } else if (timing != "NONE") {
        print->timing_start = string_to_int(timing);
        if (!plant_raw_read_int(print->timing_end, line, position) || !plant_raw_read_int(print->priority, line, position))
            return;
    }
    token_tile_value(print->tile, fields[0]);
    token_tile_value(print->tile_second, fields[1]);
    print->fore = static_cast<int16_t>(string_to_int(fields[2]));
    print->back = static_cast<int16_t>(string_to_int(fields[3]));
    print->bright = static_cast<int16_t>(string_to_int(fields[4]));
    growth.prints.push_back(std::move(print));
}

void plant_parse_growth_token(plant_growthst &growth, plant_tokent kind, const std::string &line, int32_t &position) {
    std::string a, b;
    int32_t x = 0, y = 0;
    switch (kind) {
    case plant_tokent::growth_item: {
        std::array<std::string, 3> material;
        if (plant_raw_read_field(a, line, position) && plant_raw_read_field(b, line, position) &&
            plant_read_material_ref(material, line, position)) {
            growth.item_token = a;
            growth.item_subtype_token = b;
            growth.material_tokens = material;
        }
        break;
    }
    case plant_tokent::growth_trunk_height_perc:
        if (plant_raw_read_int(x, line, position) && plant_raw_read_int(y, line, position)) {
            growth.trunk_height_percent_min = x;
            growth.trunk_height_percent_max = y;
        }
        break;
    case plant_tokent::growth_timing:
        if (plant_raw_read_int(x, line, position) && plant_raw_read_int(y, line, position)) {
            growth.timing_start = x;
            growth.timing_end = y;
        }
        break;
    case plant_tokent::growth_drops_off:
        growth.growth_flags |= plant_growth_drops_off;
        break;
    case plant_tokent::growth_drops_off_no_cloud:
        growth.growth_flags |= plant_growth_drops_off | plant_growth_no_cloud;
        break;
    case plant_tokent::growth_host_tile:
        if (plant_raw_read_field(a, line, position))
            growth.host_tiles |= plant_host_tile_bits(a);
        break;
    case plant_tokent::growth_density:
        if (plant_raw_read_int(x, line, position))
            growth.density = x;
        break;
    case plant_tokent::growth_has_seed:
        growth.growth_flags |= plant_growth_has_seed;
        break;
    case plant_tokent::growth_print:
        plant_parse_growth_print(growth, line, position);
        break;
    case plant_tokent::growth_name:
        if (plant_raw_read_field(a, line, position) && plant_raw_read_field(b, line, position)) {
            growth.name = a;
            growth.name_plural = b == "STP" ? a + "s" : b;
        }
        break;
    default:
        break;
    }
}

// The plant's own tokens (not growth and material tokens); false when unknown
// in this mode.
bool plant_parse_plant_token(plant_rawst &plant, const std::string &name, const plant_token_entryst *entry,
                             const std::string &line, int32_t &position, bool generated) {
    std::string field;
    int32_t x = 0, y = 0;
    if (!entry) {
        const int32_t tree_tile = plant_tree_tile_index(name);
        if (tree_tile >= 0) {
            if (plant_raw_read_field(field, line, position)) {
                uint8_t &tile = plant.tree_tiles[static_cast<size_t>(tree_tile)];
                tile = 0;
                tile = field.size() > 1 && field[0] == '\'' ? static_cast<uint8_t>(field[1])
                                                            : static_cast<uint8_t>(string_to_int(field));
            }
            return true;
        }
        if (name.size() > 5 && name.compare(0, 6, "BIOME_") == 0) {
            plant_apply_biome(plant, name.substr(6));
            return true;
        }
        return false;
    }
    switch (entry->kind) {
    case plant_tokent::text:
        if (plant_raw_read_field(field, line, position))
            plant.*entry->text = field;
        return true;
    case plant_tokent::integer:
        if (plant_raw_read_int(x, line, position))
            plant.*entry->integer = x;
        return true;
    case plant_tokent::small_integer:
        if (plant_raw_read_int(x, line, position))
            plant.*entry->small_integer = static_cast<int16_t>(x);
        return true;
    case plant_tokent::drown_level:
        if (plant_raw_read_int(x, line, position))
            plant.*entry->byte = static_cast<uint8_t>(x);
        return true;
    case plant_tokent::flag:
        flagarray_set(plant.flags, entry->number);
        return true;
    case plant_tokent::tile:
        if (plant_raw_read_field(field, line, position))
            token_tile_value(plant.*entry->byte, field);
        return true;
    case plant_tokent::color: {
        plant_colorst color;
        if (plant_raw_read_color(color, line, position))
            plant.*entry->color = color;
        return true;
    }
    case plant_tokent::material_slot: {
        std::array<std::string, 3> material;
        if (plant_read_material_ref(material, line, position)) {
            plant.material_slot_tokens[static_cast<size_t>(entry->number)] = material;
            if (entry->slot_flag >= 0)
                flagarray_set(plant.flags, entry->slot_flag);
        }
        return true;
    }
    case plant_tokent::twig_flag:
        if (plant_raw_read_int(x, line, position))
            plant_raw_set_flag(plant, entry->number, x != 0);
        return true;
    case plant_tokent::all_names:
        if (plant_raw_read_field(field, line, position)) {
            plant.name = field;
            plant.name_plural = field;
            plant.adj = field;
        }
        return true;
    case plant_tokent::standard_tile_names:
        plant.trunk_name = plant.name + " trunk";
        plant.roots_name = plant.name + " roots";
        plant.heavy_branches_name = "thick " + plant.name + " branches";
        plant.light_branches_name = plant.name + " branches";
        plant.twigs_name = plant.name + " twigs";
        plant.cap_name = plant.name + " cap";
        return true;
    case plant_tokent::tree: {
        std::array<std::string, 3> material;
        if (plant_read_material_ref(material, line, position)) {
            flagarray_set(plant.flags, plant_flag_tree);
            if (material[0] != "NONE")
                plant.material_slot_tokens[plant_slot_tree] = material;
        }
        return true;
    }
    case plant_tokent::underground_depth:
        if (plant_raw_read_int(x, line, position) && plant_raw_read_int(y, line, position)) {
            plant.underground_depth_min = x;
            plant.underground_depth_max = y;
        }
        return true;
    case plant_tokent::grass_tiles:
    case plant_tokent::alt_grass_tiles: {
        const bool alt = entry->kind == plant_tokent::alt_grass_tiles;
        const size_t repeats = alt ? 3 : 4;
        for (size_t i = 0; i < 4 && plant_raw_read_field(field, line, position); ++i) {
            uint8_t tile = 0;
            if (!token_tile_value(tile, field))
                continue;
            for (size_t r = 0; r < repeats; ++r)
                (alt ? plant.alt_grass_tiles[i + 4 * r] : plant.grass_tiles[i + 4 * r]) = tile;
        }
        return true;
    }
    case plant_tokent::alt_period:
        if (plant_raw_read_int(x, line, position) && plant_raw_read_int(y, line, position)) {
            plant.alt_period = std::clamp(x, 2, 100000);
            plant.alt_offset = std::clamp(y, 0, plant.alt_period / 2);
        }
        return true;
    case plant_tokent::grass_colors: {
        plant_colorst colors[4];
        for (plant_colorst &c : colors)
            if (!plant_raw_read_color(c, line, position))
                return true;
        for (size_t c = 0; c < 4; ++c) {
            for (size_t e : {4 * c, 4 * c + 1, 4 * c + 2, 4 * c + 3, 16 + c}) {
                plant.grass_fore[e] = colors[c].fore;
                plant.grass_back[e] = colors[c].back;
                plant.grass_bright[e] = colors[c].bright;
            }
        }
        return true;
    }
    case plant_tokent::prefstring:
        if (plant_raw_read_field(field, line, position))
            plant.pref_strings.push_back(field);
        return true;
    case plant_tokent::seed: {
        std::string singular, plural;
        plant_colorst color;
        std::array<std::string, 3> material;
        if (plant_raw_read_field(singular, line, position) && plant_raw_read_field(plural, line, position) &&
            plant_raw_read_color(color, line, position) && plant_read_material_ref(material, line, position)) {
            plant.seed_name = singular;
            plant.seed_name_plural = plural;
            plant.seed_color = color;
            plant.material_slot_tokens[plant_slot_seed] = material;
            flagarray_set(plant.flags, plant_flag_seed);
        }
        return true;
    }
    case plant_tokent::biome:
        if (plant_raw_read_field(field, line, position))
            plant_apply_biome(plant, field);
        return true;
    case plant_tokent::generated:
        if (!generated)
            return false;
        flagarray_set(plant.flags, plant_flag_generated);
        return true;
    case plant_tokent::source_hfid:
    case plant_tokent::source_enid:
        if (!generated)
            return false;
        if (plant_raw_read_int(x, line, position))
            (entry->kind == plant_tokent::source_hfid ? plant.source_hfid : plant.source_enid) = x;
        return true;
    default:
        return false;
    }
}

void plant_parse_one_token(plant_parse_contextst &context, const std::string &name, int32_t &position,
                           const std::string &line, bool generated) {
    plant_rawst &plant = *context.plant;
    if (plant_parse_material_token(context, name, position, line))
        return;
    if (context.material) {
        int32_t at = position;
        if (material_parse_token(name, at, line, context.selected_materials, context.syndrome_lists,
                                 context.current_syndromes, context.current_effects, context.interaction_uses)) {
            position = at;
            return;
        }
    }
    const auto &table = plant_token_table();
    const auto found = table.find(name);
    const plant_token_entryst *entry = found == table.end() ? nullptr : &found->second;
    if (entry && entry->kind == plant_tokent::growth) {
        std::string id;
        if (plant_raw_read_field(id, line, position)) {
            auto growth = std::make_unique<plant_growthst>();
            growth->id = id;
            plant.growths.push_back(std::move(growth));
            context.growth = plant.growths.back().get();
        }
        return;
    }
    if (entry && plant_token_is_growth(entry->kind)) {
        // Without a current growth these are nobody's tokens.
        if (context.growth)
            plant_parse_growth_token(*context.growth, entry->kind, line, position);
        else
            plant_raw_log(plant, "Unrecognized Plant Token: " + name);
        return;
    }
    if (plant_parse_plant_token(plant, name, entry, line, position, generated))
        return;
    plant_raw_log(plant, "Unrecognized Plant Token: " + name);
}

} // namespace

plant_rawst::plant_rawst() {
    flagarray_allocate(flags, plant_flag_bytes);
    flagarray_set(flags, plant_flag_twigs_side_branches);
    flagarray_set(flags, plant_flag_twigs_above_branches);
    const uint8_t grass[4] = {46, 44, 96, 39};
    for (size_t i = 0; i < grass_tiles.size(); ++i)
        grass_tiles[i] = grass[i % 4];
    for (size_t i = 0; i < alt_grass_tiles.size(); ++i)
        alt_grass_tiles[i] = grass[i % 4];
    std::copy(dinit_options.tree_tiles, dinit_options.tree_tiles + plant_tree_tile_count, tree_tiles.begin());
}

plant_rawst::~plant_rawst() = default;

bool plant_rawst::has_flag(int32_t flag) const {
    return flag >= 0 && flagarray_is_set(flags, flag);
}

void plant_parse_contextst::reset() {
    plant = nullptr;
    material = nullptr;
    growth = nullptr;
    selected_materials.clear();
    syndrome_lists.clear();
    current_syndromes.clear();
    current_effects.clear();
    interaction_uses.clear();
}

int32_t biome_type_to_plant_flag(int32_t biome) {
    if (biome >= 0 && biome <= 30)
        return biome + 22;
    if (biome >= 31 && biome <= 47)
        return biome + 28;
    if (biome >= 48 && biome <= 50)
        return biome + 5;
    return -1;
}

int32_t plant_tree_tile_index(const std::string &token) {
    return dinit_tree_tile_index(token);
}

void plant_parse_token(plant_parse_contextst &context, bool generated) {
    if (!context.plant)
        return;
    // Growth and material selections do not carry over from an earlier reading.
    context.material = nullptr;
    context.growth = nullptr;
    plant_clear_material_lists(context);
    std::string name;
    const std::vector<std::string> &lines = context.plant->raw_lines;
    for (size_t r = 0; r < lines.size(); ++r) {
        const std::string &line = lines[r];
        const int32_t length = static_cast<int32_t>(line.size());
        int32_t i = 0;
        while (i < length) {
            if (line[static_cast<size_t>(i)] != '[') {
                ++i;
                continue;
            }
            int32_t position = i;
            if (token_read_next_field(name, line, position, ':'))
                plant_parse_one_token(context, name, position, line, generated);
            i = std::max(position, i) + 1;
        }
    }
}

void plant_parse_object(const std::vector<std::string> &lines, bool generated) {
    plant_parse_contextst context;
    auto &store = world.raws.plants;
    raw_lines_for_each_token(lines, [&](size_t line_index, const raw_line_tokenst &token) {
        if (token.name != "PLANT") {
            if (context.plant)
                context.plant->raw_lines.push_back(token.text);
            return;
        }
        plant_parse_token(context, generated);
        context.reset();
        std::string id = raw_token_field(token, 1);
        if (id.empty()) {
            raw_log_header_without_id(token.name, line_index);
            return;
        }
        auto plant = std::make_unique<plant_rawst>();
        plant->id = std::move(id);
        // A new token is appended without a second search; a plant that
        // replaces a finalised one must not stay in the kind lists.
        const int32_t replaced = raw_list_index_from_back(store, plant->id);
        if (replaced < 0) {
            store.push_back(std::move(plant));
            context.plant = store.back().get();
            return;
        }
        plant_kind_lists_forget(store[static_cast<size_t>(replaced)].get());
        context.plant = raw_store_add_replacing(store, std::move(plant), "plant", line_index);
    });
    plant_parse_token(context, generated);
}

void write_generated_plants(const std::vector<std::unique_ptr<plant_rawst>> &store, std::vector<raw_layert> &out) {
    for (const std::unique_ptr<plant_rawst> &plant : store) {
        if (!plant->has_flag(plant_flag_generated))
            continue;
        raw_layert layer;
        layer.reserve(plant->raw_lines.size() + 3);
        layer.emplace_back("plant_generated");
        layer.emplace_back("[OBJECT:PLANT]");
        layer.push_back("[PLANT:" + plant->id + "]");
        layer.insert(layer.end(), plant->raw_lines.begin(), plant->raw_lines.end());
        out.push_back(std::move(layer));
    }
}
