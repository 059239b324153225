#include "raws/language/language_raws.h"

#include <cstdint>
#include <limits>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_lookups.h"
#include "raws/vocabulary/token_table.h"
#include "world/world.h"

namespace {

constexpr size_t language_no_line = std::numeric_limits<size_t>::max();

constexpr vocab_tokenst language_word_flag_tokens[] = {
    {"FRONT_COMPOUND_NOUN_SING", WORD_FRONT_COMPOUND_NOUN_SING},
    {"FRONT_COMPOUND_NOUN_PLUR", WORD_FRONT_COMPOUND_NOUN_PLUR},
    {"FRONT_COMPOUND_ADJ", WORD_FRONT_COMPOUND_ADJ},
    {"FRONT_COMPOUND_PREFIX", WORD_FRONT_COMPOUND_PREFIX},
    {"REAR_COMPOUND_NOUN_SING", WORD_REAR_COMPOUND_NOUN_SING},
    {"REAR_COMPOUND_NOUN_PLUR", WORD_REAR_COMPOUND_NOUN_PLUR},
    {"REAR_COMPOUND_ADJ", WORD_REAR_COMPOUND_ADJ},
    {"THE_NOUN_SING", WORD_THE_NOUN_SING},
    {"THE_NOUN_PLUR", WORD_THE_NOUN_PLUR},
    {"THE_COMPOUND_NOUN_SING", WORD_THE_COMPOUND_NOUN_SING},
    {"THE_COMPOUND_NOUN_PLUR", WORD_THE_COMPOUND_NOUN_PLUR},
    {"THE_COMPOUND_ADJ", WORD_THE_COMPOUND_ADJ},
    {"THE_COMPOUND_PREFIX", WORD_THE_COMPOUND_PREFIX},
    {"OF_NOUN_SING", WORD_OF_NOUN_SING},
    {"OF_NOUN_PLUR", WORD_OF_NOUN_PLUR},
    {"STANDARD_VERB", WORD_STANDARD_VERB},
};

// Calls handle(name, position) for every token of a collected token text;
// position stands after the name, and wherever handle leaves it the scan goes on.
template <class F> void language_scan_tokens(const std::string &text, F &&handle) {
    std::string name;
    int32_t position = 0;
    int32_t start = 0;
    while (token_line_next_token(text, name, false, position, start)) {
        token_read_next_field(name, text, position, ':');
        handle(name, position);
        start = position;
    }
}

// The whole token from its "[" rebuilt as "[A:B:C]"; an empty field ends it.
std::string language_read_token_text(const std::string &line, int32_t &position) {
    std::string text = "[";
    std::string field;
    const int64_t length = static_cast<int64_t>(line.size());
    bool first = true;
    while (token_read_next_field(field, line, position, ':')) {
        if (!first)
            text += ':';
        text += field;
        first = false;
        if (position >= length || line[position] == ']')
            break;
    }
    text += ']';
    return text;
}

size_t language_token_line(const std::vector<size_t> *token_lines, size_t t) {
    return token_lines && t < token_lines->size() ? (*token_lines)[t] : language_no_line;
}

// The entry whose tokens are being collected; at most one pointer is set.
struct language_parse_currentst {
    word_defst *word = nullptr;
    symbol_defst *symbol = nullptr;
    translation_defst *translation = nullptr;
    std::vector<size_t> token_lines; // parser line of each collected token

    std::vector<std::string> *raw_tokens() {
        if (word)
            return &word->raw_tokens;
        if (symbol)
            return &symbol->raw_tokens;
        if (translation)
            return &translation->raw_tokens;
        return nullptr;
    }

    // Reads the collected tokens; nothing is current afterwards.
    void interpret(bool generated) {
        if (word)
            language_parse_word_tokens(*word, generated, &token_lines);
        else if (symbol)
            language_parse_word_tokens(*symbol, generated, &token_lines);
        else if (translation)
            language_parse_word_tokens(*translation, generated, &token_lines);
        *this = {};
    }
};

template <class T>
T *language_add_entry(std::vector<std::unique_ptr<T>> &list, const std::string &id, const char *kind_name,
                      size_t line_index) {
    auto record = std::make_unique<T>();
    record->id = id;
    return raw_store_add_keeping_first(list, std::move(record), kind_name, line_index);
}

void language_append_layer(std::vector<std::vector<std::string>> &layers, const char *header, const std::string &id,
                           const std::vector<std::string> &raw_tokens) {
    std::vector<std::string> layer;
    layer.reserve(raw_tokens.size() + 3);
    layer.emplace_back("language_layer");
    layer.emplace_back("[OBJECT:LANGUAGE]");
    layer.push_back(std::string("[") + header + ":" + id + "]");
    layer.insert(layer.end(), raw_tokens.begin(), raw_tokens.end());
    layers.push_back(std::move(layer));
}

} // namespace

word_token_indexst::word_token_indexst(const std::vector<std::unique_ptr<word_defst>> &words)
    : word_count_(words.size()) {
    first_index_.reserve(words.size());
    for (size_t i = 0; i < words.size(); ++i)
        first_index_.emplace(words[i]->id, static_cast<int32_t>(i)); // an equal token later keeps the first
}

int32_t word_token_indexst::find(const std::string &token) const {
    auto it = first_index_.find(token);
    return it == first_index_.end() ? -1 : it->second;
}

void symbol_defst::finalize(const word_token_indexst &word_index) {
    errorlog_pending_header = "*** Error(s) finalizing the symbol " + id;
    for (const std::string &token : word_tokens) {
        int32_t w = word_index.find(token);
        if (w < 0)
            errorlog_string("Unrecognized word token: " + token);
        else
            words.push_back(w);
    }
    word_tokens.clear();
    errorlog_pending_header.clear();
}

void translation_defst::finalize(const word_token_indexst &word_index) {
    errorlog_pending_header = "*** Error(s) finalizing the translation " + id;
    word_texts.assign(word_index.word_count(), std::string());
    for (size_t i = 0; i < word_tokens.size(); ++i) {
        int32_t w = word_index.find(word_tokens[i]);
        if (w < 0)
            errorlog_string("Unrecognized word token: " + word_tokens[i]);
        else if (i < texts.size())
            word_texts[static_cast<size_t>(w)] = texts[i];
    }
    word_tokens.clear();
    texts.clear();
    errorlog_pending_header.clear();
}

const std::string &translation_defst::word_text(int32_t word) const {
    static const std::string none;
    if (word < 0 || static_cast<size_t>(word) >= word_texts.size())
        return none;
    return word_texts[static_cast<size_t>(word)];
}

void language_parse_word_tokens(word_defst &word, bool generated, const std::vector<size_t> *token_lines) {
    std::string a, b;
    for (size_t t = 0; t < word.raw_tokens.size(); ++t) {
        language_scan_tokens(word.raw_tokens[t], [&](const std::string &name, int32_t &position) {
            const std::string &text = word.raw_tokens[t];
            if (name == "GENERATED" && generated) {
                word.flags |= WORD_GENERATED;
            } else if (name == "NOUN") {
                if (token_read_next_field(a, text, position, ':')) {
                    token_read_next_field(b, text, position, ':');
                    word.forms[static_cast<size_t>(part_of_speech::noun_singular)] = a;
                    word.forms[static_cast<size_t>(part_of_speech::noun_plural)] = b;
                }
            } else if (name == "ADJ") {
                if (token_read_next_field(a, text, position, ':'))
                    word.forms[static_cast<size_t>(part_of_speech::adjective)] = a;
            } else if (name == "PREFIX") {
                if (token_read_next_field(a, text, position, ':'))
                    word.forms[static_cast<size_t>(part_of_speech::prefix)] = a;
            } else if (name == "VERB") {
                std::array<std::string, 5> verb;
                bool all = true;
                for (std::string &field : verb)
                    all = token_read_next_field(field, text, position, ':') && all;
                if (all) {
                    for (size_t v = 0; v < verb.size(); ++v)
                        word.forms[static_cast<size_t>(part_of_speech::verb_form_1) + v] = verb[v];
                }
            } else if (name == "ADJ_DIST") {
                if (token_read_next_field(a, text, position, ':'))
                    word.adj_dist = static_cast<int8_t>(string_to_int(a)); // the low 8 bits
            } else {
                if (const vocab_tokenst *flag = vocab_entry({language_word_flag_tokens}, name)) {
                    word.flags |= flag->value;
                    return;
                }
                raw_errorlog(word.id + ":" + "Unrecognized Word Token: " + name, language_token_line(token_lines, t));
            }
        });
    }
}

void language_parse_word_tokens(symbol_defst &symbol, bool generated, const std::vector<size_t> *token_lines) {
    std::string a;
    for (size_t t = 0; t < symbol.raw_tokens.size(); ++t) {
        language_scan_tokens(symbol.raw_tokens[t], [&](const std::string &name, int32_t &position) {
            if (name == "GENERATED" && generated) {
                symbol.flags |= LANGUAGE_ENTRY_GENERATED;
            } else if (name == "S_WORD") {
                if (token_read_next_field(a, symbol.raw_tokens[t], position, ':'))
                    symbol.word_tokens.push_back(a);
            } else {
                raw_errorlog(symbol.id + ":" + "Unrecognized Symbol Token: " + name,
                             language_token_line(token_lines, t));
            }
        });
    }
}

void language_parse_word_tokens(translation_defst &translation, bool generated,
                                const std::vector<size_t> *token_lines) {
    std::string a, b;
    for (size_t t = 0; t < translation.raw_tokens.size(); ++t) {
        language_scan_tokens(translation.raw_tokens[t], [&](const std::string &name, int32_t &position) {
            const std::string &text = translation.raw_tokens[t];
            if (name == "GENERATED" && generated) {
                translation.flags |= LANGUAGE_ENTRY_GENERATED;
            } else if (name == "T_WORD") {
                bool has_word = token_read_next_field(a, text, position, ':');
                bool has_text = token_read_next_field(b, text, position, ':');
                if (has_word && has_text) {
                    translation.word_tokens.push_back(a);
                    translation.texts.push_back(b);
                }
            } else {
                raw_errorlog(translation.id + ":" + "Unrecognized Translation Token: " + name,
                             language_token_line(token_lines, t));
            }
        });
    }
}

void language_parse_object(const std::vector<std::string> &lines, bool generated) {
    if (lines.size() < 2)
        return;
    language_raw_groupst &language = world.raws.language;
    language_parse_currentst current;
    std::string name, id;
    for (size_t li = 1; li < lines.size(); ++li) {
        const std::string &line = lines[li];
        const int64_t length = static_cast<int64_t>(line.size());
        int32_t position = 0;
        int32_t start = 0;
        while (token_line_next_token(line, name, false, position, start)) {
            const int32_t bracket = position;
            token_read_next_field(name, line, position, ':');
            const bool is_word = name == "WORD", is_symbol = name == "SYMBOL", is_translation = name == "TRANSLATION";
            if (is_word || is_symbol || is_translation) {
                current.interpret(generated);
                // "[WORD]" has no id: the text after its "]" is not one.
                bool has_id =
                    position < length && line[position] == ':' && token_read_next_field(id, line, position, ':');
                if (!has_id) {
                    // Nothing is current, so the tokens up to the next header
                    // reach no entry (the previous one is already read).
                    raw_errorlog("Object header without an id: " + name, li);
                } else if (is_word) {
                    current.word = language_add_entry(language.words, id, "word", li);
                } else if (is_symbol) {
                    current.symbol = language_add_entry(language.symbols, id, "symbol", li);
                } else {
                    current.translation = language_add_entry(language.translations, id, "translation", li);
                }
            } else if (std::vector<std::string> *raw_tokens = current.raw_tokens()) {
                position = bracket;
                raw_tokens->push_back(language_read_token_text(line, position));
                current.token_lines.push_back(li);
            }
            start = position;
        }
    }
    current.interpret(generated);
}

void language_write_layer(std::vector<std::vector<std::string>> &layers) {
    const language_raw_groupst &language = world.raws.language;
    for (const auto &word : language.words)
        if (word->flags & WORD_GENERATED)
            language_append_layer(layers, "WORD", word->id, word->raw_tokens);
    for (const auto &symbol : language.symbols)
        if (symbol->flags & LANGUAGE_ENTRY_GENERATED)
            language_append_layer(layers, "SYMBOL", symbol->id, symbol->raw_tokens);
    for (const auto &translation : language.translations)
        if (translation->flags & LANGUAGE_ENTRY_GENERATED)
            language_append_layer(layers, "TRANSLATION", translation->id, translation->raw_tokens);
}

void word_append_form(int32_t word, std::string &text, int32_t part) {
    const auto &words = world.raws.language.words;
    if (word < 0 || static_cast<size_t>(word) >= words.size() || part < 0 || part >= PART_OF_SPEECH_COUNT)
        return;
    text += words[static_cast<size_t>(word)]->forms[static_cast<size_t>(part)];
}
