#include "raws/vocabulary/token_table.h"

#include "core/logs.h"

const vocab_tokenst *vocab_entry(const vocab_tablest &table, const std::string &token) {
    // The first bytes settle nearly every comparison without a length count.
    const char first = token.c_str()[0];
    for (const vocab_tokenst &entry : table.tokens)
        if (entry.token[0] == first && token == entry.token)
            return &entry;
    return nullptr;
}

int32_t vocab_find(const vocab_tablest &table, const std::string &token) {
    const vocab_tokenst *entry = vocab_entry(table, token);
    return entry ? entry->value : -1;
}

int32_t vocab_parse(const vocab_tablest &table, const std::string &token) {
    return vocab_parse(table, token, std::string());
}

int32_t vocab_parse(const vocab_tablest &table, const std::string &token, const std::string &context) {
    if (const vocab_tokenst *entry = vocab_entry(table, token))
        return entry->value;
    if (table.kind)
        errorlog_string(vocab_unrecognized_line(table.kind, token, context));
    return -1;
}

std::string vocab_unrecognized_line(const char *kind, const std::string &token, const std::string &context) {
    std::string line;
    if (!context.empty())
        line = context + ":";
    line += "Unrecognized ";
    line += kind;
    line += " Token: ";
    line += token;
    return line;
}

const char *vocab_token(const vocab_tablest &table, int32_t value) {
    // -1 is "none", never a token of its own even where "NONE" is read.
    if (value < 0)
        return nullptr;
    for (const vocab_tokenst &entry : table.tokens)
        if (entry.value == value && !entry.alias)
            return entry.token;
    return nullptr;
}

void vocab_write_or_none(const vocab_tablest &table, int32_t value, std::string &out) {
    const char *token = vocab_token(table, value);
    out = token ? token : "NONE";
}

void vocab_write_or_keep(const vocab_tablest &table, int32_t value, std::string &out) {
    if (const char *token = vocab_token(table, value))
        out = token;
}
