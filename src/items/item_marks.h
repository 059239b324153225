#pragma once
// Ownership, merchant and trade marks of items, the colony's equipment id
// lists, the stockpile link of containers, coin minting and the stolen-pet
// notice. The melt and dump designations and the coin value are itemst
// members (item.h), defined in item_marks.cpp.

#include <cstdint>
#include <functional>
#include <vector>

struct entityst;
struct itemst;
struct item_stockpile_linkst;
struct buildingst;
struct unitst;

// An entity's currency: the entity and one value per inorganic material.
struct currency_recordst {
    int32_t entity_id = -1;
    std::vector<int32_t> values;
};

// The three equipment lists of an item type (colony_equipment_item_list).
inline constexpr int32_t equipment_unclaimed = 0;
inline constexpr int32_t equipment_held = 1;
inline constexpr int32_t equipment_squad = 2;

// Stand-in: the civilisation and history code answer these; the empty hooks
// give the least answers said beside each.
struct item_marks_hooksst {
    // entity_ruler_figure_id: the figure ruling the entity now; empty: -1.
    std::function<int32_t(const entityst &)> ruler_figure_id;
    // entity_choose_coin_image: an image for the entity's coins; false (empty too) when none.
    std::function<bool(entityst &, int32_t &chunk_id, int16_t &index)> choose_coin_image;
};
extern item_marks_hooksst item_marks_hooks;

// The unit owns the item (nothing when it is owned already).
void item_set_owner(itemst &item, unitst &unit);
// The unit brought the item to trade.
void item_set_trade_bringer(itemst &item, unitst &unit);
void item_clear_trade_bringers(itemst &item);
// The goods belong to a merchant entity, with their contents and caged creatures.
void item_set_merchant_goods(itemst &item, const entityst &entity);
void item_clear_merchant_goods(itemst &item);
// A split or derived item takes over the source's marks and owner.
void item_copy_marks_from(itemst &made, const itemst &source);
// The owner of a stolen pet learns of the loss.
void item_notify_pet_stolen(itemst &item);
// Every civilian zone lets go of the item.
void item_unassign_from_zones(itemst &item);
// Equipment kinds only; nothing when the id stands in another list of its type.
void item_add_to_equipment_unclaimed(itemst &item);
void item_add_to_equipment_held(itemst &item);

// The stockpile the link names; null when it names none or no stockpile.
buildingst *stockpile_link_get_building(const item_stockpile_linkst &link);
// The container's linked stockpile takes the item.
bool item_stockpile_accepts(const itemst &container, itemst &item);
// The stockpile forgets the container and the link is cleared.
void stockpile_link_clear(item_stockpile_linkst &link, int32_t item_id);
// The container's stockpile link; null for kinds without one.
item_stockpile_linkst *item_stockpile_link(itemst &item);

// Gives the coin the batch of its metal under the issuing civilisation's
// current ruler (or year); nothing without an entity or a civilisation.
void item_coin_mint(entityst *entity, itemst &coin);
