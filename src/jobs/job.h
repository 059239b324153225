#pragma once
// The job record. Only what the shared helpers touch so far; the job code
// grows the same record.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "jobs/jobs_fwd.h"

// A node of the world's job list, owned by the job it carries.
struct job_list_linkst {
    jobst *item = nullptr;
    job_list_linkst *prev = nullptr;
    job_list_linkst *next = nullptr;
};

// One item requirement of a job, reaction or work order.
struct job_itemst {
    std::vector<int32_t> ids;
    std::string reaction_class;
    std::string has_material_reaction_product;

    // The requirement's item, material, conditions and amount.
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t flags1 = 0;
    int32_t quantity = 0;
    int32_t flags2 = 0;
    int32_t flags3 = 0;
    int32_t flags4 = 0;
    int32_t flags5 = 0;
    int32_t metal_ore = -1;
    int32_t min_dimension = -1;
    int16_t has_tool_use = -1;
};

inline constexpr int16_t job_type_hunt = 24;
inline constexpr int16_t job_type_destroy_building = 89;
inline constexpr int16_t job_type_chain_creature = 156;
inline constexpr int16_t job_type_unchain_creature = 157;
inline constexpr int16_t job_type_unchain_creature_b = 158;

struct jobst {
    int32_t id = -1;
    int16_t job_type = -1;
    std::vector<std::unique_ptr<job_item_refst>> items;       // item links
    std::vector<std::unique_ptr<general_refst>> general_refs; // general references
    std::unique_ptr<job_list_linkst> list_link;               // null while not listed
    std::vector<int16_t> int16_lists[3];
    std::vector<std::unique_ptr<job_itemst>> job_items;
    std::vector<int32_t> first_list;
    std::string name;
    // The map square the job is done at, and its state bits.
    struct position {
        int16_t x = -30000;
        int16_t y = -30000;
        int16_t z = -30000;
    } pos;
    int32_t flags = 0; // 0x200 made for a work order

    // What a work order's job carries.
    int32_t job_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int32_t specific_flags = 0;
    int32_t creature_id = -1;
    int32_t material_category = 0;
    std::string reaction_name;
    int32_t work_order_id = -1; // the order that made it
    std::array<int32_t, 3> order_specific_ids{-1, -1, -1};
    // The hauling category a store job counts against (colony/hauling.cpp); 0 none.
    int32_t hauling_category = 0;

    // Takes the next job id unless loading.
    explicit jobst(bool loading = false);
    // Unlinks the job from the job list, then releases what it owns.
    ~jobst();
    jobst(const jobst &) = delete;
    jobst &operator=(const jobst &) = delete;

    void destroy();
    // Finds the items the job needs.
    // Stand-in: does nothing; the job code fills the requirements.
    void fill_item_requirements() {}
};

// The head of a job list: a node without a job.
void job_list_add(job_list_linkst &head, jobst &job);

std::unique_ptr<jobst> job_new();
void jobst_delete(std::unique_ptr<jobst> job);
