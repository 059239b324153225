#pragma once
// Forward declarations of the unit records, their minds and activities, for
// headers that only pass them around.

#include <cstdint>

struct unitst;
struct unit_actionst;
struct unit_counterst;
struct unit_mindst;
struct personalityst;
struct personality_needst;
struct emotion_paramsst;
struct unit_genesst;
struct activity_entryst;
struct activity_eventst;
struct activity_participantsst;

// Professions that the shared unit tests single out.
inline constexpr int16_t profession_child = 103;
inline constexpr int16_t profession_baby = 104;

inline constexpr int32_t personality_facet_count = 50;
