#pragma once
// Agreements bind parties (figures and entities) to details: what was agreed,
// when, and for some kinds a place to go to or to hold. This file keeps their
// save format and the checks a travelling group makes on its way.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure_fwd.h"

class compressed_filest;

// Saves older than this hold no party records and no start position.
inline constexpr int32_t agreement_party_records_version = 1425;
inline constexpr int32_t agreement_start_position_version = 1425;
// Saves older than this hold no last word.
inline constexpr int32_t agreement_last_word_version = 1493;

struct agreement_partyst {
    int32_t id = -1;
    std::vector<int32_t> figure_ids;
    std::vector<int32_t> entity_ids;
    std::vector<std::unique_ptr<std::array<int32_t, 4>>> records;
};

// Words of a type 0 detail body.
enum agreement_body_word : int32_t {
    agreement_body_kind = 0,
    agreement_body_group_id = 1, // figure or group
    agreement_body_subject_id = 2,
    agreement_body_site_id = 3, // the year for kind 42
    agreement_body_entity_id = 4, // the tick for kind 42
};

struct agreement_detailst {
    int32_t id = -1;
    int32_t start_year = -1;
    int32_t start_tick = -1; // 0 to 403,199
    std::vector<int32_t> body; // empty when the detail has none
    int32_t type = -1;         // 0-3 carry a body

    // Gives the detail the type and a body of that type's start values.
    void set_type(int32_t new_type);
};

struct agreementst {
    int32_t id = -1;
    std::vector<std::unique_ptr<agreement_partyst>> parties;
    int32_t next_party_id = 0;
    std::vector<std::unique_ptr<agreement_detailst>> details;
    int32_t word_a = 0;
    int32_t start_x = -1;
    int32_t start_y = -1;
    int32_t word_b = 0;
};

// Words of the body of a detail of the type; 0 for a type without a body.
int32_t agreement_body_size(int32_t type);

bool agreement_write_save(const agreementst &agreement, compressed_filest &file);
bool agreement_read_save(agreementst &agreement, compressed_filest &file, int32_t version);
bool agreement_party_write(const agreement_partyst &party, compressed_filest &file);
bool agreement_party_read(agreement_partyst &party, compressed_filest &file, int32_t version);
bool agreement_detail_write(const agreement_detailst &detail, compressed_filest &file);
bool agreement_detail_read(agreement_detailst &detail, compressed_filest &file);

// Takes the agreement off the world's list and deletes it with its parties and details.
void agreement_destroy(agreementst *agreement);

// Codes of the checks below.
enum agreement_condition : int32_t {
    agreement_too_slow_expected_none = 30,
    agreement_too_slow = 31,
    agreement_wrong_way = 32,
    agreement_arrived = 33,
    agreement_overthrown = 34,
    agreement_arrived_again = 40, // says the same as arrived
    agreement_abandoned = 35,
    agreement_no_performance = 52,
};

// Both walk the type 0 details in order and stop at the first that gives a
// code; the outputs stay -1 when none does. (x, y) is the group's position.
void agreement_check_arrival(const agreementst &agreement, int32_t group_id, int32_t &code, int32_t &detail_id,
                             int32_t &subject_id, int32_t x, int32_t y);
void agreement_check_progress(const agreementst &agreement, int32_t group_id, int32_t &code, int32_t &detail_id,
                              int32_t &subject_id, int32_t x, int32_t y);

// Appends the line a group's members say for a code of the checks above;
// nothing for a code without one.
void agreement_condition_text(std::string &out, int32_t code, int32_t agreement_id, int32_t detail_id);
