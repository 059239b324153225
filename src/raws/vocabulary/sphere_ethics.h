#pragma once
// Sphere tables of history generation: agreement with a civilisation's ethic
// responses, shifts among the execution methods, and priest colours.

#include <array>
#include <cstdint>
#include <vector>

constexpr int32_t DEATH_CAUSE_COUNT = 52;

// -100, -50, 0, 50 or 100: how well the sphere agrees with the response to
// the ethic action.
int32_t ethic_sphere_affinity(int16_t action, int16_t response, int16_t sphere);

// Adds the sphere's changes to the weights of the execution causes 31-38.
void execution_weights_by_sphere(std::array<int32_t, DEATH_CAUSE_COUNT> &weights, int16_t sphere);

// Appends the sphere's priest colours, one entry to each list per colour;
// nothing outside 0-129.
void priest_colours_by_sphere(int16_t sphere, std::vector<int16_t> &foregrounds, std::vector<int16_t> &backgrounds,
                              std::vector<int16_t> &brightnesses);
