#include "raws/creatures/creature_raw.h"

#include "core/random.h"

namespace {
bool creature_raw_valid_race(const creature_raw_listst &list, int16_t race) {
    return race >= 0 && static_cast<size_t>(race) < list.all.size() && list.all[static_cast<size_t>(race)];
}

const caste_rawst *creature_raw_caste_at(const creature_raw_listst &list, int16_t race, int16_t caste) {
    if (!creature_raw_valid_race(list, race))
        return nullptr;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return nullptr;
    return creature.caste[static_cast<size_t>(caste)].get();
}

void creature_raw_capitalise_first(std::string &text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
}

// Each record of the source list becomes a new record of the target, in order.
template <typename T>
void creature_raw_copy_records(std::vector<std::unique_ptr<T>> &target, const std::vector<std::unique_ptr<T>> &source) {
    target.clear();
    target.reserve(source.size());
    for (const auto &record : source)
        target.push_back(std::make_unique<T>(*record));
}

int32_t creature_raw_temperature_test(uint16_t low, uint16_t high, uint16_t temperature) {
    if (temperature == temperature_none)
        return 0;
    if (low != temperature_none && temperature < low)
        return 2;
    if (high != temperature_none && temperature > high)
        return 1;
    return 0;
}
} // namespace

// ---------------------------------------------------------------- caste

caste_rawst::caste_rawst() {
    reset();
}

caste_rawst::~caste_rawst() {
    clear();
}

// copy_from overwrites every field that reset sets, so a new copy skips it.
std::unique_ptr<caste_rawst> caste_rawst::copy_of(const caste_rawst &source) {
    std::unique_ptr<caste_rawst> caste(new caste_rawst(copy_tagst{}));
    caste->copy_from(source);
    return caste;
}

std::string *caste_rawst::name_string(int32_t n) {
    if (n < 0 || n >= caste_name_string_count)
        return nullptr;
    if (n == 0)
        return &caste_id;
    if (n <= 3)
        return &caste_name[static_cast<size_t>(n - 1)];
    if (n == 4)
        return &vermin_bite_verb;
    if (n == 5)
        return &gnawer_verb;
    if (n <= 7)
        return &baby_name[static_cast<size_t>(n - 6)];
    if (n <= 9)
        return &child_name[static_cast<size_t>(n - 8)];
    if (n <= 14)
        return &itemcorpse[static_cast<size_t>(n - 10)];
    if (n <= 16)
        return &remains_name[static_cast<size_t>(n - 15)];
    if (n == 17)
        return &description;
    return &mannerisms[static_cast<size_t>(n - 18)];
}

void caste_rawst::clear() {
    body_info.clear();
    body_appearance_modifiers.clear();
    bp_appearance_modifiers.clear();
    color_modifiers.clear();
    tissue_style_units.clear();
    shearable_tissue_layers.clear();
    secretions.clear();
    sounds.clear();
    material_force_multipliers.clear();
    creature_classes.clear();
    syndrome_dilution_ids.clear();
    gobble_vermin_classes.clear();
    gobble_vermin_creatures.clear();
    gobble_vermin_castes.clear();
    specific_food_creatures.clear();
    specific_food_plants.clear();
    syndrome_dilution_percents.clear();
    specific_food_creature_ids.clear();
    specific_food_plant_ids.clear();
    for (std::vector<int32_t> &v : sound_index_by_type)
        v.clear();
}

void caste_rawst::reset() {
    clear();
    personality_min.fill(0);
    personality_median.fill(50);
    personality_max.fill(100);
    std::fill(flags.bits.begin(), flags.bits.end(), 0);
    for (int32_t n = 0; n < caste_name_string_count; ++n)
        name_string(n)->clear();
    profession_name.clear();
    profession_name_plural.clear();

    for (material_refst *m :
         {&milkable_mat, &webber_mat, &vermin_bite_mat, &tendons_mat, &ligaments_mat, &blood_mat, &pus_mat})
        *m = material_refst{};
    vermin_bite_state = blood_state = pus_state = -1;
    for (material_ref_textst *t : {&milkable_mat_str, &webber_mat_str, &vermin_bite_mat_str, &tendons_mat_str,
                                   &ligaments_mat_str, &blood_mat_str, &pus_mat_str})
        for (std::string &s : *t)
            s.clear();

    egg_mat_types.clear();
    egg_mat_indices.clear();
    for (std::vector<std::string> &v : egg_mats)
        v.clear();
    unusual_egg_item_types.clear();
    unusual_egg_item_subtypes.clear();
    unusual_egg_mat_types.clear();
    unusual_egg_mat_indices.clear();
    for (std::vector<std::string> &v : unusual_egg_items)
        v.clear();
    specific_food_creature_ids.clear();
    specific_food_plant_ids.clear();
    specific_food_creatures.clear();
    specific_food_plants.clear();

    caste_name = {"nothing", "nothing", "nothing"};
    remains_name = {"chunk", "chunks"};

    // Slots 0-2, 9-12 and 18-20 keep what they hold: a token or finalisation sets them.
    misc[3] = 3;
    misc[4] = 1;
    misc[5] = misc[6] = 0;
    misc[7] = 5;
    misc[8] = 0;
    misc[13] = 0;
    misc[14] = 5;
    misc[15] = misc[16] = 0;
    misc[17] = 1;
    misc[21] = 0;
    misc[22] = 1;
    misc[23] = 3;
    misc[24] = 60;
    misc[25] = 120;
    int_values[1] = int_values[2] = 1;
    int_values[3] = 100800;
    int_values[4] = 20;
    int_values[5] = int_values[6] = -1;
    int_values[10] = 1000;
    int_values[12] = 50;
    int_values[16] = int_values[17] = -1;
    int_values[18] = int_values[19] = int_values[20] = 0;
    int_values[21] = 50;
    int_values[23] = 1;
    int_values[24] = 0;
    int_values[25] = int_values[26] = 1;
    caste_tile = 1;
    soldier_tile = alt_tile = soldier_alt_tile = 0;
    glow_tile = 0;
    homeotherm = fixed_temp = temperature_none;

    for (int32_t a = 0; a < physical_attribute_count; ++a) {
        phys_att_range[static_cast<size_t>(a)] = {200, 700, 900, 1000, 1100, 1300, 2000};
        phys_att_rates[static_cast<size_t>(a)] =
            a < 4 ? std::array<int32_t, 4>{500, 3, 4, 3} : std::array<int32_t, 4>{500, -1, -1, -1};
        phys_att_cap_perc[static_cast<size_t>(a)] = 200;
    }
    for (int32_t a = 0; a < mental_attribute_count; ++a) {
        ment_att_range[static_cast<size_t>(a)] = {200, 800, 900, 1000, 1100, 1300, 2000};
        ment_att_rates[static_cast<size_t>(a)] = {500, 4, 5, 4};
        ment_att_cap_perc[static_cast<size_t>(a)] = 200;
    }
    skill_learn_rates.fill(100);
    skill_rust_rates_1.fill(8);
    skill_rust_rates_2.fill(16);
    skill_rust_rates_3.fill(16);

    sex = 255;
    orientation_male = {-1, -1, -1};
    orientation_female = {-1, -1, -1};

    natural_skill_ids.clear();
    natural_skill_exps.clear();
    natural_skill_levels.clear();
    speech_file_ids.clear();
    body_size_sizes.clear();
    body_size_ages.clear();
    bp_modifier_slots.clear();
    for (std::vector<int32_t> &v : growing_body_modifiers)
        v.clear();
    for (std::vector<int32_t> &v : growing_bp_modifier_slots)
        v.clear();
    extract_mat_types.clear();
    extract_mat_indices.clear();
    butcher_mat_types.clear();
    speech_files.clear();
    for (std::vector<std::string> &v : extract_mats)
        v.clear();

    largest_product_mat = material_refst{};
    habit_num_min = habit_num_max = 10000;
    habits.clear();
    habit_chances.clear();
    lair_types.clear();
    lair_chances.clear();
    lair_characteristics.clear();
    lair_characteristic_chances.clear();
    lair_hunter_speech_ids.clear();
    lair_hunter_speech_files.clear();

    smell_trigger = 50;
    odor_level = 50;
    odor_string.clear();
    low_light_vision = 0;
    sense_creature_classes.clear();
    sense_creature_class_tiles.clear();
    for (std::vector<int16_t> &v : sense_creature_class_colors)
        v.clear();
}

void caste_rawst::copy_from(const caste_rawst &source) {
    if (&source == this)
        return;
    clear();

    // The 35 name strings, member by member (name_string's slots).
    static_assert(4 + std::tuple_size_v<decltype(caste_name)> + std::tuple_size_v<decltype(baby_name)> +
                      std::tuple_size_v<decltype(child_name)> + std::tuple_size_v<decltype(itemcorpse)> +
                      std::tuple_size_v<decltype(remains_name)> + std::tuple_size_v<decltype(mannerisms)> ==
                  caste_name_string_count);
    caste_id = source.caste_id;
    caste_name = source.caste_name;
    vermin_bite_verb = source.vermin_bite_verb;
    gnawer_verb = source.gnawer_verb;
    baby_name = source.baby_name;
    child_name = source.child_name;
    itemcorpse = source.itemcorpse;
    remains_name = source.remains_name;
    description = source.description;
    mannerisms = source.mannerisms;
    caste_tile = source.caste_tile;
    soldier_tile = source.soldier_tile;
    alt_tile = source.alt_tile;
    soldier_alt_tile = source.soldier_alt_tile;
    glow_tile = source.glow_tile;
    homeotherm = source.homeotherm;
    min_temperature = source.min_temperature;
    max_temperature = source.max_temperature;
    fixed_temp = source.fixed_temp;
    misc = source.misc;
    int_values = source.int_values;
    personality_min = source.personality_min;
    personality_median = source.personality_median;
    personality_max = source.personality_max;
    flagarray_assign(flags, source.flags);

    body_info.copy_from(source.body_info);

    speech_file_ids = source.speech_file_ids;
    speech_files = source.speech_files;
    phys_att_range = source.phys_att_range;
    phys_att_rates = source.phys_att_rates;
    phys_att_cap_perc = source.phys_att_cap_perc;
    ment_att_range = source.ment_att_range;
    ment_att_rates = source.ment_att_rates;
    ment_att_cap_perc = source.ment_att_cap_perc;
    skill_learn_rates = source.skill_learn_rates;
    skill_rust_rates_1 = source.skill_rust_rates_1;
    skill_rust_rates_2 = source.skill_rust_rates_2;
    skill_rust_rates_3 = source.skill_rust_rates_3;
    sex = source.sex;
    orientation_male = source.orientation_male;
    orientation_female = source.orientation_female;
    body_size_sizes = source.body_size_sizes;
    body_size_ages = source.body_size_ages;

    // Every sub-record is a value of its own: a change to one caste's
    // modifier, secretion or sound never reaches another caste.
    creature_raw_copy_records(body_appearance_modifiers, source.body_appearance_modifiers);
    creature_raw_copy_records(bp_appearance_modifiers, source.bp_appearance_modifiers);
    creature_raw_copy_records(color_modifiers, source.color_modifiers);
    creature_raw_copy_records(tissue_style_units, source.tissue_style_units);
    creature_raw_copy_records(shearable_tissue_layers, source.shearable_tissue_layers);
    creature_raw_copy_records(secretions, source.secretions);
    creature_raw_copy_records(sounds, source.sounds);
    creature_raw_copy_records(material_force_multipliers, source.material_force_multipliers);

    // The slot parts and layers run parallel to the slots and go with them.
    bp_modifier_slots = source.bp_modifier_slots;
    bp_modifier_slot_parts = source.bp_modifier_slot_parts;
    bp_modifier_slot_layers = source.bp_modifier_slot_layers;
    styleable_layer_parts = source.styleable_layer_parts;
    styleable_layer_layers = source.styleable_layer_layers;
    styleable_layer_length_slots = source.styleable_layer_length_slots;
    growing_body_modifiers = source.growing_body_modifiers;
    growing_bp_modifier_slots = source.growing_bp_modifier_slots;
    natural_skill_ids = source.natural_skill_ids;
    natural_skill_exps = source.natural_skill_exps;
    natural_skill_levels = source.natural_skill_levels;
    profession_name = source.profession_name;
    profession_name_plural = source.profession_name_plural;
    extract_mat_types = source.extract_mat_types;
    extract_mat_indices = source.extract_mat_indices;
    extract_mats = source.extract_mats;
    milkable_mat = source.milkable_mat;
    milkable_mat_str = source.milkable_mat_str;
    webber_mat = source.webber_mat;
    webber_mat_str = source.webber_mat_str;
    vermin_bite_mat = source.vermin_bite_mat;
    vermin_bite_state = source.vermin_bite_state;
    vermin_bite_mat_str = source.vermin_bite_mat_str;
    tendons_mat = source.tendons_mat;
    tendons_mat_str = source.tendons_mat_str;
    tendons_healing_rate = source.tendons_healing_rate;
    ligaments_mat = source.ligaments_mat;
    ligaments_mat_str = source.ligaments_mat_str;
    ligaments_healing_rate = source.ligaments_healing_rate;
    blood_state = source.blood_state;
    blood_mat = source.blood_mat;
    blood_mat_str = source.blood_mat_str;
    pus_state = source.pus_state;
    pus_mat = source.pus_mat;
    pus_mat_str = source.pus_mat_str;
    egg_mat_types = source.egg_mat_types;
    egg_mat_indices = source.egg_mat_indices;
    egg_mats = source.egg_mats;
    unusual_egg_item_types = source.unusual_egg_item_types;
    unusual_egg_item_subtypes = source.unusual_egg_item_subtypes;
    unusual_egg_mat_types = source.unusual_egg_mat_types;
    unusual_egg_mat_indices = source.unusual_egg_mat_indices;
    unusual_egg_items = source.unusual_egg_items;
    creature_classes = source.creature_classes;
    syndrome_dilution_ids = source.syndrome_dilution_ids;
    syndrome_dilution_percents = source.syndrome_dilution_percents;
    gobble_vermin_classes = source.gobble_vermin_classes;
    gobble_vermin_creatures = source.gobble_vermin_creatures;
    gobble_vermin_castes = source.gobble_vermin_castes;
    syndromes_by_route = source.syndromes_by_route;
    flagarray_assign(flags2, source.flags2);
    flagarray_assign(flags3, source.flags3);
    wear_sizes = source.wear_sizes;
    butcher_mat_types = source.butcher_mat_types;
    butcher_mat_indices = source.butcher_mat_indices;
    butcher_mat_states = source.butcher_mat_states;
    butcher_small = source.butcher_small;
    butcher_amounts = source.butcher_amounts;
    butcher_product_kinds = source.butcher_product_kinds;
    largest_product_mat = source.largest_product_mat;
    // HABIT_NUM given before the first CASTE must reach every caste.
    habit_num_min = source.habit_num_min;
    habit_num_max = source.habit_num_max;
    habits = source.habits;
    habit_chances = source.habit_chances;
    lair_types = source.lair_types;
    lair_chances = source.lair_chances;
    lair_characteristics = source.lair_characteristics;
    lair_characteristic_chances = source.lair_characteristic_chances;
    lair_hunter_speech_ids = source.lair_hunter_speech_ids;
    lair_hunter_speech_files = source.lair_hunter_speech_files;
    specific_food_creature_ids = source.specific_food_creature_ids;
    specific_food_plant_ids = source.specific_food_plant_ids;
    specific_food_creatures = source.specific_food_creatures;
    specific_food_plants = source.specific_food_plants;
    sound_index_by_type = source.sound_index_by_type;
    smell_trigger = source.smell_trigger;
    odor_level = source.odor_level;
    odor_string = source.odor_string;
    low_light_vision = source.low_light_vision;
    sense_creature_classes = source.sense_creature_classes;
    sense_creature_class_tiles = source.sense_creature_class_tiles;
    sense_creature_class_colors = source.sense_creature_class_colors;
    spoor_value = source.spoor_value;
    spoor_record_value = source.spoor_record_value;
    // global_caste_number stays: it is this caste's own place in the world's tables.
}

// ---------------------------------------------------------------- creature

creature_rawst::creature_rawst() = default;
creature_rawst::~creature_rawst() = default;

const std::string *creature_rawst::name_string(int32_t n) const {
    if (n < 0 || n >= creature_name_string_count)
        return nullptr;
    if (n == 0)
        return &creature_id;
    if (n <= 3)
        return &name[static_cast<size_t>(n - 1)];
    if (n <= 5)
        return &general_baby_name[static_cast<size_t>(n - 4)];
    if (n <= 7)
        return &general_child_name[static_cast<size_t>(n - 6)];
    return &name_sort_key;
}

// ---------------------------------------------------------------- parse context

creature_parse_contextst::creature_parse_contextst() = default;
creature_parse_contextst::~creature_parse_contextst() = default;

void creature_parse_contextst::reset_for_creature() {
    selected_attacks.clear();
    selected_butcher_objects.clear();
    selected_materials.clear();
    selected_material_syndrome_lists.clear();
    selected_material_syndromes.clear();
    selected_material_effects.clear();
    selected_interaction_uses.clear();
    current_tissue = nullptr;
    default_caste.reset();
    selected_castes.assign(1, &default_caste);
    selected_tissue_layers.clear();
    selected_appearance_modifiers.clear();
    selected_color_modifiers.clear();
    selected_tissue_style_units.clear();
    part_group_kinds.clear();
    part_group_values.clear();
    part_group_layers.clear();
    selected_interactions.clear();
    selected_interaction_castes.clear();
}

// ---------------------------------------------------------------- lookups

int32_t creature_raws_find_by_token(const creature_raw_listst &list, const std::string &token) {
    for (size_t i = list.all.size(); i-- > 0;)
        if (list.all[i] && list.all[i]->creature_id == token)
            return static_cast<int32_t>(i);
    return -1;
}

creature_rawst *creature_raws_get_by_token(const creature_raw_listst &list, const std::string &token, int16_t &race) {
    const int32_t found = creature_raws_find_by_token(list, token);
    race = static_cast<int16_t>(found);
    return found < 0 ? nullptr : list.all[static_cast<size_t>(found)].get();
}

bool creature_raw_name_string(const creature_raw_listst &list, std::string &out, int16_t race, int32_t slot,
                              bool capitalise) {
    if (!creature_raw_valid_race(list, race))
        return false;
    const std::string *name = list.all[static_cast<size_t>(race)]->name_string(slot);
    if (!name || name->empty())
        return false;
    out = *name;
    if (capitalise)
        creature_raw_capitalise_first(out);
    return true;
}

int32_t caste_roll_max_age(const creature_raw_listst &list, int16_t race, int16_t caste) {
    const caste_rawst *c = creature_raw_caste_at(list, race, caste);
    if (!c)
        return 0;
    const int32_t lowest = c->int_values[5];
    const int32_t highest = c->int_values[6];
    if (lowest == -1 || highest == -1)
        return -1;
    return lowest + static_cast<int32_t>(random_below(static_cast<uint32_t>(highest - lowest + 1)));
}

const std::array<int16_t, personality_facet_count> *caste_get_personality_ranges(const creature_raw_listst &list,
                                                                                 int16_t race, int16_t caste) {
    const caste_rawst *c = creature_raw_caste_at(list, race, caste);
    return c ? &c->personality_min : nullptr;
}

int32_t creature_temperature_check(const creature_raw_listst &list, int16_t race, uint16_t temperature) {
    if (!creature_raw_valid_race(list, race))
        return 0;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    return creature_raw_temperature_test(creature.min_temperature, creature.max_temperature, temperature);
}

int32_t caste_temperature_check(const caste_rawst &caste, uint16_t temperature) {
    return creature_raw_temperature_test(caste.min_temperature, caste.max_temperature, temperature);
}

int32_t string_vector_index_of(const std::vector<std::string> &list, const std::string &text) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == text)
            return static_cast<int32_t>(i);
    return -1;
}

void creature_raws_clear(creature_raw_listst &list) {
    list.alphabetical.clear();
    list.all.clear();
    list.caste_count = 0;
}

bool caste_name_string(const creature_raw_listst &list, std::string &out, int16_t race, int16_t caste, int32_t slot,
                       bool capitalise) {
    const caste_rawst *c = creature_raw_caste_at(list, race, caste);
    if (!c)
        return false;
    const std::string *name = c->name_string(slot);
    if (!name || name->empty())
        return false;
    out = *name;
    if (capitalise)
        creature_raw_capitalise_first(out);
    return true;
}

uint8_t caste_get_sex(const creature_raw_listst &list, int16_t race, int16_t caste) {
    const caste_rawst *c = creature_raw_caste_at(list, race, caste);
    return c ? c->sex : 255;
}

int32_t caste_raw_int_at(const creature_raw_listst &list, int16_t race, int16_t caste, int32_t slot) {
    const caste_rawst *c = creature_raw_caste_at(list, race, caste);
    if (!c || slot < 0 || slot >= caste_int_value_count)
        return 0;
    return c->int_values[static_cast<size_t>(slot)];
}
