// Which creatures, bodies and figures the creature and corpse targets of an
// interaction admit, and the region test of region sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "items/item_kinds.h"
#include "raws/creatures/creature_flags.h"
#include "raws/interactions/interaction_effect.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/interactions/interaction_target.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/world_material_tables.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

// TOAD (race 0): castes FEMALE and MALE, global 0 and 1; the female has no
// pain and a maximum age. WISP (race 1): one caste, global 2, class SPIRIT,
// has blood and can speak.
class InteractionTargeting : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        creature_rawst &toad = test_add_creature(world.raws.creatures, "TOAD", 2);
        toad.caste[0]->caste_id = "FEMALE";
        toad.caste[1]->caste_id = "MALE";
        toad.caste[0]->caste_name = {"toad hen", "toad hens", "toad"};
        toad.caste[1]->global_caste_number = 1;
        flagarray_set(toad.caste[0]->flags, caste_flag_nopain);
        toad.caste[0]->int_values[5] = 10;
        creature_rawst &wisp = test_add_creature(world.raws.creatures, "WISP");
        wisp.caste[0]->caste_id = "ONE";
        wisp.caste[0]->global_caste_number = 2;
        wisp.caste[0]->creature_classes = {"SPIRIT"};
        flagarray_set(wisp.caste[0]->flags, caste_flag_has_blood);
        flagarray_set(wisp.caste[0]->flags, caste_flag_can_speak);
    }
    void TearDown() override {
        world.raws.clear();
        FreshWorld::TearDown();
    }

    // One interaction with a creature target A made of the requirement tokens,
    // finalised; its target.
    static const interaction_targetst &target_of(const std::string &tokens, const std::string &more = "") {
        world.raws.interactions.clear();
        interaction_read_raws({"n", "[INTERACTION:I][I_TARGET:A:CREATURE]" + tokens + more}, false);
        interaction_finalize_range(0, 1, "raw/");
        return *world.raws.interactions.at(0)->targets.at(0);
    }
    static unitst unit_of(int32_t race, int16_t caste) {
        unitst unit(true);
        unit.race = race;
        unit.caste = caste;
        return unit;
    }
    ScopedWorkDir dir;
};

TEST_F(InteractionTargeting, AffectedCastesResolve) {
    const auto &all = dynamic_cast<const interaction_target_creaturest &>(target_of("[IT_AFFECTED_CREATURE:TOAD:ALL]"));
    EXPECT_EQ(all.requirements.affected_caste_ids, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(all.requirements.affected_creatures.empty());
    EXPECT_TRUE(all.can_target_caste(0, 1));
    EXPECT_FALSE(all.can_target_caste(1, 0));
    EXPECT_FALSE(all.can_target_caste(0, 2));
    EXPECT_FALSE(all.can_target_caste(-1, 0));

    // A caste the creature lacks resolves to nothing: no restriction is left.
    const auto &king = target_of("[IT_AFFECTED_CREATURE:TOAD:KING][IT_IMMUNE_CREATURE:NEWT:ALL]");
    EXPECT_TRUE(king.can_target_caste(1, 0));
    const auto &immune = target_of("[IT_IMMUNE_CREATURE:TOAD:MALE][IT_AFFECTED_CLASS:SPIRIT][IT_AFFECTED_CLASS:FROG]");
    EXPECT_FALSE(immune.can_target_caste(0, 1));
    EXPECT_FALSE(immune.can_target_caste(0, 0)); // not of an affected class
    EXPECT_TRUE(immune.can_target_caste(1, 0));
    EXPECT_FALSE(target_of("[IT_IMMUNE_CLASS:SPIRIT]").can_target_caste(1, 0));
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{"*** Error(s) finalizing the interaction I",
                                        "Unrecognized corpse target affected caste token: TOAD, KING",
                                        "Unrecognized corpse target immune creature token: NEWT"}));
}

TEST_F(InteractionTargeting, RequirementTokens) {
    const auto &t = dynamic_cast<const interaction_target_creaturest &>(
        target_of("[IT_REQUIRES:LIKES_FIGHTING][IT_REQUIRES:MISCHIEVOUS][IT_FORBIDDEN:STERILE][IT_REQUIRES:WINGS]"
                  "[IT_FORBIDDEN:HORNS][IT_AFFECTED_CLASS:X][IT_AFFECTED_CLASS:X][IT_CANNOT_HAVE_SYNDROME_CLASS:Y]"));
    EXPECT_EQ(t.requirements.required_flags, 0x80000u);
    EXPECT_EQ(t.requirements.forbidden_flags2, creature_trait2_sterile);
    EXPECT_EQ(t.requirements.affected_classes, std::vector<std::string>{"X"});
    EXPECT_EQ(t.requirements.forbidden_syndrome_classes, std::vector<std::string>{"Y"});
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized IT_REQUIRES token: WINGS",
                                                                 "Unrecognized IT_FORBIDDEN token: HORNS"}));
    int32_t word = -1;
    uint32_t bit = 0;
    ASSERT_TRUE(creature_trait_token_bit("HAS_BLOOD", word, bit));
    EXPECT_EQ(creature_trait_caste_flag(bit), caste_flag_has_blood);
    ASSERT_TRUE(creature_trait_token_bit("NOBREATHE", word, bit));
    EXPECT_EQ(creature_trait_caste_flag(bit), caste_flag_nobreathe);
    EXPECT_EQ(creature_trait_caste_flag(0x2000), -1);
}

// The trait rule with its reanimated and ghost overrides, for WISP units.
TEST_F(InteractionTargeting, ReanimatedAndGhostTraits) {
    enum class state { plain, reanimated, ghost };
    struct TraitCase {
        const char *tokens;
        state who;
        bool allowed;
    };
    const TraitCase cases[] = {
        {"[IT_REQUIRES:NOBREATHE]", state::plain, false},
        {"[IT_REQUIRES:NOBREATHE]", state::reanimated, true},
        {"[IT_REQUIRES:NOBREATHE]", state::ghost, true},
        {"[IT_REQUIRES:HAS_BLOOD]", state::plain, true},
        {"[IT_REQUIRES:HAS_BLOOD]", state::reanimated, false},
        {"[IT_REQUIRES:HAS_BLOOD]", state::ghost, false},
        {"[IT_REQUIRES:CAN_SPEAK]", state::reanimated, false},
        {"[IT_REQUIRES:CAN_SPEAK]", state::ghost, true},
        {"[IT_REQUIRES:NOEMOTION]", state::reanimated, true},
        {"[IT_REQUIRES:NOEMOTION]", state::ghost, false},
        {"[IT_REQUIRES:SUPERNATURAL]", state::reanimated, false},
        {"[IT_FORBIDDEN:NO_AGING]", state::ghost, false}, // a ghost does not age
        {"[IT_REQUIRES:MORTAL]", state::plain, false},
    };
    for (const TraitCase &c : cases) {
        const interaction_targetst &target = target_of(c.tokens);
        unitst unit = unit_of(1, 0);
        if (c.who == state::reanimated)
            unit.reanimation = std::make_unique<unit_reanimationst>();
        if (c.who == state::ghost)
            unit.flags3 |= unit_flag3_ghost;
        EXPECT_EQ(target.can_target_unit(&unit, nullptr), c.allowed) << c.tokens << " " << static_cast<int>(c.who);

        historical_figurest figure; // a new figure has its flag bytes
        figure.race = 1;
        figure.caste = 0;
        if (c.who == state::reanimated)
            histfig_ensure_curse(figure).animated_string = "zombie wisp";
        if (c.who == state::ghost)
            flagarray_set(figure.flags, histfig_flag_ghost);
        EXPECT_EQ(target.can_target_histfig(&figure, nullptr), c.allowed) << c.tokens << " figure";
    }
    EXPECT_FALSE(target_of("").can_target_unit(nullptr, nullptr));
    EXPECT_FALSE(target_of("").can_target_histfig(nullptr, nullptr));
}

TEST_F(InteractionTargeting, SyndromesAddAndRemoveTraits) {
    const interaction_targetst &needs = target_of("[IT_REQUIRES:NOPAIN]");
    unitst hen = unit_of(0, 0); // the caste has no pain
    EXPECT_TRUE(needs.can_target_unit(&hen, nullptr));
    hen.syndrome_removed_flags = 0x10;
    EXPECT_FALSE(needs.can_target_unit(&hen, nullptr));
    unitst cock = unit_of(0, 1);
    EXPECT_FALSE(needs.can_target_unit(&cock, nullptr));
    cock.syndrome_added_flags = 0x10;
    EXPECT_TRUE(needs.can_target_unit(&cock, nullptr));
    cock.syndrome_removed_flags = 0x10;
    EXPECT_FALSE(needs.can_target_unit(&cock, nullptr));

    historical_figurest figure(true);
    figure.race = 0;
    figure.caste = 1;
    EXPECT_FALSE(needs.can_target_histfig(&figure, nullptr));
    histfig_ensure_curse(figure).tags_added = 0x10;
    EXPECT_TRUE(needs.can_target_histfig(&figure, nullptr));
}

TEST_F(InteractionTargeting, AlreadyAffectedAndSyndromeClasses) {
    interaction_read_raws(
        raw_test_file("[INTERACTION:CURSE][I_TARGET:A:CREATURE][IT_CANNOT_TARGET_IF_ALREADY_AFFECTED]"
                      "[IT_CANNOT_HAVE_SYNDROME_CLASS:ROT]\n"
                      "[I_EFFECT:ADD_SYNDROME][IE_TARGET:A][SYNDROME][SYN_NAME:curse]\n"
                      "[INTERACTION:OTHER][I_EFFECT:ADD_SYNDROME][SYNDROME][SYN_NAME:rot][SYN_CLASS:ROT]"),
        false);
    interaction_finalize_range(0, 2, "raw/");
    interaction_register_syndromes(0, 2);
    const interactionst &curse = *world.raws.interactions[0];
    const interaction_targetst &target = *curse.targets[0];
    const auto &table = world.raws.material_tables.syndrome_table;
    ASSERT_EQ(table.syndromes.size(), 2u);

    unitst unit = unit_of(0, 0);
    EXPECT_TRUE(target.can_target_unit(&unit, &curse));
    unit.add_syndrome(table.syndromes[0], -1, -1, 0, 1);
    EXPECT_FALSE(target.can_target_unit(&unit, &curse));
    EXPECT_TRUE(target.can_target_unit(&unit, nullptr)); // without an interaction the option does nothing
    unitst rotting = unit_of(0, 0);
    rotting.add_syndrome(table.syndromes[1], -1, -1, 0, 1);
    EXPECT_FALSE(target.can_target_unit(&rotting, nullptr));

    // A figure's syndromes are those of the add-syndrome effects recorded on it.
    historical_figurest figure(true);
    figure.race = 0;
    figure.caste = 0;
    EXPECT_TRUE(target.can_target_histfig(&figure, &curse));
    histfig_curse_infost &record = histfig_ensure_curse(figure);
    EXPECT_TRUE(target.can_target_histfig(&figure, &curse));
    record.active_interactions.push_back(world.raws.interactions[0].get());
    record.active_effects.push_back(curse.effects[0].get());
    EXPECT_FALSE(target.can_target_histfig(&figure, &curse));
    EXPECT_TRUE(target.can_target_histfig(&figure, nullptr));
}

TEST_F(InteractionTargeting, CastesItemsAndLifeSpans) {
    // Of the second word a caste is tested for MORTAL only: by its maximum age.
    const interaction_targetst &mortal = target_of("[IT_REQUIRES:MORTAL][IT_FORBIDDEN:NO_AGING]");
    EXPECT_TRUE(mortal.can_target_caste(0, 0));
    EXPECT_FALSE(mortal.can_target_caste(0, 1));
    EXPECT_FALSE(target_of("[IT_FORBIDDEN:MORTAL]").can_target_caste(0, 0));

    const interaction_targetst &corpse = target_of("[IT_REQUIRES:FIT_FOR_ANIMATION]");
    item_corpsepiecest body(true);
    body.race = 1;
    body.caste = 0;
    EXPECT_TRUE(corpse.can_target_item(&body));
    body.part_states = {0x2, 0x2};
    EXPECT_FALSE(corpse.can_target_item(&body));
    EXPECT_FALSE(corpse.can_target_item(nullptr));

    // (target_of replaces the interaction: the earlier reference is gone.)
    const interaction_targetst &mortal_unit = target_of("[IT_REQUIRES:MORTAL][IT_FORBIDDEN:NO_AGING]");
    unitst unit = unit_of(0, 0);
    EXPECT_FALSE(mortal_unit.can_target_unit(&unit, nullptr));
    unit.lifespan_end_year = 80;
    EXPECT_TRUE(mortal_unit.can_target_unit(&unit, nullptr));
    unit.syndrome_added_flags2 = creature_trait2_no_aging;
    EXPECT_FALSE(mortal_unit.can_target_unit(&unit, nullptr));
}

TEST_F(InteractionTargeting, AgeingAndMortality) {
    unitst unit(true);
    EXPECT_TRUE(unit.ages());
    unit.syndrome_added_flags2 = creature_trait2_no_aging;
    EXPECT_FALSE(unit.ages());
    unit.syndrome_removed_flags2 = creature_trait2_no_aging;
    EXPECT_TRUE(unit.ages());
    unit.flags3 = unit_flag3_ghost;
    EXPECT_FALSE(unit.ages());

    historical_figurest figure; // a new figure has its flag bytes
    EXPECT_FALSE(figure.is_mortal()); // never dies of age
    figure.old_age_year = 200;
    EXPECT_TRUE(figure.is_mortal());
    flagarray_set(figure.flags, histfig_flag_ghost);
    EXPECT_FALSE(figure.is_mortal());
    historical_figurest cursed(true);
    histfig_ensure_curse(cursed).tags_added_2 = creature_trait2_mortal;
    EXPECT_TRUE(cursed.is_mortal());
    histfig_ensure_curse(cursed).tags_removed_2 = creature_trait2_mortal;
    EXPECT_FALSE(cursed.is_mortal());
    cursed.old_age_year = 5;
    histfig_ensure_curse(cursed).animated_string = "zombie toad";
    EXPECT_FALSE(cursed.is_mortal());
}

} // namespace
