#pragma once
// The parts that musical forms, rhythms and scales are built from, with their
// save pairs: passages, melody patterns, instrument entries and structure
// segments of a musical form; the patterns and combinations of a rhythm; the
// chords, derived scales and note names of a scale. Also the timbre classes
// used when describing instruments.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class compressed_filest;

// ---------------------------------------------------------------- musical form parts

struct musical_form_melody_notest {
    int32_t degree = 1; // the scale degree
    int32_t flags = 0;  // 0x1 on the rise, 0x2 flattened, 0x4 sharpened

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

struct musical_form_melodyst {
    int32_t type = 0;      // 0 rising, 1 falling, 2 rising-falling, 3 falling-rising
    int32_t frequency = 0; // 0 always, 1 often, 2 sometimes
    std::vector<std::unique_ptr<musical_form_melody_notest>> notes;
    int32_t value = 0;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
    void destroy();
};

struct musical_form_passagest {
    int32_t type = 0;           // 0 passage ... 11 series of variations
    int32_t theme_passage = -1; // the theme an exposition, recapitulation, synthesis or variation works on
    int32_t ref_b = -1;
    int32_t count_a = 1;
    int32_t count = 1; // how many passages of this kind follow each other
    std::array<int32_t, 7> values_a{-1, -1, -1, -1, -1, -1, -1};
    std::array<std::vector<int32_t>, 5> lists;
    int32_t ref_c = -1;
    int32_t ref_d = -1;
    int32_t ref_e = -1;
    int32_t value_e = 0;
    int32_t ref_f = -1;
    std::vector<std::unique_ptr<musical_form_melodyst>> melodies;
    int32_t value_f = 4;
    int32_t value_g = 4;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
    void destroy();
};

struct musical_form_instrumentst {
    int32_t instrument = -1; // instrument definition index; -1 for the voice
    int32_t style_flags = 0; // 0x1, 0x2, 0x4 for the voice
    int32_t value_a = 0;
    int32_t min_count = 1;
    int32_t max_count = 1;
    int32_t ref_a = -1;
    int32_t ref_b = -1;

    bool write_save(compressed_filest &file) const; // seven int32
    bool read_save(compressed_filest &file);
};

struct musical_form_segmentst {
    int32_t first_passage = -1; // passage index
    int32_t second_passage = -1;
    int32_t value_a = 0;
    int32_t passage_count = 1; // 1 or 2
    int32_t min_repeat = 1;
    int32_t max_repeat = 1; // above 1: the segment is played repeatedly

    bool write_save(compressed_filest &file) const; // six int32
    bool read_save(compressed_filest &file);
};

// ---------------------------------------------------------------- rhythms

// The stress marks of the beats of one group. Saved as a byte 0 when there
// are none.
struct rhythm_beat_groupst {
    std::vector<int32_t> marks;
    int32_t mark_count = 0;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

struct rhythm_patternst {
    std::string name;
    std::vector<std::unique_ptr<rhythm_beat_groupst>> beat_groups;
    // Parallel: a beat named beat_names[i] is spoken beat_spoken_names[i].
    std::vector<std::string> beat_names;
    std::vector<std::string> beat_spoken_names;
    int32_t beat_name_count = 0; // 0 when the beats have no names

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
    void destroy();
};

struct rhythm_combinationst {
    std::string name;
    std::vector<int32_t> values_a;
    std::vector<int32_t> values_b;
    int32_t value = 0;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
    void destroy();
};

struct rhythmst {
    int32_t id = -1;
    std::vector<std::unique_ptr<rhythm_patternst>> patterns;
    std::vector<std::unique_ptr<rhythm_combinationst>> combinations;
    int32_t unsaved_value = 0; // never saved

    // The id again at the start of the body, then patterns and combinations.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
    // Frees every pattern and combination. Taking the rhythm out of the
    // world's list is the list owner's business.
    void destroy();
};

// ---------------------------------------------------------------- scale parts

inline constexpr int32_t scale_chord_max_notes = 5;
inline constexpr int32_t scale_derived_max_degrees = 7;
inline constexpr int32_t scale_note_names_max = 25;

struct scale_chordst {
    std::string name;
    std::array<int32_t, scale_chord_max_notes> notes{};
    int32_t note_count = 0; // 3 trichord, 4 tetrachord, 5 pentachord
    int32_t value = 0;

    bool write_save(compressed_filest &file) const;
    // A note count outside 0-5 is a damaged file.
    bool read_save(compressed_filest &file);
};

struct scale_derived_scalest {
    int32_t type = 0; // how it is built: 0 a selection of degrees, 1-4 from chords
    std::string name;
    std::array<int32_t, scale_derived_max_degrees> degrees{};
    int32_t degree_count = 0;
    int32_t first_chord = -1; // into the scale's chord list
    int32_t second_chord = -1;

    bool write_save(compressed_filest &file) const;
    // A degree count outside 0-7 is a damaged file.
    bool read_save(compressed_filest &file);
};

struct scale_note_namesst {
    int32_t naming_kind = -1; // -1 none; 0 every note, 1 chosen notes, 2 by degree, 3 chord roots
    std::array<std::string, scale_note_names_max> names;
    std::array<std::string, scale_note_names_max> spoken_names;
    std::array<int32_t, scale_note_names_max> degrees{};
    int32_t count = 0;

    bool write_save(compressed_filest &file) const;
    // A count outside 0-25 is a damaged file.
    bool read_save(compressed_filest &file);
};

// ---------------------------------------------------------------- timbres

// 1 for timbres 0-9, 2 for 10-25, 3 for 26-43, 4 for 44-57, 5 for 58-62; 0 otherwise.
int32_t timbre_class(int32_t timbre);
// The last timbre of a register's timbre list that has a class; -1 when none.
int32_t instrument_register_last_timbre(const std::vector<int32_t> &register_timbres);
