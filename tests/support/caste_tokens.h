#pragma once
// A creature with small hand-built castes and a parse context that selects
// them, for driving the caste token parsers one bracketed token at a time.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/vocabulary/body_tokens.h"

struct CasteTokenPart {
    const char *token;
    const char *category;
    int16_t parent;
    std::vector<std::string> layers; // outermost first
    std::vector<std::string> flags;  // body-part flag tokens
};

// Appends a caste with these parts to the creature.
inline caste_rawst &caste_token_add_caste(creature_rawst &creature, const std::string &id,
                                          const std::vector<CasteTokenPart> &parts) {
    auto caste = std::make_unique<caste_rawst>();
    caste->caste_id = id;
    for (const CasteTokenPart &row : parts) {
        auto part = std::make_unique<body_part_rawst>();
        part->token = row.token;
        part->category = row.category;
        part->con_part_id = row.parent;
        for (const std::string &flag : row.flags)
            flagarray_set(part->flags, token_to_body_part_flag(flag, false));
        for (const std::string &name : row.layers) {
            auto layer = std::make_unique<body_part_layer_rawst>();
            layer->layer_name = name;
            part->layers.push_back(std::move(layer));
        }
        caste->body_info.body_parts.push_back(std::move(part));
    }
    creature.caste.push_back(std::move(caste));
    return *creature.caste.back();
}

struct test_body_partst {
    const char *token;
    const char *category;
    const char *flag; // a body-part flag token, or "" for none
    std::vector<std::string> layers;
};

struct CasteTokenFixture {
    creature_rawst creature;
    creature_parse_contextst context;

    explicit CasteTokenFixture(const std::string &id = "TOAD") {
        creature.creature_id = id;
        context.creature = &creature;
    }

    // Appends a caste with these parts (outermost layer first) and selects it.
    caste_rawst &add_caste(const std::string &id, std::initializer_list<test_body_partst> parts) {
        std::vector<CasteTokenPart> rows;
        for (const test_body_partst &row : parts)
            rows.push_back({row.token, row.category, -1, row.layers,
                            *row.flag ? std::vector<std::string>{row.flag} : std::vector<std::string>{}});
        caste_rawst &caste = caste_token_add_caste(creature, id, rows);
        context.selected_castes.push_back(&caste);
        return caste;
    }

    // Applies one "[NAME:FIELD...]" token through the caste token entry;
    // false when it is not a caste token.
    bool apply(const std::string &line) {
        int32_t position = 0;
        std::string name;
        if (!token_line_next_token(line, name, false, position, 0))
            return false;
        token_read_next_field(name, line, position, ':');
        return creature_parse_caste_tokens(context, name, position, line, false);
    }

    void apply_all(std::initializer_list<std::string> lines) {
        for (const std::string &line : lines)
            apply(line);
    }
};
