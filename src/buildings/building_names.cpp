// Building type names, the names of single buildings and the clutter tag.

#include <array>
#include <string>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_def.h"
#include "buildings/building_look.h"
#include "core/creature_names.h"
#include "core/language_name_text.h"
#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "history/historical_figure.h"
#include "items/creature_profession_names.h"
#include "items/item.h"
#include "platform/screen_state.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/reference_text_services.h"
#include "world/world.h"

namespace {

constexpr int16_t building_names_profession_craftsman = 23;
constexpr int32_t building_names_ref_unit_inside = 9;
constexpr int32_t building_names_ref_item_inside = 10;

const std::array<const char *, 53> building_names_type_texts = {
    "Seat",
    "Bed",
    "Table",
    "Burial Receptacle",
    "Farm Plot",
    "",
    "Trade Depot",
    "Shop",
    "Door",
    "Floodgate",
    "Container",
    "Weapon Rack",
    "Armor Stand",
    "",
    "Cabinet",
    "Statue",
    "Glass Window",
    "Gem Window",
    "Well",
    "Bridge",
    "Dirt Road",
    "Paved Road",
    "",
    "",
    "Animal Trap",
    "Support",
    "Archery Target",
    "Restraint",
    "Cage",
    "Stockpile",
    "Zone",
    "Upright Spear/Spike",
    "Wagon",
    "Screw Pump",
    "",
    "Floor Hatch",
    "Wall Grate",
    "Floor Grate",
    "Vertical Bars",
    "Floor Bars",
    "Gear Assembly",
    "Horizontal Axle",
    "Vertical Axle",
    "Water Wheel",
    "Windmill",
    "Traction Bench",
    "Slab",
    "Nest",
    "Nest Box",
    "Hive",
    "Rollers",
    "Instrument",
    "Bookcase",
};

const std::array<const char *, 25> building_names_workshop_texts = {
    "Carpenter's Workshop",
    "Farmer's Workshop",
    "Mason's Workshop",
    "",
    "Jeweler's Workshop",
    "Metalsmith's Forge",
    "Magma Forge",
    "Bowyer's Workshop",
    "Mechanic's Workshop",
    "Siege Workshop",
    "Butcher's Shop",
    "Leather Works",
    "Tanner's Shop",
    "Clothier's Shop",
    "Fishery",
    "Still",
    "Loom",
    "Quern",
    "Kennels",
    "Kitchen",
    "Ashery",
    "Dyer's Shop",
    "Millstone",
    "",
    "Tool",
};

const std::array<const char *, 7> building_names_furnace_texts = {
    "Wood Furnace", "Smelter", "Glass Furnace", "Kiln", "Magma Smelter", "Magma Glass Furnace", "Magma Kiln",
};

const std::array<const char *, 7> building_names_construction_texts = {
    "Fortification", "Wall", "Floor", "Up Stair", "Down Stair", "Up/Down Stair", "Ramp",
};

const std::array<const char *, 15> building_names_track_dirs = {
    "N", "S", "E", "W", "NS", "NE", "NW", "SE", "SW", "EW", "NSE", "NSW", "NEW", "SEW", "NSEW",
};

const std::array<const char *, 6> building_names_trap_texts = {
    "Lever", "Pressure Plate", "Cage Trap", "Stone-Fall Trap", "Weapon Trap", "Track Stop",
};

bool building_names_flag(const materialst *material, int32_t bit) {
    return material != nullptr && flagarray_is_set(material->flags, bit);
}

bool building_names_is_fabric(const materialst *material) {
    return building_names_flag(material, material_flag_thread_plant) ||
           building_names_flag(material, material_flag_leather) || building_names_flag(material, material_flag_silk) ||
           building_names_flag(material, material_flag_yarn);
}

bool building_names_is_plant(int16_t mat_type) {
    return mat_type >= 419 && mat_type <= 618;
}

const materialst *building_names_material(const buildingst &b) {
    return world.get_material(b.mat_type, b.mat_index);
}

void building_names_craftsman(std::string &out, int32_t race) {
    out.clear();
    const creature_raw_listst &creatures = world.raws.creatures;
    if (race >= INT16_MIN && race <= INT16_MAX &&
        creature_raw_has_profession_name(creatures, static_cast<int16_t>(race), building_names_profession_craftsman))
        creature_raw_get_profession_name(creatures, out, static_cast<int16_t>(race),
                                         building_names_profession_craftsman, false, true);
    else
        out = "Craftsman";
    out += "'s Workshop";
}

void building_names_construction(std::string &out, int32_t subtype) {
    if (subtype >= 0 && subtype <= 6)
        out = building_names_construction_texts[static_cast<size_t>(subtype)];
    else if (subtype >= 7 && subtype <= 21)
        out = std::string("Track (") + building_names_track_dirs[static_cast<size_t>(subtype - 7)] + ")";
    else if (subtype >= 22 && subtype <= 36)
        out = std::string("Track/Ramp (") + building_names_track_dirs[static_cast<size_t>(subtype - 22)] + ")";
    else
        out = "Construction";
}

void building_names_furnace(std::string &out, int32_t subtype, int32_t custom_id) {
    if (subtype >= 0 && subtype <= 6) {
        out = building_names_furnace_texts[static_cast<size_t>(subtype)];
    } else if (subtype == furnace_type_custom) {
        const building_defst *def = building_def_furnace_by_id(custom_id);
        out = def ? def->name : "Furnace";
    } else {
        out = "Furnace";
    }
}

// "Rough " for a design whose rough bit is set.
std::string building_names_rough(const buildingst &b) {
    const auto &actual = static_cast<const building_actualst &>(b);
    return actual.design && (actual.design->design_flags & 1) ? "Rough " : "";
}

std::string building_names_phrase(const buildingst &b) {
    std::string phrase;
    building_material_phrase(phrase, b.mat_type, b.mat_index);
    return phrase;
}

void building_names_cage(std::string &out, const building_cagest &cage) {
    const std::string phrase = building_names_phrase(cage);
    std::string kind = "Cage";
    if (building_names_flag(building_names_material(cage), material_flag_is_glass))
        kind = (cage.cage_flags & cage_flag_aquarium) ? "Aquarium" : "Terrarium";

    std::string occupants;
    if (!cage.contained_items.empty() && cage.contained_items[0].item != nullptr) {
        int32_t race = -1;
        int32_t caste = -1;
        bool mark = false;
        bool caste_mixed = false;
        bool mark_mixed = false;
        bool shared = false;
        for (const auto &ref : cage.contained_items[0].item->general_refs) {
            if (!ref)
                continue;
            int32_t r = -1;
            int32_t c = -1;
            bool m = false;
            if (ref->get_type() == building_names_ref_unit_inside) {
                unitst *unit = ref->get_unit();
                if (unit == nullptr)
                    continue;
                if (building_look_hooks.unit_recompute_body_part_flags)
                    building_look_hooks.unit_recompute_body_part_flags(*unit);
                r = unit->race;
                c = unit->caste;
                m = (unit->flags3 & (1u << 28)) != 0;
            } else if (ref->get_type() == building_names_ref_item_inside) {
                const itemst *item = ref->get_item();
                if (item == nullptr || !item->is_critter())
                    continue;
                r = item->get_race();
                c = item->get_caste();
            } else {
                continue;
            }
            if (race == -1) {
                race = r;
                caste = c;
                mark = m;
            } else if (r != race) {
                shared = true;
                break;
            } else if (c != caste) {
                caste_mixed = true;
            } else if (m != mark) {
                mark_mixed = true;
            }
        }
        if (shared) {
            occupants = "Shared";
        } else if (race != -1) {
            creature_caste_name(static_cast<int16_t>(race), occupants, false,
                                caste_mixed ? int16_t{-1} : static_cast<int16_t>(caste));
            capitalize_string_words(occupants);
            if (!caste_mixed && !mark_mixed) {
                const uint8_t sex =
                    caste_get_sex(world.raws.creatures, static_cast<int16_t>(race), static_cast<int16_t>(caste));
                const char symbol = sex == 0 ? char(12) : sex == 1 ? char(11) : char(0);
                if (symbol != 0) {
                    occupants += " (";
                    if (mark)
                        occupants += 'x';
                    occupants += symbol;
                    if (mark)
                        occupants += 'x';
                    occupants += ')';
                }
            }
        }
    }
    if (!occupants.empty())
        out = occupants + " " + kind + " (" + phrase + ")";
    else
        out = phrase + " " + kind;
}

void building_names_weapon(std::string &out, const building_weaponst &w) {
    out = (w.gate_flags & gate_flag_closed) ? "Retracted " : "Upright ";
    if (w.contained_items.empty()) {
        out += "Weapon";
        return;
    }
    int32_t spears = 0;
    int32_t spikes = 0;
    for (const auto &entry : w.contained_items) {
        if (entry.use_code != building_use_built_in || entry.item == nullptr)
            continue;
        // A spear-skilled weapon is a spear, a spike trap component a spike.
        const int16_t kind = entry.item->get_type();
        if (!entry.item->is_spear_like())
            continue;
        if (kind == item_type_weapon)
            ++spears;
        else if (kind == item_type_trapcomp)
            ++spikes;
    }
    if (spears + spikes >= 2) {
        out += spears && spikes ? "Spears/Spikes" : spears ? "Spears" : "Spikes";
    } else if (w.contained_items[0].item != nullptr) {
        std::string name;
        item_display_name(*w.contained_items[0].item, name);
        out += name;
    }
}

void building_names_stockpile(std::string &out, const building_stockpilest &pile) {
    static const std::array<const char *, 17> words = {
        "Animal ", "Food ",           "Furniture ", "Corpse ", "Refuse ", "Stone ",  "Ammo ",  "Coins ", "Bar/Block ",
        "Gem ",    "Finished Goods ", "Leather ",   "Cloth ",  "Wood ",   "Weapon ", "Armor ", "Sheet ",
    };
    out.clear();
    const uint32_t word = static_cast<uint32_t>(pile.settings.category_word);
    for (size_t bit = 0; bit < words.size(); ++bit)
        if (word == (1u << bit))
            out = words[bit];
    out += "Stockpile #";
    out += int_to_string(pile.stockpile_number);
}

// The display name of the contained item met first from the given end whose
// use code is 2; false when there is none.
bool building_names_built_in_item(std::string &out, const building_actualst &b, bool from_last) {
    const size_t n = b.contained_items.size();
    for (size_t k = 0; k < n; ++k) {
        const auto &entry = b.contained_items[from_last ? n - 1 - k : k];
        if (entry.use_code == building_use_built_in && entry.item != nullptr) {
            item_display_name(*entry.item, out);
            return true;
        }
    }
    return false;
}

} // namespace

void building_type_name(std::string &out, int32_t type, int32_t subtype, int32_t race, int32_t custom_id) {
    out.clear();
    if (type < 0 || type >= building_type::count)
        return;
    switch (type) {
    case building_type::furnace:
        building_names_furnace(out, subtype, custom_id);
        return;
    case building_type::workshop:
        if (subtype == 3) {
            building_names_craftsman(out, race);
        } else if (subtype == workshop_type_custom) {
            const building_defst *def = building_def_workshop_by_id(custom_id);
            out = def ? def->name : "Workshop";
        } else if (subtype >= 0 && subtype <= 24) {
            out = building_names_workshop_texts[static_cast<size_t>(subtype)];
        } else {
            out = "Workshop";
        }
        return;
    case building_type::siege_engine:
        out = subtype == 0 ? "Catapult" : subtype == 1 ? "Ballista" : "Siege Engine";
        return;
    case building_type::trap:
        out = subtype >= 0 && subtype <= 5 ? building_names_trap_texts[static_cast<size_t>(subtype)] : "Trap";
        return;
    case building_type::construction:
        building_names_construction(out, subtype);
        return;
    default:
        out = building_names_type_texts[static_cast<size_t>(type)];
    }
}

void building_material_phrase(std::string &out, int16_t mat_type, int32_t mat_index) {
    out.clear();
    if (mat_type >= 219 && mat_type <= 418 && !world.historical_figures.empty() && mat_index != -1) {
        const historical_figurest *figure = world.historical_figures.find(mat_index);
        if (figure != nullptr && figure->name.has_name) {
            const language_namest *visible = histfig_visible_name(*figure);
            if (visible != nullptr && visible->has_name) {
                std::string name;
                language_name_translated_string(*visible, name, 1, false);
                out += name;
            }
            out += "'s ";
        }
    }
    const materialst *material = world.get_material(mat_type, mat_index);
    if (material == nullptr) {
        out += "unknown material";
        return;
    }
    if (!material->prefix.empty()) {
        out += material->prefix;
        out += ' ';
    }
    out += material->state_adj[material_state_solid];
}

void draw_clutter_marker(int32_t level) {
    if (level <= 1)
        return;
    struct marker {
        uint8_t fg, bg, bright;
    };
    static const std::array<marker, 9> colours = {{
        {0, 0, 1},
        {7, 0, 0},
        {7, 0, 1},
        {6, 0, 1},
        {4, 0, 0},
        {4, 0, 1},
        {5, 0, 1},
        {5, 0, 1},
        {5, 0, 1},
    }};
    const marker &c = colours[static_cast<size_t>(level >= 10 ? 8 : level - 2)];
    screen_state.fg = c.fg;
    screen_state.bg = c.bg;
    screen_state.bright = c.bright;
    if (level >= 10) {
        screen_add_char(15);
        screen_add_string("CLT");
        screen_add_char(15);
    } else {
        screen_add_string(level == 9 ? "*CLT*" : "(CLT)");
    }
}

void buildingst::get_name(std::string &out) const {
    out.clear();
    const int32_t type = get_type();
    if (type < 0 || type >= building_type::count)
        return;
    const materialst *material = building_names_material(*this);
    const bool plant = building_names_is_plant(mat_type);
    const bool metal = building_names_flag(material, material_flag_is_metal);
    switch (type) {
    case building_type::chair:
        out = building_names_phrase(*this) + (plant ? " Chair" : " Throne");
        return;
    case building_type::table:
        out = building_names_phrase(*this) + " Table";
        return;
    case building_type::coffin:
        out = building_names_phrase(*this) + (plant ? " Casket" : metal ? " Sarcophagus" : " Coffin");
        return;
    case building_type::furnace:
        building_names_furnace(out, get_subtype(), get_custom_type());
        return;
    case building_type::shop: {
        const auto &shop = static_cast<const building_shopst &>(*this);
        static const std::array<const char *, 4> shop_texts = {"General Store", "Crafts Market", "Clothing Shop",
                                                               "Exotic Clothing Shop"};
        if (shop.owner_unit == nullptr)
            out = "Vacant Shop";
        else if (shop.shop_type >= 0 && shop.shop_type <= 3)
            out = shop_texts[static_cast<size_t>(shop.shop_type)];
        return;
    }
    case building_type::door:
    case building_type::floodgate:
    case building_type::weapon_rack:
    case building_type::armor_stand:
    case building_type::cabinet:
    case building_type::statue:
    case building_type::animal_trap:
    case building_type::hatch:
    case building_type::grate_wall:
    case building_type::grate_floor:
    case building_type::bars_floor:
    case building_type::gear_assembly:
    case building_type::slab:
    case building_type::rollers: {
        std::string generic;
        building_type_name(generic, type, -1, -1, -1);
        out = building_names_phrase(*this) + " " + generic;
        return;
    }
    case building_type::box:
        out = building_names_phrase(*this) + (metal                                ? " Chest"
                                              : mat_type == 0                      ? " Coffer"
                                              : building_names_is_fabric(material) ? " Bag"
                                                                                   : " Chest");
        return;
    case building_type::workshop: {
        const int16_t subtype = get_subtype();
        if (subtype == 3) {
            building_names_craftsman(out, extra_code);
        } else if (subtype == workshop_type_custom) {
            const building_defst *def = building_def_workshop_by_id(get_custom_type());
            out = def ? def->name : "Custom Workshop";
        } else if (subtype == 24) {
            if (!building_names_built_in_item(out, static_cast<const building_actualst &>(*this), false))
                out = "Tool";
        } else {
            building_type_name(out, type, subtype, -1, -1);
        }
        return;
    }
    case building_type::window_glass:
    case building_type::window_gem:
        out = building_names_flag(material, material_flag_is_glass) ? "Glass Window" : "Gem Window";
        return;
    case building_type::bridge:
        out = building_names_rough(*this) + building_names_phrase(*this) + " Bridge";
        return;
    case building_type::road_dirt:
    case building_type::road_paved:
        out = mat_type == -1 ? "Dirt Road" : building_names_rough(*this) + building_names_phrase(*this) + " Road";
        return;
    case building_type::siege_engine: {
        const int16_t subtype = get_subtype();
        if (subtype == 0 || subtype == 1)
            building_type_name(out, type, subtype, -1, -1);
        return;
    }
    case building_type::trap: {
        const int16_t subtype = get_subtype();
        if (subtype == 0)
            out = building_names_phrase(*this) + " Lever";
        else if (subtype >= 1 && subtype <= 5)
            out = building_names_trap_texts[static_cast<size_t>(subtype)];
        return;
    }
    case building_type::support:
        out = building_names_rough(*this) + building_names_phrase(*this) + (plant ? " Support" : " Pillar");
        return;
    case building_type::archery_target:
        out = building_names_rough(*this) + building_names_phrase(*this) + " Archery Target";
        return;
    case building_type::chain:
        out = building_names_phrase(*this) + (building_names_is_fabric(material) ? " Rope" : " Chain");
        return;
    case building_type::cage:
        building_names_cage(out, static_cast<const building_cagest &>(*this));
        return;
    case building_type::stockpile:
        building_names_stockpile(out, static_cast<const building_stockpilest &>(*this));
        return;
    case building_type::weapon:
        building_names_weapon(out, static_cast<const building_weaponst &>(*this));
        return;
    case building_type::construction:
        building_names_construction(out, get_subtype());
        return;
    case building_type::bars_vertical:
        out = "Vertical " + building_names_phrase(*this) + " Bars";
        return;
    case building_type::axle_horizontal:
        out = "Horizontal " + building_names_phrase(*this) + " Axle";
        return;
    case building_type::axle_vertical:
        out = "Vertical " + building_names_phrase(*this) + " Axle";
        return;
    case building_type::instrument:
        if (!building_names_built_in_item(out, static_cast<const building_actualst &>(*this), true))
            out = "Instrument";
        return;
    default:
        // Bed, farm plot, depot, well, zone, wagon, pump, machines without a
        // material word, nests, hive, bookcase: the type's own word.
        out = building_names_type_texts[static_cast<size_t>(type)];
    }
}
