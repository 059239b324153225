#pragma once
// Crimes: a deed that the justice screen lists, with its witness reports,
// conviction and sentence. Owned by the world in id order.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/world_fwd.h"

class compressed_filest;

// Crime types, as the justice screen names them.
inline constexpr int32_t crime_type_count = 11;
inline constexpr int32_t crime_type_murder = 4;
// "Murder" and the rest; null for a type outside 0-10.
const char *crime_type_name(int32_t type);
// "Murder." and the rest; null for a type outside 0-10.
const char *crime_type_sentence_text(int32_t type);

// Bits of crimest::flags.
inline constexpr int32_t crime_flag_counts_for_justice = 2; // its convict is listed
inline constexpr int32_t crime_flag_recent = 4;             // listed among recent crimes and cold cases

// One witness's report. The same nine-word layout serves an army controller payload.
struct crime_reportst {
    std::array<int32_t, 2> ids{-1, -1};
    int32_t kind = -1; // 1: found the body (when nobody is accused)
    int32_t seen_year = 0;
    int32_t seen_tick = 0;
    int32_t witness_id = -1;
    int32_t accused_id = -1;
    int32_t reported_year = 0;
    int32_t reported_tick = 0;
};

bool crime_report_write(const crime_reportst &report, compressed_filest &file);
bool crime_report_read(crime_reportst &report, compressed_filest &file);

struct crimest {
    int32_t id = -1;
    int32_t type = -1;
    std::array<int32_t, 3> sentence{}; // two amounts and a flag
    int32_t criminal_id = -1;
    int32_t convicted_id = -1;
    int32_t victim_id = -1;
    int32_t flags = 0;
    int32_t incident_id = -1;
    int32_t crime_year = -1;
    int32_t crime_tick = -1;
    int32_t reported_year = -1;
    int32_t reported_tick = -1;
    int32_t site_id = -1;
    int32_t entity_id = -1;
    std::vector<std::unique_ptr<crime_reportst>> reports;

    // Takes the next crime id unless loading.
    explicit crimest(bool loading = false);

    // The sentence the colony's site government sets for a crime of this type.
    void init_sentence(int32_t crime_type);
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// A new crime, filed in the world's crime list; returns it.
crimest *crime_new();
// Takes the crime off the world's list and deletes it with its reports.
void crime_delete(crimest *crime);
