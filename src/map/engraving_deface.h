#pragma once
// Defacing the engravings of a square: whoever takes away the worked surface
// (magma, melting, falling debris, vegetation, careless work) deletes every
// engraving there; a masterwork is announced, recorded as a lost masterpiece
// and mourned by its artist. What differs between the causes is passed in.

#include <cstdint>
#include <functional>
#include <string>

struct unitst;

inline constexpr int32_t engraving_emotion_defaced = 157;
inline constexpr int32_t engraving_lost_cause_melting = 0;
inline constexpr int32_t engraving_lost_cause_magma = 1;
inline constexpr int32_t engraving_lost_cause_debris = 4;
inline constexpr int16_t announcement_magma_defaces_engraving = 95;
inline constexpr int16_t announcement_melting_defaces_sculpture = 96;
inline constexpr int16_t announcement_artwork_defaced = 255;

struct engraving_defacest {
    int16_t announcement_type = announcement_artwork_defaced;
    std::string message_prefix; // the artist's name and the suffix follow
    std::string message_suffix = "!";
    bool only_when_enabled = false; // post only when the type is shown in the current mode
    int32_t lost_cause = engraving_lost_cause_debris;
    // The artist's unit gets the emotion only when it passes; empty: always.
    std::function<bool(const unitst &)> artist_unit_feels;
};

// Walks the world's engravings from the last and deletes each one at the square.
void engraving_deface_at(int16_t x, int16_t y, int16_t z, const engraving_defacest &how);
