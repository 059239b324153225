#include "items/item_marks.h"

#include <algorithm>
#include <memory>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_zone.h"
#include "colony/colony_state.h"
#include "core/random.h"
#include "core/social_services_standin.h"
#include "core/sorted_vector.h"
#include "history/entity.h"
#include "items/coin_batch.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "items/item_use_tests.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "simulation/calendar.h"
#include "units/personality.h"
#include "units/unit.h"
#include "world/world.h"

item_marks_hooksst item_marks_hooks;

namespace {

constexpr int32_t item_marks_ref_contains_unit = 9;
constexpr int32_t item_marks_ref_contains_item = 10;
constexpr int32_t item_marks_ref_unit_owner = 16;
constexpr int32_t item_marks_ref_trade_bringer = 17;
constexpr int32_t item_marks_ref_stolen_by_entity = 43;
constexpr int32_t item_marks_ref_offered_to_entity = 44;
constexpr int32_t item_marks_ref_merchant_entity = 45;

constexpr uint32_t item_marks_merchant_goods = 1u << 15;
constexpr uint32_t item_marks_copied_flags = item_flag_bit7 | item_flag_bit13 | item_flag_foreign |
                                             item_marks_merchant_goods | item_flag_marked;

constexpr int16_t item_marks_job_dump = 54;
constexpr int16_t item_marks_job_melt = 91;

// The emotion of a lost pet ("I lost a pet.").
constexpr int32_t item_marks_emotion_lost_pet = 31;

// Unit flags of a merchant's caged creature.
constexpr uint32_t item_marks_unit1_merchant = 1u << 7;
constexpr uint32_t item_marks_unit2_merchant_stock = 1u << 16;
constexpr uint32_t item_marks_unit2_not_stock = 1u << 17;
constexpr uint32_t item_marks_unit2_trade_bits = (1u << 11) | (1u << 12);

template <class F> void item_marks_each_content(itemst &item, F f) {
    for (size_t i = 0; i < item.general_refs.size(); ++i) {
        const auto &ref = item.general_refs[i];
        if (ref && ref->get_type() == item_marks_ref_contains_item)
            if (itemst *inner = ref->get_item(); inner != nullptr && inner != &item)
                f(*inner);
    }
}

template <class F> void item_marks_each_unit(itemst &item, F f) {
    for (size_t i = 0; i < item.general_refs.size(); ++i) {
        const auto &ref = item.general_refs[i];
        if (ref && ref->get_type() == item_marks_ref_contains_unit)
            if (unitst *unit = ref->get_unit())
                f(*unit);
    }
}

void item_marks_unit_add_ref(unitst &unit, int32_t kind, int32_t id) {
    auto ref = general_ref_create_by_type(kind);
    if (!ref)
        return;
    ref->set_id(id);
    unit.general_refs.push_back(std::move(ref));
}

// The unit keeps the ids of the goods it brought to trade in this list.
std::vector<int32_t> &item_marks_traded_items(unitst &unit) {
    return unit.aux43;
}

void item_marks_erase_one(std::vector<int32_t> &ids, int32_t id) {
    auto at = std::find(ids.begin(), ids.end(), id);
    if (at != ids.end())
        ids.erase(at);
}

// Depth-guarded recursion of the merchant marks.
void item_marks_set_merchant(itemst &item, const entityst &entity, int32_t depth) {
    if (depth >= 1000) {
        item_containment_report_loop(item);
        return;
    }
    item.flags |= item_marks_merchant_goods;
    item.add_general_ref(item_marks_ref_merchant_entity, entity.id);
    item_marks_each_content(item, [&](itemst &inner) { item_marks_set_merchant(inner, entity, depth + 1); });
    item_marks_each_unit(item, [&](unitst &unit) {
        unit.flags1 |= item_marks_unit1_merchant;
        unit.civ_id = entity.id;
        // The unit code names these two timers of a merchant's creature.
        unit.aux52 = 0;
        unit.flags2 &= ~item_marks_unit2_not_stock;
        unit.flags2 |= item_marks_unit2_merchant_stock;
        unit.aux53 = 500 + static_cast<int32_t>(random_below(500));
        item_marks_unit_add_ref(unit, item_marks_ref_merchant_entity, entity.id);
    });
}

void item_marks_clear_merchant(itemst &item, int32_t depth) {
    if (depth >= 1000) {
        item_containment_report_loop(item);
        return;
    }
    item.flags &= ~item_marks_merchant_goods;
    item.remove_general_refs_of_kind(item_marks_ref_merchant_entity);
    item.remove_general_refs_of_kind(item_marks_ref_offered_to_entity);
    item_marks_each_content(item, [&](itemst &inner) { item_marks_clear_merchant(inner, depth + 1); });
    item_marks_each_unit(item, [](unitst &unit) {
        unit.flags1 &= ~item_marks_unit1_merchant;
        unit.flags2 &= ~item_marks_unit2_merchant_stock;
        unit.civ_id = colony_state.civ_id;
        unit.remove_general_refs_of_type(item_marks_ref_merchant_entity);
        unit.remove_general_refs_of_type(item_marks_ref_offered_to_entity);
        unit.flags2 &= ~item_marks_unit2_trade_bits;
    });
}

// Deletes every listed job of the type whose first item is this one.
void item_marks_delete_jobs(const itemst &item, int16_t job_type) {
    std::vector<jobst *> doomed;
    for (const job_list_linkst *node = world.job_list.next; node != nullptr; node = node->next) {
        jobst *job = node->item;
        if (job != nullptr && job->job_type == job_type && !job->items.empty() && job->items.front() &&
            job->items.front()->item == &item)
            doomed.push_back(job);
    }
    for (jobst *job : doomed)
        jobst_delete(std::unique_ptr<jobst>(job));
}

void item_marks_add_to_equipment(itemst &item, int32_t which) {
    const int16_t type = item.get_type();
    if (!item_lists_equipment_type(type))
        return;
    for (int32_t other = 0; other < 3; ++other)
        if (other != which && sorted_find_checked(colony_equipment_item_list(type, other), item.id) != nullptr)
            return;
    item_vector_insert_sorted(&item, colony_equipment_item_list(type, which));
}

} // namespace

// ---- Owners and traders

void item_set_owner(itemst &item, unitst &unit) {
    if (item.flags & item_flag_owned)
        return;
    item.add_general_ref(item_marks_ref_unit_owner, unit.id);
    item.flags |= item_flag_owned;
    unit.owned_items.push_back(item.id);
}

void item_set_trade_bringer(itemst &item, unitst &unit) {
    item.add_general_ref(item_marks_ref_trade_bringer, unit.id);
    item_marks_traded_items(unit).push_back(item.id);
}

void item_clear_trade_bringers(itemst &item) {
    for (size_t i = item.general_refs.size(); i-- > 0;) {
        const auto &ref = item.general_refs[i];
        if (!ref || ref->get_type() != item_marks_ref_trade_bringer)
            continue;
        if (unitst *unit = ref->get_unit())
            item_marks_erase_one(item_marks_traded_items(*unit), item.id);
        item.general_refs.erase(item.general_refs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void item_set_merchant_goods(itemst &item, const entityst &entity) {
    item_marks_set_merchant(item, entity, 0);
}

void item_clear_merchant_goods(itemst &item) {
    item_marks_clear_merchant(item, 0);
}

void item_copy_marks_from(itemst &made, const itemst &source) {
    made.flags |= source.flags & item_marks_copied_flags;
    for (const auto &ref : source.general_refs) {
        if (!ref)
            continue;
        const int32_t kind = ref->get_type();
        if (kind == item_marks_ref_unit_owner) {
            made.flags |= source.flags & item_flag_owned;
            made.add_general_ref(kind, ref->get_id());
            if (unitst *owner = ref->get_unit())
                owner->owned_items.push_back(made.id);
        } else if (kind == item_marks_ref_stolen_by_entity || kind == item_marks_ref_offered_to_entity ||
                   kind == item_marks_ref_merchant_entity) {
            made.add_general_ref(kind, ref->get_id());
        }
    }
}

void item_notify_pet_stolen(itemst &item) {
    if (!item.is_critter() || item.get_type() != item_type_pet)
        return;
    const int32_t owner_id = static_cast<const item_petst &>(item).owner_unit_id;
    if (owner_id == -1)
        return;
    unitst *owner = world.units.find(owner_id);
    if (owner == nullptr)
        return;
    emotion_paramsst params;
    emotion_params_init(params);
    params.kind = item_marks_emotion_lost_pet;
    unit_add_emotion(*owner, params);
}

// ---- Designations

bool itemst::cancel_melt_designation() {
    std::vector<itemst *> &melt = *item_list(item_list_melt);
    if (sorted_find_checked(melt, id) != this)
        return false;
    item_marks_delete_jobs(*this, item_marks_job_melt);
    flags &= ~item_flag_melt;
    item_vector_remove_sorted(this, melt);
    return true;
}

void itemst::toggle_melt_designation() {
    if (cancel_melt_designation())
        return;
    item_vector_insert_sorted(this, *item_list(item_list_melt));
    flags &= ~item_flag_dump;
    flags |= item_flag_melt;
}

void itemst::toggle_dump_designation() {
    flags ^= item_flag_dump;
    haul_request_delay = 0;
    haul_request_backoff = 0;
    if (item_is_refuse_to_dump(*this))
        cancel_melt_designation();
    else
        item_marks_delete_jobs(*this, item_marks_job_dump);
}

// ---- Zones and equipment

void item_unassign_from_zones(itemst &item) {
    if (!world.buildings)
        return;
    const auto &zones = world.buildings->lists[static_cast<size_t>(building_list::all_zones)];
    for (size_t i = zones.size(); i-- > 0;)
        if (zones[i] != nullptr && zones[i]->get_type() == building_type::civzone)
            static_cast<building_civzonest *>(zones[i])->unassign_item(&item, false);
}

void item_add_to_equipment_unclaimed(itemst &item) {
    item_marks_add_to_equipment(item, equipment_unclaimed);
}

void item_add_to_equipment_held(itemst &item) {
    item_marks_add_to_equipment(item, equipment_held);
}

// ---- Stockpile links

item_stockpile_linkst *item_stockpile_link(itemst &item) {
    switch (item.get_type()) {
    case item_type_barrel: return &static_cast<item_barrelst &>(item).stockpile_link;
    case item_type_bin: return &static_cast<item_binst &>(item).stockpile_link;
    case item_type_tool: return &static_cast<item_toolst &>(item).stockpile_link;
    default: return nullptr;
    }
}

buildingst *stockpile_link_get_building(const item_stockpile_linkst &link) {
    if (link.stockpile_id == -1 || !world.buildings)
        return nullptr;
    buildingst *building = world.buildings->find(link.stockpile_id);
    return building != nullptr && building->get_type() == building_type::stockpile ? building : nullptr;
}

bool item_stockpile_accepts(const itemst &container, itemst &item) {
    const item_stockpile_linkst *link = item_stockpile_link(const_cast<itemst &>(container));
    if (link == nullptr)
        return false;
    const auto *pile = static_cast<const building_stockpilest *>(stockpile_link_get_building(*link));
    if (pile == nullptr)
        return false;
    int32_t category = 0;
    return pile->settings.accepts(&item, category, false) != 0;
}

void stockpile_link_clear(item_stockpile_linkst &link, int32_t item_id) {
    if (auto *pile = static_cast<building_stockpilest *>(stockpile_link_get_building(link))) {
        for (size_t i = pile->container_item_id.size(); i-- > 0;) {
            if (pile->container_item_id[i] != item_id)
                continue;
            const auto at = static_cast<std::ptrdiff_t>(i);
            pile->container_item_id.erase(pile->container_item_id.begin() + at);
            if (i < pile->container_type.size())
                pile->container_type.erase(pile->container_type.begin() + at);
            if (i < pile->container_x.size())
                pile->container_x.erase(pile->container_x.begin() + at);
            if (i < pile->container_y.size())
                pile->container_y.erase(pile->container_y.begin() + at);
            break;
        }
    }
    link.stockpile_id = -1;
    link.stockpile_x = -30000;
    link.stockpile_y = -30000;
}

// ---- Coins

void item_coin_mint(entityst *entity, itemst &coin) {
    if (entity == nullptr || coin.get_type() != item_type_coin)
        return;
    entityst *civ = find_parent_civ(entity);
    // Groups outside any civilisation mint nothing: the coin keeps no batch.
    if (civ == nullptr)
        return;
    const int32_t ruler = item_marks_hooks.ruler_figure_id ? item_marks_hooks.ruler_figure_id(*civ) : -1;
    const bool by_year = coin_batch_hooks.currency_by_year && coin_batch_hooks.currency_by_year(*civ);
    auto &coin_fields = static_cast<item_coinst &>(coin);
    const int16_t mat_type = coin.get_material_type();
    const int32_t mat_index = coin.get_material_index();
    auto &batches = world.coin_batches;
    for (size_t i = 0; i < batches.size(); ++i) {
        const coin_batchst *batch = batches[i].get();
        if (batch == nullptr || batch->mat_type != mat_type || batch->mat_index != mat_index ||
            batch->entity_id != civ->id)
            continue;
        if (by_year ? batch->year == calendar_year : batch->ruler_id == ruler) {
            coin_fields.coin_batch = static_cast<int16_t>(i);
            return;
        }
    }
    // Coins name their batch by an int16 index.
    if (batches.size() >= 32767)
        return;
    auto batch = std::make_unique<coin_batchst>();
    if (by_year)
        batch->year = calendar_year;
    else
        batch->ruler_id = ruler;
    batch->mat_type = mat_type;
    batch->mat_index = mat_index;
    batch->entity_id = civ->id;
    int32_t chunk = -1;
    int16_t index = -1;
    if (item_marks_hooks.choose_coin_image && item_marks_hooks.choose_coin_image(*civ, chunk, index) && chunk != -1 &&
        ((random_next() >> 30) & 1)) {
        if ((random_next() >> 30) & 1) {
            batch->second_image_chunk = chunk;
            batch->second_image_index = index;
        } else {
            batch->first_image_chunk = chunk;
            batch->first_image_index = index;
        }
    }
    batches.push_back(std::move(batch));
    coin_fields.coin_batch = static_cast<int16_t>(batches.size() - 1);
}

int32_t itemst::get_coin_value(const currency_recordst *currency) const {
    if (currency == nullptr || get_type() != item_type_coin)
        return 0;
    const int16_t index = static_cast<const item_coinst &>(*this).coin_batch;
    if (index < 0 || static_cast<size_t>(index) >= world.coin_batches.size())
        return 0;
    const coin_batchst *batch = world.coin_batches[static_cast<size_t>(index)].get();
    if (batch == nullptr || batch->entity_id != currency->entity_id || batch->mat_type != 0)
        return 0;
    if (batch->mat_index < 0 || static_cast<size_t>(batch->mat_index) >= currency->values.size())
        return 0;
    const int64_t value =
        static_cast<int64_t>(currency->values[static_cast<size_t>(batch->mat_index)]) * get_stack_size();
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
