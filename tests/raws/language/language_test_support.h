#pragma once
// Language tests: an empty world in a scratch folder (for errorlog.txt), raw
// text given as one string, and small word lists built by hand.

#include <sstream>
#include <string>
#include <vector>

#include "core/logs.h"
#include "raws/language/language_raws.h"
#include "raws/language/word_selector.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

class LanguageTest : public FreshWorld {
protected:
    ScopedWorkDir dir;

    // The world's own clear leaves the raws alone.
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
    }
    void TearDown() override {
        errorlog_pending_header.clear();
        world.raws.clear();
        FreshWorld::TearDown();
    }

    // The text's lines, a file name line first (never read by the parsers).
    static std::vector<std::string> raw_lines(const std::string &text) { return raw_test_file(text, "language_test"); }
    static void parse(const std::string &text, bool generated = false) {
        language_parse_object(raw_lines(text), generated);
    }

    // errorlog.txt as lines (the log ends lines with CR LF).
    std::vector<std::string> log_lines() const { return raw_test_log_lines(dir); }

    static language_raw_groupst &language() { return world.raws.language; }
    static const word_defst &word(size_t i) { return *world.raws.language.words.at(i); }

    // Adds a word with these flags, whose every form is its token plus a
    // suffix: "<id>-ns", "<id>-np", "<id>-adj" ... (empty when the form is left out).
    static int32_t add_word(const std::string &id, int32_t flags, bool with_adjective = true, bool with_verb5 = false) {
        static const char *const suffixes[] = {"-ns", "-np", "-adj", "-pre", "-v1", "-v2", "-v3", "-v4", "-v5"};
        auto w = std::make_unique<word_defst>();
        w->id = id;
        w->flags = flags;
        for (size_t i = 0; i < w->forms.size(); ++i)
            w->forms[i] = id + suffixes[i];
        if (!with_adjective)
            w->forms[static_cast<size_t>(part_of_speech::adjective)].clear();
        if (!with_verb5)
            w->forms[static_cast<size_t>(part_of_speech::verb_form_5)].clear();
        world.raws.language.words.push_back(std::move(w));
        return static_cast<int32_t>(world.raws.language.words.size() - 1);
    }
    // A finished symbol holding these words.
    static int32_t add_symbol(const std::string &id, std::vector<int32_t> words) {
        auto s = std::make_unique<symbol_defst>();
        s->id = id;
        s->words = std::move(words);
        world.raws.language.symbols.push_back(std::move(s));
        return static_cast<int32_t>(world.raws.language.symbols.size() - 1);
    }
    // A finished translation with these texts by word index.
    static int32_t add_translation(const std::string &id, std::vector<std::string> word_texts, int32_t flags = 0) {
        auto t = std::make_unique<translation_defst>();
        t->id = id;
        t->word_texts = std::move(word_texts);
        t->flags = flags;
        world.raws.language.translations.push_back(std::move(t));
        return static_cast<int32_t>(world.raws.language.translations.size() - 1);
    }
};
