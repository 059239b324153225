#pragma once
// A fixture for the item temperature and contaminant tests: temperature
// simulated, the frame counter at 0, the world hooks of the item physics
// empty, and small builders for materials with chosen thermal points.

#include <cstdint>
#include <memory>

#include "items/item.h"
#include "items/item_physics_standins.h"
#include "map/cave_in_standins.h"
#include "platform/dinit_options.h"
#include "raws/materials/material.h"
#include "raws/materials/world_material_tables.h"

#include "item_test_world.h"

class ItemPhysicsWorld : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        saved_game_flags_ = dinit_options.game_flags[0];
        dinit_options.game_flags[0] |= 1; // TEMPERATURE
        world_frame_counter = 0;
        item_physics_hooks = {};
        square_wetness_seam = nullptr;
    }
    void TearDown() override {
        dinit_options.game_flags[0] = saved_game_flags_;
        item_physics_hooks = {};
        square_wetness_seam = nullptr;
        world.raws.material_tables.builtin_materials.clear();
        ItemWorld::TearDown();
    }

    struct thermalst {
        uint16_t spec_heat = 60001;
        uint16_t ignite = 60001;
        uint16_t heatdam = 60001;
        uint16_t colddam = 60001;
        uint16_t melting = 60001;
        uint16_t boiling = 60001;
        uint16_t fixed = 60001;
    };
    static void set_thermal(materialst &m, const thermalst &t) {
        m.spec_heat = t.spec_heat;
        m.ignite_point = t.ignite;
        m.heatdam_point = t.heatdam;
        m.colddam_point = t.colddam;
        m.melting_point = t.melting;
        m.boiling_point = t.boiling;
        m.mat_fixed_temp = t.fixed;
    }
    // An inorganic (material type 0) with these points; returns its index.
    static int32_t stone(const thermalst &t, std::initializer_list<int32_t> flags = {}) {
        const int32_t index = inorganic(flags);
        set_thermal(world.raws.inorganics[static_cast<size_t>(index)]->material, t);
        return index;
    }
    // The built-in material of that slot (0 the rock of magma, 6 water).
    static materialst &builtin(int32_t slot, const thermalst &t) {
        auto &table = world.raws.material_tables.builtin_materials;
        if (table.size() <= static_cast<size_t>(slot))
            table.resize(static_cast<size_t>(slot) + 1);
        table.replace(static_cast<size_t>(slot), std::make_unique<materialst>());
        set_thermal(*table[static_cast<size_t>(slot)], t);
        return *table[static_cast<size_t>(slot)];
    }

private:
    uint8_t saved_game_flags_ = 0;
};
