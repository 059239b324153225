// Putting a loaded raw store back into a save's order: the duplicate pass and
// stages 1 to 15 of the raw check, every list holding the given number of
// definitions and the save naming them in reverse order. 20,000 a list should
// cost about ten times 2,000 (the ratio is printed by comparing the two runs).
#include "raws/loader/save_raws.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
#include "raws/loader/raw_loader.h"
#include "raws/materials/material_template.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {

void save_raws_bench_set_token(creature_rawst &record, const std::string &token) {
    record.creature_id = token;
}
void save_raws_bench_set_token(interactionst &record, const std::string &token) {
    record.token = token;
}
void save_raws_bench_set_token(building_defst &record, const std::string &token) {
    record.token = token;
}
template <typename T> void save_raws_bench_set_token(T &record, const std::string &token) {
    record.id = token;
}

template <typename List>
void save_raws_bench_fill(List &list, std::vector<std::string> &tokens, int32_t n, const char *prefix) {
    using T = typename List::value_type::element_type;
    list.clear();
    tokens.clear();
    for (int32_t i = 0; i < n; ++i) {
        auto record = std::make_unique<T>();
        save_raws_bench_set_token(*record, prefix + std::to_string(i));
        list.push_back(std::move(record));
    }
    for (int32_t i = n; i-- > 0;)
        tokens.push_back(prefix + std::to_string(i));
}

void save_raws_bench_setup(save_raw_tablest &t, int32_t n) {
    raw_storest &r = world.raws;
    r.clear();
    save_raws_bench_fill(r.material_templates, t.material_template_tokens, n, "MT_");
    save_raws_bench_fill(r.inorganics, t.inorganic_tokens, n, "IN_");
    save_raws_bench_fill(r.plants, t.plant_tokens, n, "PL_");
    save_raws_bench_fill(r.tissue_templates, t.tissue_template_tokens, n, "TT_");
    save_raws_bench_fill(r.itemdefs->all, t.item_tokens, n, "IT_");
    save_raws_bench_fill(r.building_defs, t.building_tokens, n, "BU_");
    save_raws_bench_fill(r.body_detail_plans, t.body_detail_plan_tokens, n, "BD_");
    save_raws_bench_fill(r.bodies.templates, t.creature_body_tokens, n, "BO_");
    save_raws_bench_fill(r.bodies.glosses, t.creature_body_gloss_tokens, n, "BG_");
    save_raws_bench_fill(r.creature_variations, t.creature_variation_tokens, n, "CV_");
    save_raws_bench_fill(r.creatures.all, t.creature_tokens, n, "CR_");
    save_raws_bench_fill(r.entities, t.entity_tokens, n, "EN_");
    save_raws_bench_fill(r.language.words, t.word_tokens, n, "WO_");
    save_raws_bench_fill(r.language.symbols, t.symbol_tokens, n, "SY_");
    save_raws_bench_fill(r.language.translations, t.translation_tokens, n, "TR_");
    save_raws_bench_fill(r.descriptors.colors, t.color_tokens, n, "CO_");
    save_raws_bench_fill(r.descriptors.shapes, t.shape_tokens, n, "SH_");
    save_raws_bench_fill(r.descriptors.patterns, t.color_pattern_tokens, n, "PA_");
    save_raws_bench_fill(r.reactions, t.reaction_tokens, n, "RE_");
    save_raws_bench_fill(r.interactions, t.interaction_tokens, n, "IA_");
}

void save_raws_bench_fatal(const std::string &) {}

void BM_SaveRawsRebuildStages(benchmark::State &state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    const raw_fatal_error_handler old = set_raw_fatal_error_handler(save_raws_bench_fatal);
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<save_raw_tablest>();
        save_raws_bench_setup(*table, n);
        world.save_raws_stage = 1;
        state.ResumeTiming();
        table->remove_duplicates();
        while (world.save_raws_stage >= 1 && world.save_raws_stage <= 15)
            world.check_save_raws(*table);
        benchmark::DoNotOptimize(world.raws.creatures.all.data());
        state.PauseTiming();
        if (world.save_raws_stage != 16)
            state.SkipWithError("the rebuild stopped");
        table.reset();
        world.raws.clear();
        state.ResumeTiming();
    }
    set_raw_fatal_error_handler(old);
    state.counters["definitions"] = static_cast<double>(n) * raw_kind_count;
}
BENCHMARK(BM_SaveRawsRebuildStages)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
