#pragma once
// Reading the objects of a raw file token by token: for the kinds that keep
// their tokens as written until their own token parsers read them, and for
// the kinds parsed token by token as they are met.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/string_helpers.h"
#include "raws/loader/raw_layer.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_lookups.h"

// One bracketed token of a line.
struct raw_line_tokenst {
    std::string name; // up to the first ':' or ']'
    std::string text; // "[" to "]" as written; an open token gets its "]"
    size_t start = 0; // position of its "[" in the line
    bool closed = true;
};

// Visits every token of the lines from the second line on (the first is the
// file's name line), in order. Text outside brackets is skipped, and so is a
// token with an empty name.
void raw_lines_for_each_token(const std::vector<std::string> &lines,
                              const std::function<void(size_t line_index, const raw_line_tokenst &token)> &visit);

// Field n of a token ("[NAME:f1:f2]": 0 is NAME); empty when absent.
std::string raw_token_field(const raw_line_tokenst &token, size_t n);

// What a repeated token does: the kinds looked up from the last definition
// replace the earlier one, those looked up from the first keep it.
enum class raw_duplicate_rule { replace, keep_first };

void raw_log_header_without_id(const std::string &header, size_t line_index);
void raw_log_generated_outside_generated_raws(const std::string &id, size_t line_index);

template <typename T>
concept raw_has_generated_mark = requires(T record) {
    record.generated = true;
};

// Reads the objects of one file or layer into store. make(header name) gives a
// new record for a header token of the kind and null for any other token.
// Every other token of the current object is kept in its raw_tokens; a header
// without an id or a refused repeat leaves nothing current until the next
// header. For kinds that carry a generated mark, "GENERATED" sets it only
// while generated is true; from a raw folder it is logged and dropped.
template <typename T, typename Make>
void raw_read_kept_token_objects(const std::vector<std::string> &lines, raw_listt<T> &store, const char *kind_name,
                                 raw_duplicate_rule rule, bool generated, Make make) {
    T *current = nullptr;
    raw_lines_for_each_token(lines, [&](size_t line_index, const raw_line_tokenst &token) {
        if (std::unique_ptr<T> record = make(token.name)) {
            current = nullptr;
            std::string id = raw_token_field(token, 1);
            if (id.empty()) {
                raw_log_header_without_id(token.name, line_index);
                return;
            }
            record->id = std::move(id);
            current = rule == raw_duplicate_rule::replace
                          ? raw_store_add_replacing(store, std::move(record), kind_name, line_index)
                          : raw_store_add_keeping_first(store, std::move(record), kind_name, line_index);
            return;
        }
        if (current == nullptr)
            return;
        if constexpr (raw_has_generated_mark<T>) {
            if (token.name == "GENERATED") {
                if (!generated) {
                    raw_log_generated_outside_generated_raws(current->id, line_index);
                    return;
                }
                current->generated = true;
            }
        }
        current->raw_tokens.push_back(token.text);
    });
}

// Reads the objects of a kind whose tokens are parsed as they are met: each
// header token makes a record under its id (a repeat replaces the earlier one;
// an empty id leaves nothing current, with one lint line), and every other
// token goes to parse_token(record, token, position, line, line_index), which
// answers whether it knew it; an unknown token is logged as the record's id +
// ":" + unknown + the token.
template <typename T, typename ParseToken>
void raw_read_parsed_objects(const std::vector<std::string> &lines, raw_listt<T> &store, const std::string &header,
                             const char *kind_name, const std::string &unknown, ParseToken parse_token) {
    T *current = nullptr;
    for (size_t li = 1; li < lines.size(); ++li) {
        const std::string &line = lines[li];
        for (int32_t pos = 0; pos < static_cast<int32_t>(line.size()); ++pos) {
            if (line[static_cast<size_t>(pos)] != '[')
                continue;
            std::string token;
            if (!token_read_next_field(token, line, pos, ':'))
                continue;
            if (token == header) {
                current = nullptr;
                auto made = std::make_unique<T>();
                if (token_read_own_field(made->id, line, pos))
                    current = raw_store_add_replacing(store, std::move(made), kind_name, li);
                else if (raw_lint_line_numbers)
                    raw_errorlog(header + " with an empty token: ignored until the next object", li);
            } else if (current && !parse_token(*current, token, pos, line, li)) {
                raw_errorlog(current->id + ":" + unknown + token, li);
            }
        }
    }
}

// One layer per generated definition, in store order: first_line, the
// object-type header, header(record) ("[KIND:" + token + "]"), then the kept
// tokens.
template <typename T, typename Header>
void raw_write_generated_layers(const raw_listt<T> &store, const char *first_line, const char *object_type_line,
                                Header header, std::vector<raw_layert> &out) {
    for (const std::unique_ptr<T> &record : store) {
        if (!record->generated)
            continue;
        raw_layert layer;
        layer.reserve(record->raw_tokens.size() + 3);
        layer.emplace_back(first_line);
        layer.emplace_back(object_type_line);
        layer.push_back(header(*record));
        layer.insert(layer.end(), record->raw_tokens.begin(), record->raw_tokens.end());
        out.push_back(std::move(layer));
    }
}
