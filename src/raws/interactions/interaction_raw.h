#pragma once
// Interactions of the raws: powers, curses, secrets and region effects, each
// with its sources, named targets and effects. Their tokens are kept as
// written and parsed once the interaction's body is complete; generated ones
// go back into a save's raws as text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/loader/raw_layer.h"

struct creature_interactionst;
struct creature_interaction_effectst;
struct interaction_effectst;
struct interaction_sourcest;
struct interaction_targetst;
struct syndromest;
struct world_material_tablesst;

// Flag 0 of interactionst::flags: made by world generation.
inline constexpr int32_t interaction_flag_generated = 0;

struct interactionst {
    interactionst();
    ~interactionst();
    interactionst(const interactionst &) = delete;
    interactionst &operator=(const interactionst &) = delete;

    std::string token;
    int32_t index = -1;                 // position in the world's list, from finalisation
    std::vector<std::string> raw_lines; // every token after the header, rebuilt "[A:B]"
    flagarrayst flags{std::vector<uint8_t>(1)};
    std::vector<std::unique_ptr<interaction_sourcest>> sources;
    std::vector<std::unique_ptr<interaction_targetst>> targets;
    std::vector<std::unique_ptr<interaction_effectst>> effects;
    int32_t source_hfid = -1; // the figure and entity a generated one belongs to
    int32_t source_enid = -1;

    // A new interaction appended to the world's list.
    static interactionst *construct();
};

// What one file's parse keeps from token to token.
struct interaction_parse_statest {
    interactionst *interaction = nullptr;
    interaction_sourcest *source = nullptr;
    interaction_targetst *target = nullptr;
    interaction_effectst *effect = nullptr;
    std::vector<std::vector<std::unique_ptr<syndromest>> *> syndrome_lists;
    std::vector<syndromest *> current_syndromes;
    std::vector<creature_interaction_effectst *> current_effects;
    std::vector<creature_interactionst *> current_interaction_data;
};

// Reads the interactions of one file (line 0 its name). allow_generated is
// false for the raw folder and true for text the program wrote itself.
void interaction_read_raws(const std::vector<std::string> &lines, bool allow_generated);
// Parses the kept lines of the state's interaction; nothing without one.
void interaction_read_token(interaction_parse_statest &state, bool allow_generated);
// Finishes interaction i: its index, its sources and targets, its effects' links.
void interaction_finalize(int32_t i, const std::string &raw_folder);
// interaction_finalize for each of [first, end), stopping at the list's end.
void interaction_finalize_range(int32_t first, int32_t end, const std::string &raw_folder);
// Enters the syndromes of the effects of [first, end) in the table, each with
// the interaction's index as its origin.
void interaction_register_syndromes(world_material_tablesst &tables, int32_t first, int32_t end);
void interaction_register_syndromes(int32_t first, int32_t end);
// One layer per generated interaction, in list order.
void interaction_collect_generated_raws(std::vector<raw_layert> &out);
