#pragma once
// The base forms a newly invented creature starts from: an existing kind of
// animal or a simple shape, with the name, tile, least size and body features
// the generator writes into the creature's raw text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int16_t random_creature_form_count = 235;

// One drawn base form; owned by the caller.
struct random_creature_formst {
    int16_t form = 0;
    std::string name;
    int32_t flags = 0;         // body feature bits the generator reads
    int32_t min_body_size = 1; // the generator never draws a smaller adult size
    int16_t layout = 0;        // body layout the generator builds
    int16_t animal_class = 7;  // 7: the basic shapes
    int16_t front_digits = -1; // -1: none
    int16_t rear_digits = -1;
    uint8_t tile = 'C';
};

// Set on a four-legged form that is not built upright.
constexpr int32_t random_creature_form_four_legged_bit = 26;

// Stand-in: the random object generator's description of the creature it is
// making replaces this; only the byte that keeps out the vile forms is read.
struct random_creature_contextst {
    uint8_t exclude_vile = 0;
};

// Fills form's values from the table; a number outside 0-234 leaves the defaults.
void random_creature_form_set(random_creature_formst &out, int16_t form);

// The draw weight of a form; 0 outside 0-234.
int32_t random_creature_form_weight(int16_t form);

bool random_creature_form_is_four_legged(int16_t form);
bool random_creature_form_is_water(int16_t form);
bool random_creature_form_is_vile(int16_t form);
bool random_creature_form_is_basic(int16_t form);

// The forms not excluded, in number order (the draw's candidates).
void random_creature_form_candidates(std::vector<int16_t> &forms, std::vector<int32_t> &weights, bool allow_water,
                                     bool four_legged_only, const random_creature_contextst *context,
                                     bool no_basic_forms);

// Draws one form by weight among those not excluded (form 0 when none is left).
std::unique_ptr<random_creature_formst> random_creature_form_pick(bool allow_water, bool four_legged_only,
                                                                  const random_creature_contextst *context,
                                                                  bool no_basic_forms);
