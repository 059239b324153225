#include "raws/creatures/descriptor.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/random.h"
#include "core/string_helpers.h"
#include "platform/platform_host.h"
#include "raws/language/language_raws.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_store.h"
#include "raws/vocabulary/body_tokens.h"
#include "world/world.h"

namespace {

float descriptor_channel(const std::string &field) {
    return std::clamp(static_cast<float>(string_to_int(field)) / 255.0f, 0.0f, 1.0f);
}

void descriptor_resolve_words(std::vector<std::string> &tokens, std::vector<int32_t> &ids) {
    for (const std::string &token : tokens) {
        int32_t i = raw_list_index_from_front(world.raws.language.words, token);
        if (i >= 0)
            ids.push_back(i);
    }
    tokens.clear();
}

// How far a colour lies from a palette entry: being brighter than the entry
// in a channel counts in full, being darker a third.
float descriptor_palette_distance(float x, float y, float z, const float (&entry)[3]) {
    float d = 0;
    const float own[3] = {x, y, z};
    for (int c = 0; c < 3; ++c)
        d += own[c] > entry[c] ? own[c] - entry[c] : (entry[c] - own[c]) / 3;
    return d;
}

float descriptor_round_channel(float v) {
    if (v <= 0.55f)
        return 0;
    if (v >= 0.75f)
        return 1;
    return 0.5f;
}

void descriptor_pattern_token(descriptor_patternst &pattern, const std::string &token, const std::string &line,
                              int32_t &pos, size_t li) {
    std::string field;
    if (token == "CP_COLOR") {
        while (token_read_own_field(field, line, pos))
            pattern.color_tokens.push_back(field);
    } else if (token == "PATTERN") {
        if (token_read_own_field(field, line, pos))
            pattern.pattern_type = static_cast<int16_t>(token_to_pattern(field));
    } else {
        raw_errorlog(pattern.id + ":" + "Unrecognized Colored Pattern Token: " + token, li);
    }
}

void descriptor_color_token(descriptor_colorst &color, const std::string &token, const std::string &line, int32_t &pos,
                            size_t li) {
    std::string field;
    if (token == "WORD") {
        if (token_read_own_field(field, line, pos))
            color.word_tokens.push_back(field);
    } else if (token == "NAME") {
        if (token_read_own_field(field, line, pos))
            color.name = field;
    } else if (token == "RGB") {
        std::string g, b;
        bool complete = token_read_own_field(field, line, pos);
        complete = token_read_own_field(g, line, pos) && complete;
        complete = token_read_own_field(b, line, pos) && complete;
        if (complete) {
            color.red = descriptor_channel(field);
            color.green = descriptor_channel(g);
            color.blue = descriptor_channel(b);
        }
    } else {
        raw_errorlog(color.id + ":" + "Unrecognized Color Token: " + token, li);
    }
}

void descriptor_shape_token(descriptor_shapest &shape, const std::string &token, const std::string &line, int32_t &pos,
                            size_t li) {
    std::string field;
    if (token == "WORD") {
        if (token_read_own_field(field, line, pos))
            shape.word_tokens.push_back(field);
    } else if (token == "NAME") {
        std::string plural;
        bool complete = token_read_own_field(field, line, pos);
        complete = token_read_own_field(plural, line, pos) && complete;
        if (complete) {
            shape.name_singular = field;
            shape.name_plural = plural;
        }
    } else if (token == "ADJ") {
        if (token_read_own_field(field, line, pos))
            shape.adjectives.push_back(field);
    } else if (token == "TILE") {
        if (!token_read_own_field(field, line, pos))
            return;
        if (field[0] == '\'') {
            if (field.size() >= 2)
                shape.tile = static_cast<uint8_t>(field[1]);
        } else {
            shape.tile = static_cast<uint8_t>(string_to_int(field) & 0xff);
        }
    } else if (token == "GEMS_USE_NOUN") {
        shape.gem_flags |= descriptor_gems_use_noun;
    } else if (token == "GEMS_USE_ADJ") {
        shape.gem_flags |= descriptor_gems_use_adj;
    } else if (token == "GEMS_USE_ADJ_NOUN") {
        shape.gem_flags |= descriptor_gems_use_adj_noun;
    } else {
        raw_errorlog(shape.id + ":" + "Unrecognized Shape Token: " + token, li);
    }
}

} // namespace

void descriptor_colorst::finalize() {
    const float(&palette)[16][3] = platform_host.palette;
    const float R = red, G = green, B = blue;
    float r = R, g = G, b = B;
    if (R > 0.5f || G > 0.5f || B > 0.5f) {
        r = descriptor_round_channel(r);
        g = descriptor_round_channel(g);
        b = descriptor_round_channel(b);
    }
    const bool chromatic = std::fabs(R - G) >= 0.1f || std::fabs(B - G) >= 0.1f || std::fabs(R - B) >= 0.1f ||
                           R > 1.9f * G || R > 1.9f * B || G > 1.9f * R || G > 1.9f * B || B > 1.9f * R || B > 1.9f * G;
    // Rounding must not turn a chromatic colour grey: drop the weakest channels.
    if (chromatic && r == g && g == b) {
        if (r == 0)
            r = g = b = 0.5f;
        if (G > R && B > R)
            r = 0;
        else if (R > G && B > G)
            g = 0;
        else if (G > B && R > B)
            b = 0;
        else if (R > G && R > B)
            g = b = 0;
        else if (G > R && G > B)
            b = r = 0;
        else if (B > R && B > G)
            g = r = 0;
    }
    // Greys of the palette (black, the two greys, white) never stand for a hue.
    auto skipped = [chromatic](int i) { return chromatic && (i == 0 || i == 7 || i == 8 || i == 15); };
    int best = -1;
    float best_distance = 0;
    for (int i = 0; i < 16; ++i) {
        if (skipped(i))
            continue;
        float d = descriptor_palette_distance(R, G, B, palette[i]);
        if (best < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    if (best_distance > 0.16) {
        for (int i = 0; i < 16; ++i) {
            if (skipped(i))
                continue;
            float d = descriptor_palette_distance(r, g, b, palette[i]);
            if (d < best_distance) {
                best = i;
                best_distance = d;
            }
        }
    }
    display_fore = static_cast<int8_t>(best % 8);
    display_bright = static_cast<int8_t>(best / 8);
    if (best == 0)
        display_bright = 1; // black shows as dark grey
    descriptor_resolve_words(word_tokens, word_ids);
}

void descriptor_shapest::finalize() {
    descriptor_resolve_words(word_tokens, word_ids);
}

void descriptor_patternst::finalize() {
    for (const std::string &token : color_tokens) {
        int16_t i = raw_list_index_last(world.raws.descriptors, token);
        if (i >= 0)
            color_ids.push_back(i);
    }
    color_tokens.clear();
}

void descriptor_parse_object(const std::vector<std::string> &lines) {
    descriptor_raw_groupst &store = world.raws.descriptors;
    descriptor_colorst *color = nullptr;
    descriptor_shapest *shape = nullptr;
    descriptor_patternst *pattern = nullptr;
    for (size_t li = 1; li < lines.size(); ++li) {
        const std::string &line = lines[li];
        for (int32_t pos = 0; pos < static_cast<int32_t>(line.size()); ++pos) {
            if (line[static_cast<size_t>(pos)] != '[')
                continue;
            std::string token, id;
            if (!token_read_next_field(token, line, pos, ':'))
                continue;
            const bool header = token == "COLOR" || token == "SHAPE" || token == "COLOR_PATTERN";
            if (header) {
                // Whatever the header makes, the previous object is done.
                color = nullptr;
                shape = nullptr;
                pattern = nullptr;
                if (!token_read_own_field(id, line, pos)) {
                    raw_errorlog(token + " with an empty token: ignored until the next object", li);
                    continue;
                }
            }
            if (token == "COLOR") {
                auto made = std::make_unique<descriptor_colorst>();
                made->id = id;
                color = raw_store_add_replacing(store.colors, std::move(made), "color", li);
                // A colour stands for itself wherever a pattern is named; a
                // repeated colour keeps the pattern it already made.
                if (raw_list_index_from_front(store.patterns, id) < 0) {
                    auto mono = std::make_unique<descriptor_patternst>();
                    mono->id = id;
                    mono->color_tokens.push_back(id);
                    store.patterns.push_back(std::move(mono));
                }
            } else if (token == "SHAPE") {
                auto made = std::make_unique<descriptor_shapest>();
                made->id = id;
                shape = raw_store_add_keeping_first(store.shapes, std::move(made), "shape", li);
            } else if (token == "COLOR_PATTERN") {
                auto made = std::make_unique<descriptor_patternst>();
                made->id = id;
                pattern = raw_store_add_keeping_first(store.patterns, std::move(made), "color_pattern", li);
            } else if (pattern) {
                descriptor_pattern_token(*pattern, token, line, pos, li);
            } else if (color) {
                descriptor_color_token(*color, token, line, pos, li);
            } else if (shape) {
                descriptor_shape_token(*shape, token, line, pos, li);
            }
        }
    }
}

void descriptors_finalize() {
    descriptor_raw_groupst &store = world.raws.descriptors;
    for (auto &c : store.colors)
        c->finalize();
    for (auto &s : store.shapes)
        s->finalize();
    for (auto &p : store.patterns)
        p->finalize();
}

void descriptor_colors_pick_pair(int16_t &first, int16_t &second) {
    const auto &colors = world.raws.descriptors.colors;
    if (colors.empty()) {
        first = second = -1;
        return;
    }
    if (colors.size() == 1) {
        first = second = 0;
        return;
    }
    // Buckets by display colour in the order foreground, then brightness.
    std::vector<std::vector<int16_t>> buckets(16);
    for (size_t i = colors.size(); i-- > 0;) {
        const descriptor_colorst &c = *colors[i];
        if (c.display_fore < 0 || c.display_fore > 7 || c.display_bright < 0 || c.display_bright > 1)
            continue;
        buckets[static_cast<size_t>(c.display_fore * 2 + c.display_bright)].push_back(static_cast<int16_t>(i));
    }
    std::erase_if(buckets, [](const std::vector<int16_t> &b) { return b.empty(); });
    if (buckets.size() >= 2) {
        size_t pick = random_below(static_cast<uint32_t>(buckets.size()));
        std::vector<int16_t> one = std::move(buckets[pick]);
        buckets.erase(buckets.begin() + static_cast<std::ptrdiff_t>(pick));
        first = one[random_below(static_cast<uint32_t>(one.size()))];
        pick = buckets.size() >= 2 ? random_below(static_cast<uint32_t>(buckets.size())) : 0;
        const std::vector<int16_t> &other = buckets[pick];
        second = other[random_below(static_cast<uint32_t>(other.size()))];
        return;
    }
    const uint32_t count = static_cast<uint32_t>(colors.size());
    first = static_cast<int16_t>(random_below(count));
    do {
        second = static_cast<int16_t>(random_below(count));
    } while (second == first);
}
