#pragma once
// A fresh world with empty raws and small builders for the item tests:
// inorganic materials with chosen flags, creatures with castes and body fit
// values, and item definitions of any kind.

#include <initializer_list>
#include <memory>
#include <string>

#include "core/save_helpers.h"
#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "support/fresh_world.h"

class ItemWorld : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
    }
    void TearDown() override {
        world.clear();
        world.raws.clear();
        FreshWorld::TearDown();
    }

    // An inorganic of material type 0; returns its index.
    static int32_t inorganic(std::initializer_list<int32_t> flags, int32_t solid_density = 1000) {
        auto raw = std::make_unique<inorganic_rawst>();
        raw->id = "STONE" + std::to_string(world.raws.inorganics.size());
        raw->material.solid_density = solid_density;
        for (int32_t f : flags)
            flagarray_set(raw->material.flags, f);
        world.raws.inorganics.push_back(std::move(raw));
        return static_cast<int32_t>(world.raws.inorganics.size()) - 1;
    }

    // A creature with one caste whose body fit entries are all fit; returns its race.
    static int16_t creature(int32_t fit) {
        auto raw = std::make_unique<creature_rawst>();
        raw->creature_id = "BEAST" + std::to_string(world.raws.creatures.all.size());
        raw->caste.push_back(std::make_unique<caste_rawst>());
        raw->caste[0]->wear_sizes.fill(fit);
        world.raws.creatures.all.push_back(std::move(raw));
        return static_cast<int16_t>(world.raws.creatures.all.size() - 1);
    }

    template <class Def> static Def &definition(int32_t kind) {
        return *static_cast<Def *>(world.raws.itemdefs->create(kind));
    }
};
