#include "core/meeting_topics.h"

#include <gtest/gtest.h>

#include "support/social_fixture.h"

namespace {

class MeetingTopics : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        civ = add_entity(0);
        government = add_entity(1);
        colony_state.civ_id = civ->id;
        colony_state.site_government_id = government->id;
        colony_state.site_id = 30;
        envoy.envoy = add_unit();
    }
    void TearDown() override {
        dipscript_registry_clear();
        SocialFixture::TearDown();
    }

    void add_vacant(int16_t level) {
        auto a = std::make_unique<entity_position_assignmentst>();
        a->id = static_cast<int32_t>(civ->position_assignments.size());
        a->land_holder_level = level;
        civ->position_assignments.push_back(std::move(a));
    }
    void add_site_record(int16_t value) {
        auto r = std::make_unique<entity_site_recordst>();
        r->site_id = 30;
        r->value = value;
        civ->site_records.push_back(std::move(r));
    }
    std::vector<int32_t> build(int32_t entity_id) {
        meeting_topic_statest state;
        state.entity_id = entity_id;
        meeting_topic_list_build(state, envoy);
        EXPECT_EQ(state.topics.size(), state.topic_params.size());
        params = state.topic_params;
        return state.topics;
    }

    entityst *civ = nullptr;
    entityst *government = nullptr;
    meeting_envoyst envoy;
    std::vector<int32_t> params;
};

TEST_F(MeetingTopics, OwnCivilisationGrantsOrRaisesLand) {
    add_vacant(1);
    add_site_record(10);
    land_holder_thresholds.value[0] = 10;
    EXPECT_EQ(build(civ->id), (std::vector<int32_t>{3, 8, 6, 5}));

    // Level 1 held: a raise when level 2 is open and met.
    int32_t level = 1;
    social_services_hooks.site_land_holder_level = [&](const entityst &, int32_t) { return level; };
    add_vacant(2);
    land_holder_thresholds.value[1] = 10;
    EXPECT_EQ(build(civ->id), (std::vector<int32_t>{4, 8, 6, 5}));
    land_holder_thresholds.value[1] = 11; // not met
    EXPECT_EQ(build(civ->id), (std::vector<int32_t>{8, 6, 5}));
}

TEST_F(MeetingTopics, OwnCivilisationWithoutSiteRecordOrOpenPost) {
    add_vacant(1);
    EXPECT_EQ(build(civ->id), (std::vector<int32_t>{8, 6, 5}));
    add_site_record(0);
    civ->position_assignments[0]->figure_id = 4; // not vacant
    EXPECT_EQ(build(civ->id), (std::vector<int32_t>{8, 6, 5}));
}

TEST_F(MeetingTopics, EnvoyAtHomeRaisesOnlyTheClosingTopics) {
    entityst *foreign = add_entity(0);
    social_services_hooks.figure_in_entity_list = [](const unitst &, int32_t list, int32_t) { return list == 5; };
    EXPECT_EQ(build(foreign->id), (std::vector<int32_t>{8, 6, 5}));
}

TEST_F(MeetingTopics, ForeignEnvoyByRelationState) {
    entityst *foreign = add_entity(0);
    auto relation = std::make_unique<entity_relationst>();
    relation->entity_id = government->id;
    relation->state = 1;
    foreign->relations.push_back(std::move(relation));
    for (int16_t state : {meeting_topic_agreed, int16_t{9}, meeting_topic_agreed}) {
        auto t = std::make_unique<meeting_topicst>();
        t->state = state;
        foreign->pending_topics.push_back(std::move(t));
    }
    EXPECT_EQ(build(foreign->id), (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(params, (std::vector<int32_t>{-1, 2, 0})); // agreed topics from the last
    flagarray_allocate(foreign->raw_flags, 8);
    flagarray_set(foreign->raw_flags, 48);
    EXPECT_EQ(build(foreign->id), (std::vector<int32_t>{1, 2, 0, 0}));

    foreign->relations.clear();
    flagarray_clear(foreign->raw_flags, 48);
    EXPECT_EQ(build(foreign->id), (std::vector<int32_t>{7, 0, 0, 8}));
}

TEST_F(MeetingTopics, NoEntityNoTopics) {
    EXPECT_TRUE(build(-1).empty());
    EXPECT_TRUE(build(99).empty());
}

class topics_var_declst : public script_varst {
public:
    std::unique_ptr<active_script_varst> instantiate() const override { return std::make_unique<active_script_varst>(); }
};

TEST_F(MeetingTopics, ScriptStartKeepsTheLastScriptOfTheName) {
    dipscript_info_construct({"[DIPSCRIPT:envoy]"}, "first");
    dipscript_infost *second = dipscript_info_construct({"[DIPSCRIPT:envoy]"}, "second");
    second->variables.push_back(std::make_unique<topics_var_declst>());
    second->variables.push_back(std::make_unique<topics_var_declst>());
    meeting_topic_statest state;
    meeting_script_start(state, "envoy");
    EXPECT_EQ(state.script.script, second);
    EXPECT_EQ(state.script.variables.size(), 2u);

    meeting_topic_statest none;
    meeting_script_start(none, "envoys");
    EXPECT_EQ(none.script.script, nullptr);
    EXPECT_TRUE(none.script.variables.empty());
}

} // namespace
