#pragma once
// What civilisation code asks of a civilisation's lists and ethics: the
// cheapest of its candidate materials, its creature kinds that can live at a
// site, and how far two civilisations agree on one ethic.

#include <cstdint>
#include <vector>

// The MATERIAL_VALUE of the material the pair names; 1 when it names none.
int32_t material_value_of(int16_t material_type, int32_t material_index);

// Writes the position of the cheapest candidate (-1, with no draw, for empty
// lists). Equal values are broken by one random_below over the ties, which are
// gathered from the last position to the first.
void pick_cheapest_material(int32_t &out_position, const std::vector<int16_t> &material_types,
                            const std::vector<int32_t> &material_indexes);
// The same with one material type for every candidate.
void pick_cheapest_material_of_type(int32_t &out_position, int16_t material_type,
                                    const std::vector<int32_t> &material_indexes);

// Fills the outputs, from the last candidate to the first, with the candidates
// that bear both temperatures; once one of them belongs to a biome around world
// square (x, y) (none gathered when x is -1), only such candidates.
void filter_creatures_for_site(std::vector<int32_t> &out_races, std::vector<int16_t> &out_castes,
                               const std::vector<int32_t> &races, const std::vector<int16_t> &castes,
                               uint16_t temperature_1, uint16_t temperature_2, int32_t site_x, int32_t site_y);

// Score of own response (1-16) against the other's, read from the judging
// side; 0 when either lies outside 1-16.
int32_t ethic_response_agreement(int32_t own_response, int32_t other_response);
// True for the disapproving responses 8-15.
bool ethic_response_disapproves(int32_t response);
