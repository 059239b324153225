#pragma once
// Words, symbols and translations of the language raws (kind LANGUAGE).
//
// An entry's tokens are first only collected as text in `raw_tokens` and read
// once the entry is complete (at the next header or the end of the text); the
// collected list stays with the entry, because it is what the language layer
// of a generated entry writes back into a save.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The form of a word: an index into word_defst::forms. Names keep it as int16,
// word selectors as int32.
enum class part_of_speech : int32_t {
    noun_singular = 0,
    noun_plural = 1,
    adjective = 2,
    prefix = 3,
    verb_form_1 = 4, // the five fields of VERB in their order
    verb_form_2 = 5,
    verb_form_3 = 6,
    verb_form_4 = 7,
    verb_form_5 = 8,
};
constexpr int32_t PART_OF_SPEECH_COUNT = 9;

// Where a word may stand in a name.
enum word_flag : int32_t {
    WORD_FRONT_COMPOUND_NOUN_SING = 0x1,
    WORD_FRONT_COMPOUND_NOUN_PLUR = 0x2,
    WORD_FRONT_COMPOUND_ADJ = 0x4,
    WORD_FRONT_COMPOUND_PREFIX = 0x8,
    WORD_REAR_COMPOUND_NOUN_SING = 0x10,
    WORD_REAR_COMPOUND_NOUN_PLUR = 0x20,
    WORD_REAR_COMPOUND_ADJ = 0x40,
    WORD_THE_NOUN_SING = 0x80,
    WORD_THE_NOUN_PLUR = 0x100,
    WORD_THE_COMPOUND_NOUN_SING = 0x200,
    WORD_THE_COMPOUND_NOUN_PLUR = 0x400,
    WORD_THE_COMPOUND_ADJ = 0x800,
    WORD_THE_COMPOUND_PREFIX = 0x1000,
    WORD_OF_NOUN_SING = 0x2000,
    WORD_OF_NOUN_PLUR = 0x4000,
    WORD_STANDARD_VERB = 0x8000,
    WORD_GENERATED = 0x10000, // only accepted in generated text
};

// Bit 0 of a symbol's or translation's flags.
constexpr int32_t LANGUAGE_ENTRY_GENERATED = 0x1;

struct word_defst {
    std::string id;
    std::array<std::string, PART_OF_SPEECH_COUNT> forms; // by part_of_speech

    const std::string &form(part_of_speech part) const { return forms[static_cast<size_t>(part)]; }
    int8_t adj_dist = 0; // adjectives with the larger distance stand first
    int32_t flags = 0;   // word_flag bits
    std::vector<std::string> raw_tokens;
};

// Token -> index of the first word with that token, for a run of finalisers
// (one hash lookup per named word instead of a walk of the word list).
class word_token_indexst {
public:
    explicit word_token_indexst(const std::vector<std::unique_ptr<word_defst>> &words);
    // -1 when no word has the token.
    int32_t find(const std::string &token) const;
    // The number of words when the index was made.
    size_t word_count() const { return word_count_; }

private:
    std::unordered_map<std::string_view, int32_t> first_index_;
    size_t word_count_ = 0;
};

struct symbol_defst {
    std::string id;
    std::vector<std::string> word_tokens; // from S_WORD; emptied by finalize
    std::vector<int32_t> words;           // word indices, in the order of word_tokens
    int32_t flags = 0;                    // LANGUAGE_ENTRY_GENERATED
    std::vector<std::string> raw_tokens;

    // Resolves word_tokens into words; unknown words are logged and left out.
    void finalize(const word_token_indexst &word_index);
};

struct translation_defst {
    std::string id;
    std::vector<std::string> word_tokens; // first fields of T_WORD; emptied by finalize
    std::vector<std::string> texts;       // second fields, parallel to word_tokens; emptied by finalize
    // By word index, one per word that existed at finalisation (empty when the
    // translation has no text for it). Read through word_text.
    std::vector<std::string> word_texts;
    int32_t flags = 0; // LANGUAGE_ENTRY_GENERATED
    std::vector<std::string> raw_tokens;

    // Makes word_texts for the words that exist now; a later T_WORD for a word
    // replaces an earlier one.
    void finalize(const word_token_indexst &word_index);
    // This language's text for a word: empty for a word made after
    // finalisation, or any index outside word_texts.
    const std::string &word_text(int32_t word) const;
};

// Reads the WORD, SYMBOL and TRANSLATION entries of one file or layer (its
// first line is never read) into the world's language lists. generated: the
// text came from world generation (only then is GENERATED accepted).
void language_parse_object(const std::vector<std::string> &lines, bool generated);

// Interpret an entry's collected raw_tokens. token_lines, when given, holds the
// parser's line index of each raw token (for the line-number suffix of the
// error lines).
void language_parse_word_tokens(word_defst &word, bool generated, const std::vector<size_t> *token_lines = nullptr);
void language_parse_word_tokens(symbol_defst &symbol, bool generated, const std::vector<size_t> *token_lines = nullptr);
void language_parse_word_tokens(translation_defst &translation, bool generated,
                                const std::vector<size_t> *token_lines = nullptr);

// Appends one layer per generated word, then symbol, then translation, each
// in store order: "language_layer", "[OBJECT:LANGUAGE]", the entry's header,
// then its raw tokens one per line.
void language_write_layer(std::vector<std::vector<std::string>> &layers);

// Appends the word's form; nothing for a word index outside the world's word
// list or a part of speech outside 0-8.
void word_append_form(int32_t word, std::string &text, int32_t part);
