#pragma once
// Names whose words fit a list of spheres: a word selector made of the
// symbols the spheres call for, less those they avoid.

#include <cstdint>
#include <vector>

struct language_namest;
struct word_selectorst;

// The selector of a sphere list (walked from its last sphere): the symbols
// called for by any sphere, and the avoided ones none of them calls for.
void sphere_word_selector_build(word_selectorst &selector, const std::vector<int16_t> &spheres);

// Names a figure (kind 0 and kind 40 draw which parts the name gets; any
// other kind is one name of that type), the sphere selector front and rear.
void name_generate_from_spheres(language_namest &name, int16_t kind, int32_t language,
                                const std::vector<int16_t> &spheres);
