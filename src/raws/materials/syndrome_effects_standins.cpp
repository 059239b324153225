#include "raws/materials/syndrome_effects_standins.h"

#include "core/logs.h"
#include "raws/vocabulary/token_table.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

// clang-format off
constexpr vocab_tokenst syndrome_standin_emotion_tokens[] = {
{"ACCEPTANCE", 0},
{"ADORATION", 1},
{"AFFECTION", 2},
{"AGITATION", 3},
{"AGGRAVATION", 4},
{"AGONY", 5},
{"ALARM", 6},
{"ALIENATION", 7},
{"AMAZEMENT", 8},
{"AMBIVALENCE", 9},
{"AMUSEMENT", 10},
{"ANGER", 11},
{"ANGST", 12},
{"ANGUISH", 13},
{"ANNOYANCE", 14},
{"ANXIETY", 16},
{"APATHY", 17},
{"AROUSAL", 19},
{"ASTONISHMENT", 20},
{"AVERSION", 22},
{"AWE", 23},
{"BITTERNESS", 24},
{"BLISS", 25},
{"BOREDOM", 26},
{"CARING", 27},
{"CONFUSION", 29},
{"CONTEMPT", 30},
{"CONTENTMENT", 31},
{"DEFEAT", 34},
{"DEJECTION", 35},
{"DELIGHT", 36},
{"DESPAIR", 39},
{"DISAPPOINTMENT", 40},
{"DISGUST", 41},
{"DISILLUSIONMENT", 42},
{"DISLIKE", 43},
{"DISMAY", 44},
{"DISPLEASURE", 45},
{"DISTRESS", 46},
{"DOUBT", 47},
{"EAGERNESS", 49},
{"ELATION", 51},
{"EMBARRASSMENT", 52},
{"EMPATHY", 53},
{"EMPTINESS", 54},
{"ENJOYMENT", 55},
{"ENTHUSIASM", 57},
{"EUPHORIA", 59},
{"EXASPERATION", 60},
{"EXCITEMENT", 61},
{"EXHILARATION", 62},
{"EXPECTANCY", 63},
{"FEAR", 64},
{"FEROCITY", 65},
{"FONDNESS", 66},
{"FREEDOM", 67},
{"FRIGHT", 68},
{"FRUSTRATION", 69},
{"GAIETY", 71},
{"GLEE", 73},
{"GLOOM", 74},
{"GLUMNESS", 75},
{"GRATITUDE", 76},
{"GRIEF", 78},
{"GRIM_SATISFACTION", 79},
{"GROUCHINESS", 80},
{"GRUMPINESS", 81},
{"GUILT", 82},
{"HAPPINESS", 83},
{"HATRED", 84},
{"HOPE", 86},
{"HOPELESSNESS", 87},
{"HORROR", 88},
{"HUMILIATION", 90},
{"INSULT", 95},
{"INTEREST", 96},
{"IRRITATION", 97},
{"ISOLATION", 98},
{"JOLLINESS", 100},
{"JOVIALITY", 101},
{"JOY", 102},
{"JUBILATION", 103},
{"LOATHING", 105},
{"LONELINESS", 106},
{"LOVE", 108},
{"LUST", 110},
{"MISERY", 112},
{"MORTIFICATION", 113},
{"NERVOUSNESS", 115},
{"NOSTALGIA", 116},
{"OPTIMISM", 117},
{"OUTRAGE", 118},
{"PANIC", 119},
{"PATIENCE", 120},
{"PASSION", 121},
{"PESSIMISM", 122},
{"PLEASURE", 124},
{"PRIDE", 125},
{"RAGE", 126},
{"RAPTURE", 127},
{"REJECTION", 128},
{"RELIEF", 129},
{"REGRET", 130},
{"REMORSE", 131},
{"REPENTANCE", 132},
{"RESENTMENT", 133},
{"RIGHTEOUS_INDIGNATION", 135},
{"SADNESS", 136},
{"SATISFACTION", 137},
{"SELF_PITY", 139},
{"SERVILE", 141},
{"SHAKEN", 142},
{"SHAME", 143},
{"SHOCK", 144},
{"SUSPICION", 149},
{"SYMPATHY", 150},
{"TENDERNESS", 151},
{"TERROR", 153},
{"THRILL", 154},
{"TRIUMPH", 156},
{"UNEASINESS", 157},
{"UNHAPPINESS", 158},
{"VENGEFULNESS", 159},
{"WONDER", 161},
{"WORRY", 162},
{"WRATH", 163},
{"ZEAL", 164},
{"RESTLESS", 168},
{"ADMIRATION", 169},
};
// clang-format on

constexpr vocab_tablest syndrome_standin_emotion_table{syndrome_standin_emotion_tokens, "Emotion"};

constexpr vocab_tokenst syndrome_standin_counter_tokens[] = {
    {"ALCOHOLIC", 13},
    {"CAVE_ADAPT", 19},
    {"PARTIED_OUT", 32},
    {"MILK_COUNTER", 44},
    {"EGG_SPENT", 47},
    {"GROUNDED_ANIMAL_ANGER", 48},
    {"TIME_SINCE_SUCKED_BLOOD", 50},
    {"DRINKING_BLOOD", 51},
};

constexpr vocab_tablest syndrome_standin_counter_table{syndrome_standin_counter_tokens, nullptr};

} // namespace

int32_t parse_emotion_token(const std::string &token) {
    return vocab_parse(syndrome_standin_emotion_table, token);
}

int32_t counter_type_from_token(const std::string &token) {
    const int32_t counter = vocab_find(syndrome_standin_counter_table, token);
    if (counter < 0)
        errorlog_string("Unrecognized Counter: " + token);
    return counter;
}

