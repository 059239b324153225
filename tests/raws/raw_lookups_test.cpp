#include "raws/loader/raw_lookups.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "buildings/building_def.h"
#include "history/entity_raw.h"
#include "items/defs/itemdef.h"
#include "jobs/reaction_raw.h"
#include "raws/creatures/body.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/creature_variation.h"
#include "raws/creatures/descriptor.h"
#include "raws/creatures/tissue.h"
#include "raws/inorganic_raw.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/language/language_raws.h"
#include "raws/language/word_selector.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material_template.h"
#include "raws/plants/plant_raw.h"
#include "support/temp_dir.h"

namespace {

template <typename T> void raw_lookups_add(raw_listt<T> &list, const std::vector<std::string> &tokens) {
    for (const std::string &token : tokens) {
        list.push_back(std::make_unique<T>());
        list.back()->id = token;
    }
}

TEST(RawLookups, GroupDirections) {
    body_raw_groupst bodies;
    raw_lookups_add(bodies.templates, {"HUMANOID", "QUADRUPED", "HUMANOID"});
    raw_lookups_add(bodies.glosses, {"PAW", "HAND", "PAW"});
    descriptor_raw_groupst descriptors;
    raw_lookups_add(descriptors.colors, {"RED", "BLUE", "RED"});
    raw_lookups_add(descriptors.shapes, {"ROUND", "SQUARE", "ROUND"});
    raw_lookups_add(descriptors.patterns, {"STRIPES", "SPOTS", "STRIPES"});

    // From the back: the one read last.
    EXPECT_EQ(raw_list_find(bodies, "HUMANOID"), bodies.templates[2].get());
    EXPECT_EQ(raw_list_find_second(bodies, "PAW"), bodies.glosses[2].get());
    EXPECT_EQ(raw_list_index_last(descriptors, "RED"), 2);
    // From the front: the one read first.
    EXPECT_EQ(raw_list_index_second(descriptors, "ROUND"), 0);
    EXPECT_EQ(token_list_index(descriptors, "STRIPES"), 0);
    EXPECT_EQ(raw_list_index_second(descriptors, "SQUARE"), 1);
}

TEST(RawLookups, WholeCaseSensitiveTokensOnly) {
    body_raw_groupst bodies;
    raw_lookups_add(bodies.templates, {"HANDS", "HAND_"});
    raw_lookups_add(bodies.glosses, {"HAND"});
    struct Case {
        const char *token;
        bool found;
    };
    for (const Case &c : {Case{"HAND", false}, Case{"HANDSS", false}, Case{"hands", false}, Case{"", false},
                          Case{"HANDS", true}, Case{"HAND_", true}}) {
        EXPECT_EQ(raw_list_find(bodies, c.token) != nullptr, c.found) << c.token;
        EXPECT_EQ(raw_list_index_from_front(bodies.templates, c.token) >= 0, c.found) << c.token;
    }
    EXPECT_EQ(raw_list_find_second(bodies, "HANDS"), nullptr);
}

TEST(RawLookups, EmptyListsGiveTheAbsentResult) {
    body_raw_groupst bodies;
    language_raw_groupst language;
    EXPECT_EQ(raw_list_find(bodies, "X"), nullptr);
    EXPECT_EQ(raw_list_find_second(bodies, "X"), nullptr);
    EXPECT_EQ(raw_list_index_last(language, "X"), -1);
    EXPECT_EQ(raw_list_index_second(language, "X"), -1);
    EXPECT_EQ(token_list_index(language, "X"), -1);
    EXPECT_EQ(raw_list_index_from_back(language.words, "X"), -1);
}

TEST(RawLookups, SingleListAsGroup) {
    raw_listt<word_defst> words;
    raw_lookups_add(words, {"A", "B", "A"});
    EXPECT_EQ(raw_list_find(raw_group_of(words), "A"), words[2].get());
    EXPECT_EQ(raw_list_index_from_front(words, "A"), 0);
    EXPECT_EQ(raw_list_index_from_back(words, "A"), 2);
}

TEST(RawLookups, CreaturesAreFoundByTheirCreatureId) {
    creature_raw_listst creatures;
    for (const char *token : {"DOG", "CAT"}) {
        creatures.all.push_back(std::make_unique<creature_rawst>());
        creatures.all.back()->creature_id = token;
    }
    EXPECT_EQ(raw_list_index_from_back(creatures.all, "CAT"), 1);
    EXPECT_EQ(raw_list_index_from_back(creatures.all, "COW"), -1);
}

// A repeated token never makes a second entry: the kinds looked up from the
// back take the new definition at the old index, those looked up from the
// front keep the first.
TEST(RawStoreAdd, RepeatedCreatureReplacesAtItsIndex) {
    ScopedWorkDir dir;
    creature_raw_listst creatures;
    const auto make = [](const char *token, int flag_bytes) {
        auto c = std::make_unique<creature_rawst>();
        c->creature_id = token;
        c->flags.bits.assign(static_cast<size_t>(flag_bytes), 0);
        return c;
    };
    raw_store_add_replacing(creatures.all, make("DOG", 1), "creature", 0);
    raw_store_add_replacing(creatures.all, make("CAT", 1), "creature", 0);
    creature_rawst *stored = raw_store_add_replacing(creatures.all, make("DOG", 2), "creature", 0);
    ASSERT_EQ(creatures.all.size(), 2u);
    EXPECT_EQ(creatures.all[0].get(), stored);
    EXPECT_EQ(creatures.all[0]->flags.bits.size(), 2u);
    EXPECT_EQ(creatures.all[1]->creature_id, "CAT");
    EXPECT_EQ(dir.read("errorlog.txt"), "Duplicate Object: creature DOG\r\n");
}

TEST(RawStoreAdd, RepeatedWordIsRefused) {
    ScopedWorkDir dir;
    raw_listt<word_defst> words;
    auto first = std::make_unique<word_defst>();
    first->id = "STONE";
    word_defst *kept = raw_store_add_keeping_first(words, std::move(first), "word", 0);
    auto second = std::make_unique<word_defst>();
    second->id = "STONE";
    EXPECT_EQ(raw_store_add_keeping_first(words, std::move(second), "word", 0), nullptr);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].get(), kept);
    EXPECT_EQ(dir.read("errorlog.txt"), "Duplicate Object: word STONE\r\n");
}

} // namespace

namespace {

TEST(RawStoreRemove, ClosesTheGapKeepingTheOrder) {
    raw_listt<word_defst> words;
    raw_lookups_add(words, {"A", "B", "C"});
    const word_defst *b = words[1].get();
    std::unique_ptr<word_defst> taken = raw_store_remove(words, b);
    EXPECT_EQ(taken.get(), b);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0]->id, "A");
    EXPECT_EQ(words[1]->id, "C");
    EXPECT_EQ(raw_store_remove(words, b), nullptr);
    EXPECT_EQ(words.size(), 2u);
}

} // namespace

namespace {

// Each kind's lookup on a list holding "TWICE" at 1 and 2.
TEST(RawStoreIndexByToken, EachKindSearchesFromItsEnd) {
    raw_storest store;
    const auto fill = [](auto &list) {
        using record_t = typename std::remove_reference_t<decltype(list)>::value_type::element_type;
        for (const char *token : {"ONCE", "TWICE", "TWICE"}) {
            list.push_back(std::make_unique<record_t>());
            if constexpr (std::is_same_v<record_t, creature_rawst>)
                list.back()->creature_id = token;
            else if constexpr (std::is_same_v<record_t, interactionst> || std::is_same_v<record_t, building_defst>)
                list.back()->token = token;
            else
                list.back()->id = token;
        }
    };
    fill(store.material_templates);
    fill(store.inorganics);
    fill(store.plants);
    fill(store.tissue_templates);
    fill(store.body_detail_plans);
    fill(store.bodies.templates);
    fill(store.bodies.glosses);
    fill(store.creature_variations);
    fill(store.creatures.all);
    fill(store.itemdefs->all);
    fill(store.entities);
    fill(store.language.words);
    fill(store.language.symbols);
    fill(store.language.translations);
    fill(store.descriptors.colors);
    fill(store.descriptors.shapes);
    fill(store.descriptors.patterns);
    fill(store.reactions);
    fill(store.building_defs);
    fill(store.interactions);

    const std::set<std::string> from_front = {"entity", "word",          "symbol",   "translation",
                                              "shape",  "color_pattern", "reaction", "interaction"};
    std::set<std::string> names;
    for (int32_t n = 0; n < raw_kind_count; ++n) {
        const auto kind = static_cast<raw_kind>(n);
        const std::string name = raw_kind_name(kind);
        names.insert(name);
        const bool back = from_front.count(name) == 0;
        EXPECT_EQ(raw_kind_found_from_back(kind), back) << name;
        EXPECT_EQ(store.index_by_token(kind, "TWICE"), back ? 2 : 1) << name;
        EXPECT_EQ(store.index_by_token(kind, "ONCE"), 0) << name;
        EXPECT_EQ(store.index_by_token(kind, "TWIC"), -1) << name;
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(std::string(raw_kind_name(raw_kind::creaturebody)), "creaturebody");
    EXPECT_EQ(std::string(raw_kind_name(raw_kind::color_pattern)), "color_pattern");
}

} // namespace
