#pragma once
// The one form of every vocabulary table: the tokens in the order they are
// compared, each with the number it stands for. Lookup is whole-string,
// case-sensitive equality and the first equal token wins; writing a number
// back gives the first token of that number that is not an alias, so a writer
// is always the exact inverse of its parser.
//
// A table lives in the .cpp file of its vocabulary:
//
//     constexpr vocab_tokenst season_tokens[] = {{"SPRING", 0}, {"SUMMER", 1}, ...};
//     constexpr vocab_tablest season_table{season_tokens, "Season"};
//
// Aliases stand at their place in the comparison order with the flag set
// ({"PERSEVERENCE", 26, true}). A token read silently as "none" is an entry
// whose number is -1 ({"NONE", -1, true}): it is found, so nothing is logged.

#include <cstdint>
#include <span>
#include <string>

struct vocab_tokenst {
    const char *token;
    int32_t value;
    bool alias = false; // read, never written
};

struct vocab_tablest {
    std::span<const vocab_tokenst> tokens; // in comparison order
    // "Season" makes the line "Unrecognized Season Token: " + token; null for
    // a table whose parser never logs.
    const char *kind = nullptr;
};

// The first entry equal to the token, or null.
const vocab_tokenst *vocab_entry(const vocab_tablest &table, const std::string &token);

// The number of the token; -1, silently, when the table lacks it.
int32_t vocab_find(const vocab_tablest &table, const std::string &token);

// The number of the token; -1 when the table lacks it, after writing
// "Unrecognized <kind> Token: " + token to the error log (when the table
// names a kind).
int32_t vocab_parse(const vocab_tablest &table, const std::string &token);

// As above; a non-empty context goes in front of the line with ":" after it.
int32_t vocab_parse(const vocab_tablest &table, const std::string &token, const std::string &context);

// The line vocab_parse writes for a token the table lacks.
std::string vocab_unrecognized_line(const char *kind, const std::string &token, const std::string &context = {});

// The written token of a number, or null when the table has none for it.
const char *vocab_token(const vocab_tablest &table, int32_t value);

// Writers replace the caller's string. Out of range, the first writes "NONE"
// and the second leaves the string as it was.
void vocab_write_or_none(const vocab_tablest &table, int32_t value, std::string &out);
void vocab_write_or_keep(const vocab_tablest &table, int32_t value, std::string &out);
