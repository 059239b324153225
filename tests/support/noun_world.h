#pragma once
// A small world of materials, plants, creatures and an item definition for
// the tests of item nouns and entity materials: plant 0 oak (wood, thread and
// drink slots), inorganics 0 iron (metal, weapon grade), 1 granite (stone
// name "granite boulder"), 2 crystal (glass), 3 ruby (gem), and creature 0
// cow with material 0 "flesh" (type 19, index 0).

#include <memory>
#include <string>

#include "core/save_helpers.h"
#include "items/defs/itemdef.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "support/fresh_world.h"

class NounWorld : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        plant("OAK", "oak", {});
        inorganic("IRON", "iron", {47, 51, 11}, 5);
        inorganic("GRANITE", "granite", {60}, 1).stone_name = "granite boulder";
        inorganic("CRYSTAL", "crystal", {49}, 3);
        materialst &ruby = inorganic("RUBY", "ruby", {48}, 20);
        ruby.gem_name_singular = "ruby";
        ruby.gem_name_plural = "rubies";

        auto cow = std::make_unique<creature_rawst>();
        cow->creature_id = "COW";
        cow->name = {"cow", "cows", "bovine"};
        cow->caste.push_back(std::make_unique<caste_rawst>());
        cow->caste[0]->caste_name = {"", "", ""};
        cow->caste[0]->sex = 0;
        auto flesh = std::make_unique<materialst>();
        flesh->state_name[0] = "flesh";
        flesh->state_adj[0] = "fleshy";
        cow->materials.push_back(std::move(flesh));
        world.raws.creatures.all.push_back(std::move(cow));
    }
    void TearDown() override {
        world.raws.clear();
        FreshWorld::TearDown();
    }

    static materialst &inorganic(const std::string &id, const std::string &word, std::initializer_list<int32_t> flags,
                                 int32_t value) {
        auto raw = std::make_unique<inorganic_rawst>();
        raw->id = id;
        raw->material.state_name.fill(word);
        raw->material.state_adj.fill(word);
        raw->material.state_name[1] = "molten " + word;
        raw->material.material_value = value;
        for (int32_t f : flags)
            flagarray_set(raw->material.flags, f);
        world.raws.inorganics.push_back(std::move(raw));
        return world.raws.inorganics.back()->material;
    }
    // A plant whose material 0 is its wood (slot 1), 1 its thread (slot 4) and 2 its drink (slot 2).
    static plant_rawst &plant(const std::string &id, const std::string &word, std::initializer_list<int32_t> flags) {
        auto p = std::make_unique<plant_rawst>();
        p->id = id;
        p->name = word;
        p->name_plural = word + "s";
        p->seed_name_plural = word + " seeds";
        for (const char *suffix : {"", " fibre", " wine"}) {
            auto m = std::make_unique<materialst>();
            m->state_name.fill(word + suffix);
            m->state_adj.fill(word + suffix);
            p->materials.push_back(std::move(m));
        }
        const int32_t index = static_cast<int32_t>(world.raws.plants.size());
        p->index = index;
        p->material_slot_types[1] = 419;
        p->material_slot_indices[1] = index;
        p->material_slot_types[4] = 420;
        p->material_slot_indices[4] = index;
        p->material_slot_types[2] = 421;
        p->material_slot_indices[2] = index;
        for (int32_t f : flags)
            flagarray_set(p->flags, f);
        world.raws.plants.push_back(std::move(p));
        return *world.raws.plants.back();
    }
};
