#pragma once
// The shared ethics and values of the people of one site and civilisation,
// which back a person's own where they have none. Owned by the world in id order.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/save_helpers.h"
#include "history/history_fwd.h"

// Saves older than this hold 32 values, not 64.
inline constexpr int32_t cultural_identity_values_64_version = 1487;
// Saves older than this hold no group strength.
inline constexpr int32_t cultural_identity_group_strength_version = 1426;

struct cultural_identity_groupst {
    std::array<int32_t, 7> ids{-1, -1, -1, -1, -1, -1, -1}; // ids[0] is the group's id
    int32_t flags = 0;
    int32_t word = 0;
    std::vector<int32_t> list_a;
    std::vector<int32_t> list_b;
    int32_t strength = 100;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file, int32_t version);
};

struct cultural_identityst {
    int32_t id = -1;
    int32_t site_id = -1;
    int32_t civ_id = -1;
    std::vector<std::unique_ptr<cultural_identity_groupst>> groups; // ascending ids[0]
    std::array<int16_t, ethic_action_count> ethics{};              // copied from the civilisation
    std::array<int32_t, value_kind_count> values{};                // copied from the civilisation
    std::vector<std::unique_ptr<typed_id_recordst>> topics;        // dated topics
    int32_t topic_year = -1;
    std::vector<int32_t> event_ids; // ascending
    int32_t word_a = -1;
    int32_t word_b = -1;
    int32_t amount = 0;

    // Takes the next cultural identity id unless loading.
    explicit cultural_identityst(bool loading = false);

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file, int32_t version);

    typed_id_recordst *add_topic(const typed_id_recordst &topic, int32_t year, int32_t tick);
    bool accepts_figure(const historical_figurest *figure) const;
    bool group_weakened(int32_t group_id) const;
};

// A new identity, filed in the world's list; returns it.
cultural_identityst *cultural_identity_new();
void cultural_identity_delete(cultural_identityst *identity);

// Adds a topic with the date it became known (words 0 and 1); an equal topic
// already there keeps the earlier date. Returns the listed record.
typed_id_recordst *dated_topic_list_add(std::vector<std::unique_ptr<typed_id_recordst>> &list,
                                        const typed_id_recordst &topic, int32_t year, int32_t tick);
// The value changed by what the topics say about the world, kept to 0-100.
int32_t world_view_adjust(int32_t value, const std::vector<std::unique_ptr<typed_id_recordst>> &topics);
