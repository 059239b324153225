#include "raws/materials/syndrome.h"

// Stand-in: the effect classes are not built yet, so the effect list holds
// nothing; the syndrome effect records replace this file's empty definition.
struct creature_interaction_effectst {
    virtual ~creature_interaction_effectst() = default;
};

syndromest::syndromest() = default;
syndromest::~syndromest() = default;

// Stand-in: knows no syndrome token; the syndrome records replace it.
bool syndrome_parse_token(const std::string &, int32_t &, const std::string &,
                          const std::vector<std::vector<std::unique_ptr<syndromest>> *> &,
                          std::vector<syndromest *> &, std::vector<creature_interaction_effectst *> &,
                          std::vector<creature_interactionst *> &) {
    return false;
}
