#pragma once
// Look-ups the effect tokens need whose own homes are not built yet.

#include <cstdint>
#include <string>

// Stand-in: the personality code's emotion vocabulary replaces this.
// The emotion kind of a raw emotion token; -1 after the line
// "Unrecognized Emotion Token: " + token.
int32_t parse_emotion_token(const std::string &token);

// Stand-in: the unit counter vocabulary replaces this.
// The unit counter key a COUNTER_TRIGGER names; -1 after the line
// "Unrecognized Counter: " + token.
int32_t counter_type_from_token(const std::string &token);

