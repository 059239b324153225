#include "raws/creatures/creature_variation.h"

#include <algorithm>

#include "core/string_helpers.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_lookups.h"

namespace {
const std::string cv_swap_marker = "<SWAP>";

// Argument numbers are written from 1; 0 or a non-number means no condition.
int32_t cv_read_arg_index(const std::string &field) {
    return string_to_int(field) - 1;
}

bool cv_condition_met(int32_t index, const std::string &value, const std::vector<std::string> &args) {
    return index < 0 || static_cast<size_t>(index) >= args.size() || args[static_cast<size_t>(index)] == value;
}

// "!ARG" + k becomes argument k. At one place the highest number that fits
// wins, so !ARG12 is never read as !ARG1 followed by 2; inserted arguments are
// not searched again.
std::string cv_substitute_args(const std::string &text, const std::vector<std::string> &args) {
    if (args.empty() || text.find("!ARG") == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 4, "!ARG") == 0) {
            bool replaced = false;
            for (size_t k = args.size(); k >= 1; --k) {
                const std::string digits = std::to_string(k);
                if (text.compare(i + 4, digits.size(), digits) == 0) {
                    out += args[k - 1];
                    i += 4 + digits.size();
                    replaced = true;
                    break;
                }
            }
            if (replaced)
                continue;
        }
        out += text[i++];
    }
    return out;
}

// The pattern begins right after the token's opening bracket.
bool cv_token_matches(const std::string &token, const std::string &pattern) {
    return token.size() > pattern.size() && token.compare(1, pattern.size(), pattern) == 0;
}

void cv_replace_all(std::string &text, const std::string &from, const std::string &to) {
    size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = text.find(from, at + to.size());
    }
}

void cv_add_entry(std::vector<std::string> &texts, std::vector<int32_t> &indices, std::vector<std::string> &values,
                  const std::string &text, int32_t index, const std::string &value) {
    texts.push_back(text);
    indices.push_back(index);
    values.push_back(value);
}
} // namespace

void creature_variationst::clear() {
    convert_tags.clear();
    add_tags.clear();
    add_tag_arg_indices.clear();
    add_tag_arg_values.clear();
    remove_tags.clear();
    remove_tag_arg_indices.clear();
    remove_tag_arg_values.clear();
}

bool cv_token_read_rest(std::string &out, const std::string &line, int32_t &position) {
    out.clear();
    std::string field;
    const int32_t length = static_cast<int32_t>(line.size());
    bool first = true;
    while (position < length && line[static_cast<size_t>(position)] != ']') {
        if (!token_read_next_field(field, line, position, ':'))
            break;
        if (!first)
            out += ':';
        out += field;
        first = false;
    }
    return !out.empty();
}

bool creature_variation_parse_tag(creature_variationst &variation, const std::string &token, int32_t &position,
                                  const std::string &line, cv_convert_tagst *&current) {
    std::string rest, number, value;
    if (token == "CV_NEW_TAG" || token == "CV_ADD_TAG") {
        if (cv_token_read_rest(rest, line, position))
            cv_add_entry(variation.add_tags, variation.add_tag_arg_indices, variation.add_tag_arg_values, rest, -1, "");
        return true;
    }
    if (token == "CV_REMOVE_TAG") {
        if (cv_token_read_rest(rest, line, position))
            cv_add_entry(variation.remove_tags, variation.remove_tag_arg_indices, variation.remove_tag_arg_values, rest,
                         -1, "");
        return true;
    }
    const bool add_conditional = token == "CV_NEW_CTAG" || token == "CV_ADD_CTAG";
    if (add_conditional || token == "CV_REMOVE_CTAG") {
        if (token_read_next_field(number, line, position, ':') && token_read_next_field(value, line, position, ':') &&
            cv_token_read_rest(rest, line, position)) {
            if (add_conditional)
                cv_add_entry(variation.add_tags, variation.add_tag_arg_indices, variation.add_tag_arg_values, rest,
                             cv_read_arg_index(number), value);
            else
                cv_add_entry(variation.remove_tags, variation.remove_tag_arg_indices, variation.remove_tag_arg_values,
                             rest, cv_read_arg_index(number), value);
        }
        return true;
    }
    if (token == "CV_CONVERT_TAG") {
        variation.convert_tags.push_back(std::make_unique<cv_convert_tagst>());
        current = variation.convert_tags.back().get();
        return true;
    }
    if (token == "CV_CONVERT_CTAG") {
        if (token_read_next_field(number, line, position, ':') && token_read_next_field(value, line, position, ':')) {
            auto conversion = std::make_unique<cv_convert_tagst>();
            conversion->arg_index = cv_read_arg_index(number);
            conversion->arg_value = value;
            variation.convert_tags.push_back(std::move(conversion));
            current = variation.convert_tags.back().get();
        }
        return true;
    }
    std::string cv_convert_tagst::*field = nullptr;
    if (token == "CVCT_MASTER")
        field = &cv_convert_tagst::master;
    else if (token == "CVCT_TARGET")
        field = &cv_convert_tagst::target;
    else if (token == "CVCT_REPLACEMENT")
        field = &cv_convert_tagst::replacement;
    else
        return false;
    if (cv_token_read_rest(rest, line, position) && current)
        current->*field = rest;
    return true;
}

void creature_variation_parse_object(const std::vector<std::string> &lines,
                                     std::vector<std::unique_ptr<creature_variationst>> &store) {
    creature_variationst *variation = nullptr;
    cv_convert_tagst *current = nullptr;
    std::string name, id;
    for (size_t l = 1; l < lines.size(); ++l) {
        const std::string &line = lines[l];
        for (int32_t i = 0; i < static_cast<int32_t>(line.size()); ++i) {
            if (line[static_cast<size_t>(i)] != '[')
                continue;
            int32_t position = i;
            if (!token_read_next_field(name, line, position, ':'))
                continue;
            if (name == "CREATURE_VARIATION") {
                // A conversion never outlives its variation: CVCT tokens before
                // the next variation's first conversion go nowhere.
                current = nullptr;
                variation = nullptr;
                if (token_read_next_field(id, line, position, ':')) {
                    auto created = std::make_unique<creature_variationst>();
                    created->id = id;
                    variation = raw_store_add_replacing(store, std::move(created), "creature_variation", l);
                } else if (raw_lint_line_numbers) {
                    raw_errorlog("CREATURE_VARIATION without an id: its tokens are skipped", l);
                }
            } else if (variation && !creature_variation_parse_tag(*variation, name, position, line, current)) {
                raw_errorlog(variation->id + ":" + "Unrecognized Creature Variation Token: " + name, l);
            }
            i = std::max(i, position - 1);
        }
    }
}

void creature_variation_convert(const creature_variationst &variation, std::vector<std::string> &tokens,
                                int32_t &position, const std::vector<std::string> &args) {
    creature_variation_convert(variation, tokens, position, args, nullptr, 0);
}

void creature_variation_convert(const creature_variationst &variation, std::vector<std::string> &tokens,
                                int32_t &position, const std::vector<std::string> &args,
                                std::vector<size_t> *line_indices, size_t added_line_index) {
    // Removals, last token and last entry first; one entry is enough to delete.
    const size_t remove_count = variation.remove_tags.size();
    if (remove_count > 0) {
        std::vector<std::string> with_colon(remove_count), with_bracket(remove_count);
        std::vector<bool> met(remove_count);
        for (size_t e = 0; e < remove_count; ++e) {
            met[e] = cv_condition_met(variation.remove_tag_arg_indices[e], variation.remove_tag_arg_values[e], args);
            const std::string text = cv_substitute_args(variation.remove_tags[e], args);
            with_colon[e] = text + ":";
            with_bracket[e] = text + "]";
        }
        for (size_t t = tokens.size(); t-- > 0;) {
            for (size_t e = remove_count; e-- > 0;) {
                if (!met[e] ||
                    !(cv_token_matches(tokens[t], with_colon[e]) || cv_token_matches(tokens[t], with_bracket[e])))
                    continue;
                tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(t));
                if (line_indices && t < line_indices->size())
                    line_indices->erase(line_indices->begin() + static_cast<std::ptrdiff_t>(t));
                break;
            }
        }
    }

    // Conversions, last token and last conversion first; later ones see earlier results.
    struct cv_prepared_conversionst {
        std::string master_colon, master_bracket, target, replacement;
        bool any_token;
    };
    std::vector<cv_prepared_conversionst> conversions;
    conversions.reserve(variation.convert_tags.size());
    for (const std::unique_ptr<cv_convert_tagst> &c : variation.convert_tags) {
        if (!cv_condition_met(c->arg_index, c->arg_value, args) || c->target.empty())
            continue;
        const std::string master = cv_substitute_args(c->master, args);
        conversions.push_back({master + ":", master + "]", cv_substitute_args(c->target, args),
                               cv_substitute_args(c->replacement, args), c->master.empty()});
    }
    for (size_t t = tokens.size(); t-- > 0;) {
        std::string &token = tokens[t];
        for (size_t c = conversions.size(); c-- > 0;) {
            const cv_prepared_conversionst &conversion = conversions[c];
            if (conversion.target.empty())
                continue;
            if (!conversion.any_token && !cv_token_matches(token, conversion.master_colon) &&
                !cv_token_matches(token, conversion.master_bracket))
                continue;
            if (token.find(conversion.target) == std::string::npos && token.find(cv_swap_marker) == std::string::npos)
                continue;
            // Through the marker, so a replacement that holds its target is not replaced again.
            cv_replace_all(token, conversion.target, cv_swap_marker);
            cv_replace_all(token, cv_swap_marker, conversion.replacement);
        }
    }

    // Additions in entry order at the insertion position.
    for (size_t e = 0; e < variation.add_tags.size(); ++e) {
        if (!cv_condition_met(variation.add_tag_arg_indices[e], variation.add_tag_arg_values[e], args))
            continue;
        std::string token = "[" + cv_substitute_args(variation.add_tags[e], args) + "]";
        const size_t at = position < 0 ? 0 : static_cast<size_t>(position);
        if (at >= tokens.size()) {
            tokens.push_back(std::move(token));
            if (line_indices)
                line_indices->push_back(added_line_index);
        } else {
            tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(at), std::move(token));
            if (line_indices && at <= line_indices->size())
                line_indices->insert(line_indices->begin() + static_cast<std::ptrdiff_t>(at), added_line_index);
        }
        ++position;
    }
}
