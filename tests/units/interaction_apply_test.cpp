// Carrying out interaction effects on units and figures: animation,
// resurrection, giving syndromes, cleaning and hiding.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "raws/interactions/interaction_effect.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/syndrome_effects.h"
#include "raws/materials/world_material_tables.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "units/unit.h"
#include "world/world.h"
#include "world/world_records_standin.h"

namespace {

constexpr int16_t apply_test_miner = 0;
constexpr int16_t apply_test_swordsman = 85;
constexpr int16_t apply_test_standard = 102;

// The four words animation leaves on a figure: the body's figure, its race,
// caste and first intact part.
std::array<int32_t, 4> apply_test_animation_words(const histfig_curse_infost &curse) {
    return {curse.animated_from_hfid, curse.animated_race, curse.animated_caste, curse.curse_word_a};
}

// Counts how often its lasting change is written into a figure.
struct apply_test_lasting_effectst : creature_interaction_effectst {
    int32_t *calls = nullptr;
    void apply_to_histfig(historical_figurest &) override { ++*calls; }
};

// TOAD, one caste "toad hen"; interaction 0 (CURSE) has an animate, a
// resurrect, an add-syndrome, a clean and a hide effect, each carrying
// syndromes where it can.
class InteractionApply : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        creature_rawst &toad = test_add_creature(world.raws.creatures, "TOAD");
        toad.caste[0]->caste_name = {"toad hen", "toad hens", "toad"};
        interaction_read_raws(raw_test_file("[INTERACTION:CURSE]\n"
                                            "[I_EFFECT:ANIMATE][SYNDROME][SYN_NAME:risen]\n"
                                            "[I_EFFECT:RESURRECT][SYNDROME][SYN_NAME:revived]\n"
                                            "[I_EFFECT:ADD_SYNDROME][SYNDROME][SYN_NAME:cursed]"
                                            "[SYNDROME][SYN_NAME:not for toads][SYN_AFFECTED_CLASS:NEWTS]\n"
                                            "[I_EFFECT:CLEAN][IE_GRIME_LEVEL:0]\n"
                                            "[I_EFFECT:HIDE]"),
                              false);
        interaction_finalize_range(0, 1, "raw/");
        interaction_register_syndromes(0, 1);
        curse = world.raws.interactions.at(0).get();
        // The add-syndrome effect's first syndrome never ends: it lasts on a figure.
        auto lasting = std::make_unique<apply_test_lasting_effectst>();
        lasting->calls = &lasting_calls;
        effect_syndromes(2)[0]->effects.push_back(std::move(lasting));
    }
    void TearDown() override {
        world.raws.clear();
        FreshWorld::TearDown();
    }
    interaction_effectst &effect(size_t k) { return *curse->effects.at(k); }
    std::vector<std::unique_ptr<syndromest>> &effect_syndromes(size_t k) {
        return dynamic_cast<interaction_effect_syndromesst &>(effect(k)).syndromes;
    }
    static unitst toad_unit() {
        unitst unit(true);
        unit.id = 40;
        unit.race = 0;
        unit.caste = 0;
        return unit;
    }
    historical_figurest &add_figure(int32_t id) {
        auto figure = std::make_unique<historical_figurest>(true);
        figure->id = id;
        figure->race = 0;
        figure->caste = 0;
        world.historical_figures.push_back(std::move(figure));
        return *world.historical_figures.back();
    }
    interactionst *curse = nullptr;
    int32_t lasting_calls = 0;
    ScopedWorkDir dir;
};

TEST_F(InteractionApply, AnimationRaisesOnceAndKeepsMilitaryProfessions) {
    interaction_instancest instance;
    instance.id = 3;
    unitst unit = toad_unit();
    unit.profession = apply_test_swordsman;
    unit.civ_id = 9;
    unit.body_part_status = {unit_part_missing, 0, 0};
    unit.minds.push_back(std::make_unique<unit_mindst>());
    unit.current_mind = unit.minds.back().get();
    effect(0).apply_to_unit(&unit, &instance, 0);
    ASSERT_NE(unit.reanimation, nullptr);
    EXPECT_EQ(unit.reanimation->kind, 1);
    EXPECT_EQ(unit.reanimation->instance_id, 3);
    EXPECT_EQ(unit.reanimation->effect_index, 0);
    EXPECT_EQ(unit.reanimation->first_intact_part, 1);
    EXPECT_TRUE(unit.reanimation->body_choice == 0 || unit.reanimation->body_choice == 1);
    EXPECT_TRUE(unit.minds.empty());
    EXPECT_EQ(unit.current_mind, nullptr);
    EXPECT_EQ(unit.civ_id, -1);
    EXPECT_EQ(unit.profession, apply_test_swordsman);
    EXPECT_EQ(instance.affected_unit_ids, std::vector<int32_t>{40});
    ASSERT_EQ(unit.active_syndromes.size(), 1u);
    EXPECT_EQ(unit.active_syndromes[0]->syndrome, effect_syndromes(0)[0]->id);

    // A second animation, even from another instance, changes nothing.
    const unit_reanimationst *first = unit.reanimation.get();
    interaction_instancest other;
    unit.profession = apply_test_miner;
    effect(0).apply_to_unit(&unit, &other, 1);
    effect(1).apply_to_unit(&unit, &other, 0); // nor does resurrection of a raised body
    EXPECT_EQ(unit.reanimation.get(), first);
    EXPECT_TRUE(other.affected_unit_ids.empty());
    EXPECT_EQ(unit.profession, apply_test_miner);

    unitst miner = toad_unit();
    miner.profession = apply_test_miner;
    effect(0).apply_to_unit(&miner, nullptr, 0);
    EXPECT_EQ(miner.profession, apply_test_standard);
    EXPECT_EQ(miner.reanimation->instance_id, -1);
    effect(0).apply_to_unit(nullptr, &instance, 0);
}

TEST_F(InteractionApply, AnimationNamesTheFiguresZombie) {
    historical_figurest &figure = add_figure(7);
    figure.entity_links.push_back(histfig_entity_link_create(histfig_entity_link_type::member));
    figure.info = std::make_unique<historical_figure_infost>();
    figure.info->skills = std::make_unique<histfig_skill_infost>();
    figure.info->skills->profession = apply_test_miner;
    unitst unit = toad_unit();
    unit.hist_figure_id = 7;
    unit.first_figure_id = 7;
    unit.body_part_status = {0};
    effect(0).apply_to_unit(&unit, nullptr, 0);
    const histfig_curse_infost *curse_record = histfig_curse(figure);
    ASSERT_NE(curse_record, nullptr);
    EXPECT_EQ(curse_record->animated_string, "zombie toad hen");
    EXPECT_EQ(apply_test_animation_words(*curse_record), (std::array<int32_t, 4>{-1, 0, 0, 0}));
    EXPECT_EQ(unit.reanimation->name, ""); // named only from an earlier curse record
    EXPECT_TRUE(figure.entity_links.empty());
    EXPECT_EQ(figure.info->skills->profession, apply_test_standard);
    EXPECT_EQ(curse_record->active_effects, std::vector<interaction_effectst *>{&effect(0)});
    EXPECT_EQ(curse_record->active_interactions, std::vector<interactionst *>{curse});

    // A figure that was raised before keeps its name, and the unit takes it.
    historical_figurest &old = add_figure(8);
    histfig_ensure_curse(old).animated_string = "zombie of old";
    unitst again = toad_unit();
    again.hist_figure_id = 8;
    effect(0).apply_to_unit(&again, nullptr, 0);
    EXPECT_EQ(again.reanimation->name, "zombie of old");
    EXPECT_EQ(histfig_curse(old)->animated_string, "zombie of old");

    // Off the map.
    historical_figurest &far = add_figure(9);
    effect(0).apply_to_histfig(&far, curse);
    EXPECT_EQ(histfig_curse(far)->animated_string, "zombie toad hen");
    EXPECT_EQ(apply_test_animation_words(*histfig_curse(far)), (std::array<int32_t, 4>{-1, 0, 0, 0}));
}

TEST_F(InteractionApply, AddSyndromeIsRecordedOnce) {
    historical_figurest &figure = add_figure(7);
    unitst unit = toad_unit();
    unit.hist_figure_id = 7;
    effect(2).apply_to_unit(&unit, nullptr, 0);
    effect(2).apply_to_unit(&unit, nullptr, 0);
    effect(2).apply_to_histfig(&figure, curse);
    EXPECT_EQ(histfig_curse(figure)->active_effects.size(), 1u);
    EXPECT_EQ(lasting_calls, 1);
    // Only the syndrome that can affect a toad; its repeats are the unit's business.
    ASSERT_FALSE(unit.active_syndromes.empty());
    for (const auto &active : unit.active_syndromes)
        EXPECT_EQ(active->syndrome, effect_syndromes(2)[0]->id);
    EXPECT_TRUE(unit.applied_interaction_ids.empty());

    // A unit without a figure keeps the pair itself, once.
    unitst loner = toad_unit();
    loner.hist_figure_id = 55; // not found
    effect(2).apply_to_unit(&loner, nullptr, 0);
    effect(2).apply_to_unit(&loner, nullptr, 0);
    EXPECT_EQ(loner.applied_interaction_ids, std::vector<int32_t>{0});
    EXPECT_EQ(loner.applied_effect_indexes, std::vector<int32_t>{2});

    // Resurrection records on a figure and nothing on a unit without one.
    unitst revived = toad_unit();
    effect(1).apply_to_unit(&revived, nullptr, 0);
    EXPECT_TRUE(revived.applied_interaction_ids.empty());
    EXPECT_EQ(revived.reanimation, nullptr);
    effect(1).apply_to_histfig(&figure, curse);
    EXPECT_EQ(histfig_curse(figure)->active_effects.size(), 2u);
    effect(3).apply_to_histfig(&figure, curse); // cleaning does nothing off the map
    EXPECT_EQ(histfig_curse(figure)->active_effects.size(), 2u);
}

TEST_F(InteractionApply, CleaningRemovesGrimeAndMarkedContaminants) {
    unitst unit = toad_unit();
    unit.body_part_status = {5u << unit_part_grime_shift | 0x2, 0, 7u << unit_part_grime_shift};
    for (int16_t last : {1, 0, 3}) {
        unit.contaminants.push_back(std::make_unique<unit_contaminantst>());
        unit.contaminants.back()->unit_flags = last;
    }
    unit.health_record = std::make_unique<unit_healthst>();
    unit.health_record->care_flags = 0x21;
    unit.health_record->part_care = {0x5, 0x4, 0x1};
    effect(3).apply_to_unit(&unit, nullptr, 0);
    EXPECT_EQ(unit.body_part_status, (std::vector<uint32_t>{0x2, 0, 0}));
    ASSERT_EQ(unit.contaminants.size(), 1u);
    EXPECT_EQ(unit.contaminants[0]->unit_flags, 0);
    EXPECT_EQ(unit.health_record->care_flags, 0x1u);
    EXPECT_EQ(unit.health_record->part_care, (std::vector<uint32_t>{0x1, 0, 0x1}));
}

TEST_F(InteractionApply, HidingShakesOffOpponents) {
    unitst hidden = toad_unit();
    unitst chaser = toad_unit();
    unitst sleeper = toad_unit();
    unitst dead = toad_unit();
    for (unitst *u : {&chaser, &sleeper, &dead})
        u->combat_target = &hidden;
    sleeper.rest_counter = 2;
    dead.flags1 = 0x2;
    world.active_units = {&chaser, &sleeper, &dead};
    effect(4).apply_to_unit(&hidden, nullptr, 0);
    EXPECT_NE(hidden.flags1 & unit_flag1_hidden_in_ambush, 0u);
    EXPECT_EQ(chaser.combat_target, nullptr);
    EXPECT_EQ(sleeper.combat_target, &hidden);
    EXPECT_EQ(dead.combat_target, &hidden);
    // Already hidden: nothing more happens.
    chaser.combat_target = &hidden;
    effect(4).apply_to_unit(&hidden, nullptr, 0);
    EXPECT_EQ(chaser.combat_target, &hidden);
    world.active_units.clear();
}

} // namespace
