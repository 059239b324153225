#include "buildings/building_def.h"

#include <algorithm>

#include "core/labour_names.h"
#include "core/logs.h"
#include "core/string_helpers.h"
#include "core/text_context.h"
#include "interface/interface_key_table.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_object_reader.h"
#include "raws/vocabulary/material_token_refs.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

int32_t building_def_next_id = 0;

int32_t building_def_clamp(int32_t v, int32_t lo, int32_t hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

struct building_def_flag_tokenst {
    const char *token;
    int8_t word; // 1, 2 or 3
    int8_t bit;
};

constexpr building_def_flag_tokenst building_def_item_flags[] = {
    {"UNROTTEN", 1, 4},
    {"CONTAINS_LYE", 1, 31},
    {"POTASHABLE", 1, 31},
    {"NOT_WEB", 1, 6},
    {"WEB_ONLY", 1, 5},
    {"EMPTY", 1, 10},
    {"BAG", 1, 12},
    {"GLASS_MATERIAL", 1, 24},
    {"NOT_CONTAIN_BARREL_ITEM", 2, 27},
    {"BUILDMAT", 2, 6},
    {"FIRE_BUILD_SAFE", 2, 7},
    {"MAGMA_BUILD_SAFE", 2, 8},
    {"WORTHLESS_STONE_ONLY", 2, 11},
    {"CAN_USE_ARTIFACT", 2, 13},
    {"ANY_PLANT_MATERIAL", 2, 14},
    {"ANY_SILK_MATERIAL", 2, 15},
    {"ANY_LEATHER_MATERIAL", 2, 16},
    {"ANY_BONE_MATERIAL", 2, 17},
    {"ANY_SHELL_MATERIAL", 2, 18},
    {"ANY_HORN_MATERIAL", 2, 20},
    {"ANY_PEARL_MATERIAL", 2, 21},
    {"CAN_USE_HOSPITAL_RESERVED", 2, 23},
    {"ANY_SOAP_MATERIAL", 2, 24},
    {"USE_BODY_COMPONENT", 2, 25},
    {"ANY_TOOTH_MATERIAL", 2, 26},
    {"NO_EDGE_ALLOWED", 2, 28},
    {"NOT_ENGRAVED", 2, 29},
    {"ANY_STRAND_TISSUE", 2, 30},
    {"ANY_YARN_MATERIAL", 2, 31},
    {"CAN_USE_LOCATION_RESERVED", 3, 10},
    {"HAS_EDGE", 3, 12},
    {"ON_GROUND", 3, 13},
};

// Item conditions apply to the last build item read.
bool building_def_read_item_condition(building_def_itemst &item, const raw_line_tokenst &token) {
    const std::string &name = token.name;
    const std::string a1 = raw_token_field(token, 1);
    if (name == "REACTION_CLASS") {
        if (!a1.empty())
            item.reaction_class = a1;
        return true;
    }
    if (name == "HAS_MATERIAL_REACTION_PRODUCT" || name == "HAS_ITEM_REACTION_PRODUCT") {
        if (!a1.empty())
            item.reaction_product = a1;
        return true;
    }
    for (const auto &f : building_def_item_flags) {
        if (name != f.token)
            continue;
        uint32_t &word = f.word == 1 ? item.flags1 : (f.word == 2 ? item.flags2 : item.flags3);
        word |= 1u << f.bit;
        return true;
    }
    if (name == "METAL_ORE") {
        if (!a1.empty())
            item.metal_ore_token = a1;
        return true;
    }
    if (name == "MIN_DIMENSION") {
        if (!a1.empty())
            item.min_dimension = string_to_int(a1);
        return true;
    }
    if (name == "HAS_TOOL_USE") {
        if (!a1.empty())
            item.has_tool_use = static_cast<int16_t>(token_to_tool_use(a1));
        return true;
    }
    return false;
}

// Stage and row of TILE and COLOR; false when either is missing.
bool building_def_stage_row(building_defst &def, const raw_line_tokenst &token, int32_t &stage, int32_t &row) {
    const std::string s = raw_token_field(token, 1), r = raw_token_field(token, 2);
    if (s.empty() || r.empty())
        return false;
    stage = building_def_clamp(string_to_int(s), 0, building_def_stages - 1);
    def.build_stages = std::max(def.build_stages, stage);
    row = building_def_clamp(string_to_int(r), 1, def.dim_y) - 1;
    return true;
}

size_t building_def_index(int32_t stage, int32_t x, int32_t y) {
    return static_cast<size_t>(stage * building_def_grid + x * building_def_max_dim + y);
}

template <class List> int32_t building_def_register_in(List &list, building_defst *def) {
    auto at = std::lower_bound(list.begin(), list.end(), def->id,
                               [](const building_defst *d, int32_t id) { return d->id < id; });
    if (at != list.end() && (*at)->id == def->id)
        return -1;
    return static_cast<int32_t>(list.insert(at, def) - list.begin());
}

building_defst *building_def_find_in(const std::vector<building_defst *> &list, int32_t id) {
    auto at = std::lower_bound(list.begin(), list.end(), id,
                               [](const building_defst *d, int32_t i) { return d->id < i; });
    return at != list.end() && (*at)->id == id ? *at : nullptr;
}

void building_def_log_unrecognized(const building_defst &def, const char *kind, const std::string &token) {
    errorlog_string(def.token + ":Unrecognized Building Definition (" + kind + ") Token: " + token);
}

} // namespace

building_defst::building_defst() : id(building_def_next_id++) {}

building_def_workshopst::building_def_workshopst() {
    building_type = 13;
    building_subtype = 23;
}

building_def_furnacest::building_def_furnacest() {
    building_type = 5;
    building_subtype = 7;
}

bool building_defst::read_token(const raw_line_tokenst &token) {
    const std::string &name = token.name;
    if (!build_items.empty() && building_def_read_item_condition(*build_items.back(), token))
        return true;

    if (name == "BUILD_ITEM") {
        const std::string count = raw_token_field(token, 1), item = raw_token_field(token, 2);
        if (count.empty() || item.empty())
            return true;
        auto bi = std::make_unique<building_def_itemst>();
        bi->quantity = string_to_int(count);
        if (item == "METAL_ORE") {
            const std::string ore = raw_token_field(token, 3);
            if (ore.empty())
                return true;
            bi->item_token = "BOULDER";
            bi->item_subtype_token = "NONE";
            bi->material_token = "NONE";
            bi->metal_ore_token = ore;
        } else {
            const std::string sub = raw_token_field(token, 3), mat = raw_token_field(token, 4);
            if (sub.empty() || mat.empty())
                return true;
            bi->item_token = item;
            bi->item_subtype_token = sub;
            bi->material_token = mat;
            if (!token_is_builtin_material(mat)) {
                bi->material_sub_token = raw_token_field(token, 5);
                if (bi->material_sub_token.empty())
                    return true;
                if (mat == "CREATURE_MAT" || mat == "PLANT_MAT") {
                    bi->material_third_token = raw_token_field(token, 6);
                    if (bi->material_third_token.empty())
                        return true;
                }
            }
        }
        build_items.push_back(std::move(bi));
        return true;
    }
    if (name == "NAME") {
        const std::string text = raw_token_field(token, 1);
        if (!text.empty())
            this->name = text;
        return true;
    }
    if (name == "NAME_COLOR") {
        const std::string fg = raw_token_field(token, 1), bg = raw_token_field(token, 2),
                          br = raw_token_field(token, 3);
        if (fg.empty() || bg.empty() || br.empty())
            return true;
        name_color_fg = static_cast<int16_t>(building_def_clamp(string_to_int(fg), 0, 7));
        name_color_bg = static_cast<int16_t>(building_def_clamp(string_to_int(bg), 0, 7));
        name_color_bright = static_cast<int16_t>(building_def_clamp(string_to_int(br), 0, 1));
        return true;
    }
    if (name == "BUILD_LABOR") {
        const std::string labour = raw_token_field(token, 1);
        if (labour.empty())
            return true;
        const int32_t id_of = token_to_labor(labour);
        if (id_of < 0)
            return true;
        auto at = std::lower_bound(build_labors.begin(), build_labors.end(), id_of);
        if (at == build_labors.end() || *at != id_of)
            build_labors.insert(at, id_of);
        return true;
    }
    if (name == "DIM" || name == "WORK_LOCATION") {
        const std::string x = raw_token_field(token, 1), y = raw_token_field(token, 2);
        if (x.empty() || y.empty())
            return true;
        const int32_t vx = building_def_clamp(string_to_int(x), 1, building_def_max_dim);
        const int32_t vy = building_def_clamp(string_to_int(y), 1, building_def_max_dim);
        if (name == "DIM")
            dim_x = vx, dim_y = vy;
        else
            workloc_x = vx - 1, workloc_y = vy - 1;
        return true;
    }
    if (name == "BUILD_KEY") {
        const std::string key = raw_token_field(token, 1);
        if (key.empty())
            return true;
        interface_key_table_init();
        for (const auto &[code, text] : interface_key_tokens.forward) {
            if (code < 0)
                continue;
            if (code > 1544)
                break;
            if (text == key) {
                build_key = code;
                break;
            }
        }
        return true;
    }
    if (name == "NEEDS_MAGMA") {
        needs_magma = 1;
        return true;
    }
    if (name == "BLOCK") {
        const std::string r = raw_token_field(token, 1);
        if (r.empty())
            return true;
        const int32_t row = building_def_clamp(string_to_int(r), 1, dim_y) - 1;
        for (int32_t x = 0; x < dim_x; ++x) {
            const std::string v = raw_token_field(token, static_cast<size_t>(2 + x));
            if (v.empty())
                break;
            block[static_cast<size_t>(x * building_def_max_dim + row)] = string_to_int(v) >= 1 ? 1 : 0;
        }
        return true;
    }
    if (name == "TILE") {
        int32_t stage = 0, row = 0;
        if (!building_def_stage_row(*this, token, stage, row))
            return true;
        for (int32_t x = 0; x < dim_x; ++x) {
            const std::string v = raw_token_field(token, static_cast<size_t>(3 + x));
            if (v.empty())
                break;
            if (v[0] == '\'') {
                if (v.size() >= 2)
                    tile[building_def_index(stage, x, row)] = static_cast<uint8_t>(v[1]);
            } else {
                tile[building_def_index(stage, x, row)] = static_cast<uint8_t>(string_to_int(v));
            }
        }
        return true;
    }
    if (name == "COLOR") {
        int32_t stage = 0, row = 0;
        if (!building_def_stage_row(*this, token, stage, row))
            return true;
        size_t field = 3;
        for (int32_t x = 0; x < dim_x; ++x) {
            const std::string v = raw_token_field(token, field);
            if (v.empty())
                break;
            const size_t at = building_def_index(stage, x, row);
            if (v == "MAT") {
                tile_color_fg[at] = tile_color_bg[at] = tile_color_bright[at] = building_def_material_colour;
                ++field;
                continue;
            }
            const std::string bg = raw_token_field(token, field + 1), br = raw_token_field(token, field + 2);
            if (bg.empty() || br.empty())
                break;
            tile_color_fg[at] = static_cast<uint8_t>(building_def_clamp(string_to_int(v), 0, 7));
            tile_color_bg[at] = static_cast<uint8_t>(building_def_clamp(string_to_int(bg), 0, 7));
            tile_color_bright[at] = static_cast<uint8_t>(building_def_clamp(string_to_int(br), 0, 1));
            field += 3;
        }
        return true;
    }
    return false;
}

bool building_def_workshopst::read_token(const raw_line_tokenst &token) {
    if (building_defst::read_token(token))
        return true;
    building_def_log_unrecognized(*this, "Workshop", token.name);
    return false;
}

bool building_def_furnacest::read_token(const raw_line_tokenst &token) {
    if (building_defst::read_token(token))
        return true;
    building_def_log_unrecognized(*this, "Furnace", token.name);
    return false;
}

int32_t building_def_workshopst::register_definition() {
    return building_def_register_in(world.raws.building_def_workshops, this);
}

int32_t building_def_furnacest::register_definition() {
    return building_def_register_in(world.raws.building_def_furnaces, this);
}

void building_defst::finalize_raws() {
    std::string n[3];
    for (size_t i = 0; i < 3 && i < build_labors.size(); ++i)
        labour_name(n[i], build_labors[i]);
    switch (build_labors.size()) {
    case 0:
        labor_description = "Furniture Hauling";
        break;
    case 1:
        labor_description = n[0];
        break;
    case 2:
        labor_description = n[0] + " Or " + n[1];
        break;
    case 3:
        labor_description = n[0] + ", " + n[1] + " Or " + n[2];
        break;
    default:
        labor_description = n[0] + ", " + n[1] + ", " + n[2] + ", Etc.";
        break;
    }

    for (auto &item : build_items) {
        if (!item->metal_ore_token.empty()) {
            item->metal_ore = inorganic_raws_find_by_token(world.raws.inorganics, item->metal_ore_token);
            item->metal_ore_token.clear();
        }
        if (!item->item_token.empty()) {
            int32_t mat_index = -1;
            material_tokens_to_reference(item->item_token, item->item_subtype_token, item->material_token,
                                         item->material_sub_token, item->material_third_token, item->item_type,
                                         item->item_subtype, item->mat_type, mat_index, -1, token);
            item->mat_index = static_cast<int16_t>(mat_index);
            item->item_token.clear();
            item->item_subtype_token.clear();
            item->material_token.clear();
            item->material_sub_token.clear();
            item->material_third_token.clear();
        }
    }

    // A work location read before DIM, or past it, would put the centre off
    // the building: keep it inside the footprint.
    workloc_x = building_def_clamp(workloc_x, 0, dim_x - 1);
    workloc_y = building_def_clamp(workloc_y, 0, dim_y - 1);
}

void read_building_definitions(const std::vector<std::string> &lines) {
    building_defst *current = nullptr;
    raw_lines_for_each_token(lines, [&](size_t, const raw_line_tokenst &token) {
        if (token.name == "OBJECT")
            return;
        const bool workshop = token.name == "BUILDING_WORKSHOP";
        if (workshop || token.name == "BUILDING_FURNACE") {
            current = nullptr;
            std::string id = raw_token_field(token, 1);
            if (id.empty())
                return;
            std::unique_ptr<building_defst> def;
            if (workshop)
                def = std::make_unique<building_def_workshopst>();
            else
                def = std::make_unique<building_def_furnacest>();
            def->token = std::move(id);
            auto &all = world.raws.building_defs;
            auto at = std::lower_bound(all.begin(), all.end(), def->id,
                                       [](const std::unique_ptr<building_defst> &d, int32_t i) { return d->id < i; });
            if (at != all.end() && (*at)->id == def->id)
                return;
            current = all.insert(at, std::move(def))->get();
            current->register_definition();
            return;
        }
        if (current)
            current->read_token(token);
        else
            errorlog_string("Unrecognized Building Definition Type: " + token.name);
    });
}

void finalize_all_building_definitions() {
    for (auto &def : world.raws.building_defs)
        def->finalize_raws();
}

building_defst *building_def_workshop_by_id(int32_t id) {
    return building_def_find_in(world.raws.building_def_workshops, id);
}

building_defst *building_def_furnace_by_id(int32_t id) {
    return building_def_find_in(world.raws.building_def_furnaces, id);
}

building_defst *building_def_for(int32_t type, int32_t subtype, int32_t custom_id) {
    if (type == 13 && subtype == 23)
        return building_def_workshop_by_id(custom_id);
    if (type == 5 && subtype == 7)
        return building_def_furnace_by_id(custom_id);
    return nullptr;
}

const std::string &raw_token(const building_defst &def) {
    return def.token;
}
