// The kinds whose objects keep their tokens as written: their parsers, the
// generated mark and the layers written back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "buildings/building_def.h"
#include "core/logs.h"
#include "raws/loader/raw_lookups.h"
#include "history/entity_raw.h"
#include "items/defs/itemdef.h"
#include "jobs/reaction_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/inorganic_raw.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_loader.h"
#include "raws/loader/raw_object_reader.h"
#include "raws/materials/material_template.h"
#include "raws/plants/plant_raw.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

class RawKeptTokenKinds : public ::testing::Test {
protected:
    void SetUp() override { world.clear_world_and_raws(); }
    void TearDown() override {
        raw_lint_line_numbers = false;
        world.clear_world_and_raws();
    }
    ScopedWorkDir dir;
};

TEST_F(RawKeptTokenKinds, TokensAreKeptAsWrittenOutsideTextIgnored) {
    inorganic_parse_object({"[INORGANIC:IGNORED_ON_NAME_LINE]", "[INORGANIC:GRANITE] a stone [IS_STONE]",
                            "  [STATE_NAME_ADJ:ALL_SOLID:granite][USE_MATERIAL_TEMPLATE:STONE_TEMPLATE]", "[]", "[:X]"},
                           false);
    ASSERT_EQ(world.raws.inorganics.size(), 1u);
    EXPECT_EQ(world.raws.inorganics[0]->id, "GRANITE");
    EXPECT_EQ(world.raws.inorganics[0]->raw_lines,
              (std::vector<std::string>{"[IS_STONE]", "[STATE_NAME_ADJ:ALL_SOLID:granite]",
                                        "[USE_MATERIAL_TEMPLATE:STONE_TEMPLATE]"}));
    // The tokens are read too: there is no such template here.
    EXPECT_EQ(dir.read("errorlog.txt"), "GRANITE: Could not locate material template STONE_TEMPLATE\r\n");
}

TEST_F(RawKeptTokenKinds, GeneratedOnlyInGeneratedRaws) {
    const std::vector<std::string> lines = {"reaction_layer", "[OBJECT:REACTION]", "[REACTION:BREW]", "[GENERATED]",
                                            "[NAME:brew]"};
    reaction_read_object(world.raws.reactions, lines, false);
    ASSERT_EQ(world.raws.reactions.size(), 1u);
    EXPECT_FALSE(world.raws.reactions[0]->generated);
    EXPECT_EQ(world.raws.reactions[0]->raw_tokens, std::vector<std::string>{"[NAME:brew]"});
    EXPECT_EQ(dir.read("errorlog.txt"), "BREW:GENERATED is only read in generated raws\r\n");

    world.raws.reactions.clear();
    reaction_read_object(world.raws.reactions, lines, true);
    ASSERT_EQ(world.raws.reactions.size(), 1u);
    EXPECT_TRUE(world.raws.reactions[0]->generated);
    EXPECT_EQ(world.raws.reactions[0]->raw_tokens, (std::vector<std::string>{"[GENERATED]", "[NAME:brew]"}));
}

// Templates read their tokens at once: GENERATED is no template token.
TEST_F(RawKeptTokenKinds, TemplatesHaveNoGeneratedMark) {
    std::vector<std::unique_ptr<material_templatest>> templates;
    material_template_parse_object({"n", "[MATERIAL_TEMPLATE:STONE][GENERATED]"}, templates);
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(dir.read("errorlog.txt"), "STONEUnrecognized Material Template Token: GENERATED\r\n");
}

// Every kind that can hold generated definitions writes them back as layers
// that read back into equal definitions.
TEST_F(RawKeptTokenKinds, GeneratedLayersReadBackEqual) {
    struct KindCase {
        const char *header;
        std::function<void(const std::vector<std::string> &, bool)> parse;
        std::function<void(std::vector<raw_layert> &)> write;
        std::function<size_t()> count;
        const char *first_line;
    };
    raw_storest &r = world.raws;
    const std::vector<KindCase> kinds = {
        {"INORGANIC", inorganic_parse_object, [&](auto &out) { write_generated_inorganics(r.inorganics, out); },
         [&] { return r.inorganics.size(); }, "inorganic_generated"},
        {"PLANT", plant_parse_object, [&](auto &out) { write_generated_plants(r.plants, out); },
         [&] { return r.plants.size(); }, "plant_generated"},
        {"INTERACTION", interaction_read_raws, [&](auto &out) { interaction_collect_generated_raws(out); },
         [&] { return r.interactions.size(); }, "interaction_layer"},
        {"ENTITY", entity_raw_read, [&](auto &out) { entity_layer_write(r.entities, out); },
         [&] { return r.entities.size(); }, "entity_layer"},
        {"REACTION", [&](const auto &lines, bool g) { reaction_read_object(r.reactions, lines, g); },
         [&](auto &out) { reaction_write_raws(r.reactions, out); }, [&] { return r.reactions.size(); },
         "reaction_layer"},
        {"ITEM_TOOL", [](const auto &lines, bool g) { itemdef_read_raws(lines, g); }, [&](auto &out) { itemdef_write_layer(*r.itemdefs, out); },
         [&] { return r.itemdefs->all.size(); }, "item_layer"},
    };
    for (const KindCase &k : kinds) {
        const std::string header = k.header;
        const std::string object_type = header == "ITEM_TOOL" ? "ITEM" : header;
        k.parse({"from disk", "[OBJECT:" + object_type + "]", "[" + header + ":PLAIN][A:1]"}, false);
        k.parse({"generated", "[OBJECT:" + object_type + "]", "[" + header + ":MADE_1][GENERATED][A:1:2]",
                 "[B][" + header + ":MADE_2]", "[GENERATED]"},
                true);
        ASSERT_EQ(k.count(), 3u) << header;
        std::vector<raw_layert> layers;
        k.write(layers);
        ASSERT_EQ(layers.size(), 2u) << header;
        EXPECT_EQ(layers[0], (raw_layert{k.first_line, "[OBJECT:" + object_type + "]", "[" + header + ":MADE_1]",
                                         "[GENERATED]", "[A:1:2]", "[B]"}))
            << header;
        EXPECT_EQ(layers[1],
                  (raw_layert{k.first_line, "[OBJECT:" + object_type + "]", "[" + header + ":MADE_2]", "[GENERATED]"}))
            << header;

        world.clear_world_and_raws();
        for (const raw_layert &layer : layers)
            k.parse(layer, true);
        std::vector<raw_layert> again;
        k.write(again);
        EXPECT_EQ(again, layers) << header;
        world.clear_world_and_raws();
    }
}

TEST_F(RawKeptTokenKinds, RepeatsReplaceOrAreRefusedByTheirKindsLookup) {
    const std::vector<std::string> buildings = {"n", "[BUILDING_WORKSHOP:MILL][A]", "[BUILDING_FURNACE:OVEN][B]",
                                                "[BUILDING_FURNACE:MILL][C]"};
    read_building_definitions(buildings);
    // Building definitions are told apart by id: a repeated token is a new definition.
    ASSERT_EQ(world.raws.building_defs.size(), 3u);
    EXPECT_EQ(world.raws.building_defs[2]->building_type, 5);
    EXPECT_EQ(raw_token(*world.raws.building_defs[2]), "MILL");

    // Entities are looked up from the first: the repeat and its tokens are
    // dropped up to the next header.
    entity_raw_read({"n", "[ENTITY:TOWN][A]", "[ENTITY:TOWN][B]", "[ENTITY:CAMP][C]"}, false);
    ASSERT_EQ(world.raws.entities.size(), 2u);
    EXPECT_EQ(world.raws.entities[0]->raw_tokens, std::vector<std::string>{"[A]"});
    EXPECT_EQ(world.raws.entities[1]->raw_tokens, std::vector<std::string>{"[C]"});

    std::vector<std::unique_ptr<tissue_templatest>> tissues;
    tissue_template_parse_object(
        {"n", "[TISSUE_TEMPLATE:SKIN][SCARS]", "[TISSUE_TEMPLATE:FAT]", "[TISSUE_TEMPLATE:SKIN]"}, tissues);
    ASSERT_EQ(tissues.size(), 2u);
    EXPECT_FALSE(flagarray_is_set(tissues[0]->flags, tissue_flag_scars)); // the repeat replaced it whole

    EXPECT_EQ(dir.read("errorlog.txt"), "MILL:Unrecognized Building Definition (Workshop) Token: A\r\n"
                                        "OVEN:Unrecognized Building Definition (Furnace) Token: B\r\n"
                                        "MILL:Unrecognized Building Definition (Furnace) Token: C\r\n"
                                        "Duplicate Object: entity TOWN\r\n"
                                        "Duplicate Object: tissue_template SKIN\r\n");
}

TEST_F(RawKeptTokenKinds, ItemHeadersNameTheirKind) {
    itemdef_read_raws({"n", "[ITEM_SIEGEAMMO:BOLT][ITEM_WEAPONS:NOT_A_HEADER][ITEM_:NOR_THIS][ITEM_FOOD:MEAL]"},
                      false);
    ASSERT_EQ(world.raws.itemdefs->all.size(), 2u);
    EXPECT_EQ(world.raws.itemdefs->all[0]->get_type(), itemdef_kind_siegeammo);
    EXPECT_EQ(world.raws.itemdefs->all[0]->raw_text,
              (std::vector<std::string>{"[ITEM_WEAPONS:NOT_A_HEADER]", "[ITEM_:NOR_THIS]"}));
    EXPECT_EQ(world.raws.itemdefs->all[1]->get_type(), itemdef_kind_food);
}

// Damaged files go through the dispatcher and every parser without harm:
// every cut of a file, flipped bytes, NUL bytes, carriage returns and very
// long lines, with and without the lint switch.
TEST_F(RawKeptTokenKinds, DamagedFilesThroughEveryKind) {
    std::vector<std::string> kinds;
    for (const raw_file_groupst &group : raw_file_groups())
        kinds.emplace_back(group.kind);
    const std::string sample = "name\n[OBJECT:KIND]\n[INORGANIC:A][PLANT:B][ENTITY:C][REACTION:D][INTERACTION:E]"
                               "[ITEM_WEAPON:F][BUILDING_WORKSHOP:G][MATERIAL_TEMPLATE:H][TISSUE_TEMPLATE:I]"
                               "[GENERATED][STATE:ALL:x]\n[OBJECT:KIND][INORGANIC:A][X:Y:Z]\n";
    std::vector<std::string> texts;
    for (size_t cut = 0; cut <= sample.size(); ++cut)
        texts.push_back(sample.substr(0, cut));
    uint32_t seed = 12345;
    for (int n = 0; n < 200; ++n) {
        std::string flipped = sample;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1103515245u + 12345u;
            flipped[(seed >> 8) % flipped.size()] = static_cast<char>(seed >> 24);
        }
        texts.push_back(flipped);
    }
    texts.push_back(std::string("name\n[OBJECT:KIND]\n[INORGANIC:\0A][\0]\n[\0", 40));
    texts.push_back("name\r[OBJECT:KIND]\r\n[INORGANIC:A]\r\r\n");
    texts.push_back("name\n[OBJECT:KIND]\n[INORGANIC:" + std::string(100000, 'A') + "]" + std::string(100000, '[') +
                    "\n" + std::string(100000, ':') + "\n[INORGANIC:B][" + std::string(100000, 'x'));

    const raw_file_groupst &inorganics = raw_file_groups()[5];
    for (bool lint : {false, true}) {
        raw_lint_line_numbers = lint;
        for (const std::string &kind : kinds) {
            for (const std::string &text : texts) {
                std::string with_kind = text;
                for (size_t at = 0; (at = with_kind.find("KIND", at)) != std::string::npos;)
                    with_kind.replace(at, 4, kind);
                std::vector<std::string> lines;
                size_t start = 0;
                while (start <= with_kind.size()) {
                    size_t end = with_kind.find('\n', start);
                    if (end == std::string::npos)
                        end = with_kind.size();
                    lines.push_back(with_kind.substr(start, end - start));
                    start = end + 1;
                }
                raw_current_line_numbers.clear();
                for (size_t i = 0; i < lines.size(); ++i)
                    raw_current_line_numbers.push_back(static_cast<int32_t>(i + 1));
                raw_file_object_type(lines, kind, "raw/");
                raw_lint_check_file(lines, inorganics);
            }
        }
    }
    raw_current_line_numbers.clear();
    ASSERT_FALSE(world.raws.inorganics.empty());
    EXPECT_EQ(world.raws.inorganics[0]->id, "A");
}

} // namespace
