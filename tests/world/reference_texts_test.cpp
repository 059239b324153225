// Names and titles of reference targets: the sentence names, the title
// subjects of each class, the knowledge topic texts and the title maker.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/compressed_file.h"
#include "core/random.h"
#include "core/record_init.h"
#include "history/abstract_building.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_event.h"
#include "history/history_records_standin.h"
#include "platform/platform_host.h"
#include "raws/creatures/creature_raw.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/interactions/interaction_source.h"
#include "raws/language/language_raws.h"
#include "raws/loader/raw_finalizers.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "support/scripted_random.h"
#include "support/temp_dir.h"
#include "world/general_ref_types.h"
#include "world/reference_text_services.h"
#include "world/region.h"
#include "world/work_titles.h"

namespace {

using below = scripted_random;

// An event of a chosen type that names nothing.
struct reftext_eventst : history_eventst {
    int32_t type = 0;
    int32_t get_type() const override { return type; }
};

class ReferenceTexts : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        registered_ = platform_host.text_files.size();
        saved_ids_ = book_text_object_ids;
        book_text_object_ids = {-1, -1, -1};
        saved_region_ = std::move(world.region);
        world.region = std::make_unique<regionst>();
    }
    void TearDown() override {
        platform_host.text_files.resize(registered_);
        book_text_object_ids = saved_ids_;
        world.region = std::move(saved_region_);
        world_history_age_names.clear();
        interaction_secret_source_texts = saved_secret_;
        FreshWorld::TearDown();
    }

    // One template line for the instruction forms and one for the art forms.
    void templates(const std::string &instruction, const std::string &art) {
        dir_.write("book_instruction.txt", instruction + "\n");
        dir_.write("book_art.txt", art + "\n");
        int32_t id = 7001;
        text_file_register(platform_host.text_files, "book_instruction.txt", id);
        book_text_object_ids[0] = id;
        id = 7002;
        text_file_register(platform_host.text_files, "book_art.txt", id);
        book_text_object_ids[1] = id;
    }

    static language_namest named(const std::string &first) {
        language_namest name;
        name.first_name = first;
        name.has_name = true;
        return name;
    }

    world_sitest &site(int32_t id, bool has_name) {
        auto record = std::make_unique<world_sitest>();
        record->id = id;
        if (has_name)
            record->name = named("urmet");
        world.region->sites.push_back(std::move(record));
        return *world.region->sites.back();
    }

    historical_figurest &figure(int32_t id) {
        auto record = std::make_unique<historical_figurest>(true);
        record->id = id;
        flagarray_allocate(record->flags, 2);
        historical_figurest *raw = record.get();
        world.historical_figures.insert(std::move(record));
        return *raw;
    }

    entityst &entity(int32_t id) {
        auto record = std::make_unique<entityst>(true);
        record->id = id;
        entityst *raw = record.get();
        world.entities.insert(std::move(record));
        return *raw;
    }

    ScopedWorkDir dir_;

private:
    size_t registered_ = 0;
    std::array<int32_t, 3> saved_ids_{};
    std::unique_ptr<regionst> saved_region_;
    decltype(interaction_secret_source_texts) saved_secret_ = interaction_secret_source_texts;
};

template <class Ref> std::string name_of(const Ref &ref) {
    std::string out = "stale";
    ref.get_name(out);
    return out;
}

// ---- get_name

TEST_F(ReferenceTexts, ValueNamesFollowTheLevel) {
    struct casest {
        int32_t value, level;
        const char *text;
    };
    for (const casest &c :
         {casest{5, -11, "the worthlessness of truth"}, casest{5, -10, "nuances of truth"},
          casest{5, 10, "nuances of truth"}, casest{5, 11, "the value of truth"},
          casest{21, 50, "the value of martial prowess"}, casest{40, 0, "nuances of "}, casest{-1, 0, "nuances of "}}) {
        general_ref_value_levelst ref;
        ref.value = c.value;
        ref.level = c.level;
        EXPECT_EQ(name_of(ref), c.text);
    }
}

TEST_F(ReferenceTexts, WrittenContentNamesLowerOnlyALeadingThe) {
    for (const auto &[title, text] : std::vector<std::pair<std::string, std::string>>{
             {"The Sea", "the Sea"}, {"The", "The"}, {"Thematic", "Thematic"}}) {
        world.written_contents.clear();
        auto content = std::make_unique<written_contentst>();
        content->id = 3;
        content->title = title;
        world.written_contents.insert(std::move(content));
        general_ref_written_contentst ref;
        ref.written_content_id = 3;
        EXPECT_EQ(name_of(ref), text);
    }
    general_ref_written_contentst missing;
    missing.written_content_id = 99;
    EXPECT_EQ(name_of(missing), "stale"); // left as it was
}

TEST_F(ReferenceTexts, CreatureAndPopulationNames) {
    general_ref_creaturest creature;
    creature.race = -1;
    creature.flags = 3;
    EXPECT_EQ(name_of(creature), "a ghostly animated creature corpse");
    creature.flags = 0;
    EXPECT_EQ(name_of(creature), "a creature");
    general_ref_entity_popst population;
    population.race = 12345;
    population.flags = 1;
    EXPECT_EQ(name_of(population), "a population of animated creature corpses");
}

TEST_F(ReferenceTexts, EntityAndArtifactNamesWhenMissingOrUnnamed) {
    entity(4);
    general_ref_entityst ref;
    ref.id = 4;
    EXPECT_EQ(name_of(ref), "an unnamed group");
    ref.id = 5;
    EXPECT_EQ(name_of(ref), "");
    general_ref_artifactst artifact;
    artifact.id = 77;
    EXPECT_EQ(name_of(artifact), "an unknown artifact");
    general_ref_is_artifactst role;
    role.id = -1;
    EXPECT_EQ(name_of(role), "an unknown artifact");
}

TEST_F(ReferenceTexts, TemplesNameThemselvesOrTheirSite) {
    world_sitest &named_site = site(1, true);
    world_sitest &plain_site = site(2, false);
    auto own = std::make_unique<abstract_building_templest>();
    own->id = 0;
    own->name = named("dolok");
    named_site.buildings.push_back(std::move(own));
    auto unnamed = std::make_unique<abstract_building_templest>();
    unnamed->id = 1;
    named_site.buildings.push_back(std::move(unnamed));
    auto bare = std::make_unique<abstract_building_templest>();
    bare->id = 0;
    plain_site.buildings.push_back(std::move(bare));

    general_ref_abstract_buildingst ref;
    ref.site_id = 1;
    ref.building_id = 0;
    EXPECT_EQ(name_of(ref), "the temple Dolok");
    ref.building_id = 1;
    EXPECT_EQ(name_of(ref), "a temple in Urmet");
    ref.site_id = 2;
    ref.building_id = 0;
    EXPECT_EQ(name_of(ref), "a temple");
    ref.building_id = 5;
    EXPECT_EQ(name_of(ref), "");
}

TEST_F(ReferenceTexts, DeityFiguresAreNamedAsDeities) {
    flagarray_set(figure(10).flags, histfig_flag_deity);
    historical_figurest &named_deity = figure(11);
    flagarray_set(named_deity.flags, histfig_flag_deity);
    named_deity.name = named("velmora");
    general_ref_historical_figurest ref;
    ref.id = 11;
    EXPECT_EQ(name_of(ref), "the deity Velmora");
    ref.id = 10;
    EXPECT_EQ(name_of(ref), "a deity");
    ref.id = 12;
    EXPECT_EQ(name_of(ref), "");
}

TEST_F(ReferenceTexts, ReferencesWithoutNamesGiveEmptyText) {
    general_ref_locationst location;
    general_ref_unit_patientst unit;
    general_ref_building_destinationst building;
    EXPECT_EQ(name_of(location), "");
    EXPECT_EQ(name_of(unit), "");
    EXPECT_EQ(name_of(building), "");
}

TEST_F(ReferenceTexts, InteractionNamesComeFromTheSecretSource) {
    auto interaction = std::make_unique<interactionst>();
    interaction->sources.push_back(std::make_unique<interaction_sourcest>());
    auto secret = std::make_unique<interaction_source_secretst>();
    secret->name = "the secrets of the tide";
    interaction->sources.push_back(std::move(secret));
    world.raws.interactions.push_back(std::move(interaction));
    general_ref_interactionst ref;
    ref.interaction_index = 0;
    ref.source_index = 1;
    EXPECT_EQ(name_of(ref), "the secrets of the tide");
    ref.source_index = 0; // not a secret source
    EXPECT_EQ(name_of(ref), "");
    ref.source_index = 2;
    EXPECT_EQ(name_of(ref), "");
    world.raws.interactions.clear();
}

TEST_F(ReferenceTexts, InteractionIndicesOutOfRangeNameNothing) {
    static interaction_secret_textsst secret{"the secret of life", -1, -1};
    interaction_secret_source_texts = [](int32_t, int32_t) -> const interaction_secret_textsst * { return &secret; };
    general_ref_interactionst ref;
    ref.interaction_index = 3; // the world has no interactions
    ref.source_index = 0;
    EXPECT_EQ(name_of(ref), "");
    std::string title = "stale";
    ref.get_description(0, title);
    EXPECT_EQ(title, "");
    ref.interaction_index = -5;
    EXPECT_EQ(name_of(ref), "");
}

TEST_F(ReferenceTexts, SecretSourcesNameAndTitleThemselves) {
    dir_.write("secret_titles.txt", "The Book of [NAME] ([NO_ART_NAME])\n");
    dir_.write("secret_names.txt", "the Last Breath\n");
    static interaction_secret_textsst secret{"the secrets of the last breath", 7101, 7102};
    int32_t id = 7101;
    text_file_register(platform_host.text_files, "secret_titles.txt", id);
    id = 7102;
    text_file_register(platform_host.text_files, "secret_names.txt", id);
    interaction_secret_source_texts = [](int32_t interaction, int32_t source) -> const interaction_secret_textsst * {
        return interaction == 0 && source == 1 ? &secret : nullptr;
    };
    world.raws.interactions.push_back(std::make_unique<interactionst>());
    general_ref_interactionst ref;
    ref.interaction_index = 0;
    ref.source_index = 1;
    EXPECT_EQ(name_of(ref), "the secrets of the last breath");
    std::string title;
    ref.get_description(9, title); // the written form plays no part
    EXPECT_EQ(title, "The Book of the Last Breath (Last Breath)");
    ref.source_index = 0;
    EXPECT_EQ(name_of(ref), "");
    world.raws.interactions.clear();
}

// ---- Title maker

TEST_F(ReferenceTexts, LettersAndUnknownFormsHaveNoTitle) {
    templates("[NAME] Explained", "Songs of [NAME]");
    std::string out;
    written_title_generate(out, 9, "the Verse", "Verse");
    EXPECT_EQ(out, "");
    written_title_generate(out, 26, "the Verse", "Verse");
    EXPECT_EQ(out, "");
    written_title_generate(out, 0, "the Verse", "Verse");
    EXPECT_EQ(out, "The Verse Explained");
    out.clear();
    written_title_generate(out, 7, "the Verse", "Verse");
    EXPECT_EQ(out, "Songs of the Verse");
}

TEST_F(ReferenceTexts, NamesFillInTemplateOrder) {
    std::string text = "[NAME]";
    art_phrase_generate(text, "the Verse", "Verse");
    EXPECT_EQ(text, "The Verse");
    text = "[NO_ART_NAME] of [NAME]";
    art_phrase_generate(text, "the Dance", "Dance");
    EXPECT_EQ(text, "Dance of the Dance");
}

TEST_F(ReferenceTexts, ReplacementHoldingItsOwnTokenEnds) {
    std::string text = "[NAME] and [NAME]";
    art_phrase_generate(text, "[NAME]!", "x");
    EXPECT_EQ(text, "[NAME]! and [NAME]!");
    text = "[PHRASE]";
    art_phrase_generate(text, "", "[NO_ART_NAME]");
    EXPECT_FALSE(text.empty());
}

TEST_F(ReferenceTexts, PhrasesAgreeWithTheirSubject) {
    {
        // No adverb, "The Wise", "Know", no ending.
        below draws({below::below(1, 3), below::below(7, 14), below::below(3, 7), below::below(2, 3)});
        std::string text = "[PHRASE]";
        art_phrase_generate(text, "", "");
        EXPECT_EQ(text, "The Wise Know");
        EXPECT_EQ(draws.used(), 4);
    }
    {
        // "Slowly", "It", "Know", "There".
        below draws({below::below(0, 3), below::below(4, 5), below::below(1, 14), below::below(3, 7),
                     below::below(0, 3), below::below(3, 4)});
        std::string text = "[PHRASE]";
        art_phrase_generate(text, "", "");
        EXPECT_EQ(text, "Slowly It Knows There");
    }
    {
        below draws({below::below(1, 3), below::below(1, 14), below::below(0, 7), below::below(1, 3)});
        std::string text = "[PHRASE]";
        art_phrase_generate(text, "", "");
        EXPECT_EQ(text, "It Will Tell");
    }
}

TEST_F(ReferenceTexts, EmptyWorldWordsAndAges) {
    below draws({below::below(5, 7)});
    std::string text = "[ANY_PRONOUN] [ANY_AGE] [ADJ] [NOUN]";
    art_phrase_generate(text, "", "");
    EXPECT_EQ(text, "They the Age Large Rock");
    EXPECT_EQ(draws.used(), 1);
}

TEST_F(ReferenceTexts, EveryTokenUnderAPushedSeed) {
    world_history_age_names = {"the Age of Myth", "the Golden Age"};
    // Singular, plural and adjective forms; the first word has no noun.
    for (const auto &forms : std::vector<std::array<const char *, 3>>{
             {"", "", "old"}, {"stone", "stones", "stony"}, {"river", "rivers", ""}}) {
        auto word = std::make_unique<word_defst>();
        for (size_t i = 0; i < forms.size(); ++i)
            word->forms[i] = forms[i];
        world.raws.language.words.push_back(std::move(word));
    }
    random_push_seed(2024);
    std::string text = "[NAME]: [NO_ART_NAME], [ANY_PRONOUN] [ANY_PRONOUN] [ANY_AGE] [ADJ] [NOUN] [PHRASE] / [PHRASE]";
    art_phrase_generate(text, "the Sea", "Sea");
    random_pop();
    world.raws.language.words.clear();
    EXPECT_EQ(text, "The Sea: Sea, We It the Age of Myth Old Stone The Night Foretells There / Slowly Nothing "
                    "Foretells In The End");
}

TEST_F(ReferenceTexts, RemoveTitleArticles) {
    for (const auto &[in, out] :
         std::vector<std::pair<std::string, std::string>>{{"the Sea and the Sky", "Sea and Sky"},
                                                          {"The Sea", "Sea"},
                                                          {"Nature", "Nature"},
                                                          {"Over the Hills", "Over the Hills"},
                                                          {"the The End", "End"},
                                                          {"", ""}}) {
        std::string text = in;
        remove_title_articles(text);
        EXPECT_EQ(text, out) << in;
    }
}

// ---- Title subjects

TEST_F(ReferenceTexts, ValueTitleWords) {
    templates("[NAME]", "[NAME]");
    general_ref_value_levelst ref;
    ref.value = 4;
    ref.level = -20;
    std::string out;
    {
        below draws({below::below(2, 3)});
        ref.get_description(0, out);
        EXPECT_EQ(out, "Tyranny");
    }
    ref.level = 0;
    {
        below draws({below::below(2, 3)});
        ref.get_description(0, out);
        EXPECT_EQ(out, "Mastery");
    }
    ref.value = 40;
    {
        below draws({});
        ref.get_description(0, out);
        EXPECT_EQ(out, "Values");
        EXPECT_EQ(draws.used(), 0);
    }
}

TEST_F(ReferenceTexts, EventWithoutWordOrRelatedThingsTakesTheTime) {
    templates("[NAME]", "[NAME]");
    auto event = std::make_unique<reftext_eventst>();
    event->id = 1;
    event->type = 4;
    world.history_events.insert(std::move(event));
    general_ref_historical_eventst ref;
    ref.id = 1;
    below draws({below::below(99, 100)});
    std::string out;
    ref.get_description(0, out);
    EXPECT_EQ(out, "The Time");
    EXPECT_EQ(draws.used(), 1);
}

TEST_F(ReferenceTexts, GhostFigureTitle) {
    templates("[NAME]", "[NAME]");
    flagarray_set(figure(3).flags, histfig_flag_ghost);
    general_ref_historical_figurest ref;
    ref.id = 3;
    below draws({below::below(0, 3), below::below(2, 3)});
    std::string out;
    ref.get_description(0, out);
    EXPECT_EQ(out, "The Ghost");
    EXPECT_EQ(draws.used(), 2);
}

TEST_F(ReferenceTexts, VesselEntityWithoutRace) {
    templates("[NAME]", "[NAME]");
    entity(2).type = 2;
    general_ref_entityst ref;
    ref.id = 2;
    below draws({below::below(0, 2)});
    std::string out;
    ref.get_description(0, out);
    EXPECT_EQ(out, "The Vessel");
    EXPECT_EQ(draws.used(), 1);
}

TEST_F(ReferenceTexts, EvilRegionTakesPrecedenceOverGood) {
    templates("[NAME]", "[NAME]");
    auto region = std::make_unique<world_subregionst>();
    region->id = 6;
    region->evil = true;
    region->good = true;
    world.region->subregions.push_back(std::move(region));
    general_ref_subregionst ref;
    ref.id = 6;
    below draws({below::below(0, 3), below::below(2, 3)});
    std::string out;
    ref.get_description(0, out);
    EXPECT_EQ(out, "The Horror");
    EXPECT_EQ(draws.used(), 2);
}

TEST_F(ReferenceTexts, MissingFormDrawsNothing) {
    templates("[NAME]", "[NAME]");
    general_ref_poetic_formst ref;
    ref.form_id = 8;
    below draws({});
    std::string out = "stale";
    ref.get_description(0, out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(draws.used(), 0);
}

TEST_F(ReferenceTexts, SubjectGoldensUnderAPushedSeed) {
    templates("[NAME] and [NO_ART_NAME]", "Of [NAME]");
    site(1, true).type = 5;
    auto creature = std::make_unique<creature_rawst>();
    creature->name = {"holdling", "holdlings", "holdling"};
    creature->caste.push_back(std::make_unique<caste_rawst>());
    creature->caste[0]->caste_name = {"female holdling", "female holdlings", "holdling"};
    world.raws.creatures.all.push_back(std::move(creature));
    historical_figurest &holdling = figure(2);
    holdling.name = named("dastot");
    holdling.race = 0;
    holdling.caste = 0;
    entity(3).type = 0;
    auto region = std::make_unique<world_subregionst>();
    region->id = 4;
    region->type = 4;
    world.region->subregions.push_back(std::move(region));
    auto event = std::make_unique<reftext_eventst>();
    event->id = 5;
    event->type = 47;
    world.history_events.insert(std::move(event));

    random_push_seed(77);
    std::vector<std::string> titles;
    std::string out;
    general_ref_sitest site_ref;
    site_ref.id = 1;
    general_ref_historical_figurest figure_ref;
    figure_ref.id = 2;
    general_ref_entityst entity_ref;
    entity_ref.id = 3;
    general_ref_subregionst region_ref;
    region_ref.id = 4;
    general_ref_historical_eventst event_ref;
    event_ref.id = 5;
    general_ref_value_levelst value_ref;
    value_ref.value = 28;
    for (int round = 0; round < 2; ++round) {
        for (const general_refst *ref : std::initializer_list<const general_refst *>{
                 &site_ref, &figure_ref, &entity_ref, &region_ref, &event_ref, &value_ref}) {
            ref->get_description(round == 0 ? 0 : 4, out);
            titles.push_back(out);
        }
    }
    random_pop();
    world.raws.creatures.all.clear();
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "The Hamlet and Hamlet", "The Female Holdling and Female Holdling", "Civilization and Civilization",
                          "The Ocean and Ocean", "The Clash and Clash", "The Economy and Economy", "Of the Farm",
                          "Of The Holdling", "Of Civilization", "Of the Sea", "Of War", "Of Trade"}));
}

// ---- Knowledge topics

std::string topic_text(int32_t category, uint32_t flag, int which) {
    general_ref_knowledge_scholar_flagst ref;
    ref.category = category;
    ref.flag = flag;
    std::string out = "kept";
    switch (which) {
    case 0:
        ref.get_name(out);
        break;
    case 1:
        ref.get_topic_name(out);
        break;
    case 2:
        ref.get_topic_path(out);
        break;
    default:
        ref.knowledge_topic_discourse(out);
        break;
    }
    return out;
}

TEST_F(ReferenceTexts, KnowledgePairsThatAreNoTopic) {
    for (const auto &[category, flag] :
         std::vector<std::pair<int32_t, uint32_t>>{{-1, 0}, {0, 3}, {0, 0}, {14, 1}, {11, 2}, {-3, 1}}) {
        EXPECT_EQ(topic_text(category, flag, 0), "");
        EXPECT_EQ(topic_text(category, flag, 1), "kept");
        EXPECT_EQ(topic_text(category, flag, 2), "kept");
        EXPECT_EQ(topic_text(category, flag, 3), "");
    }
}

TEST_F(ReferenceTexts, KnowledgeOrientationRows) {
    EXPECT_EQ(topic_text(0, 1u << 10, 1), "truth");
    EXPECT_EQ(topic_text(0, 1u << 10, 2), "philosophy:epistemology:truth");
    EXPECT_EQ(topic_text(0, 1u << 10, 0), "the nature of truth");
    EXPECT_EQ(topic_text(0, 1u << 10, 3), "discourse on the nature of truth");
    EXPECT_EQ(topic_text(2, 1u << 6, 1), "exhaustion");
    EXPECT_EQ(topic_text(2, 1u << 6, 2), "mathematics:method:exhaustion");
    EXPECT_EQ(topic_text(2, 1u << 6, 3), "the method of exhaustion");
    EXPECT_EQ(topic_text(8, 1u << 18, 1), "the water cycle");
    EXPECT_EQ(topic_text(8, 1u << 18, 2), "geography:theory:water cycle");
    EXPECT_EQ(topic_text(8, 1u << 18, 3),
              "a world-wide cycle involving precipitation, oceans, rivers and other forms of water");
    EXPECT_EQ(topic_text(0, 1u << 0, 3), "formal reasoning");
    EXPECT_EQ(topic_text(0, 1u << 27, 3), "the notion of etymology");
}

TEST_F(ReferenceTexts, KnowledgeTitles) {
    templates("On [NAME] ([NO_ART_NAME])", "[NAME]");
    general_ref_knowledge_scholar_flagst ref;
    std::string out;
    {
        below draws({});
        ref.get_description(0, out);
        EXPECT_EQ(out, "On Knowledge (Knowledge)");
        EXPECT_EQ(draws.used(), 0);
    }
    ref.category = 0;
    ref.flag = 1u << 11;
    {
        below draws({});
        ref.get_description(0, out);
        EXPECT_EQ(out, "On Perception (Perception)");
        EXPECT_EQ(draws.used(), 0);
    }
    ref.category = 3;
    ref.flag = 1u << 8;
    const char *expected[] = {"On the Quadratic Equation (Quadratic Equation)", "On the Solution (Solution)",
                              "On the Quadratic Formula (Quadratic Formula)"};
    for (uint32_t i = 0; i < 3; ++i) {
        below draws({below::below(i, 3)});
        ref.get_description(0, out);
        EXPECT_EQ(out, expected[i]);
        EXPECT_EQ(draws.used(), 1);
    }
}

TEST_F(ReferenceTexts, KnowledgeReferenceSavesBothFields) {
    for (const auto &[category, flag] :
         std::vector<std::pair<int32_t, uint32_t>>{{3, 1u << 8}, {-1, 0}, {99, 0xFFFFFFFFu}}) {
        general_ref_listst refs;
        auto ref = std::make_unique<general_ref_knowledge_scholar_flagst>();
        ref->category = category;
        ref->flag = flag;
        refs.push_back(std::move(ref));
        const std::string bytes =
            save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(general_refs_write(f, refs)); });
        EXPECT_EQ(bytes, save_bytes::words({1, 60, category, static_cast<int32_t>(flag)}));
        general_ref_listst back;
        save_bytes::read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(general_refs_read(f, back, 0)); });
        ASSERT_EQ(back.size(), 1u);
        const auto *read = dynamic_cast<const general_ref_knowledge_scholar_flagst *>(back[0].get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->category, category);
        EXPECT_EQ(read->flag, flag);
    }
}

} // namespace
