#pragma once
// A syndrome: a named bundle of creature effects a material or an interaction
// can give to a creature. Raw data only: rebuilt from the raws, never saved.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct creature_interaction_effectst;

struct syndromest {
    syndromest();
    ~syndromest();
    syndromest(const syndromest &) = delete;
    syndromest &operator=(const syndromest &) = delete;

    std::string name;
    std::vector<std::unique_ptr<creature_interaction_effectst>> effects;
    std::vector<std::string> affected_class;
    std::vector<std::string> affected_creature;
    std::vector<std::string> affected_caste; // parallel to affected_creature
    std::vector<std::string> immune_class;
    std::vector<std::string> immune_creature;
    std::vector<std::string> immune_caste; // parallel to immune_creature
    std::vector<std::string> syn_class;
    std::string identifier;
    uint32_t flags = 0; // routes of exposure and options
    int32_t concentration_added = 0;
    int32_t concentration_max = 0;
    int32_t id = -1; // position in the world syndrome list
};
