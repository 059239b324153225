#pragma once
// A creature being read with one or two castes selected, for tests of the
// caste token parsers: each raw token goes through the caste dispatch as the
// CREATURE parser hands it on.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_raw.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

struct CasteTokenContext {
    creature_rawst creature;
    creature_parse_contextst context;

    // The creature TOAD with castes FEMALE and MALE (or FEMALE alone), all selected.
    explicit CasteTokenContext(int castes = 2) {
        creature.creature_id = "TOAD";
        context.selected_castes.clear();
        const char *ids[] = {"FEMALE", "MALE"};
        for (int i = 0; i < castes && i < 2; ++i) {
            creature.caste.push_back(std::make_unique<caste_rawst>());
            creature.caste.back()->caste_id = ids[i];
            context.selected_castes.push_back(creature.caste.back().get());
        }
        context.creature = &creature;
    }

    caste_rawst &caste(size_t n) { return *creature.caste[n]; }

    // One token such as "[POP_RATIO:20]": the name up to the first ':' or ']',
    // the position left on that character. The dispatch's answer.
    bool apply(const std::string &token) {
        const size_t end = token.find_first_of(":]", 1);
        const std::string name = token.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        int32_t position = static_cast<int32_t>(end == std::string::npos ? token.size() : end);
        return creature_parse_caste_tokens(context, name, position, token, false);
    }
};

// One row of a token table: the tokens applied in order to both castes, what
// each caste then reads as, and the error-log lines written.
struct CasteTokenCase {
    const char *what;
    std::vector<std::string> tokens;
    std::function<std::string(const caste_rawst &)> read;
    std::string want; // for every caste
    std::vector<std::string> log;
};

// Each row on a fresh two-caste context in a fresh work folder.
inline void caste_token_run_cases(std::span<const CasteTokenCase> cases) {
    for (const CasteTokenCase &c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorkDir dir;
        CasteTokenContext ctx;
        for (const std::string &token : c.tokens)
            EXPECT_TRUE(ctx.apply(token)) << token;
        EXPECT_EQ(c.read(ctx.caste(0)), c.want);
        EXPECT_EQ(c.read(ctx.caste(1)), c.want);
        EXPECT_EQ(raw_test_log_lines(dir), c.log);
    }
}
