// Item definitions read from raw text: the framework, the kinds' tokens and
// computed values, finalisation, the tool-use lists and the generated layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "raws/vocabulary/work_words.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

class ItemdefRaws : public ::testing::Test {
  protected:
    void SetUp() override { world.clear_world_and_raws(); }
    void TearDown() override { world.clear_world_and_raws(); }

    itemdef_registryst &reg() { return *world.raws.itemdefs; }
    // Reads the text as one item file and finalises everything read.
    void read(const std::string &text, bool generated = false) {
        itemdef_read_raws(raw_test_file("[OBJECT:ITEM]\n" + text), generated);
        itemdef_finalize_range(0, static_cast<int32_t>(reg().all.size()));
    }
    template <typename T> T &first() { return static_cast<T &>(*reg().all.at(0)); }
    std::vector<std::string> log() { return raw_test_log_lines(dir); }

    ScopedWorkDir dir;
};

// The numbers of each kind, one raw snippet each.
TEST_F(ItemdefRaws, ComputedAndStoredValues) {
    struct Case {
        const char *text;
        std::function<int64_t(const itemdefst &)> get;
        int64_t expected;
    };
    const auto weapon = [](const itemdefst &d) -> const itemdef_weaponst & {
        return static_cast<const itemdef_weaponst &>(d);
    };
    const auto wsize = [&](const itemdefst &d) { return int64_t(weapon(d).size); };
    const auto wvalue = [&](const itemdefst &d) { return int64_t(weapon(d).value); };
    const auto value_of = [](const itemdefst &d) -> int64_t {
        switch (d.get_type()) {
        case itemdef_kind_trapcomp:
            return static_cast<const itemdef_trapcompst &>(d).value;
        case itemdef_kind_ammo:
            return static_cast<const itemdef_ammost &>(d).value;
        case itemdef_kind_armor:
            return static_cast<const itemdef_armorst &>(d).value;
        case itemdef_kind_gloves:
            return static_cast<const itemdef_glovesst &>(d).value;
        case itemdef_kind_helm:
            return static_cast<const itemdef_helmst &>(d).value;
        case itemdef_kind_shield:
            return static_cast<const itemdef_shieldst &>(d).value;
        default:
            return -99;
        }
    };
    const auto tool = [](const itemdefst &d) -> const itemdef_toolst & {
        return static_cast<const itemdef_toolst &>(d);
    };
    const auto instrument = [](const itemdefst &d) -> const itemdef_instrumentst & {
        return static_cast<const itemdef_instrumentst &>(d);
    };
    const std::vector<Case> cases = {
        {"[ITEM_WEAPON:W][SIZE:5]", wsize, 1},
        {"[ITEM_WEAPON:W][SIZE:2000000000]", wsize, 100000000},
        {"[ITEM_WEAPON:W][WEIGHT:-30]", wsize, 1},
        {"[ITEM_WEAPON:W][SIZE:300][ATTACK:EDGE:20:4000:slash:slashes:NO_SUB:1250]", wvalue, 14},
        {"[ITEM_WEAPON:W][SIZE:300][ATTACK:BLUNT:20:200:bash:bashes:NO_SUB:1250]", wvalue, 7},
        {"[ITEM_WEAPON:W][SIZE:300][ATTACK:EDGE:20:4000:slash:slashes:NO_SUB]", wvalue, 7}, // six fields
        {"[ITEM_WEAPON:W][SIZE:9000][RANGED:BOW:ARROW]", wvalue, 10},
        {"[ITEM_WEAPON:W][TWO_HANDED:27500]", [&](const itemdefst &d) { return int64_t(weapon(d).two_handed); }, 2750},
        {"[ITEM_TRAPCOMP:T][SIZE:500][HITS:3][ATTACK:EDGE:50:2000:slice:slices:NO_SUB:1000]", value_of, 66},
        {"[ITEM_AMMO:A][SIZE:150]", value_of, 1},
        {"[ITEM_ARMOR:A][NAME:coat:coats]", value_of, 13},
        {"[ITEM_ARMOR:A][UBSTEP:1][LBSTEP:1][COVERAGE:100][LAYER_SIZE:20]", value_of, 21},
        {"[ITEM_ARMOR:A][UBSTEP:MAX]", value_of, 22},
        {"[ITEM_ARMOR:A][VALUE:5]", value_of, 5},
        {"[ITEM_ARMOR:A][VALUE:-1]", value_of, 13},
        {"[ITEM_GLOVES:G][UPSTEP:1][COVERAGE:100][LAYER_SIZE:15]", value_of, 10},
        {"[ITEM_HELM:H][COVERAGE:80][LAYER_SIZE:20]", value_of, 9},
        {"[ITEM_SHIELD:S][NAME:buckler:bucklers]", value_of, 11},
        {"[ITEM_SHIELD:S][BLOCKCHANCE:150][UPSTEP:2]", value_of, 107},
        {"[ITEM_HELM:H][ARMORLEVEL:300]",
         [](const itemdefst &d) { return int64_t(static_cast<const itemdef_helmst &>(d).armorlevel); }, 44},
        {"[ITEM_TOOL:T][TILE:'X]", [&](const itemdefst &d) { return int64_t(tool(d).tile); }, 88},
        {"[ITEM_TOOL:T][TILE:15][TILE:']", [&](const itemdefst &d) { return int64_t(tool(d).tile); }, 15},
        {"[ITEM_TOOL:T][CONTAINER_CAPACITY:3000]",
         [&](const itemdefst &d) { return int64_t(tool(d).container_capacity); }, 300},
        {"[ITEM_TOOL:T][CONTAINER_CAPACITY:1]", [&](const itemdefst &d) { return int64_t(tool(d).container_capacity); },
         1},
        {"[ITEM_TOOL:T][CONTAINER_CAPACITY:5]", [&](const itemdefst &d) { return int64_t(tool(d).container_capacity); },
         1},
        {"[ITEM_TOOL:T]", [&](const itemdefst &d) { return int64_t(tool(d).value); }, -1},
        {"[ITEM_INSTRUMENT:I]", [&](const itemdefst &d) { return int64_t(instrument(d).size); }, 1000},
        {"[ITEM_INSTRUMENT:I]", [&](const itemdefst &d) { return int64_t(instrument(d).value); }, 10},
        {"[ITEM_INSTRUMENT:I]", [&](const itemdefst &d) { return int64_t(instrument(d).material_size); }, 3},
        {"[ITEM_INSTRUMENT:I]", [&](const itemdefst &d) { return int64_t(instrument(d).music_skill); }, -1},
        {"[ITEM_INSTRUMENT:I]",
         [&](const itemdefst &d) { return int64_t(instrument(d).volume_mb_min) * 10000 + instrument(d).volume_mb_max; },
         90009000},
        {"[ITEM_FOOD:F][NAME:biscuit:biscuits][LEVEL:3]",
         [](const itemdefst &d) { return int64_t(static_cast<const itemdef_foodst &>(d).level); }, 3},
    };
    for (const Case &c : cases) {
        world.clear_world_and_raws();
        read(c.text);
        ASSERT_FALSE(reg().all.empty()) << c.text;
        EXPECT_EQ(c.get(*reg().all[0]), c.expected) << c.text;
    }
}

TEST_F(ItemdefRaws, FieldsAndRecordsOfTheKinds) {
    read("[ITEM_WEAPON:W][NAME::never][NAME:axe:axes][NAME::plural][RANGED:BOW][SKILL:AXE]"
         "[ATTACK:EDGE:40:6000:hack:hacks:NO_SUB:1250][ATTACK_PREPARE_AND_RECOVER:-5:3]"
         "[ATTACK:BLUNT:1:1:hit:hits:NO_SUB:1][ATTACK_PREPARE_AND_RECOVER:7][ATTACK_FLAG_BAD_MULTIATTACK]\n"
         "[ITEM_TOOL:T][TOOL_USE:BOOKCASE][TOOL_USE:LIQUID_COOKING][TOOL_USE:HIVE][TOOL_USE:HIVE]"
         "[DEFAULT_IMPROVEMENT:SPECIFIC:ROLLERS:WOOD_MAT][DEFAULT_IMPROVEMENT:INSTRUMENT_PIECE:BODY:WOOD_MAT]"
         "[DEFAULT_IMPROVEMENT:ART_IMAGE][DEFAULT_IMPROVEMENT:BANDS:GOLD][DEFAULT_IMPROVEMENT:BANDS:METAL_MAT]\n"
         "[ITEM_ARMOR:A][LAYER:OVER][LAYER:SOMETIMES][METAL][STRUCTURAL_ELASTICITY_CHAIN_ALL]\n"
         "[ITEM_FOOD:F][NAME:biscuit:biscuits]");
    const auto &w = first<itemdef_weaponst>();
    EXPECT_EQ(w.name, "");          // the last NAME had no singular
    EXPECT_EQ(w.name_plural, "axes"); // and so left the plural
    EXPECT_EQ(w.ranged_ammo, "");
    EXPECT_EQ(w.skill_ranged, -1);
    EXPECT_EQ(w.skill_melee, skill_from_token("AXE"));
    ASSERT_EQ(w.attacks.size(), 2u);
    EXPECT_EQ(w.attacks[0]->edged, 1);
    EXPECT_EQ(w.attacks[0]->prepare, 0);
    EXPECT_EQ(w.attacks[0]->recover, 3);
    EXPECT_EQ(w.attacks[0]->velocity_mult, 1250);
    EXPECT_EQ(w.attacks[1]->prepare, 2); // one number changes nothing
    EXPECT_EQ(w.attacks[1]->flags, itemdef_attack_flag_bad_multiattack);
    EXPECT_TRUE(w.flags & itemdef_weapon_flag_edged);

    const auto &t = static_cast<const itemdef_toolst &>(*reg().all[1]);
    EXPECT_EQ(t.tool_uses, (std::vector<int16_t>{0, 12, 21}));
    ASSERT_EQ(t.default_improvements.size(), 3u);
    EXPECT_EQ(t.default_improvements[0].improvement_type, 5);
    EXPECT_EQ(t.default_improvements[0].specific_type, 1);
    EXPECT_EQ(t.default_improvements[0].material_class, 6);
    EXPECT_EQ(t.default_improvements[1].improvement_type, 11);
    EXPECT_EQ(t.default_improvements[1].piece, "BODY");
    EXPECT_EQ(t.default_improvements[2].improvement_type, 3);
    EXPECT_EQ(t.default_improvements[2].material_class, 1);

    const auto &a = static_cast<const itemdef_armorst &>(*reg().all[2]);
    EXPECT_EQ(a.props.layer, 1);
    EXPECT_EQ(a.props.flags, armor_property_metal | armor_property_elasticity_chain_all);
    EXPECT_EQ(static_cast<const itemdef_foodst &>(*reg().all[3]).name, "biscuit");
}

TEST_F(ItemdefRaws, HeadersSubtypesAndUnrecognisedTokens) {
    read("[ITEM_WEAPON:OLD]");
    itemdef_read_raws({"item_b", "[NAME:before any header][OBJECT:ITEM]",
                       "[ITEM_WEAPON:A][ITEM_WEAPONX:ID][SOURCE_HFID:12][ATTACK_FLAG_BAD_MULTIATTACK]",
                       "[ITEM_SHIELD:S][SOFT][ITEM_WEAPON:B]"},
                      false);
    ASSERT_EQ(reg().by_kind.lists[itemdef_kind_weapon].size(), 3u);
    EXPECT_EQ(reg().by_kind.lists[itemdef_kind_weapon][1]->id, "A");
    EXPECT_EQ(reg().by_kind.lists[itemdef_kind_weapon][1]->subtype, 1);
    EXPECT_EQ(reg().by_kind.lists[itemdef_kind_weapon][2]->subtype, 2);
    EXPECT_EQ(reg().by_kind.lists[itemdef_kind_shield][0]->subtype, 0);
    EXPECT_EQ(reg().all[1]->source_hfid, -1);
    EXPECT_EQ(log(), (std::vector<std::string>{"A:Unrecognized Item Token: ITEM_WEAPONX",
                                               "A:Unrecognized Item Token: SOURCE_HFID",
                                               "A:Unrecognized Item Token: ATTACK_FLAG_BAD_MULTIATTACK",
                                               "S:Unrecognized Item Token: SOFT"}));
}

TEST_F(ItemdefRaws, ToolMessages) {
    read("[ITEM_TOOL:BOWL][NAME:bowl][VALUE][TILE][TOOL_USE][NAME]");
    EXPECT_EQ(first<itemdef_toolst>().name, "");
    EXPECT_EQ(log(), (std::vector<std::string>{"BOWL: Did not find plural token following NAME",
                                               "BOWL: Did not find token following VALUE",
                                               "BOWL: Did not find token following TILE",
                                               "BOWL: Did not find token following TOOL_USE",
                                               "BOWL: Did not find token following NAME"}));
}

// A header without an id starts nothing: its tokens are skipped with one
// line, and the definition before it is parsed once.
TEST_F(ItemdefRaws, HeaderWithoutIdSkipsItsTokens) {
    read("[ITEM_TOOL:SAW][ATTACK:EDGE:5:50:saw:saws:NO_SUB:1000]\n"
         "[ITEM_TOOL][ATTACK:EDGE:5:50:cut:cuts:NO_SUB:1000][NAME:stray:strays]\n"
         "[ITEM_TOOL:NEXT][NAME:next:nexts]");
    ASSERT_EQ(reg().all.size(), 2u);
    const auto &saw = first<itemdef_toolst>();
    EXPECT_EQ(saw.attacks.size(), 1u);
    EXPECT_EQ(saw.name, "");
    EXPECT_EQ(saw.raw_text.size(), 1u);
    EXPECT_EQ(log(), (std::vector<std::string>{"Object header without an id: ITEM_TOOL"}));
}

TEST_F(ItemdefRaws, GeneratedTokensAndTheLayerReadBack) {
    read("[ITEM_WEAPON:OWN]");
    read("[ITEM_TOOL:GEN][GENERATED][SOURCE_HFID:12][SOURCE_ENID:4][NAME:gadget:gadgets][TOOL_USE:HIVE]", true);
    const itemdefst &gen = *reg().all[1];
    EXPECT_TRUE(gen.is_generated());
    EXPECT_EQ(gen.source_hfid, 12);
    EXPECT_EQ(gen.source_enid, 4);
    EXPECT_TRUE(log().empty());

    std::vector<raw_layert> layers;
    itemdef_write_layer(reg(), layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0], (raw_layert{"item_layer", "[OBJECT:ITEM]", "[ITEM_TOOL:GEN]", "[GENERATED]", "[SOURCE_HFID:12]",
                                     "[SOURCE_ENID:4]", "[NAME:gadget:gadgets]", "[TOOL_USE:HIVE]"}));

    world.clear_world_and_raws();
    itemdef_read_raws(layers[0], true);
    ASSERT_EQ(reg().all.size(), 1u);
    const auto &back = first<itemdef_toolst>();
    EXPECT_EQ(back.id, "GEN");
    EXPECT_EQ(back.get_type(), itemdef_kind_tool);
    EXPECT_EQ(back.raw_text, std::vector<std::string>(layers[0].begin() + 3, layers[0].end()));
    EXPECT_TRUE(back.is_generated());
    EXPECT_EQ(back.name, "gadget");
    std::vector<raw_layert> again;
    itemdef_write_layer(reg(), again);
    EXPECT_EQ(again, layers);
}

TEST_F(ItemdefRaws, ToolUseListsAscendAndFollowDeletion) {
    itemdef_read_raws(raw_test_file("[OBJECT:ITEM]\n[ITEM_TOOL:A][TOOL_USE:HIVE]\n[ITEM_TOOL:B][TOOL_USE:HIVE]"
                                    "[TOOL_USE:LIQUID_CONTAINER][TOOL_USE:FOOD_STORAGE]\n[ITEM_TOOL:C][TOOL_USE:HIVE]"),
                      false);
    // Finalised out of order, and one twice.
    itemdef_finalize_range(2, 3);
    itemdef_finalize_range(1, 2);
    itemdef_finalize_range(0, 99);
    const auto ids = [&](int use) {
        std::vector<std::string> out;
        for (const itemdef_toolst *t : reg().tools_by_use[static_cast<size_t>(use)])
            out.push_back(t->id);
        return out;
    };
    EXPECT_EQ(ids(12), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ids(10), (std::vector<std::string>{"B"}));
    EXPECT_EQ(ids(11), (std::vector<std::string>{"B"}));

    reg().all.erase(reg().all.begin() + 1); // B
    EXPECT_EQ(ids(12), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(ids(10).empty());
    EXPECT_EQ(reg().by_kind.lists[itemdef_kind_tool].size(), 2u);
    reg().clear();
    EXPECT_TRUE(ids(12).empty());
    EXPECT_TRUE(reg().by_kind.lists[itemdef_kind_tool].empty());
}

TEST_F(ItemdefRaws, InstrumentTokensAndFinalisation) {
    read("[ITEM_TOOL:BODY_TOOL]\n"
         "[ITEM_INSTRUMENT:I][TIMBRE:CLEAR:NOTAWORD:DARK][REGISTER:10:20][REGISTER:10][REGISTER:1:2:BRIGHT]"
         "[INSTRUMENT_PIECE:BODY:BODY_TOOL:body:bodies:STANDARD]"
         "[INSTRUMENT_PIECE:STRINGS:NO_SUCH_TOOL:string:strings:ALWAYS_PLURAL]"
         "[INSTRUMENT_PIECE:KEYS:BODY_TOOL:key:keys:MAYBE]"
         "[SOUND_PRODUCTION:PLUCKED_BY_BP:STRINGS][SOUND_PRODUCTION:BOWED:BOW][SOUND_PRODUCTION:STRUCK:SELF:BODY]"
         "[PITCH_CHOICE:STOPPING_FRET:NECK][TUNING:PEGS:KEYS][VOLUME_mB:100:2000][PITCH_RANGE:5]");
    const auto &in = static_cast<const itemdef_instrumentst &>(*reg().all[1]);
    EXPECT_EQ(in.timbres, (std::vector<int32_t>{0, 42}));
    ASSERT_EQ(in.registers.size(), 2u);
    EXPECT_TRUE(in.registers[0].timbres.empty());
    EXPECT_EQ(in.registers[1].timbres, (std::vector<int32_t>{12}));
    ASSERT_EQ(in.pieces.size(), 3u);
    EXPECT_EQ(in.pieces[0].tool_subtype, 0);
    EXPECT_EQ(in.pieces[1].tool_subtype, 0); // no such tool: 0, with its line
    EXPECT_EQ(in.pieces[1].flags, itemdef_piece_flag_always_plural);
    EXPECT_EQ(in.pieces[2].flags, 0);
    EXPECT_EQ(in.sound_productions, (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(in.sound_production_pieces, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(in.sound_production_pieces2, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(in.pitch_choices, (std::vector<int32_t>{3}));
    EXPECT_EQ(in.pitch_choice_parts2, (std::vector<std::string>{""}));
    EXPECT_EQ(in.pitch_choice_pieces, (std::vector<int32_t>{0})); // NECK names no piece
    EXPECT_EQ(in.tuning_pieces, (std::vector<int32_t>{2}));
    EXPECT_EQ(in.volume_mb_min, 100);
    EXPECT_EQ(in.volume_mb_max, 2000);
    EXPECT_EQ(in.pitch_range_max, 0);
    const std::vector<std::string> lines = log();
    const auto has = [&](const std::string &line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("I: unrecognized INSTRUMENT PIECE tag MAYBE"));
    EXPECT_TRUE(has("SOUND_PRODUCTION missing second part token"));
    EXPECT_TRUE(has("PITCH_CHOICE STOPPING_FRET missing second part token"));
    EXPECT_TRUE(has("did not find tool with index NO_SUCH_TOOL for instrument piece STRINGS, setting index to zero"));
    EXPECT_TRUE(has("did not find instrument piece NECK, setting index to zero"));
}

// A piece or tool index of 0 that matches nothing must not reach past an
// empty list.
TEST_F(ItemdefRaws, UnmatchedInstrumentIndexesAreCheckedByTheirUsers) {
    read("[ITEM_INSTRUMENT:I][INSTRUMENT_PIECE:BODY:NO_TOOL:body:bodies:STANDARD]\n"
         "[ITEM_INSTRUMENT:J][SOUND_PRODUCTION:STRUCK:SELF:NOTHING]");
    const auto &i = first<itemdef_instrumentst>();
    EXPECT_EQ(i.pieces[0].tool_subtype, 0);
    EXPECT_EQ(itemdef_instrument_piece_tool(reg(), i.pieces[0]), nullptr);
    const auto &j = static_cast<const itemdef_instrumentst &>(*reg().all[1]);
    ASSERT_EQ(j.sound_production_pieces2, (std::vector<int32_t>{0}));
    EXPECT_EQ(j.piece_at(j.sound_production_pieces2[0]), nullptr);
    EXPECT_EQ(j.piece_at(-1), nullptr);
    EXPECT_EQ(i.piece_at(0), &i.pieces[0]);
}

// Bad text never crashes: open tokens, huge numbers, stray brackets.
TEST_F(ItemdefRaws, DamagedTextIsHarmless) {
    read("[ITEM_TRAPCOMP:T][HITS:2147483647][SIZE:2147483647][ATTACK:EDGE:1:1:a:b:c:1]\n"
         "[ITEM_TOOL:U][TILE:'][NAME:x:y\n[[][:][ITEM_ARMOR:A][UBSTEP:-99999999][LAYER_SIZE:99999][COVERAGE:-5]"
         "\n[ITEM_INSTRUMENT:I][REGISTER:1:2:");
    EXPECT_EQ(first<itemdef_trapcompst>().value, INT32_MAX);
    EXPECT_EQ(reg().all.size(), 4u);
}

} // namespace
