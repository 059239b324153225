#include "map/sphere_names.h"

#include <algorithm>

#include "core/language_name_text.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "raws/language/word_selector.h"
#include "raws/vocabulary/sphere_relations.h"
#include "world/world.h"

namespace {

void sphere_names_append_new(std::vector<int32_t> &to, const std::vector<int32_t> &from) {
    for (int32_t symbol : from)
        if (std::find(to.begin(), to.end(), symbol) == to.end())
            to.push_back(symbol);
}

// A draw of 0-9, and of 0-2.
int32_t sphere_names_draw10() {
    return static_cast<int32_t>((random_next() % 2147483647u) / 214748365u);
}
int32_t sphere_names_draw3() {
    return static_cast<int32_t>((random_next() % 2147483647u) / 715827883u);
}

// Naming pattern of the name types that pair a pattern's front selector with
// the spheres; -1 for the others.
int32_t sphere_names_pattern_of_type(int16_t type) {
    switch (type) {
    case 18:
        return 42;
    case 21:
        return 43;
    case 22:
        return 44;
    case 38:
        return 58;
    case 41:
        return 59;
    case 43:
        return 60;
    case 47:
        return 61;
    default:
        return -1;
    }
}

} // namespace

void sphere_word_selector_build(word_selectorst &selector, const std::vector<int16_t> &spheres) {
    std::vector<int32_t> wanted, avoided;
    for (size_t i = spheres.size(); i-- > 0;) {
        std::vector<int32_t> use, avoid;
        sphere_name_symbols(spheres[i], use, avoid);
        sphere_names_append_new(wanted, use);
        sphere_names_append_new(avoided, avoid);
    }
    for (size_t i = avoided.size(); i-- > 0;)
        if (std::find(wanted.begin(), wanted.end(), avoided[i]) != wanted.end())
            avoided.erase(avoided.begin() + static_cast<std::ptrdiff_t>(i));
    word_selectorst unused;
    word_selector_build(selector, unused, wanted, {}, avoided);
}

void name_generate_from_spheres(language_namest &name, int16_t kind, int32_t language,
                                const std::vector<int16_t> &spheres) {
    word_selectorst selector;
    sphere_word_selector_build(selector, spheres);
    auto draw = [&](int16_t type) { language_name_generate(name, language, type, selector, selector); };
    if (kind == 0) {
        if (sphere_names_draw10() != 0) {
            draw(sphere_names_draw3() != 0 ? 10 : 0);
            if (sphere_names_draw3() != 0)
                return;
        }
        draw(8);
    } else if (kind == 40) {
        switch (sphere_names_draw10()) {
        case 0:
        case 1:
            draw(9);
            break;
        case 2:
            draw(10);
            break;
        case 3:
            draw(0);
            break;
        case 4:
        case 5:
            draw(8);
            break;
        case 6:
            draw(9);
            draw(8);
            break;
        case 7:
        case 8:
            draw(10);
            draw(8);
            break;
        default:
            draw(0);
            draw(8);
            break;
        }
    } else {
        draw(kind);
    }
}

void worldst::name_generate_with_spheres(language_namest &name, int16_t type, int32_t language,
                                         const std::vector<int16_t> &spheres) {
    word_selectorst selector;
    sphere_word_selector_build(selector, spheres);
    const int32_t pattern = sphere_names_pattern_of_type(type);
    const auto &fronts = raws.language.primary_word_selectors;
    const word_selectorst &front =
        pattern >= 0 && static_cast<size_t>(pattern) < fronts.size() ? *fronts[static_cast<size_t>(pattern)] : selector;
    language_name_generate(name, language, type, front, selector);
}
