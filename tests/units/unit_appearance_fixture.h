#pragma once
// A small creature built in code for the appearance tests: one caste with a
// body of seven parts, skin, hair and bone tissues, and the modifiers each
// test adds; a context over it with every value usual (100).
//
// Parts: 0 upper body (skin, bone), 1 head (skin, hair under the skin),
// 2 left arm (skin), 3 left hand (skin), 4 eyes (two; eye), 5 throat (skin),
// 6 right arm (skin, bone).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history/entity.h"
#include "raws/creatures/appearance_description.h"
#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/descriptor.h"
#include "raws/creatures/tissue.h"
#include "units/unit_appearance.h"
#include "units/unit_wounds.h"
#include "world/next_ids.h"
#include "world/world.h"

class UnitAppearanceFixture : public ::testing::Test {
protected:
    static constexpr int32_t upper_body = 0, head = 1, left_arm = 2, left_hand = 3, eyes = 4, throat = 5, right_arm = 6;
    static constexpr int32_t hair_slot = 0;

    creature_rawst *creature = nullptr;
    caste_rawst *caste = nullptr;
    unit_appearance_contextst ctx;
    std::vector<std::unique_ptr<unit_woundst>> wounds;

    void SetUp() override {
        world.clear();
        next_id_table_reset();
        world.raws.creatures.all.clear();
        world.raws.descriptors.colors.clear();
        world.raws.descriptors.patterns.clear();
        auto c = std::make_unique<creature_rawst>();
        c->creature_id = "TEST_BEING";
        add_tissue(*c, "skin", false);
        add_tissue(*c, "hair", false);
        add_tissue(*c, "bone", true);
        add_tissue(*c, "eye", false);
        c->caste.push_back(std::make_unique<caste_rawst>());
        creature = c.get();
        caste = c->caste[0].get();
        world.raws.creatures.all.push_back(std::move(c));
        caste_bodyst &body = caste->body_info;
        add_part(body, "upper body", "upper bodies", -1, 1, {0, 2});
        add_part(body, "head", "heads", upper_body, 1, {0, 1});
        add_part(body, "left arm", "left arms", upper_body, 1, {0});
        add_part(body, "left hand", "left hands", left_arm, 1, {0});
        add_part(body, "eye", "eyes", head, 2, {3});
        add_part(body, "throat", "throats", head, 1, {0});
        add_part(body, "right arm", "right arms", upper_body, 1, {0, 2});
        // The hair lies under the head's skin and is the one style slot.
        body_part_layer_rawst &hair = *body.body_parts[head]->layers[1];
        hair.subordinate_global_index = body.body_parts[head]->layers[0]->global_index;
        hair.styleable_index = hair_slot;
        caste->styleable_layer_parts.push_back(head);
        caste->styleable_layer_layers.push_back(1);
        caste->styleable_layer_length_slots.push_back(-1);

        ctx.creature_raw = creature;
        ctx.caste_raw = caste;
        ctx.body_plan = &body;
        ctx.part_status.assign(body.body_parts.size(), 0);
        ctx.layer_status.assign(static_cast<size_t>(global_layers), 0);
        ctx.style_types.assign(1, -1);
        ctx.style_civ_ids.assign(1, -1);
        ctx.style_ids.assign(1, -1);
        ctx.style_unit_ids.assign(1, -1);
        ctx.sex = 1;
    }

    void TearDown() override {
        world.clear();
        next_id_table_reset();
        world.raws.creatures.all.clear();
        world.raws.descriptors.colors.clear();
        world.raws.descriptors.patterns.clear();
    }

    int32_t global_layers = 0;

    void add_tissue(creature_rawst &c, const std::string &name, bool structural) {
        auto t = std::make_unique<tissue_rawst>();
        t->id = name;
        t->tissue_name_singular = name;
        t->tissue_name_plural = name;
        if (structural)
            flagarray_set(t->flags, tissue_flag_structural);
        c.tissues.push_back(std::move(t));
    }

    void add_part(caste_bodyst &body, const std::string &singular, const std::string &plural, int16_t parent,
                  int32_t number, const std::vector<int32_t> &tissues) {
        auto p = std::make_unique<body_part_rawst>();
        p->names_singular.push_back(singular);
        p->names_plural.push_back(plural);
        p->con_part_id = parent;
        p->number = number;
        for (int32_t t : tissues) {
            auto l = std::make_unique<body_part_layer_rawst>();
            l->tissue_id = t;
            l->layer_name = creature->tissues[static_cast<size_t>(t)]->id;
            l->global_index = global_layers++;
            p->layers.push_back(std::move(l));
        }
        body.body_parts.push_back(std::move(p));
    }

    int32_t global_of(int32_t part, int32_t layer) const {
        return caste->body_info.body_parts[static_cast<size_t>(part)]->layers[static_cast<size_t>(layer)]->global_index;
    }

    // A body modifier; its value in the context is the given one.
    int32_t add_body(appearance_modifier_type type, int32_t importance, int32_t value) {
        auto m = std::make_unique<body_appearance_modifierst>();
        m->type = static_cast<int16_t>(type);
        m->importance = importance;
        caste->body_appearance_modifiers.push_back(std::move(m));
        ctx.body_modifier_values.push_back(value);
        return static_cast<int32_t>(caste->body_appearance_modifiers.size() - 1);
    }

    // A part modifier with one instance per (part, layer) pair, each of the value.
    int32_t add_bp(appearance_modifier_type type, int32_t importance, int32_t value,
                   const std::vector<std::pair<int16_t, int16_t>> &pairs, const std::string &noun = "",
                   int16_t number = -1) {
        auto m = std::make_unique<bp_appearance_modifierst>();
        m->type = static_cast<int16_t>(type);
        m->importance = importance;
        m->noun = noun;
        m->noun_number = number;
        const auto index = static_cast<int32_t>(caste->bp_appearance_modifiers.size());
        for (auto [p, l] : pairs) {
            m->part_ids.push_back(p);
            m->layer_ids.push_back(l);
            caste->bp_modifier_slots.push_back(index);
            caste->bp_modifier_slot_parts.push_back(p);
            caste->bp_modifier_slot_layers.push_back(l);
            ctx.bp_modifier_values.push_back(value);
        }
        caste->bp_appearance_modifiers.push_back(std::move(m));
        return index;
    }

    // The first instance of the modifier.
    int32_t instance_of(int32_t modifier) const {
        for (size_t i = 0; i < caste->bp_modifier_slots.size(); ++i)
            if (caste->bp_modifier_slots[i] == modifier)
                return static_cast<int32_t>(i);
        return -1;
    }

    int32_t add_color(int32_t importance, const std::vector<int32_t> &patterns,
                      const std::vector<std::pair<int16_t, int16_t>> &pairs, int32_t start = 0, int32_t end = 0,
                      const std::string &noun = "", int16_t number = -1) {
        auto m = std::make_unique<color_modifierst>();
        m->importance = importance;
        for (int32_t p : patterns) {
            m->color_ids.push_back(p);
            m->color_weights.push_back(1);
        }
        for (auto [p, l] : pairs) {
            m->part_ids.push_back(p);
            m->layer_ids.push_back(l);
        }
        m->start_age = start;
        m->end_age = end;
        m->noun = noun;
        m->noun_number = number;
        caste->color_modifiers.push_back(std::move(m));
        ctx.color_choices.push_back(0);
        return static_cast<int32_t>(caste->color_modifiers.size() - 1);
    }

    // A colour and the one-colour pattern of it; returns the pattern.
    int32_t add_colour_word(const std::string &name) {
        auto c = std::make_unique<descriptor_colorst>();
        c->id = name;
        c->name = name;
        world.raws.descriptors.colors.push_back(std::move(c));
        return add_pattern(0, {static_cast<int16_t>(world.raws.descriptors.colors.size() - 1)});
    }

    int32_t add_pattern(int16_t kind, const std::vector<int16_t> &colours) {
        auto p = std::make_unique<descriptor_patternst>();
        p->pattern_type = kind;
        p->color_ids = colours;
        world.raws.descriptors.patterns.push_back(std::move(p));
        return static_cast<int32_t>(world.raws.descriptors.patterns.size() - 1);
    }

    // A hair style unit over the head's hair and a civilisation that knows style 7.
    void add_hair_style(int16_t kind, int32_t length_value) {
        auto unit = std::make_unique<tissue_style_unitst>();
        unit->id = "HAIR";
        unit->part_ids.push_back(head);
        unit->layer_ids.push_back(1);
        unit->modifier_id = 40;
        unit->noun = "hair";
        unit->noun_number = 0;
        caste->tissue_style_units.push_back(std::move(unit));
        const int32_t length = add_bp(appearance_modifier_type::LENGTH, 100, length_value, {{head, 1}});
        caste->styleable_layer_length_slots[hair_slot] = instance_of(length);
        auto civ = std::make_unique<entityst>();
        civ->id = 3;
        civ->styles = {2, 7};
        world.entities.insert(std::move(civ));
        ctx.style_types[hair_slot] = kind;
        ctx.style_civ_ids[hair_slot] = 3;
        ctx.style_ids[hair_slot] = 7;
        ctx.style_unit_ids[hair_slot] = 40;
    }

    wound_partst &add_wound_entry(int16_t part, int16_t layer) {
        if (wounds.empty())
            wounds.push_back(std::make_unique<unit_woundst>());
        auto &w = *wounds.back();
        w.parts.push_back(std::make_unique<wound_partst>());
        wound_partst &e = *w.parts.back();
        e.body_part = part;
        e.layer = layer;
        e.global_layer_id = layer == -1 ? -1 : global_of(part, layer);
        ctx.wounds = &wounds;
        return e;
    }

    std::string describe() {
        ctx.build_descriptions();
        std::string text;
        unit_describe_body(ctx, text);
        return text;
    }
};
