#include "raws/vocabulary/material_tokens.h"

#include <vector>

#include "core/logs.h"
#include "core/random.h"
#include "core/text_context.h"
#include "raws/materials/inorganic_pick.h"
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

} // namespace

int32_t token_to_builtin_material_index(int16_t type, const std::string &token) {
    if (type == builtin_material_type_inorganic) {
        if (token == "USE_LAVA_STONE")
            return pick_random_raw_by_flags(world.raws.inorganics, material_tokens_lava_flag, -1, -1, -1);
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
