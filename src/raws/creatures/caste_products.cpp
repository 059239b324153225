#include "raws/creatures/caste_products.h"
#include "raws/creatures/caste_parse.h"

// Stand-in: no token of this family is known yet; the family's parser replaces it.
bool caste_parse_product_token(creature_parse_contextst &, const std::string &, int32_t &, const std::string &) {
    return false;
}
