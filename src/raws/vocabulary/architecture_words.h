#pragma once
// Architectural elements of buildings that serve a deity or force, and the
// fifteen leanings through which the being's spheres favour or shun them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t ARCHITECTURE_ELEMENT_COUNT = 12;
constexpr int32_t ARCHITECTURE_LEANING_COUNT = 15;
constexpr int32_t ARCHITECTURE_SPHERE_COUNT = 130;

// Replaces out with the element's name, "no architectural element" outside 0-11.
void architectural_element_name(int16_t element, std::string &out);

// Replaces the list with the leanings that favour the element (empty outside 0-11).
void architectural_element_leanings(int16_t element, std::vector<int16_t> &leanings);

// Appends the sphere's entries, one value to each list per entry; sign is +1
// (towards) or -1 (against). Nothing for a sphere without entries.
void sphere_architecture_leanings(int16_t sphere, std::vector<int16_t> &leanings, std::vector<int16_t> &reasons,
                                  std::vector<int32_t> &signs);

// Sets each leaning's sum of sign x weight over the spheres with a weight.
void sum_architecture_leanings(std::array<int32_t, ARCHITECTURE_LEANING_COUNT> &sums,
                               const std::array<int32_t, ARCHITECTURE_SPHERE_COUNT> &weights);
