#pragma once
// What a caste's body gives beyond its tissues: secretions, extra butcher
// objects and force multipliers against materials. Material references stay
// as the three texts written until creature finalisation resolves them.

#include <cstdint>
#include <string>
#include <vector>

class compressed_filest;

// The body-part flag a part gets when an extra butcher object sits on it; no
// body-part token names it.
inline constexpr int32_t body_part_flag_extra_butcher = 35;
// Bit of caste_butcher_objectst::flags: the object is any hard stone.
inline constexpr int32_t butcher_object_flag_any_hard_stone = 0x1;

// When a secretion flows.
enum secretion_trigger : int32_t {
    secretion_trigger_continuous = 0,
    secretion_trigger_extreme_emotion = 1,
    secretion_trigger_exertion = 2,
};

// One secretion (caste list secretions).
struct caste_secretionst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = -1;
    std::string mat_token;
    std::string mat_arg1;
    std::string mat_arg2;
    std::vector<int16_t> part_ids; // parallel to layer_ids
    std::vector<int16_t> layer_ids;
    int32_t trigger = secretion_trigger_continuous;
};

// One extra butcher object (the caste body's extra_butcher_objects).
struct caste_butcher_objectst {
    int16_t part_index = -1;
    std::string shape_text;
    int32_t shape_index = -1;
    std::string item_type_text;
    std::string item_subtype_text;
    std::string mat_token;
    std::string mat_arg1;
    std::string mat_arg2;
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t flags = 0; // butcher_object_flag_ bits

    void copy_from(const caste_butcher_objectst &source) { *this = source; }
    // The second material argument is neither written nor read.
    void write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// A force multiplier against one material (caste list material_force_multipliers).
struct material_force_multiplierst {
    std::string mat_token;
    std::string mat_arg1;
    std::string mat_arg2;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t numerator = 1;
    int32_t denominator = 1;
};
