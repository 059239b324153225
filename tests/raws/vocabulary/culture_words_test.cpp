#include "raws/vocabulary/culture_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "vocab_log.h"

namespace {

struct culture_casest {
    std::function<int32_t(const std::string &)> parse;
    std::string token;
    int32_t want;
    std::string line; // logged, or ""
};

int32_t culture_texture_logged(const std::string &t) {
    return token_to_creature_texture(t, true);
}
int32_t culture_texture_quiet(const std::string &t) {
    return token_to_creature_texture(t, false);
}

} // namespace

TEST(CultureWords, ParsersSpotValuesAliasesAndMisses) {
    const culture_casest cases[] = {
        {token_to_season, "SPRING", 0, ""},
        {token_to_season, "WINTER", 3, ""},
        {token_to_season, "spring", -1, "Unrecognized Season Token: spring"},
        {token_to_season, " SPRING", -1, "Unrecognized Season Token:  SPRING"},
        {token_to_season, "SPRINGS", -1, "Unrecognized Season Token: SPRINGS"},
        {token_to_season, "", -1, "Unrecognized Season Token: "},
        {token_to_season, "NONE", -1, "Unrecognized Season Token: NONE"},
        {token_to_position_responsibility, "LAW_MAKING", 0, ""},
        {token_to_position_responsibility, "HEALTH_MANAGEMENT", 24, ""},
        {token_to_position_responsibility, "X", -1, "Unrecognized Position Responsibility Token: X"},
        {token_to_value, "PERSEVERANCE", 26, ""},
        {token_to_value, "PERSEVERENCE", 26, ""},
        {token_to_value, "KNOWLEDGE", 32, ""},
        {token_to_value, "STOICISM", 14, ""},
        {token_to_value, "law", -1, "Unrecognized Value Token: law"},
        {token_to_ethic_action, "MAKE_TROPHY_ANIMAL", 21, ""},
        {token_to_ethic_action, "X", -1, "Unrecognized Ethic Action Token: X"},
        {token_to_ethic_response, "REQUIRED", 16, ""},
        {token_to_ethic_response, "NOT_APPLICABLE", 0, ""},
        {token_to_ethic_response, "X", -1, "Unrecognized Ethic Response Token: X"},
        {token_to_world_construction, "WALL", 3, ""},
        {token_to_world_construction, "X", -1, "Unrecognized World Construction Token: X"},
        {token_to_religion_type, "REGIONAL_FORCE", 1, ""},
        {token_to_religion_type, "X", -1, "Unrecognized Religion Token: X"},
        {token_to_sphere, "AGRICULTURE", 0, ""},
        {token_to_sphere, "FIRE", 35, ""},
        {token_to_sphere, "YOUTH", 129, ""},
        {token_to_sphere, "X", -1, "Unrecognized Sphere Token: X"},
        // Neighbours and edges of the ordered word list.
        {token_to_sphere, "FISH", 36, ""},
        {token_to_sphere, "FISHING", 37, ""},
        {token_to_sphere, "FISHIN", -1, "Unrecognized Sphere Token: FISHIN"},
        {token_to_sphere, "WATERS", -1, "Unrecognized Sphere Token: WATERS"},
        {token_to_sphere, "A", -1, "Unrecognized Sphere Token: A"},
        {token_to_sphere, "ZZZ", -1, "Unrecognized Sphere Token: ZZZ"},
        {token_to_sphere, "water", -1, "Unrecognized Sphere Token: water"},
        {token_to_sphere, "", -1, "Unrecognized Sphere Token: "},
        {token_to_goal, "MAKE_A_GREAT_DISCOVERY", 12, ""},
        {token_to_goal, "X", -1, "Unrecognized Goal Token: X"},
        {token_to_art_facet, "EVIL", 3, ""},
        {token_to_art_facet, "GOOD", 2, ""},
        {token_to_art_facet, "X", -1, "Unrecognized Art Facet Token: X"},
        {token_to_art_image_element, "ITEM", 4, ""},
        {token_to_art_image_element, "X", -1, "Unrecognized Art Image Element Token: X"},
        {token_to_site_type, "CITY", 5, ""},
        {token_to_site_type, "FORTRESS", 8, ""},
        {token_to_site_type, "MONUMENT", 10, ""},
        {token_to_site_type, "X", -1, "Unrecognized Site Token: X"},
        {culture_texture_logged, "GHOST", 5, ""},
        {culture_texture_logged, "ADVENTURER", 4, ""},
        {culture_texture_logged, "X", -1, "Unrecognized Creature Texture Token: X"},
        {culture_texture_quiet, "X", -1, ""},
        {token_to_histfig_link, "FORMER_APPRENTICE", 12, ""},
        {token_to_histfig_link, "X", -1, "Unrecognized Historical Figure Hist Fig Link Token: X"},
        {token_to_entity_link, "MEMBER", 0, ""},
        {token_to_entity_link, "ENEMY", 8, ""},
        {token_to_entity_link, "CRIMINAL", 9, ""},
        {token_to_entity_link, "X", -1, ""},
        {token_to_symbol_noun_kind, "CIV", 1, ""},
        {token_to_symbol_noun_kind, "FESTIVAL", 15, ""},
        {token_to_symbol_noun_kind, "X", 0, ""},
        {token_to_symbol_noun_kind, "", 0, ""},
    };
    VocabLog log;
    for (const culture_casest &c : cases) {
        EXPECT_EQ(c.parse(c.token), c.want) << c.token;
        EXPECT_EQ(log.fresh(), vocab_logged(c.line)) << c.token;
    }
}

TEST(CultureWords, SphereTokenIsTheParsersInverse) {
    VocabLog log;
    for (int16_t sphere = 0; sphere < 130; ++sphere) {
        std::string token;
        sphere_token(sphere, token);
        EXPECT_EQ(token_to_sphere(token), sphere) << token;
    }
    std::string out = "kept";
    sphere_token(129, out);
    EXPECT_EQ(out, "YOUTH");
    for (int16_t outside : {-1, 130}) {
        out = "kept";
        sphere_token(outside, out);
        EXPECT_EQ(out, "kept") << outside;
    }
    EXPECT_EQ(log.fresh(), "");
}
