#pragma once
// What creature finalisation calls of the caste queries, the threat ratings
// and the syndrome registry.

#include <cstdint>
#include <memory>
#include <vector>

struct caste_rawst;
struct syndromest;

// A layer's thickness once strength and stored energy have worked on it; the
// base itself when neither flag is set or the race or caste is bad.
int32_t tissue_layer_scaled_thickness(int16_t race, int16_t caste, int32_t base, int32_t strength, int32_t energy,
                                      bool thickens_on_strength, bool thickens_on_energy_storage);
// Works out the caste's threat rating against no particular target and keeps
// it in int_values slot 11.
void caste_store_threat_rating(caste_rawst &caste);
// Numbers the syndromes and their effects in the world's syndrome table under
// their origin and links them to the castes they affect.
void syndromes_register(std::vector<std::unique_ptr<syndromest>> &syndromes, int16_t mat_type, int32_t mat_index,
                        int32_t interaction);
