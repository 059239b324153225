#pragma once
// A creature's appearance in words: the physical description of the look-at
// screen and the adjective an unnamed creature is known by. Both work from
// an appearance context (raws/creatures/appearance_description.h).

#include <array>
#include <cstdint>
#include <string>

struct appearance_modifierst;
struct unit_appearance_contextst;
struct unitst;

// The types of appearance modifiers, in the order of their raw tokens.
enum class appearance_modifier_type : int16_t {
    HEIGHT = 0,
    BROADNESS,
    LENGTH,
    CLOSE_SET,
    DEEP_SET,
    HIGH_POSITION,
    LARGE_IRIS,
    WRINKLY,
    CURLY,
    CONVEX,
    DENSE,
    THICKNESS,
    UPTURNED,
    SPLAYED_OUT,
    HANGING_LOBES,
    GAPS,
    HIGH_CHEEKBONES,
    BROAD_CHIN,
    JUTTING_CHIN,
    SQUARE_CHIN,
    ROUND_VS_NARROW,
    GREASY,
    DEEP_VOICE,
    RASPY_VOICE,
};

// -3 .. 3 against the modifier's description range d0 .. d5; 0 strictly
// between d2 and d3.
int32_t appearance_value_degree(const std::array<int32_t, 6> &desc_range, int32_t value);
int32_t appearance_value_degree(const appearance_modifierst &modifier, int32_t value);

// Appends the description of a context whose records are built: fresh
// wounds, then a sentence or a few per record. Markup: colour tags and "[P]".
void unit_describe_body(const unit_appearance_contextst &context, std::string &text);

// Works out the unit's appearance adjective into its cache; "average" when
// nothing stands out.
void unit_appearance_adjectives(unitst &unit);

// The pattern words of a colour pattern (world's pattern list index): by its
// kind; as_incoming writes stripes as a list + " stripes". Empty for a bad
// index or a pattern without colours.
void appearance_pattern_text(int32_t pattern, bool as_incoming, std::string &out);
