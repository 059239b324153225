#include "raws/loader/save_raws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/compressed_file.h"
#include "items/defs/itemdef.h"
#include "raws/inorganic_raw.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/loader/raw_loader.h"
#include "support/raw_text.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

using save_bytes::le16;
using save_bytes::le32;

std::vector<std::string> save_raws_test_fatal_texts;
void save_raws_test_record_fatal(const std::string &text) {
    save_raws_test_fatal_texts.push_back(text);
}

std::string save_raws_test_string(const std::string &s) {
    return le16(static_cast<int16_t>(s.size())) + s;
}
std::string save_raws_test_strings(const std::vector<std::string> &list) {
    std::string out = le32(static_cast<int32_t>(list.size()));
    for (const std::string &s : list)
        out += save_raws_test_string(s);
    return out;
}

const raw_layert save_raws_test_creature_layer = {"creature_layer", "[OBJECT:CREATURE]", "[CREATURE:G]"};
const raw_layert save_raws_test_language_layer = {"language_layer", "[OBJECT:LANGUAGE]", "[WORD:W]"};
const raw_layert save_raws_test_reaction_layer = {"reaction_layer", "[OBJECT:REACTION]", "[REACTION:R]"};

// A table with one creature, reaction and language layer, two creature
// tokens and one generation record holding 0 ... 15.
void save_raws_test_fill(save_raw_tablest &table) {
    table.creature_layers.push_back(save_raws_test_creature_layer);
    table.reaction_layers.push_back(save_raws_test_reaction_layer);
    table.language_layers.push_back(save_raws_test_language_layer);
    table.creature_tokens = {"A", "B"};
    auto record = std::make_unique<raw_generation_recordst>();
    int32_t *values[16] = {&record->inorganics_first,   &record->inorganics_end,   &record->plants_first,
                           &record->plants_end,         &record->itemdefs_first,   &record->itemdefs_end,
                           &record->creatures_first,    &record->creatures_end,    &record->entities_first,
                           &record->entities_end,       &record->reactions_first,  &record->reactions_end,
                           &record->interactions_first, &record->interactions_end, &record->translations_first,
                           &record->translations_end};
    for (int32_t i = 0; i < 16; ++i)
        *values[i] = i;
    table.generation_records.push_back(std::move(record));
}

// The bytes of that table, written by hand, as a save of the given version
// stores them.
std::string save_raws_test_bytes(int32_t version) {
    std::string out;
    out += le32(0) + le32(0) + le32(0);                                        // inorganic, plant, item
    out += le32(1) + save_raws_test_strings(save_raws_test_creature_layer);    // creature
    out += le32(0);                                                            // entity
    if (version >= 1484)
        out += le32(1) + save_raws_test_strings(save_raws_test_reaction_layer); // reaction
    out += le32(0);                                                            // interaction
    if (version >= 1423)
        out += le32(1) + save_raws_test_strings(save_raws_test_language_layer); // language
    // Token lists in field order: inorganic, plant, body, gloss, creature, then fifteen more.
    out += le32(0) + le32(0) + le32(0) + le32(0);
    out += save_raws_test_strings({"A", "B"});
    for (int i = 0; i < 15; ++i)
        out += le32(0);
    out += le32(1);
    for (int32_t i = 0; i < 16; ++i) {
        if (version < 1484 && (i == 10 || i == 11))
            continue;
        out += le32(i);
    }
    return out;
}

std::vector<int32_t> save_raws_test_record_values(const raw_generation_recordst &r) {
    return {r.inorganics_first,   r.inorganics_end,   r.plants_first,       r.plants_end,
            r.itemdefs_first,     r.itemdefs_end,     r.creatures_first,    r.creatures_end,
            r.entities_first,     r.entities_end,     r.reactions_first,    r.reactions_end,
            r.interactions_first, r.interactions_end, r.translations_first, r.translations_end};
}

// Reads the table from the content in the working folder (so that the lines
// it logs stay in the test's error log).
bool save_raws_test_read(const std::string &content, save_raw_tablest &table, int32_t version) {
    {
        compressed_filest f;
        f.reset_small_buffers();
        if (!f.open("table.dat", false))
            return false;
        f.compressed = false;
        f.write_save_header(current_save_version);
        f.write_bytes(content.data(), static_cast<int32_t>(content.size()));
        f.flush_chunk();
    }
    compressed_filest f;
    f.reset_small_buffers();
    int32_t stored = 0;
    if (!f.open("table.dat", true) || !f.read_save_header(stored))
        return false;
    return table.read_save(f, version);
}

} // namespace

TEST(SaveRawTable, WritesTheHandWrittenBytes) {
    save_raw_tablest table;
    save_raws_test_fill(table);
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(table.write_save(f)); });
    EXPECT_EQ(bytes, save_raws_test_bytes(current_save_version));
}

// What each version gate leaves out, and what the reader puts in its place.
struct SaveRawVersionCase {
    int32_t version;
    bool reaction_layers;
    bool language_layers;
};

class SaveRawTableVersions : public ::testing::TestWithParam<SaveRawVersionCase> {};

TEST_P(SaveRawTableVersions, ReadsWhatThatVersionStored) {
    const SaveRawVersionCase c = GetParam();
    ScopedWorkDir dir;
    save_raw_tablest table;
    save_bytes::read_content(save_raws_test_bytes(c.version),
                             [&](compressed_filest &f) { EXPECT_TRUE(table.read_save(f, c.version)); });
    EXPECT_EQ(table.creature_layers, std::vector<raw_layert>{save_raws_test_creature_layer});
    EXPECT_EQ(table.reaction_layers.size(), c.reaction_layers ? 1u : 0u);
    EXPECT_EQ(table.language_layers.size(), c.language_layers ? 1u : 0u);
    EXPECT_EQ(table.creature_tokens, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(table.generation_records.size(), 1u);
    std::vector<int32_t> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    if (!c.reaction_layers)
        expected[10] = expected[11] = -1;
    EXPECT_EQ(save_raws_test_record_values(*table.generation_records[0]), expected);
    EXPECT_EQ(table.saved_counts[static_cast<size_t>(raw_kind::creature)], 2);
}

INSTANTIATE_TEST_SUITE_P(Gates, SaveRawTableVersions,
                         ::testing::Values(SaveRawVersionCase{1555, true, true}, SaveRawVersionCase{1484, true, true},
                                           SaveRawVersionCase{1483, false, true},
                                           SaveRawVersionCase{1423, false, true},
                                           SaveRawVersionCase{1422, false, false}));

// Counts that cannot be right, and ranges that run backwards, are a damaged file.
struct SaveRawDamageCase {
    const char *name;
    std::string bytes;
};

TEST(SaveRawTable, RefusesImpossibleCountsAndRangesAsDamage) {
    std::string no_layers;
    for (int i = 0; i < 8; ++i)
        no_layers += le32(0);
    std::string no_tokens;
    for (int i = 0; i < 20; ++i)
        no_tokens += le32(0);
    std::string backwards = save_bytes::words({0, 0, 0, 0, 0, 0, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::vector<SaveRawDamageCase> cases = {
        {"negative layer count", le32(-1)},
        {"layer count beyond the file", le32(1000000) + le32(0)},
        {"negative record count", no_layers + no_tokens + le32(-3)},
        {"record count beyond the file", no_layers + no_tokens + le32(1000) + std::string(64, '\0')},
        {"creature range backwards", no_layers + no_tokens + le32(1) + backwards},
        {"negative first", no_layers + no_tokens + le32(1) +
                               save_bytes::words({-4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const SaveRawDamageCase &c : cases) {
        save_bytes::DamageCounter damage;
        save_raw_tablest table;
        bool ok = true;
        save_bytes::read_content(c.bytes, [&](compressed_filest &f) { ok = table.read_save(f, 1555); });
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(save_bytes::DamageCounter::reports(), 1) << c.name;
    }
}

TEST(SaveRawTable, OldSavesMayLackTheReactionRange) {
    save_raw_tablest table;
    std::string bytes;
    for (int i = 0; i < 7; ++i)
        bytes += le32(0);
    for (int i = 0; i < 20; ++i)
        bytes += le32(0);
    bytes += le32(1) + save_bytes::words({0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0});
    save_bytes::DamageCounter damage;
    save_bytes::read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(table.read_save(f, 1483)); });
    EXPECT_EQ(save_bytes::DamageCounter::reports(), 0);
    ASSERT_EQ(table.generation_records.size(), 1u);
    EXPECT_EQ(table.generation_records[0]->reactions_first, -1);
}

TEST(SaveRawTable, DuplicatesKeepTheFirstWithOneLineEachFromTheBack) {
    ScopedWorkDir dir;
    std::vector<std::string> tokens{"A", "B", "A", "C", "B", "A"};
    report_duplicate_object(tokens, "creature");
    EXPECT_EQ(tokens, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Duplicate Object: creature A",
                                                                 "Duplicate Object: creature B",
                                                                 "Duplicate Object: creature A"}));
}

TEST(SaveRawTable, RemoveDuplicatesVisitsTheListsInItsOwnOrder) {
    ScopedWorkDir dir;
    save_raw_tablest table;
    table.building_tokens = {"X", "X"};
    table.body_detail_plan_tokens = {"P", "P"};
    table.creature_variation_tokens = {"V", "V"};
    table.inorganic_tokens = {"I", "I"};
    table.remove_duplicates();
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{"Duplicate Object: inorganic I", "Duplicate Object: body_detail_plan P",
                                        "Duplicate Object: building X", "Duplicate Object: creature_variation V"}));
    EXPECT_EQ(table.building_tokens, std::vector<std::string>{"X"});
}

// A save folder with its own raw copy, the check run to its end, and the
// fatal boxes caught.
class SaveRawsCheck : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear_world_and_raws();
        save_raws_test_fatal_texts.clear();
        old_handler_ = set_raw_fatal_error_handler(save_raws_test_record_fatal);
        world.save_folder = "w";
    }
    void TearDown() override {
        set_raw_fatal_error_handler(old_handler_);
        world.clear_world_and_raws();
        world.raw_file_names.clear();
        world.raw_file_cursor = 0;
        world.save_folder.clear();
    }

    void write_books(const std::string &root) {
        for (const char *name : raw_book_text_files)
            dir.write(root + name, "text\n");
    }
    void write_creatures(const std::string &root, const std::string &file, const std::vector<std::string> &ids) {
        std::string text = file + "\n[OBJECT:CREATURE]\n";
        for (const std::string &id : ids)
            text += "[CREATURE:" + id + "]\n[NAME:" + id + ":" + id + ":" + id + "]\n";
        dir.write(root + "objects/" + file + ".txt", text);
    }
    void save_copy(const std::vector<std::vector<std::string>> &files) {
        write_books(root_);
        for (size_t i = 0; i < files.size(); ++i)
            write_creatures(root_, "creature_" + std::to_string(i), files[i]);
    }

    // Runs the check until it is done; the number of calls.
    int32_t check(save_raw_tablest &table) {
        world.save_raws_stage = 0;
        world.save_raws_steps_done = 0;
        world.raw_load_stage = 0;
        world.raw_load_lists_done = 0;
        int32_t calls = 0;
        while (world.save_raws_stage != save_raws_stage_done && calls < 10000) {
            world.check_save_raws(table);
            ++calls;
        }
        return calls;
    }

    std::vector<std::string> creature_ids() const {
        std::vector<std::string> ids;
        for (const auto &c : world.raws.creatures.all)
            ids.push_back(c->creature_id);
        return ids;
    }

    ScopedWorkDir dir;
    const std::string root_ = "data/save/w/raw/";
    raw_fatal_error_handler old_handler_ = nullptr;
};

TEST_F(SaveRawsCheck, ExtraCreatureOfTheRawCopyIsDropped) {
    save_copy({{"A", "EXTRA", "B"}});
    save_raw_tablest table;
    table.creature_tokens = {"A", "B"};
    check(table);
    EXPECT_TRUE(save_raws_test_fatal_texts.empty());
    EXPECT_EQ(creature_ids(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(world.save_raws_steps_done, 41);
}

TEST_F(SaveRawsCheck, OtherFileOrderComesBackInTheSavedOrder) {
    save_copy({{"C"}, {"B"}, {"A"}});
    save_raw_tablest table;
    table.creature_tokens = {"B", "A", "C"};
    check(table);
    EXPECT_EQ(creature_ids(), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(SaveRawsCheck, NothingGeneratedChangesNothingAfterTheRebuild) {
    save_copy({{"A"}});
    save_raw_tablest table;
    table.creature_tokens = {"A"};
    check(table);
    EXPECT_EQ(creature_ids(), std::vector<std::string>{"A"});
    EXPECT_TRUE(world.generation_records.empty());
    EXPECT_TRUE(save_raws_test_fatal_texts.empty());
}

// Every missing-definition stop: the box text as it stands, and a line in
// the error log that always names the token, written before the box.
struct SaveRawMissingCase {
    raw_kind kind;
    int32_t stage;
    const char *box;
    const char *log;
};

TEST_F(SaveRawsCheck, MissingDefinitionsStopWithTheirBoxAndLogTheToken) {
    const std::vector<SaveRawMissingCase> cases = {
        {raw_kind::material_template, 1, "Missing Material Template: Q", "Missing Material Template: Q"},
        {raw_kind::inorganic, 2, "Missing Inorganic Gloss: Q", "Missing Inorganic Gloss: Q"},
        {raw_kind::plant, 3, "Missing Plant Gloss: Q", "Missing Plant Gloss: Q"},
        {raw_kind::tissue_template, 4, "Missing Tissue Template: Q", "Missing Tissue Template: Q"},
        {raw_kind::item, 5, "Missing Item Definition: Q", "Missing Item Definition: Q"},
        {raw_kind::building, 6, "Missing Building Definition: Q", "Missing Building Definition: Q"},
        {raw_kind::body_detail_plan, 7, "Missing Body Detail Plan: Q", "Missing Body Detail Plan: Q"},
        {raw_kind::creaturebody, 8, "Missing Creature Body Definition: Q", "Missing Creature Body Definition: Q"},
        {raw_kind::creaturebodygloss, 8, "Missing Creature Body Gloss Definition",
         "Missing Creature Body Gloss Definition: Q"},
        {raw_kind::creature_variation, 9, "Missing Creature Variation: Q", "Missing Creature Variation: Q"},
        {raw_kind::creature, 10, "Missing Creature Definition: Q", "Missing Creature Definition: Q"},
        {raw_kind::entity, 11, "Missing Entity Definition", "Missing Entity Definition: Q"},
        {raw_kind::word, 12, "Missing Word Definition", "Missing Word Definition: Q"},
        {raw_kind::symbol, 12, "Missing Symbol Definition", "Missing Symbol Definition: Q"},
        {raw_kind::translation, 12, "Missing Translation Definition", "Missing Translation Definition: Q"},
        {raw_kind::color, 13, "Missing Color Definition", "Missing Color Definition: Q"},
        {raw_kind::shape, 13, "Missing Shape Definition", "Missing Shape Definition: Q"},
        {raw_kind::color_pattern, 13, "Missing Color Pattern Definition", "Missing Color Pattern Definition: Q"},
        {raw_kind::reaction, 14, "Missing Reaction Definition", "Missing Reaction Definition: Q"},
        {raw_kind::interaction, 15, "Missing Interaction Definition: Q", "Missing Interaction Definition: Q"},
    };
    save_copy({});
    for (const SaveRawMissingCase &c : cases) {
        std::filesystem::remove(dir.path() / "errorlog.txt");
        save_raws_test_fatal_texts.clear();
        save_raw_tablest table;
        table.tokens(c.kind) = {"Q"};
        check(table);
        EXPECT_EQ(save_raws_test_fatal_texts, std::vector<std::string>{c.box}) << raw_kind_name(c.kind);
        EXPECT_EQ(raw_test_log_lines(dir), std::vector<std::string>{c.log}) << raw_kind_name(c.kind);
        // The stages before it completed, its own did not.
        EXPECT_EQ(world.save_raws_steps_done, c.stage) << raw_kind_name(c.kind);
    }
}

TEST(SaveRawsDeathTest, MissingCreatureShowsTheFatalBoxLogsItAndExitsWithOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScopedWorkDir dir;
    for (const char *name : raw_book_text_files)
        dir.write(std::string("data/save/w/raw/") + name, "text\n");
    dir.write("data/save/w/raw/objects/creature_a.txt", "creature_a\n[OBJECT:CREATURE]\n[CREATURE:A]\n");
    EXPECT_EXIT(
        {
            set_raw_fatal_error_handler(nullptr);
            world.save_folder = "w";
            save_raw_tablest table;
            table.creature_tokens.push_back("A");
            table.creature_tokens.push_back("GONE");
            world.save_raws_stage = 0;
            world.raw_load_stage = 0;
            for (int i = 0; i < 1000; ++i)
                world.check_save_raws(table);
        },
        ::testing::ExitedWithCode(1), "\\[FATAL ERROR\\] Missing Creature Definition: GONE\n");
    // The line in the error log is checked with the other kinds above (the
    // child process writes it in a folder of its own).
}

TEST_F(SaveRawsCheck, ARepeatedSavedTokenIsLoggedKeptOnceAndThenStopsTheCheck) {
    save_copy({{"A", "B"}});
    // The save's creature list names A twice: the later one is dropped, which
    // would move B to another index, so the check stops.
    std::string bytes;
    for (int i = 0; i < 8; ++i)
        bytes += le32(0);
    bytes += le32(0) + le32(0) + le32(0) + le32(0) + save_raws_test_strings({"A", "A", "B"});
    for (int i = 0; i < 15; ++i)
        bytes += le32(0);
    bytes += le32(0);
    save_raw_tablest table;
    EXPECT_TRUE(save_raws_test_read(bytes, table, 1555));
    EXPECT_EQ(table.creature_tokens, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(raw_test_log_lines(dir), std::vector<std::string>{"Duplicate Object: creature A"});
    check(table);
    EXPECT_EQ(save_raws_test_fatal_texts, std::vector<std::string>{"Raw list shorter than saved: creature 2 of 3"});
    EXPECT_EQ(raw_test_log_lines(dir).back(), "Raw list shorter than saved: creature 2 of 3");
    EXPECT_EQ(world.save_raws_steps_done, 10);
}

TEST_F(SaveRawsCheck, GeneratedCreaturesKeepEveryIndexThroughSaveAndLoad) {
    // The world as made: the raw folder, then a batch of two generated creatures.
    write_books("raw/");
    write_creatures("raw/", "creature_b", {"B1", "B2"});
    write_creatures("raw/", "creature_a", {"A1"});
    world.raw_load_stage = 0;
    for (int i = 0; i < 100 && world.raw_load_stage != raw_load_stage_done; ++i)
        world.load_raw_files("raw/");
    const std::vector<std::string> before_batch = creature_ids();
    ASSERT_EQ(before_batch.size(), 3u);
    auto record = std::make_unique<raw_generation_recordst>();
    record->creatures_first = 3;
    creature_parse_object(raw_test_file("[OBJECT:CREATURE]\n[CREATURE:GEN_1]\n[GENERATED]\n[NAME:g:g:g]\n"
                                        "[CREATURE:GEN_2]\n[GENERATED]\n[FREQUENCY:7]\n"),
                          true, world.raws.creatures);
    record->creatures_end = 5;
    world.generation_records.push_back(std::move(record));
    std::vector<std::string> expected = creature_ids();
    ASSERT_EQ(expected.size(), 5u);

    save_raw_tablest saved;
    world.collect_raw_tokens(saved);
    EXPECT_EQ(saved.creature_tokens, before_batch);
    ASSERT_EQ(saved.creature_layers.size(), 2u);
    const std::string bytes =
        save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(saved.write_save(f)); });

    // The save's raw copy has gained a creature and lists its files otherwise.
    write_books(root_);
    write_creatures(root_, "creature_0", {"NEW", "A1"});
    write_creatures(root_, "creature_1", {"B2", "B1"});
    world.clear_world_and_raws();
    save_raw_tablest table;
    EXPECT_TRUE(save_raws_test_read(bytes, table, 1555));
    check(table);
    EXPECT_TRUE(save_raws_test_fatal_texts.empty());
    EXPECT_EQ(creature_ids(), expected);
    EXPECT_TRUE(flagarray_is_set(world.raws.creatures.all[4]->flags, creature_flag_generated));
    EXPECT_FALSE(flagarray_is_set(world.raws.creatures.all[2]->flags, creature_flag_generated));
    ASSERT_EQ(world.generation_records.size(), 1u);
    EXPECT_EQ(world.generation_records[0]->creatures_first, 3);
    EXPECT_EQ(world.generation_records[0]->creatures_end, 5);
    EXPECT_TRUE(table.generation_records.empty());
}

TEST_F(SaveRawsCheck, ASpeechFileNameFromALayerGoesThroughTheCreatureParser) {
    save_copy({});
    save_raw_tablest table;
    table.creature_layers.push_back(
        {"creature_layer", "[OBJECT:CREATURE]", "[CREATURE:TALKER]", "[GENERATED]", "[SPEECH:../../secret.txt]"});
    check(table);
    ASSERT_EQ(world.raws.creatures.all.size(), 1u);
    EXPECT_TRUE(world.raws.creatures.all[0]->speech_files.empty());
    EXPECT_NE(raw_test_log_text(dir).find("Speech file refused, not a plain file name: ../../secret.txt"),
              std::string::npos);
}

TEST_F(SaveRawsCheck, AGenerationRangeOutsideItsListIsDamage) {
    save_copy({{"A"}});
    save_raw_tablest table;
    table.creature_tokens = {"A"};
    auto record = std::make_unique<raw_generation_recordst>();
    record->creatures_first = 1;
    record->creatures_end = 4; // only one creature exists
    table.generation_records.push_back(std::move(record));
    save_bytes::DamageCounter damage;
    check(table);
    EXPECT_EQ(save_bytes::DamageCounter::reports(), 1);
    EXPECT_EQ(world.save_raws_stage, save_raws_stage_done);
}

TEST_F(SaveRawsCheck, LayerLinesTooLongToSaveAreLoggedWithKindAndToken) {
    creature_rawst &creature = *world.raws.creatures.all.emplace_back(std::make_unique<creature_rawst>());
    creature.creature_id = "LONG";
    flagarray_set(creature.flags, creature_flag_generated);
    creature.raws = {"[GENERATED]", "[DESCRIPTION:" + std::string(10000, 'x') + "]"};
    save_raw_tablest table;
    world.collect_raw_tokens(table);
    EXPECT_EQ(raw_test_log_lines(dir),
              std::vector<std::string>{"Raw line too long to save, saved empty: creature LONG"});
    // The format is unchanged: the line is stored empty.
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(table.write_save(f)); });
    save_raw_tablest back;
    save_bytes::read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, 1555)); });
    ASSERT_EQ(back.creature_layers.size(), 1u);
    EXPECT_EQ(back.creature_layers[0].back(), "");
}

// Two definitions with one token, named twice by a table whose repeats were
// not dropped: each lookup takes the one its kind finds among those left.
TEST_F(SaveRawsCheck, ATokenNamedTwiceTakesTheDefinitionsInTheLookupsDirection) {
    for (const char *tag : {"first", "second"}) {
        auto &creature = world.raws.creatures.all.emplace_back(std::make_unique<creature_rawst>());
        creature->creature_id = "SAME";
        creature->raws = {tag};
    }
    save_raw_tablest table;
    table.creature_tokens = {"SAME", "SAME"};
    world.save_raws_stage = 10;
    world.check_save_raws(table);
    ASSERT_EQ(world.raws.creatures.all.size(), 2u);
    // Creatures are found from the last.
    EXPECT_EQ(world.raws.creatures.all[0]->raws, std::vector<std::string>{"second"});
    EXPECT_EQ(world.raws.creatures.all[1]->raws, std::vector<std::string>{"first"});
    EXPECT_EQ(world.save_raws_stage, 11);
}

TEST_F(SaveRawsCheck, ItemDefinitionsTakeTheirPlaceWithinTheirKindAgain) {
    save_copy({});
    dir.write(root_ + "objects/item_a.txt",
              "item_a\n[OBJECT:ITEM]\n[ITEM_WEAPON:W1]\n[ITEM_ARMOR:A1]\n[ITEM_WEAPON:W2]\n[ITEM_TOY:EXTRA]\n");
    save_raw_tablest table;
    table.item_tokens = {"W2", "A1", "W1"};
    check(table);
    EXPECT_TRUE(save_raws_test_fatal_texts.empty());
    const auto &defs = world.raws.itemdefs->all;
    ASSERT_EQ(defs.size(), 3u);
    std::vector<std::pair<std::string, int16_t>> got;
    for (const auto &def : defs)
        got.emplace_back(def->id, def->subtype);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int16_t>>{{"W2", 0}, {"A1", 0}, {"W1", 1}}));
}

// Generated definitions of the kinds kept as their tokens come back after the
// saved ones, at the indices they had.
TEST_F(SaveRawsCheck, GeneratedInorganicsAndItemsComeBackAfterTheSavedOnes) {
    write_books("raw/");
    dir.write("raw/objects/inorganic_a.txt", "inorganic_a\n[OBJECT:INORGANIC]\n[INORGANIC:ROCK]\n");
    world.raw_load_stage = 0;
    for (int i = 0; i < 100 && world.raw_load_stage != raw_load_stage_done; ++i)
        world.load_raw_files("raw/");
    inorganic_parse_object(raw_test_file("[OBJECT:INORGANIC]\n[INORGANIC:DIVINE_1]\n[GENERATED]\n"), true);
    itemdef_read_raws(raw_test_file("[OBJECT:ITEM]\n[ITEM_WEAPON:GEN_W]\n[GENERATED]\n"), true);
    auto record = std::make_unique<raw_generation_recordst>();
    record->inorganics_first = 1;
    record->inorganics_end = 2;
    record->itemdefs_end = 1;
    world.generation_records.push_back(std::move(record));
    save_raw_tablest saved;
    world.collect_raw_tokens(saved);
    EXPECT_EQ(saved.inorganic_tokens, std::vector<std::string>{"ROCK"});
    EXPECT_TRUE(saved.item_tokens.empty());
    EXPECT_EQ(saved.inorganic_layers,
              (std::vector<raw_layert>{{"inorganic_generated", "[OBJECT:INORGANIC]", "[INORGANIC:DIVINE_1]",
                                        "[GENERATED]"}}));
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(saved.write_save(f)); });

    write_books(root_);
    dir.write(root_ + "objects/inorganic_a.txt",
              "inorganic_a\n[OBJECT:INORGANIC]\n[INORGANIC:NEW]\n[INORGANIC:ROCK]\n");
    world.clear_world_and_raws();
    save_raw_tablest table;
    EXPECT_TRUE(save_raws_test_read(bytes, table, 1555));
    check(table);
    EXPECT_TRUE(save_raws_test_fatal_texts.empty());
    ASSERT_EQ(world.raws.inorganics.size(), 2u);
    EXPECT_EQ(world.raws.inorganics[0]->id, "ROCK");
    EXPECT_EQ(world.raws.inorganics[1]->id, "DIVINE_1");
    EXPECT_TRUE(flagarray_is_set(world.raws.inorganics[1]->flags, inorganic_flag_generated));
    ASSERT_EQ(world.raws.itemdefs->all.size(), 1u);
    EXPECT_EQ(world.raws.itemdefs->all[0]->id, "GEN_W");
}

TEST_F(SaveRawsCheck, AMissingTextFileOfTheRawCopyIsTheOnlyStop) {
    save_raw_tablest table;
    table.creature_tokens = {"A"};
    check(table);
    EXPECT_EQ(save_raws_test_fatal_texts,
              std::vector<std::string>{"data/save/w/raw/objects/text/book_instruction.txt NOT FOUND"});
    EXPECT_EQ(world.save_raws_steps_done, 0);
}
