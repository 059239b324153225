#include "raws/creatures/appearance_description.h"

#include <algorithm>

#include "raws/creatures/caste_body_queries.h"

void appearance_descriptionst::add_scar(int32_t part, int32_t flags, int16_t size, int32_t curve) {
    if (size <= 0 || part == -1)
        return;
    auto at =
        std::lower_bound(scars.begin(), scars.end(), part,
                         [](const std::unique_ptr<appearance_scarst> &scar, int32_t p) { return scar->part < p; });
    if (at == scars.end() || (*at)->part != part) {
        auto scar = std::make_unique<appearance_scarst>();
        scar->part = part;
        at = scars.insert(at, std::move(scar));
    }
    appearance_scarst &scar = **at;
    if (size > scar.size) {
        scar.flags = flags;
        scar.size = size;
        scar.curve = curve;
    }
    ++scar.count;
}

void unit_appearance_contextst::clear_descriptions() {
    descriptions.clear();
    wound_summaries.clear();
}

void unit_appearance_contextst::body_part_name(int32_t part, std::string &out) const {
    if (body_plan == nullptr) {
        out = "body part";
        return;
    }
    body_part_display_name(*body_plan, out, part);
}
