#include "items/item_save.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "buildings/building.h"
#include "combat/contaminant.h"
#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "history/entity.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "raws/creatures/creature_raw.h"
#include "units/unit.h"
#include "units/unit_genes.h"
#include "world/general_ref.h"
#include "world/world.h"

// ---- definition index

struct item_definition_indexst {
    std::array<std::unordered_map<int16_t, itemdefst *>, item_type_count> by_type;
};

namespace {

const item_definition_indexst *item_save_active_index = nullptr;

// Stored counts are checked against these smallest record sizes before anything is made.
constexpr int64_t item_save_min_contaminant_bytes = 2 + 4 + 2 + 2 + 2 + 4 + 2 + 2;
constexpr int64_t item_save_min_extra_record_bytes = 2 + 2 + 2 + 4;
constexpr int64_t item_save_min_ingredient_bytes = 2 * 4 + 4 + 2 + 4 * 3;
constexpr int64_t item_save_min_item_bytes = 8;
constexpr int32_t item_save_caste_egg_size_slot = 21;

// Specific reference kinds that point at a record keyed by an int32 id.
constexpr int32_t item_save_ref_unit = 1;
constexpr int32_t item_save_ref_job = 2;
constexpr int32_t item_save_ref_building = 3;
constexpr int32_t item_save_ref_item = 5;
constexpr int32_t item_save_ref_entity = 11;

bool item_save_ref_kind_has_target(int32_t kind) {
    return (kind >= 1 && kind <= 6) || kind == 9 || kind == 10 || kind == 11;
}

// ---- the classes by type code

template <class T> std::unique_ptr<itemst> item_save_make_loading() {
    return std::make_unique<T>(true);
}

struct item_save_rowst {
    int16_t code;
    std::unique_ptr<itemst> (*make)();
};

using item_save_classes =
    std::tuple<item_barst, item_smallgemst, item_blocksst, item_roughst, item_boulderst, item_woodst, item_doorst,
               item_floodgatest, item_bedst, item_chairst, item_chainst, item_flaskst, item_gobletst,
               item_instrumentst, item_toyst, item_windowst, item_cagest, item_barrelst, item_bucketst,
               item_animaltrapst, item_tablest, item_coffinst, item_statuest, item_corpsest, item_weaponst,
               item_armorst, item_shoesst, item_shieldst, item_helmst, item_glovesst, item_boxst, item_binst,
               item_armorstandst, item_weaponrackst, item_cabinetst, item_figurinest, item_amuletst, item_scepterst,
               item_ammost, item_crownst, item_ringst, item_earringst, item_braceletst, item_gemst, item_anvilst,
               item_corpsepiecest, item_remainsst, item_meatst, item_fishst, item_fish_rawst, item_verminst,
               item_petst, item_seedsst, item_plantst, item_skin_tannedst, item_plant_growthst, item_threadst,
               item_clothst, item_totemst, item_pantsst, item_backpackst, item_quiverst, item_catapultpartsst,
               item_ballistapartsst, item_siegeammost, item_ballistaarrowheadst, item_trappartsst, item_trapcompst,
               item_drinkst, item_powder_miscst, item_cheesest, item_foodst, item_liquid_miscst, item_coinst,
               item_globst, item_rockst, item_pipe_sectionst, item_hatch_coverst, item_gratest, item_quernst,
               item_millstonest, item_splintst, item_crutchst, item_traction_benchst, item_orthopedic_castst,
               item_toolst, item_slabst, item_eggst, item_bookst, item_sheetst, item_branchst>;

template <size_t... I> constexpr auto item_save_make_table(std::index_sequence<I...>) {
    return std::array<item_save_rowst, sizeof...(I)>{
        item_save_rowst{std::tuple_element_t<I, item_save_classes>::kind_code,
                        &item_save_make_loading<std::tuple_element_t<I, item_save_classes>>}...};
}

constexpr auto item_save_table = item_save_make_table(std::make_index_sequence<item_type_count>{});

constexpr bool item_save_table_in_code_order() {
    for (size_t i = 0; i < item_save_table.size(); ++i)
        if (item_save_table[i].code != static_cast<int16_t>(i))
            return false;
    return true;
}
static_assert(item_save_table_in_code_order(), "the loading table runs in type-code order");

// ---- pieces of the record

bool item_save_write_specific_refs(compressed_filest &file, const std::vector<item_specific_refst> &refs) {
    if (!file.write_int32(static_cast<int32_t>(refs.size())))
        return false;
    for (const item_specific_refst &ref : refs) {
        if (!file.write_int32(ref.kind))
            return false;
        if (!item_save_ref_kind_has_target(ref.kind))
            continue;
        int32_t key = -1;
        if (ref.object != nullptr) {
            switch (ref.kind) {
            case item_save_ref_unit: key = static_cast<const unitst *>(ref.object)->id; break;
            case item_save_ref_job: key = static_cast<const jobst *>(ref.object)->id; break;
            case item_save_ref_building: key = static_cast<const buildingst *>(ref.object)->id; break;
            case item_save_ref_item: key = static_cast<const itemst *>(ref.object)->id; break;
            case item_save_ref_entity: key = static_cast<const entityst *>(ref.object)->id; break;
            default: break; // Stand-in: activities, effects and vermin groups get keys with the world save.
            }
        }
        if (!file.write_bool(ref.object != nullptr) || (ref.object != nullptr && !file.write_int32(key)))
            return false;
    }
    return true;
}

// Stand-in: the world save's specific_refs_read resolves every kind; here
// units, buildings, items and entities are found again and the rest dropped.
void *item_save_resolve(int32_t kind, int32_t key) {
    switch (kind) {
    case item_save_ref_unit: return world.units.empty() ? nullptr : world.units.find(key);
    case item_save_ref_building:
        return nullptr; // the building list is read after the items; resolved by the building loader
    case item_save_ref_item: return world.items.empty() ? nullptr : world.items.find(key);
    case item_save_ref_entity: return world.entities.empty() ? nullptr : world.entities.find(key);
    default: return nullptr;
    }
}

bool item_save_read_specific_refs(compressed_filest &file, std::vector<item_specific_refst> &refs) {
    refs.clear();
    int32_t count = 0;
    if (!file_read_count(file, count, 4))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        item_specific_refst ref;
        if (!file.read_int32(ref.kind))
            return false;
        if (item_save_ref_kind_has_target(ref.kind)) {
            bool present = false;
            if (!file.read_bool(present))
                return false;
            int32_t key = -1;
            if (present && !file.read_int32(key))
                return false;
            if (present)
                ref.object = item_save_resolve(ref.kind, key);
            if (ref.object == nullptr) {
                if (ref.kind == item_save_ref_item)
                    errorlog_string("Nuked Item Reference (General)");
                continue;
            }
        }
        refs.push_back(ref);
    }
    return true;
}

bool item_save_write_actual(compressed_filest &file, const item_actualst &item) {
    if (!file.write_int32(item.stack_size))
        return false;
    if (!file.write_bool(item.contaminants.has_value()))
        return false;
    if (item.contaminants) {
        if (!file.write_int32(static_cast<int32_t>(item.contaminants->size())))
            return false;
        for (const contaminantst &c : *item.contaminants)
            if (!c.write_save(file) || !file.write_int16(c.body_part) || !file.write_int16(c.unit_flags))
                return false;
    }
    if (!file.write_bool(item.history_info != nullptr))
        return false;
    if (item.history_info) {
        const item_historyst *history = item.history_info->history.get();
        if (!file.write_bool(history != nullptr) || (history && !history->write_save(file)))
            return false;
    }
    if (!file.write_bool(item.extra_records != nullptr))
        return false;
    if (item.extra_records) {
        if (!file.write_int32(static_cast<int32_t>(item.extra_records->size())))
            return false;
        for (const item_extra_recordst &r : *item.extra_records)
            if (!file.write_int16(r.kind) || !file.write_int16(r.amount) || !file.write_int16(r.roll) ||
                !file.write_int32(r.record_flags))
                return false;
    }
    return file.write_value(item.temperature) && file.write_value(item.temperature_fraction) &&
           file.write_int16(item.wear) && file.write_int32(item.wear_timer) && file.write_int32(item.source_level);
}

bool item_save_read_actual(compressed_filest &file, item_actualst &item, int32_t version) {
    if (!file.read_int32(item.stack_size))
        return false;
    bool present = false;
    item.contaminants.reset();
    if (!file.read_bool(present))
        return false;
    if (present) {
        item.contaminants.emplace();
        int32_t count = 0;
        if (!file_read_count(file, count, item_save_min_contaminant_bytes))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            contaminantst c;
            if (!c.read_save(file, version) || !file.read_int16(c.body_part) || !file.read_int16(c.unit_flags))
                return false;
            item.contaminants->push_back(c);
        }
    }
    item.history_info.reset();
    if (!file.read_bool(present))
        return false;
    if (present) {
        item.history_info = std::make_unique<item_history_infost>();
        if (!file.read_bool(present))
            return false;
        if (present) {
            item.history_info->history = std::make_unique<item_historyst>();
            if (!item.history_info->history->read_save(file))
                return false;
        }
    }
    item.extra_records.reset();
    if (!file.read_bool(present))
        return false;
    if (present) {
        item.extra_records = std::make_unique<std::vector<item_extra_recordst>>();
        int32_t count = 0;
        if (!file_read_count(file, count, item_save_min_extra_record_bytes))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            item_extra_recordst r;
            if (!file.read_int16(r.kind) || !file.read_int16(r.amount) || !file.read_int16(r.roll) ||
                !file.read_int32(r.record_flags))
                return false;
            item.extra_records->push_back(r);
        }
    }
    return file.read_value(item.temperature) && file.read_value(item.temperature_fraction) &&
           file.read_int16(item.wear) && file.read_int32(item.wear_timer) && file.read_int32(item.source_level);
}

bool item_save_write_crafted(compressed_filest &file, const item_craftedst &item) {
    return file.write_int16(item.mat_type) && file.write_int32(item.mat_index) && file.write_int16(item.maker_race) &&
           file.write_int16(item.quality) && file.write_int32(item.skill_rating) && file.write_int32(item.maker) &&
           file.write_int32(item.masterpiece_event);
}

bool item_save_read_crafted(compressed_filest &file, item_craftedst &item) {
    return file.read_int16(item.mat_type) && file.read_int32(item.mat_index) && file.read_int16(item.maker_race) &&
           file.read_int16(item.quality) && file.read_int32(item.skill_rating) && file.read_int32(item.maker) &&
           file.read_int32(item.masterpiece_event);
}

// ---- own fields, by what the kind keeps

bool item_save_write_definition(compressed_filest &file, const itemst &item) {
    return file.write_int16(item.get_subtype());
}

bool item_save_read_definition(compressed_filest &file, itemst &item) {
    int16_t subtype = -1;
    if (!file.read_int16(subtype))
        return false;
    item.set_itemdef(item_load_find_definition(item.get_type(), subtype));
    return true;
}

bool item_save_write_stockpile(compressed_filest &file, const item_stockpile_linkst &link) {
    return file.write_int32(link.stockpile_id) && file.write_int16(link.stockpile_x) &&
           file.write_int16(link.stockpile_y);
}
bool item_save_read_stockpile(compressed_filest &file, item_stockpile_linkst &link) {
    return file.read_int32(link.stockpile_id) && file.read_int16(link.stockpile_x) && file.read_int16(link.stockpile_y);
}

bool item_save_write_genes(compressed_filest &file, const std::unique_ptr<unit_genesst> &genes) {
    return file.write_bool(genes != nullptr) && (!genes || genes->write_save(file));
}
bool item_save_read_genes(compressed_filest &file, std::unique_ptr<unit_genesst> &genes) {
    genes.reset();
    bool present = false;
    if (!file.read_bool(present))
        return false;
    if (!present)
        return true;
    genes = std::make_unique<unit_genesst>();
    return genes->read_save(file);
}

// The egg's size is not saved; it comes from the caste again, so weight and
// room stay what they were before the save.
void item_save_recompute_egg_size(item_eggst &egg) {
    const creature_rawst *creature =
        egg.race >= 0 && static_cast<size_t>(egg.race) < world.raws.creatures.all.size()
            ? world.raws.creatures.all[static_cast<size_t>(egg.race)].get()
            : nullptr;
    if (creature == nullptr || egg.caste < 0 || static_cast<size_t>(egg.caste) >= creature->caste.size())
        return;
    egg.egg_size = std::max(1, creature->caste[static_cast<size_t>(egg.caste)]->int_values[item_save_caste_egg_size_slot]);
}

bool item_save_write_egg(compressed_filest &file, const item_eggst &e) {
    bool ok = file.write_int16(e.race) && file.write_int16(e.caste) && file.write_int32(e.rot_timer) &&
              file_write_vector(file, e.egg_mat_types) && file_write_vector(file, e.egg_mat_indices) &&
              file.write_int32(e.egg_flags) && file.write_int32(e.egg_value) && file_write_array(file, e.layer_values) &&
              item_save_write_genes(file, e.mother_genes) && file.write_int16(e.mother_caste) &&
              file.write_int32(e.mother_hfid) && item_save_write_genes(file, e.father_genes) &&
              file.write_int16(e.father_caste) && file.write_int32(e.father_hfid) &&
              file_write_array(file, e.layer_words) && file.write_int32(e.egg_word) && file.write_int32(e.hatch_word);
    return ok && e.population.write_save(file) && file.write_int32(e.mother_unit_id);
}

bool item_save_read_egg(compressed_filest &file, item_eggst &e, int32_t version) {
    bool ok = file.read_int16(e.race) && file.read_int16(e.caste) && file.read_int32(e.rot_timer) &&
              file_read_vector(file, e.egg_mat_types) && file_read_vector(file, e.egg_mat_indices) &&
              file.read_int32(e.egg_flags) && file.read_int32(e.egg_value) && file_read_array(file, e.layer_values) &&
              item_save_read_genes(file, e.mother_genes) && file.read_int16(e.mother_caste) &&
              file.read_int32(e.mother_hfid) && item_save_read_genes(file, e.father_genes) &&
              file.read_int16(e.father_caste) && file.read_int32(e.father_hfid) &&
              file_read_array(file, e.layer_words);
    if (!ok)
        return false;
    if (version >= item_save_egg_word_version) {
        if (!file.read_int32(e.egg_word))
            return false;
    } else {
        e.egg_word = 0;
    }
    if (!file.read_int32(e.hatch_word) || !e.population.read_save(file) || !file.read_int32(e.mother_unit_id))
        return false;
    item_save_recompute_egg_size(e);
    return true;
}

bool item_save_write_food(compressed_filest &file, const item_foodst &f) {
    if (!item_save_write_definition(file, f) || !file.write_int32(f.food_value) || !file.write_int16(f.food_word) ||
        !file.write_int32(static_cast<int32_t>(f.ingredients.size())))
        return false;
    for (const food_ingredientst &i : f.ingredients)
        if (!file.write_int16(i.kind) || !file.write_int16(i.item_type) || !file.write_int16(i.item_subtype) ||
            !file.write_int16(i.mat_type) || !file.write_int32(i.mat_index) || !file.write_int16(i.quality) ||
            !file.write_int32(i.skill_rating) || !file.write_int32(i.maker) || !file.write_int32(i.extra))
            return false;
    return file.write_int32(f.rot_timer);
}

bool item_save_read_food(compressed_filest &file, item_foodst &f) {
    if (!item_save_read_definition(file, f) || !file.read_int32(f.food_value) || !file.read_int16(f.food_word))
        return false;
    int32_t count = 0;
    f.ingredients.clear();
    if (!file_read_count(file, count, item_save_min_ingredient_bytes))
        return false;
    for (int32_t n = 0; n < count; ++n) {
        food_ingredientst i;
        if (!file.read_int16(i.kind) || !file.read_int16(i.item_type) || !file.read_int16(i.item_subtype) ||
            !file.read_int16(i.mat_type) || !file.read_int32(i.mat_index) || !file.read_int16(i.quality) ||
            !file.read_int32(i.skill_rating) || !file.read_int32(i.maker) || !file.read_int32(i.extra))
            return false;
        f.ingredients.push_back(i);
    }
    return file.read_int32(f.rot_timer);
}

bool item_save_write_thread(compressed_filest &file, const item_thread_fieldsst &t) {
    return file.write_int16(t.mat_type) && file.write_int32(t.mat_index) && file.write_int16(t.dye_mat_type) &&
           file.write_int32(t.dye_mat_index) && file.write_int32(t.dyer_hfid) && file.write_int16(t.dye_quality) &&
           file.write_int16(t.dye_skill_rating) && file.write_int32(t.dye_value) &&
           file.write_int32(t.dye_masterpiece_event) && file.write_uint8(t.web_thick ? 1 : 0) &&
           file.write_int32(t.dimension);
}

bool item_save_read_thread(compressed_filest &file, item_thread_fieldsst &t) {
    uint8_t flag = 0;
    const bool ok = file.read_int16(t.mat_type) && file.read_int32(t.mat_index) && file.read_int16(t.dye_mat_type) &&
                    file.read_int32(t.dye_mat_index) && file.read_int32(t.dyer_hfid) &&
                    file.read_int16(t.dye_quality) && file.read_int16(t.dye_skill_rating) &&
                    file.read_int32(t.dye_value) && file.read_int32(t.dye_masterpiece_event) && file.read_uint8(flag) &&
                    file.read_int32(t.dimension);
    t.web_thick = flag != 0 ? 1 : 0;
    return ok;
}

// Reads or writes the listed fields in order: one routine for both directions
// keeps the two in step for the many kinds whose record is plain values.
struct item_save_writert {
    compressed_filest &file;
    bool ok = true;
    template <class T> item_save_writert &operator()(const T &value) {
        if constexpr (std::is_same_v<T, std::string>)
            ok = ok && file.write_string(value);
        else
            ok = ok && file.write_value(value);
        return *this;
    }
};
struct item_save_readert {
    compressed_filest &file;
    bool ok = true;
    template <class T> item_save_readert &operator()(T &value) {
        if constexpr (std::is_same_v<T, std::string>)
            ok = ok && file.read_string(value);
        else
            ok = ok && file.read_value(value);
        return *this;
    }
};

// The plain-value kinds: each lists its fields once for both directions.
template <class F, class Io> bool item_save_plain_fields(F &f, Io &&io) {
    if constexpr (std::is_same_v<std::remove_const_t<F>, item_bar_fieldsst>)
        io(f.subtype)(f.mat_type)(f.mat_index)(f.dimension);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_smallgem_fieldsst>)
        io(f.mat_type)(f.mat_index)(f.shape);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_meat_fieldsst> ||
                       std::is_same_v<std::remove_const_t<F>, item_plant_fieldsst>)
        io(f.mat_type)(f.mat_index)(f.rot_timer);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_skin_tanned_fieldsst>)
        io(f.mat_type)(f.mat_index)(f.tanned_value);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_stone_fieldsst> ||
                       std::is_same_v<std::remove_const_t<F>, item_plant_material_fieldsst>)
        io(f.mat_type)(f.mat_index);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_creature_fieldsst>)
        io(f.race)(f.caste)(f.rot_timer);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_rock_fieldsst>)
        io(f.mat_type)(f.mat_index)(f.sharpness)(f.rock_flags);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_glob_fieldsst>)
        io(f.mat_type)(f.mat_index)(f.rot_timer)(f.glob_flags)(f.dimension);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_plant_growth_fieldsst>)
        io(f.subtype)(f.mat_type)(f.mat_index)(f.rot_timer)(f.growth_variant);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_storage_fieldsst>)
        io(f.stockpile_link.stockpile_id)(f.stockpile_link.stockpile_x)(f.stockpile_link.stockpile_y);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_cloth_fieldsst>)
        io(f.dimension);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_gem_fieldsst>)
        io(f.shape);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_sheet_fieldsst>)
        io(f.dimension)(f.sheet_flags);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_totem_fieldsst>)
        io(f.totem_race)(f.totem_caste)(f.totem_body_part);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_art_fieldsst>)
        io(f.art_image_chunk)(f.art_image_index)(f.art_entity_id)(f.art_site_id)(f.statue_text);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_slab_fieldsst>)
        io(f.slab_text)(f.slab_target_id)(f.slab_engraving_type);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_book_fieldsst>)
        io(f.book_title);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_cast_fieldsst>)
        io(f.cast_text)(f.cast_text2);
    else if constexpr (std::is_same_v<std::remove_const_t<F>, item_coin_fieldsst>)
        io(f.coin_batch);
    else
        static_assert(std::is_same_v<std::remove_const_t<F>, item_no_fieldsst>, "a kind without a save form");
    return io.ok;
}

template <class F> constexpr bool item_save_is_plain =
    !std::is_same_v<F, item_seeds_fieldsst> && !std::is_same_v<F, item_thread_fieldsst> &&
    !std::is_same_v<F, item_arrowhead_fieldsst> && !std::is_same_v<F, item_drink_fieldsst> &&
    !std::is_same_v<F, item_powder_fieldsst> && !std::is_same_v<F, item_liquid_misc_fieldsst> &&
    !std::is_same_v<F, item_pet_fieldsst> && !std::is_same_v<F, item_food_fieldsst> &&
    !std::is_same_v<F, item_egg_fieldsst> && !std::is_same_v<F, item_gloves_fieldsst> &&
    !std::is_same_v<F, item_tool_fieldsst>;

template <class F> constexpr bool item_save_is_definition_only = false;
template <class D> constexpr bool item_save_is_definition_only<item_def_fieldst<D>> = true;
template <class F> constexpr bool item_save_is_edged = false;
template <class D> constexpr bool item_save_is_edged<item_edged_fieldst<D>> = true;

} // namespace

// ---- the class operations

template <class Kind> bool item_write_own_fields(const Kind &item, compressed_filest &file) {
    using Base = typename Kind::base_type;
    using Fields = typename Kind::fields_type;
    const Fields &f = item;
    item_save_writert io{file};
    if constexpr (std::is_base_of_v<item_body_componentst, Base>) {
        return item.write_body_fields(file);
    } else if constexpr (std::is_base_of_v<item_liquipowderst, Base>) {
        io(item.liquipowder_flags)(item.dimension)(f.mat_type)(f.mat_index);
        if constexpr (std::is_same_v<Fields, item_liquid_misc_fieldsst>)
            io(f.liquid_flags);
        return io.ok;
    } else if constexpr (std::is_base_of_v<item_critterst, Base>) {
        io(item.race)(item.caste)(item.critter_value)(item.critter_counter);
        if (!io.ok || !item.name.write_save(file))
            return false;
        if constexpr (std::is_same_v<Fields, item_pet_fieldsst>)
            io(f.owner_unit_id)(f.pet_value);
        return io.ok;
    } else if constexpr (std::is_same_v<Fields, item_seeds_fieldsst>) {
        return f.write_fields(file);
    } else if constexpr (std::is_same_v<Fields, item_thread_fieldsst>) {
        return item_save_write_thread(file, f);
    } else if constexpr (std::is_same_v<Fields, item_arrowhead_fieldsst>) {
        return io(f.mat_type)(f.mat_index)(f.sharpness).ok;
    } else if constexpr (std::is_same_v<Fields, item_food_fieldsst>) {
        return item_save_write_food(file, item);
    } else if constexpr (std::is_same_v<Fields, item_egg_fieldsst>) {
        return item_save_write_egg(file, item);
    } else if constexpr (item_save_is_definition_only<Fields>) {
        return item_save_write_definition(file, item);
    } else if constexpr (item_save_is_edged<Fields>) {
        return item_save_write_definition(file, item) && file.write_int32(f.sharpness);
    } else if constexpr (std::is_same_v<Fields, item_gloves_fieldsst>) {
        return item_save_write_definition(file, item) && file_write_flagarray(file, f.handedness);
    } else if constexpr (std::is_same_v<Fields, item_tool_fieldsst>) {
        return item_save_write_definition(file, item) && file.write_int32(f.sharpness) &&
               item_save_write_stockpile(file, f.stockpile_link) && file.write_int32(f.vehicle_id);
    } else {
        static_assert(item_save_is_plain<Fields>);
        return item_save_plain_fields(f, io);
    }
}

template <class Kind> bool item_read_own_fields(Kind &item, compressed_filest &file, int32_t version) {
    using Base = typename Kind::base_type;
    using Fields = typename Kind::fields_type;
    Fields &f = item;
    item_save_readert io{file};
    if constexpr (std::is_base_of_v<item_body_componentst, Base>) {
        return item.read_body_fields(file, version);
    } else if constexpr (std::is_base_of_v<item_liquipowderst, Base>) {
        io(item.liquipowder_flags)(item.dimension)(f.mat_type)(f.mat_index);
        if constexpr (std::is_same_v<Fields, item_liquid_misc_fieldsst>)
            io(f.liquid_flags);
        return io.ok;
    } else if constexpr (std::is_base_of_v<item_critterst, Base>) {
        io(item.race)(item.caste)(item.critter_value)(item.critter_counter);
        if (!io.ok || !item.name.read_save(file))
            return false;
        if constexpr (std::is_same_v<Fields, item_pet_fieldsst>)
            io(f.owner_unit_id)(f.pet_value);
        return io.ok;
    } else if constexpr (std::is_same_v<Fields, item_seeds_fieldsst>) {
        return f.read_fields(file);
    } else if constexpr (std::is_same_v<Fields, item_thread_fieldsst>) {
        return item_save_read_thread(file, f);
    } else if constexpr (std::is_same_v<Fields, item_arrowhead_fieldsst>) {
        io(f.mat_type)(f.mat_index);
        if (version >= item_save_sharpness_version)
            io(f.sharpness);
        else
            f.sharpness = item_save_old_sharpness;
        return io.ok;
    } else if constexpr (std::is_same_v<Fields, item_food_fieldsst>) {
        return item_save_read_food(file, item);
    } else if constexpr (std::is_same_v<Fields, item_egg_fieldsst>) {
        return item_save_read_egg(file, item, version);
    } else if constexpr (item_save_is_definition_only<Fields>) {
        return item_save_read_definition(file, item);
    } else if constexpr (item_save_is_edged<Fields>) {
        if (!item_save_read_definition(file, item))
            return false;
        if (Kind::kind_code == item_type_siegeammo && version < item_save_sharpness_version) {
            f.sharpness = item_save_old_sharpness;
            return true;
        }
        return file.read_int32(f.sharpness);
    } else if constexpr (std::is_same_v<Fields, item_gloves_fieldsst>) {
        return item_save_read_definition(file, item) && file_read_flagarray(file, f.handedness);
    } else if constexpr (std::is_same_v<Fields, item_tool_fieldsst>) {
        return item_save_read_definition(file, item) && file.read_int32(f.sharpness) &&
               item_save_read_stockpile(file, f.stockpile_link) && file.read_int32(f.vehicle_id);
    } else {
        static_assert(item_save_is_plain<Fields>);
        return item_save_plain_fields(f, io);
    }
}

// The kinds' own-field operations are defined here only: one instantiation per class.
template bool item_write_own_fields<item_barst>(const item_barst &, compressed_filest &);
template bool item_read_own_fields<item_barst>(item_barst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_smallgemst>(const item_smallgemst &, compressed_filest &);
template bool item_read_own_fields<item_smallgemst>(item_smallgemst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_blocksst>(const item_blocksst &, compressed_filest &);
template bool item_read_own_fields<item_blocksst>(item_blocksst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_roughst>(const item_roughst &, compressed_filest &);
template bool item_read_own_fields<item_roughst>(item_roughst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_boulderst>(const item_boulderst &, compressed_filest &);
template bool item_read_own_fields<item_boulderst>(item_boulderst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_woodst>(const item_woodst &, compressed_filest &);
template bool item_read_own_fields<item_woodst>(item_woodst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_doorst>(const item_doorst &, compressed_filest &);
template bool item_read_own_fields<item_doorst>(item_doorst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_floodgatest>(const item_floodgatest &, compressed_filest &);
template bool item_read_own_fields<item_floodgatest>(item_floodgatest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_bedst>(const item_bedst &, compressed_filest &);
template bool item_read_own_fields<item_bedst>(item_bedst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_chairst>(const item_chairst &, compressed_filest &);
template bool item_read_own_fields<item_chairst>(item_chairst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_chainst>(const item_chainst &, compressed_filest &);
template bool item_read_own_fields<item_chainst>(item_chainst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_flaskst>(const item_flaskst &, compressed_filest &);
template bool item_read_own_fields<item_flaskst>(item_flaskst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_gobletst>(const item_gobletst &, compressed_filest &);
template bool item_read_own_fields<item_gobletst>(item_gobletst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_instrumentst>(const item_instrumentst &, compressed_filest &);
template bool item_read_own_fields<item_instrumentst>(item_instrumentst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_toyst>(const item_toyst &, compressed_filest &);
template bool item_read_own_fields<item_toyst>(item_toyst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_windowst>(const item_windowst &, compressed_filest &);
template bool item_read_own_fields<item_windowst>(item_windowst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_cagest>(const item_cagest &, compressed_filest &);
template bool item_read_own_fields<item_cagest>(item_cagest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_barrelst>(const item_barrelst &, compressed_filest &);
template bool item_read_own_fields<item_barrelst>(item_barrelst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_bucketst>(const item_bucketst &, compressed_filest &);
template bool item_read_own_fields<item_bucketst>(item_bucketst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_animaltrapst>(const item_animaltrapst &, compressed_filest &);
template bool item_read_own_fields<item_animaltrapst>(item_animaltrapst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_tablest>(const item_tablest &, compressed_filest &);
template bool item_read_own_fields<item_tablest>(item_tablest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_coffinst>(const item_coffinst &, compressed_filest &);
template bool item_read_own_fields<item_coffinst>(item_coffinst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_statuest>(const item_statuest &, compressed_filest &);
template bool item_read_own_fields<item_statuest>(item_statuest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_corpsest>(const item_corpsest &, compressed_filest &);
template bool item_read_own_fields<item_corpsest>(item_corpsest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_weaponst>(const item_weaponst &, compressed_filest &);
template bool item_read_own_fields<item_weaponst>(item_weaponst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_armorst>(const item_armorst &, compressed_filest &);
template bool item_read_own_fields<item_armorst>(item_armorst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_shoesst>(const item_shoesst &, compressed_filest &);
template bool item_read_own_fields<item_shoesst>(item_shoesst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_shieldst>(const item_shieldst &, compressed_filest &);
template bool item_read_own_fields<item_shieldst>(item_shieldst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_helmst>(const item_helmst &, compressed_filest &);
template bool item_read_own_fields<item_helmst>(item_helmst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_glovesst>(const item_glovesst &, compressed_filest &);
template bool item_read_own_fields<item_glovesst>(item_glovesst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_boxst>(const item_boxst &, compressed_filest &);
template bool item_read_own_fields<item_boxst>(item_boxst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_binst>(const item_binst &, compressed_filest &);
template bool item_read_own_fields<item_binst>(item_binst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_armorstandst>(const item_armorstandst &, compressed_filest &);
template bool item_read_own_fields<item_armorstandst>(item_armorstandst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_weaponrackst>(const item_weaponrackst &, compressed_filest &);
template bool item_read_own_fields<item_weaponrackst>(item_weaponrackst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_cabinetst>(const item_cabinetst &, compressed_filest &);
template bool item_read_own_fields<item_cabinetst>(item_cabinetst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_figurinest>(const item_figurinest &, compressed_filest &);
template bool item_read_own_fields<item_figurinest>(item_figurinest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_amuletst>(const item_amuletst &, compressed_filest &);
template bool item_read_own_fields<item_amuletst>(item_amuletst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_scepterst>(const item_scepterst &, compressed_filest &);
template bool item_read_own_fields<item_scepterst>(item_scepterst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_ammost>(const item_ammost &, compressed_filest &);
template bool item_read_own_fields<item_ammost>(item_ammost &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_crownst>(const item_crownst &, compressed_filest &);
template bool item_read_own_fields<item_crownst>(item_crownst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_ringst>(const item_ringst &, compressed_filest &);
template bool item_read_own_fields<item_ringst>(item_ringst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_earringst>(const item_earringst &, compressed_filest &);
template bool item_read_own_fields<item_earringst>(item_earringst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_braceletst>(const item_braceletst &, compressed_filest &);
template bool item_read_own_fields<item_braceletst>(item_braceletst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_gemst>(const item_gemst &, compressed_filest &);
template bool item_read_own_fields<item_gemst>(item_gemst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_anvilst>(const item_anvilst &, compressed_filest &);
template bool item_read_own_fields<item_anvilst>(item_anvilst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_corpsepiecest>(const item_corpsepiecest &, compressed_filest &);
template bool item_read_own_fields<item_corpsepiecest>(item_corpsepiecest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_remainsst>(const item_remainsst &, compressed_filest &);
template bool item_read_own_fields<item_remainsst>(item_remainsst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_meatst>(const item_meatst &, compressed_filest &);
template bool item_read_own_fields<item_meatst>(item_meatst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_fishst>(const item_fishst &, compressed_filest &);
template bool item_read_own_fields<item_fishst>(item_fishst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_fish_rawst>(const item_fish_rawst &, compressed_filest &);
template bool item_read_own_fields<item_fish_rawst>(item_fish_rawst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_verminst>(const item_verminst &, compressed_filest &);
template bool item_read_own_fields<item_verminst>(item_verminst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_petst>(const item_petst &, compressed_filest &);
template bool item_read_own_fields<item_petst>(item_petst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_seedsst>(const item_seedsst &, compressed_filest &);
template bool item_read_own_fields<item_seedsst>(item_seedsst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_plantst>(const item_plantst &, compressed_filest &);
template bool item_read_own_fields<item_plantst>(item_plantst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_skin_tannedst>(const item_skin_tannedst &, compressed_filest &);
template bool item_read_own_fields<item_skin_tannedst>(item_skin_tannedst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_plant_growthst>(const item_plant_growthst &, compressed_filest &);
template bool item_read_own_fields<item_plant_growthst>(item_plant_growthst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_threadst>(const item_threadst &, compressed_filest &);
template bool item_read_own_fields<item_threadst>(item_threadst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_clothst>(const item_clothst &, compressed_filest &);
template bool item_read_own_fields<item_clothst>(item_clothst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_totemst>(const item_totemst &, compressed_filest &);
template bool item_read_own_fields<item_totemst>(item_totemst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_pantsst>(const item_pantsst &, compressed_filest &);
template bool item_read_own_fields<item_pantsst>(item_pantsst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_backpackst>(const item_backpackst &, compressed_filest &);
template bool item_read_own_fields<item_backpackst>(item_backpackst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_quiverst>(const item_quiverst &, compressed_filest &);
template bool item_read_own_fields<item_quiverst>(item_quiverst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_catapultpartsst>(const item_catapultpartsst &, compressed_filest &);
template bool item_read_own_fields<item_catapultpartsst>(item_catapultpartsst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_ballistapartsst>(const item_ballistapartsst &, compressed_filest &);
template bool item_read_own_fields<item_ballistapartsst>(item_ballistapartsst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_siegeammost>(const item_siegeammost &, compressed_filest &);
template bool item_read_own_fields<item_siegeammost>(item_siegeammost &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_ballistaarrowheadst>(const item_ballistaarrowheadst &, compressed_filest &);
template bool item_read_own_fields<item_ballistaarrowheadst>(item_ballistaarrowheadst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_trappartsst>(const item_trappartsst &, compressed_filest &);
template bool item_read_own_fields<item_trappartsst>(item_trappartsst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_trapcompst>(const item_trapcompst &, compressed_filest &);
template bool item_read_own_fields<item_trapcompst>(item_trapcompst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_drinkst>(const item_drinkst &, compressed_filest &);
template bool item_read_own_fields<item_drinkst>(item_drinkst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_powder_miscst>(const item_powder_miscst &, compressed_filest &);
template bool item_read_own_fields<item_powder_miscst>(item_powder_miscst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_cheesest>(const item_cheesest &, compressed_filest &);
template bool item_read_own_fields<item_cheesest>(item_cheesest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_foodst>(const item_foodst &, compressed_filest &);
template bool item_read_own_fields<item_foodst>(item_foodst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_liquid_miscst>(const item_liquid_miscst &, compressed_filest &);
template bool item_read_own_fields<item_liquid_miscst>(item_liquid_miscst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_coinst>(const item_coinst &, compressed_filest &);
template bool item_read_own_fields<item_coinst>(item_coinst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_globst>(const item_globst &, compressed_filest &);
template bool item_read_own_fields<item_globst>(item_globst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_rockst>(const item_rockst &, compressed_filest &);
template bool item_read_own_fields<item_rockst>(item_rockst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_pipe_sectionst>(const item_pipe_sectionst &, compressed_filest &);
template bool item_read_own_fields<item_pipe_sectionst>(item_pipe_sectionst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_hatch_coverst>(const item_hatch_coverst &, compressed_filest &);
template bool item_read_own_fields<item_hatch_coverst>(item_hatch_coverst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_gratest>(const item_gratest &, compressed_filest &);
template bool item_read_own_fields<item_gratest>(item_gratest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_quernst>(const item_quernst &, compressed_filest &);
template bool item_read_own_fields<item_quernst>(item_quernst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_millstonest>(const item_millstonest &, compressed_filest &);
template bool item_read_own_fields<item_millstonest>(item_millstonest &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_splintst>(const item_splintst &, compressed_filest &);
template bool item_read_own_fields<item_splintst>(item_splintst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_crutchst>(const item_crutchst &, compressed_filest &);
template bool item_read_own_fields<item_crutchst>(item_crutchst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_traction_benchst>(const item_traction_benchst &, compressed_filest &);
template bool item_read_own_fields<item_traction_benchst>(item_traction_benchst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_orthopedic_castst>(const item_orthopedic_castst &, compressed_filest &);
template bool item_read_own_fields<item_orthopedic_castst>(item_orthopedic_castst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_toolst>(const item_toolst &, compressed_filest &);
template bool item_read_own_fields<item_toolst>(item_toolst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_slabst>(const item_slabst &, compressed_filest &);
template bool item_read_own_fields<item_slabst>(item_slabst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_eggst>(const item_eggst &, compressed_filest &);
template bool item_read_own_fields<item_eggst>(item_eggst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_bookst>(const item_bookst &, compressed_filest &);
template bool item_read_own_fields<item_bookst>(item_bookst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_sheetst>(const item_sheetst &, compressed_filest &);
template bool item_read_own_fields<item_sheetst>(item_sheetst &, compressed_filest &, int32_t);
template bool item_write_own_fields<item_branchst>(const item_branchst &, compressed_filest &);
template bool item_read_own_fields<item_branchst>(item_branchst &, compressed_filest &, int32_t);

bool itemst::write_save(compressed_filest &file) const {
    if (!(file.write_int16(x) && file.write_int16(y) && file.write_int16(z) && file.write_value(flags) &&
          file.write_value(flags2) && file.write_int32(age) && file.write_int32(id) &&
          item_save_write_specific_refs(file, specific_refs) && general_refs_write(file, general_refs) &&
          file.write_int32(world_location_key) && file.write_int32(world_location_value)))
        return false;
    if (const item_actualst *actual = as_actual(); actual && !item_save_write_actual(file, *actual))
        return false;
    if (const item_craftedst *crafted = as_crafted(); crafted && !item_save_write_crafted(file, *crafted))
        return false;
    if (const item_constructedst *constructed = as_constructed())
        return itemimprovement_list_write(file, constructed->improvements);
    return true;
}

bool itemst::read_save(compressed_filest &file, int32_t version) {
    if (!(file.read_int16(x) && file.read_int16(y) && file.read_int16(z) && file.read_value(flags)))
        return false;
    // Both caches are rebuilt on demand after a load, whatever the file says.
    flags &= ~(item_flag_weight_valid | item_flag_thermal_cache_valid);
    general_refs.clear();
    if (!(file.read_value(flags2) && file.read_int32(age) && file.read_int32(id) &&
          item_save_read_specific_refs(file, specific_refs) && general_refs_read(file, general_refs, version) &&
          file.read_int32(world_location_key) && file.read_int32(world_location_value)))
        return false;
    if (item_actualst *actual = as_actual(); actual && !item_save_read_actual(file, *actual, version))
        return false;
    if (item_craftedst *crafted = as_crafted(); crafted && !item_save_read_crafted(file, *crafted))
        return false;
    if (item_constructedst *constructed = as_constructed())
        return itemimprovement_list_read(file, constructed->improvements, version);
    return true;
}

// ---- typed loader and lookups

std::unique_ptr<itemst> item_read_by_type(compressed_filest &file) {
    int32_t type = -1;
    if (!file.read_int32(type))
        return nullptr;
    if (type < 0 || type >= item_type_count) {
        std::string line = "null item load -- type: ";
        string_append_int(type, line);
        errorlog_string(line);
        return nullptr;
    }
    return item_save_table[static_cast<size_t>(type)].make();
}

item_load_scope::item_load_scope()
    : previous_(item_save_active_index), index_(std::make_unique<item_definition_indexst>()) {
    for (int16_t type = 0; type < item_type_count; ++type) {
        const std::vector<itemdefst *> *list = item_definition_list(type);
        if (list == nullptr)
            continue;
        auto &map = index_->by_type[static_cast<size_t>(type)];
        for (itemdefst *definition : *list)
            if (definition != nullptr)
                map[definition->subtype] = definition; // a later entry replaces an earlier one
    }
    item_save_active_index = index_.get();
}

item_load_scope::~item_load_scope() {
    item_save_active_index = previous_;
}

itemdefst *item_load_find_definition(int16_t item_type, int16_t subtype) {
    if (item_type < 0 || item_type >= item_type_count)
        return nullptr;
    if (item_save_active_index != nullptr) {
        const auto &map = item_save_active_index->by_type[static_cast<size_t>(item_type)];
        auto at = map.find(subtype);
        return at == map.end() ? nullptr : at->second;
    }
    const std::vector<itemdefst *> *list = item_definition_list(item_type);
    if (list == nullptr)
        return nullptr;
    for (size_t i = list->size(); i-- > 0;)
        if ((*list)[i] != nullptr && (*list)[i]->subtype == subtype)
            return (*list)[i];
    return nullptr;
}

// ---- the item section

bool items_write_section(compressed_filest &file, const std::vector<itemst *> &items) {
    if (!file.write_int32(static_cast<int32_t>(items.size())))
        return false;
    for (const itemst *item : items)
        if (!file.write_int32(item->id) || !file.write_int32(item->get_type()))
            return false;
    for (const itemst *item : items)
        if (!item->write_save(file))
            return false;
    return true;
}

bool items_read_section(compressed_filest &file, int32_t version, std::vector<itemst *> *read) {
    item_load_scope scope;
    int32_t count = 0;
    if (!file_read_count(file, count, item_save_min_item_bytes))
        return false;
    std::vector<itemst *> loaded;
    loaded.reserve(static_cast<size_t>(std::min(count, 1 << 20)));
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        if (!file.read_int32(id))
            return false;
        std::unique_ptr<itemst> item = item_read_by_type(file);
        if (item == nullptr)
            return false;
        item->id = id;
        itemst *raw = item.get();
        if (world.items.insert(std::move(item)) < 0)
            return file.report_damage(); // two items of one id
        loaded.push_back(raw);
    }
    for (itemst *item : loaded) {
        const int32_t id = item->id;
        if (!item->read_save(file, version))
            return false;
        if (item->id != id)
            return file.report_damage(); // the record belongs to another item
    }
    if (read != nullptr)
        *read = std::move(loaded);
    return true;
}
