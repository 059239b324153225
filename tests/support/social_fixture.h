#pragma once
// A fixture for figures, meetings and encounters: a fresh world, an empty
// colony state, the social services' hooks reset and every emotion recorded.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "colony/colony_state.h"
#include "core/announcements.h"
#include "core/social_services_standin.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "units/personality.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/world.h"

struct social_emotionst {
    int32_t unit_id;
    int32_t kind;
    int32_t subject;
    int32_t value;
    int32_t strength;
};

class SocialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        saved_flags_ = announcement_flags;
        saved_mode_ = game_mode;
        announcement_flags.fill(0);
        announcements_enabled = 1;
        game_mode = 0;
        calendar_year = 200;
        calendar_year_tick = 1000;
        social_services_hooks.add_emotion = [this](unitst &unit, const emotion_paramsst &p) {
            emotions.push_back({unit.id, p.kind, p.subject_id, p.word, p.strength});
        };
    }
    void TearDown() override {
        reset();
        announcement_flags = saved_flags_;
        game_mode = saved_mode_;
        announcements_enabled = 0;
    }

    void reset() {
        world.clear();
        world.announcements.clear();
        next_id_table_reset();
        colony_state = colony_statest{};
        social_services_hooks = social_services_hooksst{};
        land_holder_thresholds = land_holder_thresholdsst{};
        emotions.clear();
    }

    entityst *add_entity(int16_t type = 0) {
        auto made = std::make_unique<entityst>(false);
        made->type = type;
        entityst *raw = made.get();
        world.entities.insert(std::move(made));
        return raw;
    }
    historical_figurest *add_figure() {
        auto made = std::make_unique<historical_figurest>(false);
        historical_figurest *raw = made.get();
        world.historical_figures.insert(std::move(made));
        return raw;
    }
    // A unit with a mind, filed in the world; with a figure when asked.
    unitst *add_unit(bool with_figure = true) {
        auto made = std::make_unique<unitst>(false);
        unitst *raw = made.get();
        world.units.insert(std::move(made));
        raw->minds.push_back(std::make_unique<unit_mindst>());
        raw->current_mind = raw->minds.back().get();
        if (with_figure) {
            historical_figurest *figure = add_figure();
            figure->unit_id = raw->id;
            raw->hist_figure_id = figure->id;
        }
        return raw;
    }

    std::vector<social_emotionst> emotions_of(const unitst &unit, int32_t kind) const {
        std::vector<social_emotionst> out;
        for (const auto &e : emotions)
            if (e.unit_id == unit.id && e.kind == kind)
                out.push_back(e);
        return out;
    }
    // Every posted line joined back into one text per announcement.
    std::string announcement_text() const {
        std::string text;
        for (const auto &report : world.announcements.reports) {
            const bool continued = (report->flags & report_flag_continuation) != 0;
            // A wrapped line keeps the blank it broke at.
            if (!text.empty() && !(continued && text.back() == ' '))
                text += continued ? " " : "\n";
            text += report->text;
        }
        return text;
    }

    std::vector<social_emotionst> emotions;

private:
    std::array<int32_t, announcement_type_count> saved_flags_{};
    int32_t saved_mode_ = 0;
};
