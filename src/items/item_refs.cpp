#include "items/item_refs.h"

#include "items/item.h"

namespace {
constexpr int32_t item_refs_is_artifact = 1;
constexpr int32_t item_refs_contains_unit = 9;
constexpr int32_t item_refs_contains_item = 10;
constexpr int32_t item_refs_projectile = 12;
constexpr int32_t item_refs_stolen_by_entity = 43;
constexpr int32_t item_refs_offered_to_entity = 44;

const general_refst *item_refs_first(const itemst &item, int32_t kind) {
    for (const auto &ref : item.general_refs)
        if (ref->get_type() == kind)
            return ref.get();
    return nullptr;
}
} // namespace

void itemst::add_general_ref(int32_t kind, int32_t target_id) {
    auto ref = general_ref_create_by_type(kind);
    if (!ref)
        return; // no class of that kind
    ref->set_id(target_id);
    general_refs.push_back(std::move(ref));
    if (kind == item_refs_contains_unit || kind == item_refs_contains_item)
        flags &= ~item_flag_weight_valid;
}

bool itemst::has_general_ref_to(int32_t kind, int32_t target_id) const {
    for (const auto &ref : general_refs)
        if (ref->get_type() == kind && ref->get_id() == target_id)
            return true;
    return false;
}

bool itemst::has_general_ref(int32_t kind) const {
    return item_refs_first(*this, kind) != nullptr;
}

bool itemst::remove_general_ref(int32_t kind, int32_t target_id) {
    for (size_t i = general_refs.size(); i-- > 0;) {
        if (general_refs[i]->get_type() != kind || general_refs[i]->get_id() != target_id)
            continue;
        general_refs.erase(general_refs.begin() + static_cast<std::ptrdiff_t>(i));
        if (kind == item_refs_contains_unit || kind == item_refs_contains_item)
            flags &= ~item_flag_weight_valid;
        return true;
    }
    return false;
}

bool itemst::remove_general_refs_of_kind(int32_t kind) {
    bool any = false;
    for (size_t i = general_refs.size(); i-- > 0;) {
        if (general_refs[i]->get_type() == kind) {
            general_refs.erase(general_refs.begin() + static_cast<std::ptrdiff_t>(i));
            any = true;
        }
    }
    flags &= ~item_flag_weight_valid;
    return any;
}

itemst *itemst::find_general_ref_target(int32_t kind) const {
    const general_refst *ref = item_refs_first(*this, kind);
    return ref ? ref->get_item() : nullptr;
}

unitst *itemst::find_general_ref_unit(int32_t kind) const {
    const general_refst *ref = item_refs_first(*this, kind);
    return ref ? ref->get_unit() : nullptr;
}

buildingst *itemst::find_general_ref_building(int32_t kind) const {
    const general_refst *ref = item_refs_first(*this, kind);
    return ref ? ref->get_building() : nullptr;
}

entityst *itemst::find_general_ref_entity(int32_t kind) const {
    const general_refst *ref = item_refs_first(*this, kind);
    return ref ? ref->get_entity() : nullptr;
}

artifactst *itemst::get_artifact_record() const {
    const general_refst *ref = item_refs_first(*this, item_refs_is_artifact);
    return ref ? ref->get_artifact() : nullptr;
}

projst *itemst::get_projectile() const {
    const general_refst *ref = item_refs_first(*this, item_refs_projectile);
    return ref ? ref->get_projectile() : nullptr;
}

void item_clear_projectile_flag(itemst &item) {
    if (!item.has_general_ref(item_refs_projectile))
        item.flags &= ~item_flag_in_job;
}

void item_clear_entity_claims(itemst &item) {
    for (size_t i = item.general_refs.size(); i-- > 0;) {
        const int32_t kind = item.general_refs[i]->get_type();
        if (kind == item_refs_stolen_by_entity || kind == item_refs_offered_to_entity)
            item.general_refs.erase(item.general_refs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void item_add_specific_ref(itemst &item, int32_t kind, void *object, void *extra) {
    item.specific_refs.push_back({kind, object, extra});
}

void item_remove_specific_refs(itemst &item, int32_t kind, void *object, void *extra) {
    for (size_t i = item.specific_refs.size(); i-- > 0;) {
        const item_specific_refst &ref = item.specific_refs[i];
        if (ref.kind == kind && (object == nullptr || ref.object == object) && (extra == nullptr || ref.extra == extra))
            item.specific_refs.erase(item.specific_refs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
