#pragma once
// A named artifact. Only what the shared helpers need so far; the item code
// grows the same record.

#include <array>
#include <cstdint>
#include <memory>

#include "core/save_helpers.h"

struct itemst;

struct artifactst {
    int32_t id = -1;
    language_namest name;
    flagarrayst flags;
    itemst *item = nullptr; // borrowed; the artifact's item
    int16_t pos_x = -30000;
    int16_t pos_y = -30000;
    int16_t pos_z = -30000;
    std::array<int32_t, 4> owner_ids{-1, -1, -1, -1}; // holder, owner figure, site and structure

    // Takes the next artifact id unless loading.
    explicit artifactst(bool loading = false);
};

std::unique_ptr<artifactst> artifact_new();
