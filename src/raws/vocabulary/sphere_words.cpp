#include "raws/vocabulary/sphere_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "raws/vocabulary/culture_words.h"

namespace {

constexpr std::array<const char *, 130> sphere_adjectives = {
    "agricultural", // AGRICULTURE
    "animal",       // ANIMALS
    "artistic",     // ART
    "balanced",     // BALANCE
    "beautiful",    // BEAUTY
    "birthing",     // BIRTH
    "blighted",     // BLIGHT
    "delineated",   // BOUNDARIES
    "cavernous",    // CAVERNS
    "chaotic",      // CHAOS
    "charitable",   // CHARITY
    "child-like",   // CHILDREN
    "coastal",      // COASTS
    "consoling",    // CONSOLATION
    "courageous",   // COURAGE
    "crafted",      // CRAFTS
    "created",      // CREATION
    "dancing",      // DANCE
    "dark",         // DARKNESS
    "dawning",      // DAWN
    "noon-time",    // DAY
    "dead",         // DEATH
    "deformed",     // DEFORMITY
    "depraved",     // DEPRAVITY
    "disciplined",  // DISCIPLINE
    "diseased",     // DISEASE
    "dreaming",     // DREAMS
    "dusklight",    // DUSK
    "dutiful",      // DUTY
    "earthen",      // EARTH
    "familial",     // FAMILY
    "famous",       // FAME
    "fated",        // FATE
    "fertile",      // FERTILITY
    "festive",      // FESTIVALS
    "fiery",        // FIRE
    "fish",         // FISH
    "fish",         // FISHING
    "baked",        // FOOD
    "forgiving",    // FORGIVENESS
    "protected",    // FORTRESSES
    "free",         // FREEDOM
    "gambling",     // GAMBLING
    "playful",      // GAMES
    "generous",     // GENEROSITY
    "happy",        // HAPPINESS
    "healing",      // HEALING
    "hospitable",   // HOSPITALITY
    "hunting",      // HUNTING
    "inspired",     // INSPIRATION
    "jealous",      // JEALOUSY
    "jeweled",      // JEWELS
    "just",         // JUSTICE
    "laboring",     // LABOR
    "wet",          // LAKES
    "rigid",        // LAWS
    "deceitful",    // LIES
    "shining",      // LIGHT
    "electrical",   // LIGHTNING
    "long-lived",   // LONGEVITY
    "loving",       // LOVE
    "loyal",        // LOYALTY
    "lucky",        // LUCK
    "lustful",      // LUST
    "married",      // MARRIAGE
    "merciful",     // MERCY
    "metal",        // METALS
    "crystal",      // MINERALS
    "miserable",    // MISERY
    "misty",        // MIST
    "moonlit",      // MOON
    "mountainous",  // MOUNTAINS
    "muddy",        // MUCK
    "murderous",    // MURDER
    "lyrical",      // MUSIC
    "natural",      // NATURE
    "dark",         // NIGHT
    "nightmarish",  // NIGHTMARES
    "sworn",        // OATHS
    "oceanic",      // OCEANS
    "ordered",      // ORDER
    "painted",      // PAINTING
    "peaceful",     // PEACE
    "persuasive",   // PERSUASION
    "leafy",        // PLANTS
    "poetic",       // POETRY
    "pregnant",     // PREGNANCY
    "rainy",        // RAIN
    "colorful",     // RAINBOWS
    "reborn",       // REBIRTH
    "joyous",       // REVELRY
    "vengeful",     // REVENGE
    "flowing",      // RIVERS
    "lordly",       // RULERSHIP
    "whispering",   // RUMORS
    "sacrificial",  // SACRIFICE
    "salty",        // SALT
    "scholarly",    // SCHOLARSHIP
    "seasonal",     // SEASONS
    "silent",       // SILENCE
    "cloudy",       // SKY
    "singing",      // SONG
    "wordy",        // SPEECH
    "starry",       // STARS
    "stormy",       // STORMS
    "strong",       // STRENGTH
    "hopeless",     // SUICIDE
    "sunny",        // SUN
    "thieving",     // THEFT
    "enslaved",     // THRALLDOM
    "thunderous",   // THUNDER
    "wicked",       // TORTURE
    "enterprising", // TRADE
    "traveling",    // TRAVELERS
    "treacherous",  // TREACHERY
    "wooden",       // TREES
    "tricky",       // TRICKERY
    "true",         // TRUTH
    "twilight",     // TWILIGHT
    "valorous",     // VALOR
    "victorious",   // VICTORY
    "volcanic",     // VOLCANOS
    "warring",      // WAR
    "watery",       // WATER
    "wealthy",      // WEALTH
    "stormy",       // WEATHER
    "windy",        // WIND
    "wise",         // WISDOM
    "lettered",     // WRITING
    "young",        // YOUTH
};
// Spheres whose title noun only takes the "of" form.
constexpr int16_t sphere_title_of_only[] = {
    1,  7,  8,  11, 12, 13, 15, 22, 23, 24, 26, 33, 34, 36, 39, 40, 43, 44,  47,  49,  50,  51,  54,
    55, 56, 59, 61, 66, 67, 71, 77, 78, 79, 83, 84, 88, 92, 94, 97, 98, 103, 104, 109, 113, 115, 121,
};

constexpr int16_t SPHERE_WORDS_COUNT = 130;

bool sphere_words_valid(int16_t sphere) {
    return sphere >= 0 && sphere < SPHERE_WORDS_COUNT;
}

bool sphere_takes_the(int16_t sphere) {
    // DAWN, MOON, NIGHT, RAIN, SEASONS, SKY, STARS, SUN, WEATHER, WIND
    constexpr int16_t with_the[] = {19, 70, 76, 87, 98, 100, 103, 107, 125, 126};
    return std::find(std::begin(with_the), std::end(with_the), sphere) != std::end(with_the);
}

} // namespace

void sphere_noun(int16_t sphere, std::string &out) {
    if (!sphere_words_valid(sphere)) {
        out = "no sphere";
        return;
    }
    // The noun is the raw token in lower case.
    out.clear();
    sphere_token(sphere, out);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
}

void sphere_name_with_article(int16_t sphere, std::string &out) {
    sphere_noun(sphere, out);
    if (sphere_takes_the(sphere))
        out.insert(0, "the ");
}

void sphere_adjective(int16_t sphere, std::string &out) {
    out = sphere_words_valid(sphere) ? sphere_adjectives[static_cast<size_t>(sphere)] : "no sphere";
}

void sphere_title_noun(int16_t sphere, std::string &out, int32_t &patterns) {
    patterns = SPHERE_TITLE_NOUN_FIRST | SPHERE_TITLE_POSSESSIVE | SPHERE_TITLE_OF;
    if (sphere == 0) { // AGRICULTURE
        out = "farming";
        return;
    }
    sphere_noun(sphere, out);
    if (sphere == 45) // HAPPINESS
        patterns = SPHERE_TITLE_NOUN_FIRST | SPHERE_TITLE_OF;
    else if (std::find(std::begin(sphere_title_of_only), std::end(sphere_title_of_only), sphere) !=
             std::end(sphere_title_of_only))
        patterns = SPHERE_TITLE_OF;
}
