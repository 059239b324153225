#pragma once
// What creature finalisation calls of the threat ratings and the syndrome
// registry.

#include <cstdint>
#include <memory>
#include <vector>

struct caste_rawst;
struct syndromest;

// Works out the caste's threat rating against no particular target and keeps
// it in int_values slot 11.
void caste_store_threat_rating(caste_rawst &caste);
// Numbers the syndromes and their effects in the world's syndrome table under
// their origin and links them to the castes they affect.
void syndromes_register(std::vector<std::unique_ptr<syndromest>> &syndromes, int16_t mat_type, int32_t mat_index,
                        int32_t interaction);
