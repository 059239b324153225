#pragma once
// A fresh world with figures, nemesis records and creature raws for the tests
// of nemesis records, their units and their settling at sites.

#include <gtest/gtest.h>

#include <memory>

#include "adventure/time_of_day.h"
#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "simulation/calendar.h"
#include "support/fresh_world.h"
#include "units/unit.h"
#include "world/figure_services_standin.h"
#include "world/nemesis.h"
#include "world/region.h"
#include "world/world.h"

class NemesisWorld : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.buildings->clear();
        world.raws.creatures.all.clear();
        figure_services_standin_hooks = {};
        saved_mode_ = game_mode;
        saved_year_ = calendar_year;
        game_mode = 1;
        calendar_year = 100;
        time_of_day_standin_set(1200);
    }
    void TearDown() override {
        figure_services_standin_hooks = {};
        world.buildings->clear();
        world.raws.creatures.all.clear();
        game_mode = saved_mode_;
        calendar_year = saved_year_;
        time_of_day_standin_set(1200);
        FreshWorld::TearDown();
    }

    // Creature 0 with one caste; the caste flags given are set.
    void add_creature(std::initializer_list<int32_t> caste_flags) {
        auto creature = std::make_unique<creature_rawst>();
        auto caste = std::make_unique<caste_rawst>();
        for (int32_t flag : caste_flags)
            flagarray_set(caste->flags, flag);
        creature->caste.push_back(std::move(caste));
        world.raws.creatures.all.push_back(std::move(creature));
    }

    historical_figurest *add_figure() {
        auto figure = std::make_unique<historical_figurest>(false);
        figure->race = 0;
        figure->caste = 0;
        flagarray_allocate(figure->flags, 4);
        historical_figurest *raw = figure.get();
        world.historical_figures.insert(std::move(figure));
        return raw;
    }

    // A record bound to a new figure.
    nemesisst *add_record() {
        nemesisst *record = nemesis_new();
        historical_figurest *figure = add_figure();
        record->figure = figure;
        figure->nemesis_id = record->id;
        return record;
    }

    entityst *add_entity() {
        auto entity = std::make_unique<entityst>(false);
        entityst *raw = entity.get();
        world.entities.insert(std::move(entity));
        return raw;
    }

private:
    int32_t saved_mode_ = 0;
    int32_t saved_year_ = 0;
};
