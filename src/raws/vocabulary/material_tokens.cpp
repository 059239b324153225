#include "raws/vocabulary/material_tokens.h"

#include <vector>

#include "core/logs.h"
#include "core/random.h"
#include "core/text_context.h"
#include "raws/vocabulary/token_table.h"
#include "world/world.h"

namespace {

// The inorganic flag that the token "LAVA" sets.
constexpr int32_t material_tokens_lava_flag = 0;

constexpr vocab_tokenst material_tokens_coal[] = {
    {"COKE", 0},
    {"CHARCOAL", 1},
    {"NO_MATGLOSS", -1, true},
};

constexpr vocab_tokenst material_tokens_inclusion[] = {
    {"VEIN", 1},
    {"CLUSTER", 2},
    {"CLUSTER_SMALL", 3},
    {"CLUSTER_ONE", 4},
};

// Stand-in: pick_random_raw_by_flags of the inorganic raws (LAVA wanted, no
// other test) replaces this once the materials subsystem provides it. Same
// choice and draws: the qualifying raws in index order, no draw for one.
int32_t material_tokens_pick_lava_stone() {
    const auto &inorganics = world.raws.inorganics;
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < inorganics.size(); ++i)
        if (inorganic_raws_has_flag(inorganics, static_cast<int32_t>(i), material_tokens_lava_flag))
            candidates.push_back(static_cast<int32_t>(i));
    if (candidates.empty())
        return -1;
    if (candidates.size() == 1)
        return candidates[0];
    return candidates[random_below(static_cast<uint32_t>(candidates.size()))];
}

} // namespace

int32_t token_to_builtin_material_index(int16_t type, const std::string &token) {
    if (type == builtin_material_type_inorganic) {
        if (token == "USE_LAVA_STONE")
            return material_tokens_pick_lava_stone();
        const int32_t index = inorganic_raws_find_by_token(world.raws.inorganics, token);
        if (index >= 0)
            return index;
        if (token != "NO_MATGLOSS" && token != "NONE")
            errorlog_string(vocab_unrecognized_line("Inorganic", token));
        return -1;
    }
    if (type == builtin_material_type_coal)
        return vocab_parse({material_tokens_coal, "Coal"}, token);
    return -1;
}

int32_t token_to_inclusion_type(const std::string &token) {
    return vocab_parse({material_tokens_inclusion, "Inclusion Type"}, token);
}
