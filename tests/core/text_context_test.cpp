#include "core/text_context.h"

#include <gtest/gtest.h>

#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"

TEST(TextContext, FreshContextHasNothingChosen) {
    event_text_contextst c;
    c.speaker_hfid = 5;
    c.more_ids[23] = 9;
    c.count = 3;
    c.construct();
    for (int32_t id : {c.artifact_id, c.entity_id, c.addressed_hfid, c.speaker_hfid, c.site_id, c.region_id,
                       c.underground_region_id, c.population_id, c.structure_id, c.subject_id})
        EXPECT_EQ(id, -1);
    for (int32_t id : c.more_ids)
        EXPECT_EQ(id, -1);
    for (int16_t id : c.small_ids_a)
        EXPECT_EQ(id, -1);
    for (int16_t id : c.small_ids_b)
        EXPECT_EQ(id, -1);
    EXPECT_EQ(c.small_id_c, -1);
    EXPECT_EQ(c.small_id_d, -1);
    EXPECT_EQ(c.mode, 1);
    EXPECT_EQ(c.count, 0);
    EXPECT_EQ(c.byte_code, 255);
}

TEST(TextContext, CreatureAndCasteFlagLookupsAreGuarded) {
    creature_raw_listst raws;
    auto creature = std::make_unique<creature_rawst>();
    flagarray_allocate(creature->flags, 17);
    flagarray_set(creature->flags, 135);
    auto caste = std::make_unique<caste_rawst>();
    flagarray_allocate(caste->flags, 24); // room beyond flag 182 to show the cap
    flagarray_set(caste->flags, 182);
    flagarray_set(caste->flags, 183);
    creature->caste.push_back(std::move(caste));
    raws.all.push_back(std::move(creature));

    EXPECT_EQ(get_creature_raw(raws, 0), raws.all[0].get());
    EXPECT_EQ(get_creature_raw(raws, 1), nullptr);
    EXPECT_EQ(get_creature_raw(raws, -1), nullptr);

    EXPECT_TRUE(creature_raw_has_flag(raws, 0, 135));
    EXPECT_FALSE(creature_raw_has_flag(raws, 0, 136));
    EXPECT_FALSE(creature_raw_has_flag(raws, 0, -1));
    EXPECT_FALSE(creature_raw_has_flag(raws, 1, 135));
    EXPECT_FALSE(creature_raw_has_flag(raws, -1, 135));

    EXPECT_TRUE(caste_has_flag(raws, 0, 0, 182));
    EXPECT_FALSE(caste_has_flag(raws, 0, 0, 183)); // set, but beyond the caste flags
    EXPECT_FALSE(caste_has_flag(raws, 0, 1, 182));
    EXPECT_FALSE(caste_has_flag(raws, 0, -1, 182));
    EXPECT_FALSE(caste_has_flag(raws, 2, 0, 182));
}

TEST(TextContext, InorganicLookups) {
    std::vector<std::unique_ptr<inorganic_rawst>> raws;
    for (const char *token : {"GRANITE", "IRON", "GRANITE"}) {
        raws.push_back(std::make_unique<inorganic_rawst>());
        raws.back()->id = token;
        flagarray_allocate(raws.back()->flags, 4);
    }
    flagarray_set(raws[1]->flags, 31);
    EXPECT_EQ(inorganic_raws_find_by_token(raws, "GRANITE"), 2);
    EXPECT_EQ(inorganic_raws_find_by_token(raws, "IRO"), -1);
    EXPECT_EQ(inorganic_raws_find_by_token(raws, "IRON "), -1);
    EXPECT_EQ(inorganic_raws_find_by_token(raws, "iron"), -1);
    EXPECT_TRUE(inorganic_raws_has_flag(raws, 1, 31));
    EXPECT_FALSE(inorganic_raws_has_flag(raws, 1, 32));
    EXPECT_FALSE(inorganic_raws_has_flag(raws, 0, 31));
    EXPECT_FALSE(inorganic_raws_has_flag(raws, 3, 31));
    EXPECT_FALSE(inorganic_raws_has_flag(raws, -1, 31));
}
