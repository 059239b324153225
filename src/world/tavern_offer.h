#pragma once
// What a tavern's staff can offer a customer: drinks and rooms, priced by the
// server's opinion of the customer.

#include <cstdint>
#include <memory>
#include <vector>

struct relationship_summaryst;

inline constexpr int32_t tavern_offer_drink = 0;
inline constexpr int32_t tavern_offer_room = 1;
inline constexpr int32_t tavern_offer_rented_room = 2; // already rented by this customer
inline constexpr int32_t tavern_offer_room_price = 20;

struct tavern_offerst {
    int32_t kind = tavern_offer_drink;
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t price = 0;
    int32_t base_value = 0;
    int32_t room_id = -1;
};

// The discount (0 to above 100) the summary's reasons earn; the largest
// single contribution counts.
int32_t tavern_offer_discount(const relationship_summaryst &summary);
// Raises or lowers every price by the summary's overall value.
void tavern_offers_apply_opinion(std::vector<std::unique_ptr<tavern_offerst>> &offers,
                                 const relationship_summaryst &summary);
