#include "core/labour_names.h"

#include <array>

namespace {

// Headings -13 to -2, in that order.
constexpr std::array<const char *, 12> labour_names_headings = {
    "Other Jobs",      "Hauling",         "Engineering", "Crafts",          "Jewelry",      "Metalsmithing",
    "Fishing/Related", "Farming/Related", "Healthcare",  "Hunting/Related", "Stoneworking", "Woodworking",
};

constexpr std::array<const char *, 83> labour_names_labours = {
    "Mining",
    "Stone Hauling",
    "Wood Hauling",
    "Burial",
    "Food Hauling",
    "Refuse Hauling",
    "Item Hauling",
    "Furniture Hauling",
    "Animal Hauling",
    "Cleaning",
    "Wood Cutting",
    "Carpentry",
    "Stone Detailing",
    "Masonry",
    "Architecture",
    "Animal Training",
    "Animal Care",
    "Diagnosis",
    "Surgery",
    "Setting Bones",
    "Suturing",
    "Dressing Wounds",
    "Feed Patients/Prisoners",
    "Recovering Wounded",
    "Butchery",
    "Trapping",
    "Small Animal Dissection",
    "Leatherworking",
    "Tanning",
    "Brewing",
    "Alchemy",
    "Soap Making",
    "Weaving",
    "Clothesmaking",
    "Milling",
    "Plant Processing",
    "Cheese Making",
    "Milking",
    "Cooking",
    "Farming (Fields)",
    "Plant Gathering",
    "Fishing",
    "Fish Cleaning",
    "Fish Dissection",
    "Hunting",
    "Furnace Operating",
    "Weaponsmithing",
    "Armoring",
    "Blacksmithing",
    "Metalcrafting",
    "Gem Cutting",
    "Gem Setting",
    "Woodcrafting",
    "Stonecrafting",
    "Bone Carving",
    "Glassmaking",
    "Strand Extraction",
    "Siege Engineering",
    "Siege Operating",
    "Crossbow-making",
    "Mechanics",
    "Potash Making",
    "Lye Making",
    "Dyeing",
    "Wood Burning",
    "Pump Operating",
    "Shearing",
    "Spinning",
    "Pottery",
    "Glazing",
    "Pressing",
    "Beekeeping",
    "Wax Working",
    "Push/Haul Vehicles",
    "Trade Good Hauling",
    "Lever Operation",
    "Construction Removal",
    "Water Hauling",
    "Gelding",
    "Road Building",
    "Wall/Floor Construction",
    "Papermaking",
    "Bookbinding",
};

} // namespace

void labour_name(std::string &out, int32_t labour) {
    out.clear();
    if (labour >= 0 && labour < static_cast<int32_t>(labour_names_labours.size()))
        out = labour_names_labours[static_cast<size_t>(labour)];
    else if (labour >= -13 && labour <= -2)
        out = labour_names_headings[static_cast<size_t>(labour + 13)];
}
