#pragma once
// A unit's personality: facets, needs and the scale that combat raises.
// Values, emotions and stress join it with the personality code.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "units/units_fwd.h"

struct personality_needst {
    int32_t type = -1;
    int32_t id = -1;
    int32_t value = 0;
    int32_t level = 0;
};

struct personalityst {
    std::array<int16_t, personality_facet_count> facets = make_facets();
    // Temporary changes to the facets; absent for most people.
    std::unique_ptr<std::array<int16_t, personality_facet_count>> facet_modifiers;
    std::vector<std::unique_ptr<personality_needst>> needs;
    int32_t scale = 0; // 0 to 100

    // The facet with its modifier, kept to 0-100. 0 for a facet outside 0-49.
    int16_t get_facet(int32_t n) const;
    // The need of that type and id, its level raised to at least level; a
    // new one (value 0) is appended when there is none.
    personality_needst *add_need(int32_t type, int32_t id, int32_t level);

private:
    static std::array<int16_t, personality_facet_count> make_facets() {
        std::array<int16_t, personality_facet_count> f;
        f.fill(50);
        return f;
    }
};

// The arguments of a new emotion, filled by the caller.
struct emotion_paramsst {
    int32_t kind = -1;
    int32_t subject_id = -1;
    int32_t word = 0;
    int32_t strength = 100;
    uint8_t flag = 0;
    std::array<int32_t, 2> words{};
};

void emotion_params_init(emotion_paramsst &params);
