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
                          const std::vector<std::vector<std::unique_ptr<syndromest>> *> &, std::vector<syndromest *> &,
                          std::vector<creature_interaction_effectst *> &, std::vector<creature_interactionst *> &) {
    return false;
}

// Stand-in: copies the syndrome's own fields; the effect classes are not built
// yet, so there is no effect to clone. The syndrome records replace it with
// syndromest::copy_from, which clones each effect.
void syndrome_list_copy(std::vector<std::unique_ptr<syndromest>> &target,
                        const std::vector<std::unique_ptr<syndromest>> &source) {
    target.clear();
    target.resize(source.size());
    for (size_t i = source.size(); i-- > 0;) {
        auto copy = std::make_unique<syndromest>();
        if (const syndromest *from = source[i].get()) {
            copy->name = from->name;
            copy->identifier = from->identifier;
            copy->affected_class = from->affected_class;
            copy->affected_creature = from->affected_creature;
            copy->affected_caste = from->affected_caste;
            copy->immune_class = from->immune_class;
            copy->immune_creature = from->immune_creature;
            copy->immune_caste = from->immune_caste;
            copy->syn_class = from->syn_class;
            copy->flags = from->flags;
            copy->concentration_added = from->concentration_added;
            copy->concentration_max = from->concentration_max;
        }
        target[i] = std::move(copy);
    }
}

// Stand-in: there are no effects to number or finalise yet; the syndrome
// records replace it.
void syndrome_list_finalize(const std::vector<std::vector<std::unique_ptr<syndromest>> *> &) {}
