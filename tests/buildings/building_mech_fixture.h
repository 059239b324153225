#pragma once
// A small floored map with buildings, units and items for the tests of
// linked mechanisms, doors, bridges and traps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_doors.h"
#include "buildings/building_handler.h"
#include "buildings/building_link.h"
#include "buildings/building_map_standins.h"
#include "colony/colony_state.h"
#include "core/announcements.h"
#include "items/defs/itemdef_classes.h"
#include "items/item_kinds.h"
#include "platform/dinit_options.h"
#include "platform/lookup_tables.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "units/unit_movement.h"
#include "world/general_ref_types.h"
#include "map/map_life_cycle.h"

class BuildingMech : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        lookup_tables_build();
        game_mode = 0;
        colony_state.civ_id = 7;
        announcement_flags.fill(0);
        announcements_enabled = 1;
        adventure_redraw_flag = false;
        building_map_changed_flag = false;
        resolve_strike_log.clear();
        resolve_strike_hook = nullptr;
        map_life_cycle = map_life_cyclest{};
        unit_square_index().invalidate();
        map_event_ring_clear();
        rows.assign(32, std::string(32, '.'));
        map = std::make_unique<test_map>(test_map::levels_t{rows, rows});
    }
    void TearDown() override {
        map.reset();
        game_mode = 0;
        announcement_flags.fill(0);
        resolve_strike_hook = nullptr;
        map_life_cycle = map_life_cyclest{};
        dinit_options.adventure_flags[0] = 0;
        unit_square_index().invalidate();
        FreshWorld::TearDown();
    }

    // A complete one-tile building of class T at (x, y, 0), in the world lists.
    template <class T> T *place(int32_t x, int32_t y, int32_t z = 0) {
        auto *b = world.buildings->add_building(std::make_unique<T>());
        b->x1 = b->x2 = b->centre_x = x;
        b->y1 = b->y2 = b->centre_y = y;
        b->z = z;
        b->build_stage = b->get_max_build_stage();
        b->add_to_world_lists(*world.buildings, true);
        return b;
    }

    // A unit in play at the square (standing unless lying is set).
    unitst *unit_at(int16_t x, int16_t y, int16_t z = 0, bool lying = false) {
        unitst *u = unit_new();
        u->flags1 = lying ? unit_flag1_lying : 0;
        u->body_measures[0] = 70000;
        world.active_units.push_back(u);
        unit_square_index().invalidate();
        u->move_to_tile(x, y, z, 0);
        return u;
    }
    void move_unit(unitst &u, int16_t x, int16_t y, int16_t z = 0) { u.move_to_tile(x, y, z, 0); }

    template <class T> T *item_in(building_actualst &b, int16_t use) {
        auto *item = item_alloc<T>();
        b.contained_items.push_back({item, use});
        return item;
    }
    itemdef_weaponst &weapon_def() {
        weapon_defs.push_back(std::make_unique<itemdef_weaponst>());
        return *weapon_defs.back();
    }
    itemdef_trapcompst &trapcomp_def(int32_t hits, uint32_t flags) {
        trapcomp_defs.push_back(std::make_unique<itemdef_trapcompst>());
        trapcomp_defs.back()->hits = hits;
        trapcomp_defs.back()->flags = flags;
        return *trapcomp_defs.back();
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto &r : world.announcements.reports)
            out.push_back(r->text);
        return out;
    }
    uint32_t occupancy(int16_t x, int16_t y, int16_t z = 0) const { return map->occupancy(x, y, z); }

    std::vector<std::string> rows;
    std::unique_ptr<test_map> map;
    std::vector<std::unique_ptr<itemdef_weaponst>> weapon_defs;
    std::vector<std::unique_ptr<itemdef_trapcompst>> trapcomp_defs;
};
