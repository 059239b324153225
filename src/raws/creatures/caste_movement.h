#pragma once
// A caste's gaits and sounds.

#include <cstdint>
#include <string>
#include <vector>

// One gait; the body keeps five lists of them (walk, fly, swim, crawl, climb).
struct caste_gaitst {
    int32_t name_index = -1; // in the global gait name list
    int32_t full_speed = 900;
    int32_t build_up_time = 0;
    int32_t max_turning_speed = 0;
    int32_t start_speed = 0;
    int32_t energy_use = 0;
    int32_t flags = 0; // bit 0 LAYERS_SLOW, 1 STRENGTH, 2 AGILITY
    int32_t stealth_slowdown = 0;
};

// One sound of a caste.
struct caste_soundst {
    int32_t sound_type = 1;
    int32_t range = 100;
    int32_t interval = 10000;
    int32_t sound_method = -1;
    std::string text_1;
    std::string text_2;
    std::string text_3;
};

// The names of every gait any creature has, shared; a gait stores its index.
extern std::vector<std::string> gait_name_list;
