#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/scripted_random.h"
#include "support/temp_dir.h"

#include "core/announcements.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "history/history_records_standin.h"
#include "platform/screen_stack.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/materials/material.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/syndrome_effect_classes.h"
#include "units/syndrome_apply.h"
#include "units/unit.h"

namespace {

struct syndrome_test_spatter_callst {
    int16_t mat_type;
    int32_t mat_index;
    bool vapor;
};
std::vector<syndrome_test_spatter_callst> syndrome_test_spatters;

void syndrome_test_spatter(int16_t, int16_t, int16_t, int16_t type, int32_t index, int16_t, int32_t) {
    syndrome_test_spatters.push_back({type, index, false});
}
void syndrome_test_vapor(int16_t, int16_t, int16_t, int16_t type, int32_t index, int16_t, int32_t) {
    syndrome_test_spatters.push_back({type, index, true});
}

// Layers of the test body's one part: skin (pain 10, vascular 1), muscle
// (muscular, pain 5, vascular 5) and a functional nerve (no pain, no blood).
constexpr int16_t syndrome_test_layer_skin = 0;
constexpr int16_t syndrome_test_layer_muscle = 1;
constexpr int16_t syndrome_test_layer_nerve = 2;

class SyndromeApply : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_mode = game_mode;
        saved_flags = announcement_flags;
        game_mode = 0;
        syndrome_test_spatters.clear();
        syndrome_add_spatter_seam = syndrome_test_spatter;
        syndrome_add_vapor_seam = syndrome_test_vapor;

        creature_rawst &toad = test_add_creature(world.raws.creatures, "TOAD");
        toad.name[0] = "toad";
        add_tissue(toad, "SKIN", -1);
        add_tissue(toad, "MUSCLE", tissue_flag_muscular);
        add_tissue(toad, "NERVE", tissue_flag_functional);
        caste_rawst &caste = *toad.caste[0];
        auto part = std::make_unique<body_part_rawst>();
        part->token = "BODY";
        add_layer(*part, 0, 0, 10, 1);
        add_layer(*part, 1, 1, 5, 5);
        add_layer(*part, 2, 2, 0, 0);
        caste.body_info.body_parts.push_back(std::move(part));
        caste.blood_mat = {19, 0};
        caste.blood_state = 1;
        test_add_creature(world.raws.creatures, "FROG").name[0] = "frog";

        unit = std::make_unique<unitst>(true);
        unit->race = 0;
        unit->caste = 0;
        unit->blood_count = 5;
        unit->flags2 = 0x30;
        syndrome.id = 7;
        active.syndrome = 7;
    }
    void TearDown() override {
        syndrome_add_spatter_seam = nullptr;
        syndrome_add_vapor_seam = nullptr;
        game_mode = saved_mode;
        announcement_flags = saved_flags;
        announcements_enabled = 0;
        FreshWorld::TearDown();
    }

    static void add_tissue(creature_rawst &creature, const std::string &id, int32_t flag) {
        auto tissue = std::make_unique<tissue_rawst>();
        tissue->id = id;
        if (flag >= 0)
            flagarray_set(tissue->flags, flag);
        creature.tissues.push_back(std::move(tissue));
    }
    static void add_layer(body_part_rawst &part, int32_t tissue, int32_t global, int32_t pain, int32_t vascular) {
        auto layer = std::make_unique<body_part_layer_rawst>();
        layer->tissue_id = tissue;
        layer->global_index = global;
        layer->pain_receptors = pain;
        layer->vascular = vascular;
        part.layers.push_back(std::move(layer));
    }

    void apply(creature_interaction_effectst &effect, int32_t strength, int16_t part = -1, int16_t layer = -1) {
        effect.apply(*unit, active, syndrome, strength, part, layer, wound);
    }
    template <class T> static std::unique_ptr<T> with_sev(int32_t sev) {
        auto effect = std::make_unique<T>();
        effect->sev = sev;
        return effect;
    }
    historical_figurest &add_figure(int32_t id, int16_t race) {
        auto figure = std::make_unique<historical_figurest>(true);
        figure->id = id;
        figure->race = race;
        figure->caste = 0;
        historical_figurest &ref = *figure;
        world.historical_figures.insert(std::move(figure));
        return ref;
    }

    int32_t saved_mode = 0;
    std::array<int32_t, announcement_type_count> saved_flags{};
    std::unique_ptr<unitst> unit;
    syndromest syndrome;
    unit_syndromest active;
    unit_woundst *wound = nullptr;
};

} // namespace

TEST_F(SyndromeApply, PainWholeBodyAndPart) {
    auto pain = with_sev<creature_interaction_effect_painst>(50);
    apply(*pain, 1000); // v = 501
    ASSERT_NE(wound, nullptr);
    EXPECT_EQ(wound->pain, 6);
    EXPECT_EQ(wound->syndrome_id, 7);
    EXPECT_EQ(active.wound_id, wound->id);
    EXPECT_EQ(active.care_flags, unit_syndrome_care_mild);
    ASSERT_EQ(unit->wounds.size(), 1u);

    apply(*pain, 1000, 0, syndrome_test_layer_skin); // 10 receptors: 10 x 501 / 100 + 1
    ASSERT_NE(wound->find_part(0), nullptr);
    EXPECT_EQ(wound->find_part(0)->pain, 51);
    EXPECT_EQ(active.care_flags, unit_syndrome_care_mild | unit_syndrome_care_serious);
    apply(*pain, 1000, 0, syndrome_test_layer_nerve); // no receptors
    EXPECT_EQ(wound->find_part(2), nullptr);
    EXPECT_EQ(unit->wounds.size(), 1u); // one wound shared by the pass
}

TEST_F(SyndromeApply, NumbnessNeedsOneHundred) {
    auto numb = with_sev<creature_interaction_effect_numbnessst>(100);
    apply(*numb, 98); // v = 99
    EXPECT_EQ(wound, nullptr);
    EXPECT_EQ(active.care_flags, 0u);
    EXPECT_EQ(unit->flags2, 0x30u);

    apply(*numb, 99); // v = 100
    ASSERT_NE(wound, nullptr);
    EXPECT_EQ(wound->numbness, 100);
    EXPECT_EQ(active.care_flags, unit_syndrome_care_serious);
    EXPECT_EQ(unit->flags2, 0u);

    // Already numb last pass: the body needs no new look.
    unit->flags2 = 0x30;
    wound->prev_numbness = 100;
    apply(*numb, 99);
    EXPECT_EQ(unit->flags2, 0x30u);
}

TEST_F(SyndromeApply, NoHospitalNeverMarksCare) {
    syndrome.flags = syndrome_no_hospital;
    game_mode = 1;
    scripted_random words(std::vector<uint32_t>(40, 0));
    std::vector<std::unique_ptr<creature_interaction_effectst>> effects;
    effects.push_back(with_sev<creature_interaction_effect_painst>(1000));
    effects.push_back(with_sev<creature_interaction_effect_numbnessst>(1000));
    effects.push_back(with_sev<creature_interaction_effect_nauseast>(1000));
    effects.push_back(with_sev<creature_interaction_effect_unconsciousnessst>(1000));
    effects.push_back(with_sev<creature_interaction_effect_cough_bloodst>(1000));
    effects.push_back(with_sev<creature_interaction_effect_drowsinessst>(1000));
    for (auto &e : effects) {
        apply(*e, 1000);
        apply(*e, 1000, 0, syndrome_test_layer_muscle);
    }
    auto bleed = with_sev<creature_interaction_effect_bleedingst>(1000);
    apply(*bleed, 1000, 0, syndrome_test_layer_muscle);
    auto bruise = with_sev<creature_interaction_effect_bruisingst>(1000);
    for (int i = 0; i < 30; ++i)
        apply(*bruise, 1000, 0, syndrome_test_layer_muscle);
    ASSERT_NE(wound, nullptr);
    EXPECT_EQ(wound->pain, 101);
    EXPECT_EQ(wound->find_part(1)->bleeding, 5);
    EXPECT_EQ(wound->find_part(1)->condition_levels[0], 30);
    EXPECT_EQ(unit->blood_count, 3);
    EXPECT_EQ(active.care_flags, 0u);
}

TEST_F(SyndromeApply, BruisingRaisesUntilOneHundred) {
    scripted_random words(std::vector<uint32_t>(10, 0));
    auto bruise = with_sev<creature_interaction_effect_bruisingst>(100);
    apply(*bruise, 1000); // whole body: nothing, no draw
    EXPECT_EQ(words.used(), 0);
    EXPECT_EQ(wound, nullptr);

    apply(*bruise, 1000, 0, syndrome_test_layer_muscle);
    ASSERT_NE(wound, nullptr);
    wound_partst *part = wound->find_part(1);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->weight, 100);
    EXPECT_EQ(part->contact_area, -1);
    EXPECT_EQ(part->condition_kinds, std::vector<int16_t>{wound_condition_bruising});
    EXPECT_EQ(part->condition_levels, std::vector<int16_t>{1});
    EXPECT_EQ(active.care_flags, 0u); // a new bruise asks no care
    ASSERT_GT(unit->layer_totals.size(), 1u);
    EXPECT_EQ(unit->layer_totals[1], 100);

    auto blisters = with_sev<creature_interaction_effect_blistersst>(100);
    apply(*blisters, 1000, 0, syndrome_test_layer_muscle); // kind 9 goes after kind 0
    EXPECT_EQ(part->condition_kinds, (std::vector<int16_t>{0, 9}));

    part->condition_levels[0] = 4;
    apply(*bruise, 1000, 0, syndrome_test_layer_muscle);
    EXPECT_EQ(part->condition_levels[0], 5);
    EXPECT_EQ(part->condition_max_levels[0], 5);
    EXPECT_EQ(active.care_flags, unit_syndrome_care_mild);
    const int32_t total = unit->layer_totals[1];

    part->condition_levels[0] = 100;
    apply(*bruise, 1000, 0, syndrome_test_layer_muscle);
    EXPECT_EQ(part->condition_levels[0], 100);
    EXPECT_EQ(unit->layer_totals[1], total);
}

TEST_F(SyndromeApply, BleedingStopsAtThreeTimesVascular) {
    scripted_random words(std::vector<uint32_t>(10, 0));
    auto bleed = with_sev<creature_interaction_effect_bleedingst>(100);
    std::vector<int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        apply(*bleed, 1000, 0, syndrome_test_layer_muscle);
        seen.push_back(wound->find_part(1)->bleeding);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 10, 15, 15}));
    EXPECT_EQ(active.care_flags, unit_syndrome_care_serious);

    // A part already bleeding its most asks for no care.
    unit_syndromest other;
    unit_woundst *other_wound = nullptr;
    bleed->apply(*unit, other, syndrome, 1000, 0, syndrome_test_layer_muscle, other_wound);
    other_wound->find_part(1)->bleeding = 20;
    other.care_flags = 0;
    bleed->apply(*unit, other, syndrome, 1000, 0, syndrome_test_layer_muscle, other_wound);
    EXPECT_EQ(other_wound->find_part(1)->bleeding, 20);
    EXPECT_EQ(other.care_flags, 0u);

    // A roll at or above the value does nothing; bloodless layers never bleed.
    unit_syndromest missed;
    unit_woundst *missed_wound = nullptr;
    scripted_random high({scripted_random::divided(999, 2147484)});
    bleed->apply(*unit, missed, syndrome, 100, 0, syndrome_test_layer_muscle, missed_wound); // v 101
    EXPECT_EQ(missed_wound, nullptr);
    bleed->apply(*unit, missed, syndrome, 1000, 0, syndrome_test_layer_nerve, missed_wound);
    EXPECT_EQ(missed_wound, nullptr);
}

TEST_F(SyndromeApply, NauseaAndDizzinessByMode) {
    struct Case {
        int32_t mode;
        int32_t written;
        uint32_t care;
    } cases[] = {{0, 3, 0}, {1, 200, unit_syndrome_care_serious}};
    for (const Case &c : cases) {
        game_mode = c.mode;
        auto nausea = with_sev<creature_interaction_effect_nauseast>(100);
        auto dizzy = with_sev<creature_interaction_effect_dizzinessst>(100);
        active.care_flags = 0;
        wound = nullptr;
        apply(*nausea, 200); // v = 201
        apply(*dizzy, 200);
        ASSERT_NE(wound, nullptr);
        EXPECT_EQ(wound->nausea, c.written) << c.mode;
        EXPECT_EQ(wound->dizziness, c.written) << c.mode;
        EXPECT_EQ(active.care_flags, c.care) << c.mode;
    }
}

TEST_F(SyndromeApply, CoughAndVomitMessages) {
    ScopedWorkDir dir;
    game_mode = 1;
    announcements_enabled = 1;
    announcement_flags[static_cast<size_t>(announcement_type::COUGH_BLOOD)] = announcement_flag_adventure;
    announcement_flags[static_cast<size_t>(announcement_type::VOMIT_BLOOD)] = announcement_flag_adventure;
    auto other = std::make_unique<unitst>(true);
    other->race = 0;
    other->caste = 0;
    other->blood_count = 2;
    world.active_units = {unit.get(), other.get()};
    scripted_random words(std::vector<uint32_t>(10, 0));

    auto cough = with_sev<creature_interaction_effect_cough_bloodst>(100);
    auto vomit = with_sev<creature_interaction_effect_vomit_bloodst>(100);
    unit_woundst *none = nullptr;
    struct Case {
        creature_interaction_effectst *effect;
        unitst *who;
        const char *text;
        bool bright;
    } cases[] = {
        {cough.get(), unit.get(), "You cough up blood.", true},
        {cough.get(), other.get(), "The toad coughs up blood.", false},
        {vomit.get(), unit.get(), "You vomit blood.", true},
        {vomit.get(), other.get(), "The toad vomits blood.", false},
    };
    for (const Case &c : cases) {
        const size_t before = world.announcements.reports.size();
        c.effect->apply(*c.who, active, syndrome, 1000, -1, -1, none);
        ASSERT_EQ(world.announcements.reports.size(), before + 1) << c.text;
        const reportst &report = *world.announcements.reports.back();
        EXPECT_EQ(report.text, c.text);
        EXPECT_EQ(report.color, 4);
        EXPECT_EQ(report.bright, c.bright);
    }
    EXPECT_EQ(none, nullptr); // blood loss makes no wound
    EXPECT_EQ(unit->blood_count, 3);
    EXPECT_EQ(other->blood_count, 0);
    EXPECT_EQ(active.care_flags, unit_syndrome_care_serious);
    ASSERT_EQ(syndrome_test_spatters.size(), 4u);
    EXPECT_EQ(syndrome_test_spatters[0].mat_type, 19);
    EXPECT_FALSE(syndrome_test_spatters[0].vapor);

    // Out of blood: nothing, not even a roll.
    const int32_t used = words.used();
    const size_t reports = world.announcements.reports.size();
    cough->apply(*other, active, syndrome, 1000, -1, -1, none);
    EXPECT_EQ(words.used(), used);
    EXPECT_EQ(world.announcements.reports.size(), reports);

    // Without the adventure flag the blood still flows, silently; gas blood is a vapour.
    announcement_flags[static_cast<size_t>(announcement_type::COUGH_BLOOD)] = 0;
    world.raws.creatures.all[0]->caste[0]->blood_state = material_state_gas;
    cough->apply(*unit, active, syndrome, 1000, -1, -1, none);
    EXPECT_EQ(world.announcements.reports.size(), reports);
    EXPECT_EQ(unit->blood_count, 2);
    EXPECT_TRUE(syndrome_test_spatters.back().vapor);
}

TEST_F(SyndromeApply, FigureBleedsItsOwnMaterial) {
    historical_figurest &figure = add_figure(40, 0);
    unit->hist_figure_id = 40;
    int16_t type = -1, state = -1;
    int32_t index = -1;
    unit->get_blood_material(type, index, state);
    EXPECT_EQ(type, 219);
    EXPECT_EQ(index, 40);
    histfig_ensure_curse(figure).natural_race = 1; // not its race of origin
    unit->get_blood_material(type, index, state);
    EXPECT_EQ(type, 19);
    EXPECT_EQ(index, 0);
}

TEST_F(SyndromeApply, UnconsciousnessAndDrowsiness) {
    auto faint = with_sev<creature_interaction_effect_unconsciousnessst>(100);
    unit->unconscious = 30;
    apply(*faint, 50); // v 51: nothing
    EXPECT_EQ(unit->unconscious, 30);
    apply(*faint, 150); // raised to 151, then lowered to 100
    EXPECT_EQ(unit->unconscious, 100);
    EXPECT_EQ(active.care_flags, unit_syndrome_care_serious);
    EXPECT_EQ(wound, nullptr);

    game_mode = 1;
    scripted_random words({scripted_random::below(3, 5)});
    apply(*faint, 150);
    EXPECT_EQ(unit->unconscious, 8);

    struct Case {
        int32_t mode;
        int32_t before;
        int32_t after;
    } cases[] = {
        {0, 149000, 150000}, {0, 150000, 150000}, {1, 345000, 345600}, {1, 345600, 345600}, {1, 345601, 345601},
    };
    auto drowsy = with_sev<creature_interaction_effect_drowsinessst>(100);
    for (const Case &c : cases) {
        game_mode = c.mode;
        unit->sleepiness = c.before;
        apply(*drowsy, 2000);
        EXPECT_EQ(unit->sleepiness, c.after) << c.mode << " " << c.before;
    }
}

TEST_F(SyndromeApply, PartClassesNeedTheirTissue) {
    auto paralysis = with_sev<creature_interaction_effect_paralysisst>(100);
    apply(*paralysis, 200, 0, syndrome_test_layer_skin); // not muscular
    EXPECT_EQ(wound, nullptr);
    apply(*paralysis, 200, 0, syndrome_test_layer_muscle);
    ASSERT_NE(wound, nullptr);
    EXPECT_EQ(wound->find_part(1)->paralysis, 201);

    auto impair = with_sev<creature_interaction_effect_impair_functionst>(100);
    apply(*impair, 200, 0, syndrome_test_layer_muscle); // not functional
    EXPECT_EQ(wound->find_part(1)->impairment, 0);
    unit->flags2 = 0x30;
    apply(*impair, 200, 0, syndrome_test_layer_nerve); // crosses 100 upwards
    EXPECT_EQ(wound->find_part(2)->impairment, 201);
    EXPECT_EQ(unit->flags2, 0u);
    unit->flags2 = 0x30;
    wound->find_part(2)->prev_impairment = 201;
    apply(*impair, 200, 0, syndrome_test_layer_nerve); // stays above
    EXPECT_EQ(unit->flags2, 0x30u);
    apply(*impair, 10, 0, syndrome_test_layer_nerve); // falls below
    EXPECT_EQ(unit->flags2, 0u);

    auto swelling = with_sev<creature_interaction_effect_swellingst>(100);
    apply(*swelling, 1000, 0, syndrome_test_layer_muscle);
    EXPECT_EQ(wound->find_part(1)->swelling, 100);
    apply(*swelling, 1000, 0, syndrome_test_layer_nerve); // no blood vessels
    EXPECT_EQ(wound->find_part(2)->swelling, 0);

    // Parts stay sorted by layer id whatever order they were made in.
    ASSERT_EQ(wound->parts.size(), 2u);
    EXPECT_LT(wound->parts[0]->global_layer_id, wound->parts[1]->global_layer_id);
}

TEST_F(SyndromeApply, EffectRecordClasses) {
    creature_interaction_effect_add_simple_flagst add;
    add.flags1 = 0x10;
    add.flags2 = 0x1;
    creature_interaction_effect_remove_simple_flagst remove;
    remove.flags1 = 0x1000;
    creature_interaction_effect_phys_att_changest strong;
    strong.phys_att_perc[0] = 150;
    strong.phys_att_add[0] = 10;
    creature_interaction_effect_can_do_interactionst grant;
    grant.effect_id = 30;
    creature_interaction_effect_erratic_behaviorst erratic;
    erratic.sev = 100;
    apply(add, 1);
    apply(remove, 1);
    apply(strong, 1);
    apply(strong, 1);
    apply(grant, 1);
    apply(erratic, 99);  // v 100: level 1
    apply(erratic, 499); // v 500: level 5
    apply(erratic, 99);  // never lowered
    ASSERT_NE(wound, nullptr);
    ASSERT_NE(wound->effects, nullptr);
    const wound_effectsst &record = *wound->effects;
    EXPECT_EQ(record.added_flags_a, 0x10u);
    EXPECT_EQ(record.added_flags_b, 0x1u);
    EXPECT_EQ(record.removed_flags_a, 0x1000u);
    ASSERT_NE(record.attribute_changes, nullptr);
    EXPECT_EQ(record.attribute_changes->physical_percent[0], 225);
    EXPECT_EQ(record.attribute_changes->physical_add[0], 20);
    EXPECT_EQ(record.attribute_changes->mental_percent[0], 100);
    EXPECT_EQ(record.interactions, std::vector<int32_t>{30});
    EXPECT_EQ(record.erratic_behavior, 5);
    EXPECT_EQ(unit->wounds.size(), 1u);
    EXPECT_EQ(active.care_flags, 0u);
}

TEST_F(SyndromeApply, GrantedInteractionMap) {
    std::vector<int32_t> keys, values;
    int_map_set(keys, values, 1, 20);
    int_map_set(keys, values, 1, 5);
    int_map_set(keys, values, 2, 20);
    int_map_set(keys, values, 2, 40);
    int_map_set(keys, values, 3, -1); // names no effect
    EXPECT_EQ(keys, (std::vector<int32_t>{5, 20, 40}));
    EXPECT_EQ(values, (std::vector<int32_t>{1, 2, 2}));
}

TEST_F(SyndromeApply, HiddenDisplayChanges) {
    creature_interaction_effect_display_namest name;
    name.name1 = "vampire";
    name.hide_flags = syndrome_effect_can_be_hidden;
    creature_interaction_effect_flash_symbolst flash;
    flash.tile = 'V';
    flash.hide_flags = syndrome_effect_can_be_hidden;

    auto entity = std::make_unique<entityst>(true);
    entity->id = 3;
    entity->type = 0;
    world.entities.insert(std::move(entity));
    historical_figurest &figure = add_figure(50, 0);
    auto link = histfig_entity_link_create(histfig_entity_link_type::member);
    link->entity_id = 3;
    figure.entity_links.push_back(std::move(link));
    unit->hist_figure_id = 50;
    auto stranger = std::make_unique<unitst>(true);

    const auto shows = [&](unitst &who, creature_interaction_effectst &effect) {
        unit_syndromest a;
        unit_woundst *w = nullptr;
        effect.apply(who, a, syndrome, 100, -1, -1, w);
        return w && w->effects && (w->effects->has_display_name || w->effects->flash_tile[0] != 0);
    };

    // Colony play: shown unless the unit uses an identity and is not drinking blood.
    EXPECT_TRUE(shows(*unit, name));
    auto identity = std::make_unique<identityst>();
    identity->id = 9;
    world.identities.insert(std::move(identity));
    histfig_ensure_info_part(figure);
    figure.info->reputation = std::make_unique<histfig_reputation_infost>();
    figure.info->reputation->current_identity_id = 9;
    EXPECT_FALSE(shows(*unit, name));
    unit->set_counter(unit_counter_drinking_blood, 1);
    EXPECT_TRUE(shows(*unit, name));
    unit->set_counter(unit_counter_drinking_blood, 0);

    // Adventure play.
    game_mode = 1;
    world.active_units = {stranger.get(), unit.get()};
    EXPECT_FALSE(shows(*unit, name)); // a member of a civilisation
    EXPECT_FALSE(shows(*unit, flash));
    EXPECT_TRUE(shows(*stranger, flash));
    EXPECT_FALSE(shows(*stranger, name)); // the adventurer, not drinking blood
    stranger->set_counter(unit_counter_drinking_blood, 5);
    EXPECT_TRUE(shows(*stranger, name));
    world.entities.front()->type = 2; // an entity whose members nobody knows
    EXPECT_TRUE(shows(*unit, name));
    EXPECT_TRUE(shows(*unit, flash));

    game_mode = 2;
    world.entities.front()->type = 0;
    EXPECT_TRUE(shows(*unit, name));
}

TEST_F(SyndromeApply, AppearanceModifiers) {
    caste_rawst &caste = *world.raws.creatures.all[0]->caste[0];
    for (int16_t type : {2, 0, 2}) {
        auto m = std::make_unique<body_appearance_modifierst>();
        m->type = type;
        caste.body_appearance_modifiers.push_back(std::move(m));
    }
    auto bp = std::make_unique<bp_appearance_modifierst>();
    bp->type = 2;
    caste.bp_appearance_modifiers.push_back(std::move(bp));
    caste.bp_modifier_slots = {0, 0};
    caste.bp_modifier_slot_parts = {0, 0};
    caste.bp_modifier_slot_layers = {0, 1};

    creature_interaction_effect_body_appearance_modifierst body;
    body.value = 150;
    apply(body, 1);
    ASSERT_NE(wound, nullptr);
    EXPECT_EQ(wound->effects->appearance_percents, (std::vector<int32_t>{150, 100, 150}));

    creature_interaction_effect_bp_appearance_modifierst part;
    part.value = 70;
    apply(part, 1, 0, 1);
    EXPECT_EQ(wound->effects->bp_appearance_percents, (std::vector<int32_t>{100, 70}));

    // Without a caste raw nothing changes.
    unit->caste = 5;
    unit_syndromest a;
    unit_woundst *w = nullptr;
    body.apply(*unit, a, syndrome, 1, -1, -1, w);
    EXPECT_EQ(w, nullptr);
}

TEST_F(SyndromeApply, BodyMaterialInteractionOnTheFigure) {
    creature_interaction_effect_body_mat_interactionst effect;
    effect.effect_id = 14;
    apply(effect, 1); // no figure: nothing
    add_figure(60, 0);
    unit->hist_figure_id = 60;
    apply(effect, 1);
    apply(effect, 1);
    historical_figurest &figure = *world.historical_figures.find(60);
    ASSERT_NE(figure.info, nullptr);
    ASSERT_NE(figure.info->curse, nullptr);
    EXPECT_EQ(figure.info->curse->curse_ids_b, std::vector<int32_t>{14});
    EXPECT_EQ(wound, nullptr);
}

TEST_F(SyndromeApply, FigureCurseRecord) {
    historical_figurest &figure = add_figure(70, 0);
    creature_interaction_effect_add_simple_flagst add;
    add.flags1 = 0x40000;
    add.flags2 = 0x1;
    creature_interaction_effect_remove_simple_flagst remove;
    remove.flags2 = 0x2;
    creature_interaction_effect_display_namest name;
    name.name1 = "ghoul";
    name.name2 = "ghouls";
    name.name3 = "ghoulish";
    auto bite = std::make_unique<interactionst>();
    bite->token = "BITE";
    auto gaze = std::make_unique<interactionst>();
    gaze->token = "GAZE";
    interactionst *gaze_record = gaze.get();
    world.raws.interactions.push_back(std::move(bite));
    world.raws.interactions.push_back(std::move(gaze));
    creature_interaction_effect_can_do_interactionst grant;
    grant.interaction_use.interaction_token = "GAZE";
    creature_interaction_effect_can_do_interactionst unknown;
    unknown.interaction_use.interaction_token = "SNEEZE";
    creature_interaction_effect_painst pain; // leaves no mark on a figure

    add.apply_to_histfig(figure);
    remove.apply_to_histfig(figure);
    name.apply_to_histfig(figure);
    grant.apply_to_histfig(figure);
    grant.apply_to_histfig(figure);
    unknown.apply_to_histfig(figure);
    pain.apply_to_histfig(figure);
    const histfig_curse_infost &curse = *figure.info->curse;
    EXPECT_EQ(curse.tags_added, 0x40000u);
    EXPECT_EQ(curse.tags_added_2, 0x1u);
    EXPECT_EQ(curse.tags_removed_2, 0x2u);
    EXPECT_TRUE(curse.display_name_set);
    EXPECT_EQ(curse.display_name_adjective, "ghoulish");
    EXPECT_EQ(curse.interactions, std::vector<interactionst *>{gaze_record});
    EXPECT_EQ(curse.natural_race, 0);
}

TEST_F(SyndromeApply, MoonPhaseTransformationOnlyListsTheEffect) {
    historical_figurest &figure = add_figure(80, 0);
    creature_interaction_effect_body_transformationst were;
    were.race = 1;
    were.caste = 0;
    were.resolved = true;
    were.effect_id = 12;
    were.set_periodic("MOON_PHASE", "26", "1");
    ASSERT_TRUE(were.flags & syndrome_effect_moon_phase);
    were.apply_to_histfig(figure);
    were.apply_to_histfig(figure);
    EXPECT_EQ(figure.race, 0);
    EXPECT_EQ(figure.info->curse->transformations, std::vector<int32_t>{12});
}

TEST_F(SyndromeApply, TransformationOfAFigure) {
    historical_figurest &figure = add_figure(81, 0);
    figure.old_age_year = 300;
    figure.old_age_seconds72 = 5;
    histfig_ensure_info_part(figure);
    figure.info->personality->facets[0] = 99;
    figure.info->wounds = std::make_unique<histfig_wound_infost>();
    creature_interaction_effect_body_transformationst frog;
    frog.race = 1;
    frog.caste = 0;
    frog.resolved = true;
    frog.apply_to_histfig(figure);
    EXPECT_EQ(figure.race, 1);
    EXPECT_EQ(figure.caste, 0);
    EXPECT_EQ(figure.info->wounds, nullptr);
    ASSERT_NE(figure.info->personality, nullptr);
    EXPECT_EQ(figure.info->personality->facets[0], 50); // a new one
    EXPECT_EQ(figure.old_age_year, -1);                 // frogs do not age
    EXPECT_EQ(figure.info->curse->natural_race, 0);

    // Already a frog: nothing changes.
    figure.old_age_year = 10;
    frog.apply_to_histfig(figure);
    EXPECT_EQ(figure.old_age_year, 10);
}

TEST_F(SyndromeApply, UnresolvedTransformationChangesNothing) {
    ScopedWorkDir dir; // the finishing step logs
    historical_figurest &figure = add_figure(90, 1);
    figure.old_age_year = 200;
    creature_interaction_effect_body_transformationst lost;
    lost.set_transformation_target("NO_SUCH", "FEMALE");
    lost.finalize_raws(); // logs and leaves race 0, caste 0 unresolved
    ASSERT_FALSE(lost.resolved);
    lost.apply_to_histfig(figure);
    EXPECT_EQ(figure.race, 1);
    EXPECT_EQ(figure.old_age_year, 200);

    apply(lost, 1000);
    EXPECT_EQ(wound, nullptr);

    creature_interaction_effect_body_transformationst found;
    found.race = 1;
    found.caste = 0;
    found.resolved = true;
    apply(found, 1000);
    ASSERT_NE(wound, nullptr);
    EXPECT_EQ(wound->effects->transform_race, 1);
    EXPECT_EQ(wound->effects->transform_caste, 0);
}

TEST_F(SyndromeApply, FeelEmotion) {
    struct callst {
        int32_t circumstance, subject, emotion, strength;
        bool can_feel;
    };
    static std::vector<callst> calls;
    calls.clear();
    syndrome_add_emotion_seam = [](personalityst &, int32_t c, int32_t s, int32_t e, int32_t st, bool f) {
        calls.push_back({c, s, e, st, f});
    };
    creature_interaction_effect_feel_emotionst fear;
    fear.emotion = 3;
    fear.sev = 50;
    apply(fear, 100); // no mind
    EXPECT_TRUE(calls.empty());
    unit->minds.push_back(std::make_unique<unit_mindst>());
    unit->current_mind = unit->minds.back().get();
    apply(fear, 100);
    apply(fear, 1000);
    unit->flags3 = 0x1000; // ghosts feel nothing here
    apply(fear, 100);
    syndrome_add_emotion_seam = nullptr;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].circumstance, 187);
    EXPECT_EQ(calls[0].subject, 7);
    EXPECT_EQ(calls[0].emotion, 3);
    EXPECT_EQ(calls[0].strength, 51);
    EXPECT_TRUE(calls[0].can_feel);
    EXPECT_EQ(calls[1].strength, 100);
    EXPECT_EQ(wound, nullptr);
}
