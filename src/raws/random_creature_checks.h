#pragma once
// The raws that random creature generation names without asking: bodies,
// glosses, detail plans, material and tissue templates and gait variations.
// Each check logs every missing token and says whether none was missing; if
// any check fails, no random object of any kind is made.

#include <span>

bool random_creature_check_bodies();
bool random_creature_check_detail_plans();
bool random_creature_check_material_templates();
bool random_creature_check_tissue_templates();
bool random_creature_check_variations();

// The token lists the checks look up, in their order (the raw check of the
// data set reads them too).
std::span<const char *const> random_creature_required_bodies();
std::span<const char *const> random_creature_required_body_glosses();
std::span<const char *const> random_creature_required_detail_plans();
std::span<const char *const> random_creature_required_material_templates();
std::span<const char *const> random_creature_required_tissue_templates();
std::span<const char *const> random_creature_required_variations();
