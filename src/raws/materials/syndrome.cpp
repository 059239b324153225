#include "raws/materials/syndrome.h"

// Stand-in: the effect classes are not built yet, so the effect list holds
// nothing; the syndrome effect records replace this file's empty definition.
struct creature_interaction_effectst {
    virtual ~creature_interaction_effectst() = default;
};

syndromest::syndromest() = default;
syndromest::~syndromest() = default;
