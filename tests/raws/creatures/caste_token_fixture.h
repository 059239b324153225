#pragma once
// A creature with hand-built castes and a parse context selecting them, for
// driving caste tokens one raw line at a time.

#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/vocabulary/body_tokens.h"
#include "support/caste_tokens.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

// 0 UB (BODY: SKIN, FAT), 1 HEAD, 2 RH and 3 LH (HAND, GRASP) under UB,
// 4 RF1 (FINGER: NAIL, SKIN) and 5 RF2 (FINGER: NAIL) under RH, 6 LF1 (FINGER:
// NAIL) under LH, 7 GIZZARD (no layers).
inline std::vector<CasteTokenPart> caste_token_full_body() {
    return {
        {"UB", "BODY", -1, {"SKIN", "FAT"}, {"UPPERBODY"}},
        {"HEAD", "HEAD", 0, {"SKIN"}, {}},
        {"RH", "HAND", 0, {}, {"GRASP"}},
        {"LH", "HAND", 0, {}, {"GRASP"}},
        {"RF1", "FINGER", 2, {"NAIL", "SKIN"}, {}},
        {"RF2", "FINGER", 2, {"NAIL"}, {}},
        {"LF1", "FINGER", 3, {"NAIL"}, {}},
        {"GIZZARD", "GIZZARD", 0, {}, {}},
    };
}

// 0 UB (BODY: SKIN), 1 HEAD (HEAD: SKIN).
inline std::vector<CasteTokenPart> caste_token_small_body() {
    return {
        {"UB", "BODY", -1, {"SKIN"}, {"UPPERBODY"}},
        {"HEAD", "HEAD", 0, {"SKIN"}, {}},
    };
}

class CasteLineFixture {
public:
    ScopedWorkDir dir;
    creature_rawst creature;
    creature_parse_contextst context;

    CasteLineFixture() {
        creature.creature_id = "TOAD";
        context.creature = &creature;
        context.selected_castes.clear();
    }

    caste_rawst &add_caste(const std::string &id, const std::vector<CasteTokenPart> &parts) {
        return caste_token_add_caste(creature, id, parts);
    }

    void select(const std::vector<caste_rawst *> &castes) { context.selected_castes = castes; }

    // Every token of the line, in order, through the caste token dispatch;
    // false when one of them is not a caste token.
    bool apply(const std::string &line) {
        bool all = true;
        std::string name;
        int32_t position = 0;
        int32_t start = 0;
        while (token_line_next_token(line, name, false, position, start)) {
            position += static_cast<int32_t>(name.size()) + 1;
            all = creature_parse_caste_tokens(context, name, position, line, false) && all;
            start = position + 1;
        }
        return all;
    }

    std::vector<std::string> log() const { return raw_test_log_lines(dir); }
};
