#pragma once
// The raws a save carries: the tokens of every kind's definitions from the raw
// files, in store order; the raw text of every generated definition, one layer
// each; and the generation records. Loading reads the save's own raw folder
// again and puts every definition back at the index it had when saved.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raws/loader/raw_layer.h"
#include "raws/loader/raw_store.h"

class compressed_filest;

// Saves older than these lack the language layers, and the reaction layers
// and the reaction range of the generation records.
inline constexpr int32_t save_version_language_layers = 1423;
inline constexpr int32_t save_version_reaction_layers = 1484;

// worldst::save_raws_stage once the check is complete.
inline constexpr int32_t save_raws_stage_done = 41;

inline constexpr int32_t save_raw_token_list_count = 20;
inline constexpr int32_t save_raw_layer_list_count = 8;

struct save_raw_tablest {
    std::vector<std::unique_ptr<raw_generation_recordst>> generation_records;

    std::vector<raw_layert> inorganic_layers;
    std::vector<raw_layert> plant_layers;
    std::vector<raw_layert> item_layers;
    std::vector<raw_layert> creature_layers;
    std::vector<raw_layert> entity_layers;
    std::vector<raw_layert> reaction_layers;
    std::vector<raw_layert> interaction_layers;
    std::vector<raw_layert> language_layers;

    std::vector<std::string> inorganic_tokens;
    std::vector<std::string> plant_tokens;
    std::vector<std::string> creature_body_tokens;
    std::vector<std::string> creature_body_gloss_tokens;
    std::vector<std::string> creature_tokens;
    std::vector<std::string> item_tokens;
    std::vector<std::string> building_tokens;
    std::vector<std::string> entity_tokens;
    std::vector<std::string> word_tokens;
    std::vector<std::string> symbol_tokens;
    std::vector<std::string> translation_tokens;
    std::vector<std::string> color_tokens;
    std::vector<std::string> shape_tokens;
    std::vector<std::string> color_pattern_tokens;
    std::vector<std::string> reaction_tokens;
    std::vector<std::string> material_template_tokens;
    std::vector<std::string> tissue_template_tokens;
    std::vector<std::string> body_detail_plan_tokens;
    std::vector<std::string> creature_variation_tokens;
    std::vector<std::string> interaction_tokens;

    // Not saved: the size of each token list as read from the file, before
    // repeated tokens were dropped, by kind (raw_kind order); -1 for a table
    // that was not read. A rebuilt list shorter than this would move every
    // later definition to another index.
    std::array<int32_t, raw_kind_count> saved_counts;

    save_raw_tablest();
    ~save_raw_tablest();
    save_raw_tablest(const save_raw_tablest &) = delete;
    save_raw_tablest &operator=(const save_raw_tablest &) = delete;

    // The token list of a kind.
    std::vector<std::string> &tokens(raw_kind kind);
    const std::vector<std::string> &tokens(raw_kind kind) const;

    // The layer lists, then the token lists, then the generation records.
    bool write_save(compressed_filest &file) const;
    // Reads what write_save wrote at the given save version, then drops
    // repeated tokens. A count that cannot be right, or a generation range that
    // runs backwards, is reported as a damaged file: false.
    bool read_save(compressed_filest &file, int32_t version);
    // report_duplicate_object over the twenty token lists.
    void remove_duplicates();
};

// Drops every repeat of a token from the list, keeping the first; one line
// "Duplicate Object: " + kind_name + " " + token per dropped entry, from the
// last entry to the first.
void report_duplicate_object(std::vector<std::string> &tokens, const std::string &kind_name);

// The kinds in the order the save's token lists stand in the file.
const std::array<raw_kind, save_raw_token_list_count> &save_raw_token_field_order();
