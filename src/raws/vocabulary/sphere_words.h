#pragma once
// The English words of a sphere: noun, noun with article, adjective, and the
// noun of generated titles with the title patterns it allows. Outside 0-129
// every one writes "no sphere".

#include <cstdint>
#include <string>

// Title pattern bits: noun before the title word, possessive, "of" form.
constexpr int32_t SPHERE_TITLE_NOUN_FIRST = 4;
constexpr int32_t SPHERE_TITLE_POSSESSIVE = 2;
constexpr int32_t SPHERE_TITLE_OF = 1;

// All replace out.
void sphere_noun(int16_t sphere, std::string &out);
void sphere_name_with_article(int16_t sphere, std::string &out);
void sphere_adjective(int16_t sphere, std::string &out);
void sphere_title_noun(int16_t sphere, std::string &out, int32_t &patterns);
