#include "core/plant_item_magic.h"

#include "items/item.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

void plant_growing_seasons(int16_t plant, std::array<bool, 4> &out) {
    out.fill(false);
    const auto &plants = world.raws.plants;
    if (plant < 0 || static_cast<size_t>(plant) >= plants.size())
        return;
    for (int32_t season = 0; season < 4; ++season)
        out[static_cast<size_t>(season)] = plants[static_cast<size_t>(plant)]->has_flag(plant_flag_spring + season);
}

void item_specific_improvement_options_for(int16_t item_type, const std::vector<int32_t> &specific_types,
                                           std::vector<int16_t> &options, std::vector<int16_t> &weights,
                                           int16_t &class_weight) {
    class_weight = 256;
    options.clear();
    weights.clear();
    std::vector<int32_t> limits;
    if (item_type == 18) { // a bucket takes one handle
        options.push_back(0);
        weights.push_back(100);
        limits.push_back(1);
    }
    for (size_t i = specific_types.size(); i-- > 0;) {
        for (size_t o = 0; o < options.size(); ++o) {
            if (options[o] != specific_types[i])
                continue;
            if (--limits[o] <= 0) {
                options.erase(options.begin() + static_cast<std::ptrdiff_t>(o));
                weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(o));
                limits.erase(limits.begin() + static_cast<std::ptrdiff_t>(o));
            }
            break;
        }
    }
}

void item_specific_improvement_options(const itemst &item, std::vector<int16_t> &options, std::vector<int16_t> &weights,
                                       int16_t &class_weight) {
    // Stand-in: the item-specific types of the item's improvements of kind 5
    // are read here once crafted items keep their improvements; until then an
    // item has none.
    item_specific_improvement_options_for(item.get_type(), {}, options, weights, class_weight);
}

void artifact_magic_description(std::string &out, const item_magicst &magic) {
    static constexpr const char *sentences[] = {
        "The item sparkles with a supernatural brilliance.",
        "The air around the object seems warped as if it were very hot, yet the item is cool to the touch.",
        "The item constantly emits a nearly inaudible high-pitched whistle.",
        "The object looks oddly square.",
        "The item is covered with small bumps.",
        "The item smells like wet earth.",
        "Tiny streaks of lightning streak quickly over the object's surface.",
        "The item is covered with minute gray hairs.",
        "The item sounds like rustling leaves when moved.",
    };
    if (magic.type == 7 && magic.power >= 10)
        out += "Creatures that look at the item cannot think negative thoughts.";
    else if (magic.type >= 0 && magic.type <= 8)
        out += sentences[magic.type];
    out += "  ";
}
