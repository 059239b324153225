#pragma once
// One strike meeting one layer (an item in its path or a tissue layer): the
// caller fills the two materials and the quantities, resolve works out how far
// an edge cuts, how far a blunt impact bends or breaks the layer and the
// striking object, and how much power is left for the next layer. Pure integer
// arithmetic on the SHEAR and IMPACT mechanics of the two materials.

#include <array>
#include <cstdint>

struct materialst;

struct layer_strikest {
    const materialst *layer_material = nullptr;
    const materialst *striking_material = nullptr;
    int64_t edge = 0; // above 0 an edged phase runs; 0 once the edge is stopped
    int64_t caller_word_a = 0;
    int64_t layer_measure = 0;
    int64_t striker_measure = 0;
    int64_t caller_word_b = 0;
    int64_t contact_cost = 0; // contact a full cut uses up
    std::array<int64_t, 3> caller_words_c{};
    int64_t layer_blunt_power = 0;
    int64_t strike_power = 0; // on return, what remains
    int64_t power_adjust = 0;
    int64_t cost_divisor = 1;    // 1 or 0: none
    int64_t cost_multiplier = 1; // 1: none
    std::array<int64_t, 2> caller_words_d{};
    // Per material (0 layer, 1 striker): IMPACT strain at least 50000; the
    // striker's SHEAR strain too.
    std::array<uint8_t, 2> strain_floor{};
    uint8_t caller_byte = 0;
    uint8_t cap_striker_shear = 0; // SHEAR yield at most 20000, fracture at most 30000
    int32_t contact = 0;

    // Results. The edged ones use index 1 only; the blunt ones are per
    // material (0 layer, 1 striker). Percents run 0-100.
    std::array<int64_t, 2> edge_strain{};
    std::array<int64_t, 2> edge_fracture{};
    std::array<int64_t, 2> edge_percent{};
    std::array<int64_t, 2> blunt_strain{};
    std::array<int64_t, 2> blunt_fracture{};
    std::array<int64_t, 2> blunt_percent{};

    void clear_results();
    // Reads the inputs, writes the results, strike_power, edge and contact.
    // Nothing happens beyond clearing the results without both materials or
    // without power.
    void resolve();
};
