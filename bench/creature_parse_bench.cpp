// Building 1,000 creatures from their collected tokens, against a pass that
// only reads every token's name and fields over the same lists.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_parse.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
#include "raws/materials/material_template.h"
#include "world/world.h"

namespace {
constexpr int cp_bench_creature_count = 1000;

// Caste tokens of the value families; a token joins the mix only once its
// family takes it, so the mix stays free of unknown tokens as families land.
const char *const cp_bench_family_tokens[] = {
    "[CASTE_NAME:toad:toads:toad]",
    "[BODY_SIZE:0:0:30]",
    "[BODY_SIZE:1:0:300]",
    "[BODY_SIZE:2:0:3000]",
    "[MAXAGE:10:20]",
    "[POP_RATIO:10]",
    "[PETVALUE:25]",
    "[DESCRIPTION:A small toad.]",
    "[BABY:1]",
    "[CHILD:2]",
    "[LITTERSIZE:1:3]",
    "[CLUTCH_SIZE:5:10]",
    "[EGG_SIZE:20]",
    "[SMELL_TRIGGER:50]",
    "[LOW_LIGHT_VISION:10000]",
    "[VIEWRANGE:20]",
    "[HOMEOTHERM:10067]",
    "[DIFFICULTY:2]",
    "[GRASSTRAMPLE:0]",
    "[TRADE_CAPACITY:500]",
    "[CREATURE_CLASS:GENERAL_POISON]",
    "[MODVALUE:2]",
    "[PRONE_TO_RAGE:5]",
    "[BUILDINGDESTROYER:1]",
    "[CASTE_TILE:'t']",
    "[CASTE_COLOR:2:0:1]",
    "[REMAINS_COLOR:5:0:0]",
    "[PERSONALITY:ANXIETY_PROPENSITY:0:50:100]",
    "[SKILL_LEARN_RATE:MINING:50]",
    "[PHYS_ATT_RANGE:STRENGTH:450:1050:1150:1250:1350:1550:2250]",
};
// Caste tokens that only set flags (always known).
const char *const cp_bench_flag_tokens[] = {
    "[FLIER]",     "[LARGE_PREDATOR]", "[NOBREATHE]", "[AMPHIBIOUS]", "[BENIGN]",    "[CAVE_ADAPT]",
    "[LAYS_EGGS]", "[NOCTURNAL]",      "[MOUNT]",     "[MAGICAL]",    "[TRAPAVOID]", "[VERMIN_HATEABLE]",
    "[EQUIPS]",    "[ALL_ACTIVE]",     "[MEGABEAST]", "[LISP]",       "[POWER]",     "[DIURNAL]",
};
const char *const cp_bench_material_tokens[] = {"[STATE_COLOR:ALL_SOLID:BROWN]", "[MATERIAL_VALUE:1]",
                                                "[SOLID_DENSITY:1000]"};
const char *const cp_bench_tissue_tokens[] = {"[TISSUE_NAME:skin:NP]", "[THICKENS_ON_STRENGTH]",
                                              "[RELATIVE_THICKNESS:1]"};

template <typename Accepts>
std::vector<std::string> cp_bench_known(const char *const *tokens, size_t count, Accepts accepts) {
    std::vector<std::string> known;
    std::string name;
    for (size_t i = 0; i < count; ++i) {
        const std::string line = tokens[i];
        int32_t position = 0;
        token_read_next_field(name, line, position, ':');
        if (accepts(name, position, line))
            known.push_back(line);
    }
    return known;
}

struct cp_bench_mixst {
    std::vector<std::string> caste, flags, material, tissue;
};

cp_bench_mixst cp_bench_mix() {
    cp_bench_mixst mix;
    creature_rawst creature;
    creature_parse_contextst context;
    context.reset_for_creature();
    context.creature = &creature;
    mix.caste = cp_bench_known(cp_bench_family_tokens, std::size(cp_bench_family_tokens),
                               [&](const std::string &name, int32_t &position, const std::string &line) {
                                   return creature_parse_caste_tokens(context, name, position, line, false);
                               });
    for (const char *token : cp_bench_flag_tokens)
        mix.flags.push_back(token);
    if (mix.caste.empty()) // no value family built yet: flag tokens stand in their place
        mix.caste = mix.flags;
    materialst material;
    std::vector<materialst *> materials{&material};
    std::vector<std::vector<std::unique_ptr<syndromest>> *> syndrome_lists{&material.syndromes};
    std::vector<syndromest *> syndromes{nullptr};
    std::vector<creature_interaction_effectst *> effects{nullptr};
    std::vector<creature_interactionst *> uses;
    mix.material = cp_bench_known(cp_bench_material_tokens, std::size(cp_bench_material_tokens),
                                  [&](const std::string &name, int32_t &position, const std::string &line) {
                                      return material_parse_token(name, position, line, materials, syndrome_lists,
                                                                  syndromes, effects, uses);
                                  });
    tissue_rawst tissue;
    mix.tissue = cp_bench_known(cp_bench_tissue_tokens, std::size(cp_bench_tissue_tokens),
                                [&](const std::string &name, int32_t &position, const std::string &line) {
                                    return tissue_parse_definition(tissue, name, position, line, 0);
                                });
    return mix;
}

void cp_bench_add_many(std::vector<std::string> &lines, const std::vector<std::string> &tokens, size_t count,
                       size_t seed) {
    for (size_t k = 0; k < count && !tokens.empty(); ++k)
        lines.push_back(tokens[(seed + k) % tokens.size()]);
}

// The text of one creature: about 200 tokens, most of them caste tokens.
void cp_bench_creature_text(std::vector<std::string> &lines, const cp_bench_mixst &mix, int n) {
    const std::string id = std::to_string(n);
    const size_t seed = static_cast<size_t>(n);
    lines.push_back("[CREATURE:BENCH_" + id + "]");
    for (const char *token : {"[NAME:toad:toads:toad]",
                              "[GENERAL_BABY_NAME:tadpole:tadpoles]",
                              "[CREATURE_TILE:'t']",
                              "[COLOR:2:0:1]",
                              "[FREQUENCY:40]",
                              "[POPULATION_NUMBER:5:10]",
                              "[CLUSTER_NUMBER:2:5]",
                              "[BIOME:MOUNTAIN]",
                              "[BIOME:FOREST_TAIGA]",
                              "[BIOME_GLACIER]",
                              "[PREFSTRING:warts]",
                              "[PREFSTRING:croaking]",
                              "[SPHERE:WATER]",
                              "[LARGE_ROAMING]",
                              "[SAVAGE]",
                              "[UNDERGROUND_DEPTH:1:3]",
                              "[PROFESSION_NAME:MINER:digger:STP]",
                              "[HIVE_PRODUCT:1:100:LIQUID_MISC:NONE:LOCAL_CREATURE_MAT:HONEY]",
                              "[TRIGGERABLE_GROUP:1:2]",
                              "[GLOWCOLOR:4:0:1]"})
        lines.push_back(token);
    for (const char *material : {"SKIN", "FAT", "MUSCLE", "BONE", "BLOOD", "EYE"}) {
        lines.push_back(std::string("[USE_MATERIAL_TEMPLATE:") + material + ":" + material + "_TEMPLATE]");
        cp_bench_add_many(lines, mix.material, 2, seed);
    }
    lines.push_back("[MATERIAL:SLIME]");
    cp_bench_add_many(lines, mix.material, 3, seed);
    lines.push_back("[USE_MATERIAL:OIL:SLIME]");
    lines.push_back("[SELECT_MATERIAL:ALL]");
    cp_bench_add_many(lines, mix.material, 2, seed + 1);
    for (const char *tissue : {"SKIN", "FAT", "MUSCLE", "BONE"}) {
        lines.push_back(std::string("[USE_TISSUE_TEMPLATE:") + tissue + ":" + tissue + "_TEMPLATE]");
        cp_bench_add_many(lines, mix.tissue, 2, seed);
    }
    lines.push_back("[TISSUE:SHELL]");
    lines.push_back("[SELECT_TISSUE:SKIN]");
    // Template caste tokens, then two castes and tokens for both.
    lines.push_back("[SELECT_CASTE:DEFAULT]");
    cp_bench_add_many(lines, mix.caste, 40, seed);
    cp_bench_add_many(lines, mix.flags, 20, seed);
    lines.push_back("[SET_BP_GROUP:BY_CATEGORY:EYE]");
    lines.push_back("[PLUS_BP_GROUP:BY_TOKEN:HEAD]");
    lines.push_back("[SET_TL_GROUP:BY_CATEGORY:ALL:SKIN]");
    for (const char *caste : {"FEMALE", "MALE"}) {
        lines.push_back(std::string("[CASTE:") + caste + "]");
        cp_bench_add_many(lines, mix.caste, 25, seed + 7);
        cp_bench_add_many(lines, mix.flags, 8, seed + 3);
    }
    lines.push_back("[SELECT_CASTE:ALL]");
    cp_bench_add_many(lines, mix.caste, 25, seed + 11);
    cp_bench_add_many(lines, mix.flags, 6, seed + 5);
    lines.push_back("[SELECT_ADDITIONAL_CASTE:DEFAULT]");
    lines.push_back("[SELECT_CASTE:FEMALE]");
    cp_bench_add_many(lines, mix.flags, 4, seed);
}

// The collected token lists of 1,000 creatures, read once from generated text.
struct cp_bench_inputst {
    std::vector<std::vector<std::string>> raws;
    std::vector<std::vector<size_t>> line_indices;
    size_t token_count = 0;
};

const cp_bench_inputst &cp_bench_input() {
    static const cp_bench_inputst input = [] {
        for (const char *name : {"SKIN", "FAT", "MUSCLE", "BONE", "BLOOD", "EYE"}) {
            world.raws.material_templates.push_back(std::make_unique<material_templatest>());
            world.raws.material_templates.back()->id = std::string(name) + "_TEMPLATE";
            world.raws.tissue_templates.push_back(std::make_unique<tissue_templatest>());
            world.raws.tissue_templates.back()->id = std::string(name) + "_TEMPLATE";
        }
        const cp_bench_mixst mix = cp_bench_mix();
        std::vector<std::string> lines{"creature_bench", "[OBJECT:CREATURE]"};
        for (int n = 0; n < cp_bench_creature_count; ++n)
            cp_bench_creature_text(lines, mix, n);
        creature_raw_listst store;
        creature_parse_object(lines, false, store);
        cp_bench_inputst result;
        for (auto &creature : store.all) {
            result.token_count += creature->raws.size();
            result.raws.push_back(std::move(creature->raws));
            result.line_indices.push_back(std::move(creature->raw_line_indices));
        }
        return result;
    }();
    return input;
}

void BM_CreatureParseTokens(benchmark::State &state) {
    const cp_bench_inputst &input = cp_bench_input();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<creature_rawst>> creatures;
        for (size_t c = 0; c < input.raws.size(); ++c) {
            creatures.push_back(std::make_unique<creature_rawst>());
            creatures.back()->creature_id = "BENCH_" + std::to_string(c);
            creatures.back()->raws = input.raws[c];
            creatures.back()->raw_line_indices = input.line_indices[c];
        }
        creature_parse_contextst context;
        state.ResumeTiming();
        for (auto &creature : creatures) {
            context.reset_for_creature();
            context.creature = creature.get();
            creature_parse_tokens(context, false);
        }
        benchmark::DoNotOptimize(creatures.back()->caste.size());
        state.PauseTiming();
        creatures.clear();
        state.ResumeTiming();
    }
    state.counters["tokens"] = static_cast<double>(input.token_count);
}
BENCHMARK(BM_CreatureParseTokens)->Unit(benchmark::kMillisecond);

// Only the reading: every token's name and fields, nothing applied.
void BM_CreatureTokenReadBaseline(benchmark::State &state) {
    const cp_bench_inputst &input = cp_bench_input();
    std::string field;
    for (auto _ : state) {
        size_t total = 0;
        for (const auto &raws : input.raws)
            for (const std::string &line : raws)
                for (int32_t i = 0; i < static_cast<int32_t>(line.size()); ++i) {
                    if (line[static_cast<size_t>(i)] != '[')
                        continue;
                    int32_t position = i;
                    while (token_read_next_field(field, line, position, ':')) {
                        total += field.size();
                        if (position >= static_cast<int32_t>(line.size()) || line[static_cast<size_t>(position)] == ']')
                            break;
                    }
                    i = position;
                }
        benchmark::DoNotOptimize(total);
    }
    state.counters["tokens"] = static_cast<double>(input.token_count);
}
BENCHMARK(BM_CreatureTokenReadBaseline)->Unit(benchmark::kMillisecond);
} // namespace
