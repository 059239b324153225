#pragma once
// A small world for the building look tests: built-in materials, four stones
// and metals, one plant with wood, one creature with two castes and leather
// and bone, test items whose tile, colour and kind the test sets, and the look
// hooks pointed at them. A test item of type VERMIN (50) is a creature.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_def.h"
#include "buildings/building_factory.h"
#include "buildings/building_look.h"
#include "items/item.h"
#include "platform/screen_state.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/builtin_materials.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "support/creature_list.h"
#include "world/general_ref.h"
#include "world/next_ids.h"
#include "world/reference_text_services.h"
#include "world/world.h"

// An item with the answers the look hooks read.
struct look_test_item : itemst {
    int16_t type = 0;
    int16_t mt = -1;
    int32_t mi = -1;
    uint8_t tile = 7;
    uint8_t fg = 7, bg_seen = 0, bright = 0;
    bool water = false;
    int16_t race = -1, caste = -1; // read when the type is a creature kind (VERMIN, PET)
    look_test_item() : itemst(true) {}
    int16_t get_type() const override { return type; }
    int16_t get_race() const override { return race; }
    int16_t get_caste() const override { return caste; }
    int16_t get_material_type() const override { return mt; }
    int32_t get_material_index() const override { return mi; }
};

namespace look_test {
inline const look_test_item &as_test(const itemst &item) {
    return static_cast<const look_test_item &>(item);
}
inline uint8_t tile(const itemst &i) {
    return as_test(i).tile;
}
inline void colour(const itemst &i, uint8_t background) {
    screen_state.fg = as_test(i).fg;
    screen_state.bg = background;
    screen_state.bright = as_test(i).bright;
}
inline bool water(const itemst &i) {
    return as_test(i).water;
}
} // namespace look_test

// A custom workshop or furnace definition of that id filed in the world's raws.
inline building_defst &look_add_custom_def(bool furnace, int32_t id) {
    std::unique_ptr<building_defst> made;
    if (furnace)
        made = std::make_unique<building_def_furnacest>();
    else
        made = std::make_unique<building_def_workshopst>();
    made->id = id;
    building_defst &def = *made;
    world.raws.building_defs.push_back(std::move(made));
    def.register_definition();
    return def;
}

// Material indices of the fixture.
namespace look_mat {
inline constexpr int32_t granite = 0;  // stone, light grey (7, 0), build (7, 0, 0)
inline constexpr int32_t iron = 1;     // metal, white (7, 1), build (0, 7, 1)
inline constexpr int32_t obsidian = 2; // stone, black (0, 0)
inline constexpr int32_t emerald = 3;  // gem, (2, 1)
inline constexpr int16_t wood_type = 419;
inline constexpr int16_t leather_type = 19;
inline constexpr int16_t bone_type = 20;
} // namespace look_mat

// Screen colours as (foreground, background, bright).
struct look_colour {
    int fg, bg, bright;
    bool operator==(const look_colour &o) const { return fg == o.fg && bg == o.bg && bright == o.bright; }
};
inline std::ostream &operator<<(std::ostream &os, const look_colour &c) {
    return os << "(" << c.fg << ", " << c.bg << ", " << c.bright << ")";
}

class BuildingLook : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        next_id_table_reset();
        world.raws.clear();
        builtin_materials_create();
        add_inorganic("granite", "", {7, 0}, {7, 0, 0}, {});
        add_inorganic("iron", "", {7, 1}, {0, 7, 1}, {"IS_METAL"});
        add_inorganic("obsidian", "", {0, 0}, {0, 0, 1}, {});
        add_inorganic("emerald", "", {2, 1}, {2, 2, 1}, {});
        flagarray_set(world.raws.inorganics[3]->material.flags, 48);

        auto plant = std::make_unique<plant_rawst>();
        plant->materials.push_back(make_material("pine", "", {6, 0}, {"WOOD"}));
        world.raws.plants.push_back(std::move(plant));

        creature_rawst &creature = test_add_creature(world.raws.creatures, "LOOK_BEAST", 2);
        creature.name = {"stone hopper", "stone hoppers", "stone hopper"};
        creature.caste[0]->sex = 0;
        creature.caste[1]->sex = 1;
        for (auto &c : creature.caste)
            c->caste_name = {"", "", ""}; // the castes go by the creature's name
        creature.materials.push_back(make_material("hopper leather", "", {6, 0}, {"LEATHER"}));
        creature.materials.push_back(make_material("bone", "", {7, 1}, {"BONE"}));
        test_add_creature(world.raws.creatures, "LOOK_BIRD", 1).name = {"reed bird", "reed birds", "reed bird"};

        building_look_hooks_reset();
        building_look_hooks.item_get_tile = look_test::tile;
        building_look_hooks.item_set_draw_color = look_test::colour;
        building_look_hooks.item_holds_water = look_test::water;
        viewport_frame_ms = 0;
        viewport_anim_step = 0;
    }
    void TearDown() override {
        building_look_hooks_reset();
        buildings_.clear();
        world.raws.clear();
        world.clear();
        next_id_table_reset();
    }

    static std::unique_ptr<materialst> make_material(const std::string &adj, const std::string &prefix,
                                                     std::array<int16_t, 2> basic,
                                                     const std::vector<std::string> &flags) {
        auto m = std::make_unique<materialst>();
        m->state_adj[material_state_solid] = adj;
        m->prefix = prefix;
        m->basic_color = basic;
        for (const auto &f : flags)
            material_flag_set(m->flags, f);
        return m;
    }
    static void add_inorganic(const std::string &adj, const std::string &prefix, std::array<int16_t, 2> basic,
                              std::array<int16_t, 3> build, const std::vector<std::string> &flags) {
        auto raw = std::make_unique<inorganic_rawst>();
        raw->material.state_adj[material_state_solid] = adj;
        raw->material.prefix = prefix;
        raw->material.basic_color = basic;
        raw->material.build_color = build;
        for (const auto &f : flags)
            material_flag_set(raw->material.flags, f);
        world.raws.inorganics.push_back(std::move(raw));
    }

    // A building of the type kept by the fixture.
    template <class T = buildingst> T &make(int32_t type, int16_t mat_type = -1, int32_t mat_index = -1) {
        buildings_.push_back(building_allocate(type, false));
        buildingst &b = *buildings_.back();
        b.mat_type = mat_type;
        b.mat_index = mat_index;
        return static_cast<T &>(b);
    }
    look_test_item &item(int16_t type = 0, uint8_t tile = 7, uint8_t fg = 7, uint8_t bright = 0) {
        auto made = std::make_unique<look_test_item>();
        look_test_item &i = *made;
        i.id = static_cast<int32_t>(world.items.size()) + 100;
        world.items.insert(std::move(made));
        i.type = type;
        i.tile = tile;
        i.fg = fg;
        i.bright = bright;
        return i;
    }
    static void hold(building_actualst &b, itemst &i, int16_t use = building_use_held) {
        b.contained_items.push_back({&i, use});
    }
    // The item ref of kind 10 from the cage item to the occupant item.
    static void put_inside(itemst &container, const itemst &occupant) {
        auto ref = general_ref_create_by_type(10);
        ref->set_id(occupant.id);
        container.general_refs.push_back(std::move(ref));
    }
    static std::string name_of(const buildingst &b) {
        std::string out = "junk";
        b.get_name(out);
        return out;
    }
    static look_colour colour_of(const buildingst &b) {
        screen_state.fg = 9;
        b.set_draw_color();
        return {screen_state.fg, screen_state.bg, screen_state.bright};
    }

    std::vector<std::unique_ptr<buildingst>> buildings_;
};
