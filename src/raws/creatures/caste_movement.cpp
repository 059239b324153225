#include "raws/creatures/caste_movement.h"
#include "raws/creatures/caste_parse.h"

std::vector<std::string> gait_name_list;

// Stand-in: no token of this family is known yet; the family's parser replaces it.
bool caste_parse_movement_token(creature_parse_contextst &, const std::string &, int32_t &, const std::string &) {
    return false;
}
