#include <algorithm>
#include <cstdint>
#include <limits>

#include "adventure/relationship_summary.h"
#include "history/abstract_building.h"
#include "units/unit.h"
#include "world/occupation.h"
#include "world/tavern_offer.h"
#include "world/world.h"

namespace {

int32_t tavern_offer_clamp(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// An open order of this customer stops the drinks: one round at a time.
bool tavern_offer_customer_has_open_order(const occupationst &occupation, const unitst &customer) {
    for (const auto &s : occupation.services) {
        if (s->flags & occupation_service_flag_closed)
            continue;
        if (s->kind == 1 || s->kind == 2)
            continue;
        if (s->customer_unit_id == customer.id)
            return true;
    }
    return false;
}

// Stand-in: the drinks a tavern serves are found through its rooms on the
// local map (the building handler's location buildings, goblets and drinks
// inside their room extents), none of which exists yet; until the building
// and item code bring them, a tavern has no usable goblet and offers no drink.
void tavern_offer_add_drinks(std::vector<std::unique_ptr<tavern_offerst>> &, const abstract_building_inn_tavernst &) {}

void tavern_offer_add_room(std::vector<std::unique_ptr<tavern_offerst>> &out, int32_t kind, int32_t room_id) {
    auto offer = std::make_unique<tavern_offerst>();
    offer->kind = kind;
    offer->price = tavern_offer_room_price;
    offer->base_value = tavern_offer_room_price;
    offer->room_id = room_id;
    out.push_back(std::move(offer));
}

void tavern_offer_add_rooms(std::vector<std::unique_ptr<tavern_offerst>> &out,
                            const abstract_building_inn_tavernst &tavern, const occupationst &occupation,
                            const unitst &customer) {
    for (const auto &room : tavern.rooms) {
        bool rented = false;
        for (const auto &s : occupation.services) {
            if (s->kind != occupation_service_kind_room || s->room_id != room->id)
                continue;
            rented = true;
            // A customer without a figure cannot be anyone's renter.
            if (customer.hist_figure_id != -1 && s->customer_figure_id == customer.hist_figure_id)
                tavern_offer_add_room(out, tavern_offer_rented_room, room->id);
        }
        if (!rented)
            tavern_offer_add_room(out, tavern_offer_room, room->id);
    }
}

} // namespace

int32_t tavern_offer_discount(const relationship_summaryst &summary) {
    int64_t d = 0;
    for (int32_t i = 0; i < relationship_reason_count; ++i) {
        int64_t r = summary.reasons[i];
        if (r <= 0)
            continue;
        int64_t c = 0;
        switch (i) {
        case 0:
        case 26:
            c = r * 5;
            break;
        case 1:
        case 3:
        case 10:
        case 11:
        case 14:
        case 17:
            c = std::min<int64_t>(r * 10, 50);
            break;
        case 6:
        case 7:
            c = std::min<int64_t>(r / 10, 50);
            break;
        case 19:
        case 20:
        case 21:
        case 22:
            c = r - 20;
            break;
        default:
            break;
        }
        d = std::max(d, c);
    }
    return tavern_offer_clamp(d);
}

void tavern_offers_apply_opinion(std::vector<std::unique_ptr<tavern_offerst>> &offers,
                                 const relationship_summaryst &summary) {
    const int32_t v = summary.overall;
    if (v <= -50) {
        for (auto &o : offers)
            o->price = tavern_offer_clamp(int64_t{o->price} * 5);
        return;
    }
    if (v < 0) {
        for (auto &o : offers)
            o->price = tavern_offer_clamp(int64_t{o->price} * 2);
        return;
    }
    const int32_t d = tavern_offer_discount(summary);
    if (d < 5)
        return;
    const int64_t w = std::max<int64_t>(100 - int64_t{d}, 0);
    for (auto &o : offers) {
        o->price = tavern_offer_clamp(int64_t{o->price} * w / 100);
        if (w >= 50 && o->price == 0 && o->base_value > 0)
            o->price = 1;
    }
}

void worldst::list_tavern_offers(std::vector<std::unique_ptr<tavern_offerst>> &out, abstract_buildingst *location,
                                 occupationst *occupation, unitst *server, unitst *customer,
                                 const relationship_summaryst &summary) {
    out.clear();
    if (!location || !occupation || !server || !customer)
        return;
    if (location->get_type() == abstract_building_inn_tavern) {
        const auto &tavern = static_cast<const abstract_building_inn_tavernst &>(*location);
        if (!tavern_offer_customer_has_open_order(*occupation, *customer))
            tavern_offer_add_drinks(out, tavern);
        tavern_offer_add_rooms(out, tavern, *occupation, *customer);
    }
    tavern_offers_apply_opinion(out, summary);
}
