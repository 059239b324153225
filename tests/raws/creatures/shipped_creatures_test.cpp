// Our shipped creatures through the real loader and finisher: the colony race
// as the world and the colony read it, and a creature for every need that
// world generation, caravans, the colony and its workshops have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/loader/raw_check.h"
#include "raws/materials/material.h"
#include "raws/vocabulary/biome_tokens.h"
#include "raws/vocabulary/body_tokens.h"
#include "raws/vocabulary/work_words.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

const std::string shipped_creatures_root = std::string(KV_SOURCE_DIR) + "/raw/";

// The caste flag a token sets, whether the token only sets flags or also
// stores something (BLOOD, MILKABLE, WEBBER).
int32_t shipped_caste_flag(const char *token) {
    const caste_flag_tokenst *row = caste_flag_token_find(token, false);
    return row ? row->flags[0] : caste_token_extra_flag(token);
}

int32_t shipped_material_flag(const char *token) {
    flagarrayst flags{std::vector<uint8_t>(material_flag_bytes)};
    material_flag_set(flags, token);
    for (int32_t n = 0; n < material_flag_bytes * 8; ++n)
        if (flagarray_is_set(flags, n))
            return n;
    return -1;
}

bool shipped_any_caste(const creature_rawst &creature, const std::function<bool(const caste_rawst &)> &test) {
    return std::any_of(creature.caste.begin(), creature.caste.end(),
                       [&](const std::unique_ptr<caste_rawst> &caste) { return test(*caste); });
}

bool shipped_caste_has(const caste_rawst &caste, const char *token) {
    const int32_t flag = shipped_caste_flag(token);
    return flag >= 0 && flagarray_is_set(caste.flags, flag);
}

bool shipped_part_has(const caste_rawst &caste, const char *flag_token) {
    const int32_t flag = token_to_body_part_flag(flag_token, false);
    return std::any_of(caste.body_info.body_parts.begin(), caste.body_info.body_parts.end(),
                       [&](const auto &part) { return flagarray_is_set(part->flags, flag); });
}

const materialst *shipped_material(const creature_rawst &creature, const std::string &id) {
    for (const auto &material : creature.materials)
        if (material->id == id)
            return material.get();
    return nullptr;
}

// The material a creature material names as its product, or null when the
// product is missing or did not resolve.
const materialst *shipped_product(const materialst &material, const std::string &product) {
    const material_reaction_productst &products = material.reaction_product;
    for (size_t p = 0; p < products.id.size(); ++p)
        if (products.id[p] == product)
            return world.get_material(products.material_type[p], products.material_index[p]);
    return nullptr;
}

class ShippedCreatures : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear_world_and_raws();
        const std::vector<raw_check_problemst> problems = raw_check_folder(shipped_creatures_root);
        for (const raw_check_problemst &problem : problems)
            ADD_FAILURE() << raw_check_format(problem);
    }
    void TearDown() override {
        world.clear_world_and_raws();
        world.raw_file_names.clear();
        world.raw_file_cursor = 0;
    }

    const creature_rawst *creature(const std::string &token) const {
        const int32_t race = creature_raws_find_by_token(world.raws.creatures, token);
        return race < 0 ? nullptr : world.raws.creatures.all[static_cast<size_t>(race)].get();
    }

    // Every creature that some caste of passes the test.
    std::vector<std::string> creatures_where(const std::function<bool(const caste_rawst &)> &test) const {
        std::vector<std::string> found;
        for (const auto &c : world.raws.creatures.all)
            if (shipped_any_caste(*c, test))
                found.push_back(c->creature_id);
        return found;
    }

    ScopedWorkDir dir;
};

struct shipped_caste_expectst {
    const char *caste_id;
    uint8_t sex;
    std::vector<int32_t> sizes; // as stored: a tenth of the written size
    std::vector<int32_t> ages;  // days
    std::array<int32_t, 7> strength;
};

} // namespace

TEST_F(ShippedCreatures, TheColonyRaceReadsBackAsWritten) {
    const creature_rawst *holdling = creature("HOLDLING");
    ASSERT_NE(holdling, nullptr);
    EXPECT_EQ(holdling->name[0], "holdling");
    EXPECT_TRUE(flagarray_is_set(holdling->flags, creature_flag_has_both_sexes));

    const shipped_caste_expectst expected[] = {
        {"FEMALE", 0, {330, 1400, 5600}, {0, 672, 4704}, {500, 900, 1100, 1250, 1400, 1600, 2300}},
        {"MALE", 1, {350, 1500, 6200}, {0, 672, 4704}, {550, 950, 1150, 1300, 1450, 1650, 2350}},
    };
    ASSERT_EQ(holdling->caste.size(), std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k) {
        const caste_rawst &caste = *holdling->caste[k];
        const shipped_caste_expectst &want = expected[k];
        SCOPED_TRACE(want.caste_id);
        EXPECT_EQ(caste.caste_id, want.caste_id);
        EXPECT_EQ(caste.sex, want.sex);
        EXPECT_EQ(caste.body_size_sizes, want.sizes);
        EXPECT_EQ(caste.body_size_ages, want.ages);
        EXPECT_EQ(caste.int_values[13], want.sizes.back()); // the adult size
        EXPECT_EQ(caste.int_values[7], 1);                  // BABY
        EXPECT_EQ(caste.int_values[8], 14);                 // CHILD
        EXPECT_EQ(caste.int_values[5], 120);                // MAXAGE
        EXPECT_EQ(caste.int_values[6], 170);
        EXPECT_EQ(caste.phys_att_range[token_to_physical_attribute("STRENGTH")], want.strength);
        const std::array<int32_t, 7> patience{500, 900, 1100, 1250, 1400, 1600, 2300};
        EXPECT_EQ(caste.ment_att_range[token_to_mental_attribute("PATIENCE")], patience);

        for (const char *flag : {"CAN_LEARN", "CAN_SPEAK", "EQUIPS", "STRANGE_MOODS", "BLOOD"})
            EXPECT_TRUE(shipped_caste_has(caste, flag)) << flag;
        EXPECT_GE(caste.blood_mat.type, 0);
        EXPECT_EQ(caste.blood_state, 1);
        for (const char *part_flag : {"GRASP", "STANCE", "TOTEMABLE", "THOUGHT", "HEAD"})
            EXPECT_TRUE(shipped_part_has(caste, part_flag)) << part_flag;
        EXPECT_FALSE(caste.body_info.attacks.empty());
        EXPECT_FALSE(caste.body_info.gaits[0].empty());
        EXPECT_NE(std::find(caste.creature_classes.begin(), caste.creature_classes.end(), "GENERAL_POISON"),
                  caste.creature_classes.end());
    }

    // Butchering a holdling gives meat items, bone and a skin that tans into leather.
    const materialst *muscle = shipped_material(*holdling, "MUSCLE");
    ASSERT_NE(muscle, nullptr);
    EXPECT_EQ(muscle->butcher_special_type, token_to_item_type("MEAT", ""));
    const materialst *bone = shipped_material(*holdling, "BONE");
    ASSERT_NE(bone, nullptr);
    EXPECT_TRUE(flagarray_is_set(bone->flags, shipped_material_flag("BONE")));
    const materialst *skin = shipped_material(*holdling, "SKIN");
    ASSERT_NE(skin, nullptr);
    const materialst *leather = shipped_product(*skin, "TAN_MAT");
    ASSERT_NE(leather, nullptr);
    EXPECT_TRUE(flagarray_is_set(leather->flags, shipped_material_flag("LEATHER")));
}

TEST_F(ShippedCreatures, EveryNeedHasACreature) {
    struct needst {
        const char *need;
        std::function<bool(const caste_rawst &)> test;
    };
    auto flag = [](const char *token) {
        return [token](const caste_rawst &caste) { return shipped_caste_has(caste, token); };
    };
    const needst needs[] = {
        {"civilisation race",
         [](const caste_rawst &c) {
             return shipped_caste_has(c, "CAN_LEARN") && shipped_caste_has(c, "CAN_SPEAK") &&
                    shipped_caste_has(c, "EQUIPS");
         }},
        {"megabeast", flag("MEGABEAST")},
        {"semi-megabeast", flag("SEMIMEGABEAST")},
        {"large predator", flag("LARGE_PREDATOR")},
        {"heroes from local populations", flag("LOCAL_POPS_PRODUCE_HEROES")},
        {"pack animal", flag("PACK_ANIMAL")},
        {"wagon puller", flag("WAGON_PULLER")},
        {"common domestic", flag("COMMON_DOMESTIC")},
        {"hunting pet", flag("TRAINABLE_HUNTING")},
        {"vermin hunter", flag("HUNTS_VERMIN")},
        {"mount", flag("MOUNT")},
        {"war animal", flag("TRAINABLE_WAR")},
        {"aquatic", flag("AQUATIC")},
        {"amphibious", flag("AMPHIBIOUS")},
        {"flier", flag("FLIER")},
        {"fire immune", flag("FIREIMMUNE")},
        {"fish item", flag("FISHITEM")},
        {"pearl bearer", flag("PEARL")},
        {"milk that makes cheese",
         [](const caste_rawst &c) {
             const materialst *milk = world.get_material(c.milkable_mat.type, c.milkable_mat.index);
             return shipped_caste_has(c, "MILKABLE") && milk && shipped_product(*milk, "CHEESE_MAT");
         }},
        {"eggs of a real material",
         [](const caste_rawst &c) {
             return shipped_caste_has(c, "LAYS_EGGS") && !c.egg_mat_types.empty() &&
                    std::all_of(c.egg_mat_types.begin(), c.egg_mat_types.end(), [](int16_t t) { return t >= 0; });
         }},
        {"shearable layer", [](const caste_rawst &c) { return !c.shearable_tissue_layers.empty(); }},
        {"web of silk",
         [](const caste_rawst &c) {
             const materialst *web = world.get_material(c.webber_mat.type, c.webber_mat.index);
             return shipped_caste_has(c, "WEBBER") && web &&
                    flagarray_is_set(web->flags, shipped_material_flag("SILK"));
         }},
    };
    for (const needst &need : needs)
        EXPECT_FALSE(creatures_where(need.test).empty()) << need.need;

    // Both beast kinds come with both sexes, or the world's beast placement has nobody to pair.
    for (const char *kind : {"MEGABEAST", "SEMIMEGABEAST"})
        for (const std::string &token : creatures_where(flag(kind)))
            EXPECT_TRUE(flagarray_is_set(creature(token)->flags, creature_flag_has_both_sexes)) << token;

    struct creature_needst {
        const char *need;
        int32_t flag;
    };
    const creature_needst creature_needs[] = {
        {"wagon", creature_flag_equipment_wagon},
        {"vermin grounder", creature_flag_vermin_grounder},
        {"vermin eater", creature_flag_vermin_eater},
        {"vermin rotter", creature_flag_vermin_rotter},
        {"vermin fish", creature_flag_vermin_fish},
        {"soil colony", creature_flag_vermin_soil_colony},
        {"good", creature_flag_good},
        {"evil", creature_flag_evil},
        {"savage", creature_flag_savage},
    };
    for (const creature_needst &need : creature_needs)
        EXPECT_TRUE(std::any_of(world.raws.creatures.all.begin(), world.raws.creatures.all.end(), [&](const auto &c) {
            return flagarray_is_set(c->flags, need.flag);
        })) << need.need;
}

TEST_F(ShippedCreatures, EveryBiomeGroupHasRoamingBeastsAndCavesTheirDepths) {
    const char *const groups[] = {"ANY_GRASSLAND", "ANY_SAVANNA", "ANY_SHRUBLAND", "ANY_FOREST",        "ANY_DESERT",
                                  "TUNDRA",        "GLACIER",     "TAIGA",         "MOUNTAIN",          "ANY_WETLAND",
                                  "ANY_LAKE",      "ANY_RIVER",   "ANY_OCEAN",     "SUBTERRANEAN_CHASM"};
    for (const char *group : groups) {
        std::vector<int16_t> biomes;
        token_to_biome_list(biomes, group);
        ASSERT_FALSE(biomes.empty()) << group;
        bool found = false;
        for (const auto &c : world.raws.creatures.all) {
            if (!flagarray_is_set(c->flags, creature_flag_large_roaming))
                continue;
            for (int16_t biome : biomes)
                found = found || flagarray_is_set(c->flags, biome_type_to_creature_flag(biome));
        }
        EXPECT_TRUE(found) << group;
    }

    for (const auto &c : world.raws.creatures.all) {
        SCOPED_TRACE(c->creature_id);
        // Zero frequencies would make the placement draws loop forever.
        EXPECT_GT(c->frequency, 0);
        const bool placed =
            flagarray_is_set(c->flags, creature_flag_large_roaming) || flagarray_is_set(c->flags, creature_flag_vermin);
        if (placed) {
            EXPECT_GE(c->population_number_min, 1);
            EXPECT_GE(c->population_number_max, c->population_number_min);
            EXPECT_GE(c->cluster_number_max, c->cluster_number_min);
        }
        bool underground = false;
        for (int32_t f = creature_flag_first_subterranean_biome; f <= creature_flag_first_subterranean_biome + 2; ++f)
            underground = underground || flagarray_is_set(c->flags, f);
        if (underground) {
            EXPECT_GE(c->underground_depth_min, 1);
            EXPECT_GE(c->underground_depth_max, c->underground_depth_min);
        }
        // Syndromes, raising and vampire senses of generated things reach living creatures by this class.
        if (flagarray_is_set(c->flags, creature_flag_has_living)) {
            for (const auto &caste : c->caste)
                EXPECT_NE(std::find(caste->creature_classes.begin(), caste->creature_classes.end(), "GENERAL_POISON"),
                          caste->creature_classes.end());
        }
    }
}

TEST_F(ShippedCreatures, ProductsNameMaterialsThatExist) {
    // Every product a creature material names resolves to a material.
    for (const auto &c : world.raws.creatures.all)
        for (const auto &material : c->materials)
            for (size_t p = 0; p < material->reaction_product.id.size(); ++p)
                EXPECT_NE(world.get_material(material->reaction_product.material_type[p],
                                             material->reaction_product.material_index[p]),
                          nullptr)
                    << c->creature_id << " " << material->id << " " << material->reaction_product.id[p];

    // The goods of butchery, shearing, milking and gathering.
    for (const char *kind : {"LEATHER", "BONE", "SHELL", "HORN", "TOOTH", "PEARL", "SILK", "YARN"}) {
        const int32_t flag = shipped_material_flag(kind);
        bool found = false;
        for (const auto &c : world.raws.creatures.all)
            for (const auto &material : c->materials)
                found = found || flagarray_is_set(material->flags, flag);
        EXPECT_TRUE(found) << kind;
    }

    // A skin that is both a parchment class and makes parchment.
    bool parchment = false;
    for (const auto &c : world.raws.creatures.all)
        for (const auto &material : c->materials) {
            const auto &classes = material->reaction_class;
            if (std::find(classes.begin(), classes.end(), "PARCHMENT") != classes.end() &&
                shipped_product(*material, "PARCHMENT"))
                parchment = true;
        }
    EXPECT_TRUE(parchment);
}
