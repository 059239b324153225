#pragma once
// The sections and moves of a dance form, with their save pairs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class compressed_filest;

// Saves at or below this version hold no section word 15.
inline constexpr int32_t dance_section_word15_after_version = 1516;

struct dance_form_sectionst {
    std::array<int32_t, 9> words{0, 1, 1, -1, -1, -1, -1, -1, -1};
    std::vector<int32_t> ids;
    int32_t word_12 = 0;
    std::array<int32_t, 3> more_words{-1, -1, -1}; // words 13, 14, 15
    std::array<std::vector<int32_t>, 4> lists;
    int32_t last_word = -1;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file, int32_t version);
};

struct dance_form_movest {
    std::string name;
    std::array<std::vector<int32_t>, 4> lists;
    int32_t last_word = 0;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

void dance_form_section_init(dance_form_sectionst &section);
void dance_form_move_init(dance_form_movest &move);
