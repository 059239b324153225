#pragma once
// Small services the appearance texts look things up with.

#include <cstdint>
#include <memory>
#include <vector>

struct tissue_style_unitst;

// The caste's tissue style unit with that id (its list is in id order), or null.
const tissue_style_unitst *
binsearch_tissue_style_unit_by_id(int32_t id, const std::vector<std::unique_ptr<tissue_style_unitst>> &units);

// Stand-in: the civilisation code's style records replace the plain ids; the
// style with that id in an entity's sorted style list, or null.
const int32_t *binsearch_style_by_id(int32_t id, const std::vector<int32_t> &styles);
