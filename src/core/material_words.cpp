#include "core/material_words.h"

#include "core/language_name_text.h"
#include "history/historical_figure.h"
#include "raws/creatures/descriptor.h"
#include "raws/materials/material.h"
#include "world/reference_text_services.h"
#include "world/world.h"

namespace {

constexpr int32_t material_words_gems_use_noun = 1, material_words_gems_use_adj = 2,
                  material_words_gems_use_adj_noun = 4;

// Prefix and solid state name; "unknown material" when there is none.
void material_words_plain_name(std::string &out, const materialst *material) {
    if (material == nullptr) {
        out += "unknown material";
        return;
    }
    if (!material->prefix.empty())
        out += material->prefix + " ";
    out += material->state_name[0];
}

const char *material_words_glass_prefix(int16_t mat_type) {
    switch (mat_type) {
    case 3:
        return "green glass ";
    case 4:
        return "clear glass ";
    case 5:
        return "crystal glass ";
    default:
        return nullptr;
    }
}

} // namespace

void material_state_phrase(std::string &out, int16_t mat_type, int32_t mat_index, int16_t state) {
    const materialst *material = world.get_material(mat_type, mat_index);
    if (material == nullptr) {
        out += "unknown material";
        return;
    }
    if (!material->prefix.empty())
        out += material->prefix + " ";
    if (state >= 0 && state < material_state_count)
        out += material->state_name[static_cast<size_t>(state)];
}

void material_owner_prefix(std::string &out, int16_t mat_type, int32_t mat_index) {
    if (mat_type < 219 || mat_type > 418)
        return;
    const historical_figurest *figure = world.historical_figures.find(mat_index);
    if (figure == nullptr || !figure->name.has_name)
        return;
    if (const language_namest *visible = histfig_visible_name(*figure)) {
        std::string name;
        language_name_translated_string(*visible, name);
        out += name;
    }
    out += "'s ";
}

bool material_word(std::string &out, int16_t mat_type, int32_t mat_index, int32_t category_flags, bool adjective,
                   int16_t state) {
    out.clear();
    if (mat_index == -1) {
        struct category_word {
            int32_t bits;
            const char *word;
        };
        static constexpr category_word words[] = {
            {0x1, "plant"},  {0x1000, "yarn"},       {0x82, nullptr},   {0x4, "cloth"},
            {0x8, "silk"},   {0x20, "bone"},         {0x10, "leather"}, {0x40, "shell"},
            {0x100, "soap"}, {0x200, "ivory/tooth"}, {0x400, "horn"},   {0x800, "pearl"},
        };
        for (const category_word &w : words) {
            if (category_flags & w.bits) {
                out = w.word != nullptr ? w.word : adjective ? "wooden" : "wood";
                return true;
            }
        }
    }
    const materialst *material = world.get_material(mat_type, mat_index);
    if (material == nullptr) {
        out = "unknown material";
        return false;
    }
    if (!material->prefix.empty())
        out += material->prefix + " ";
    if (state >= 0 && state < material_state_count)
        out += adjective ? material->state_adj[static_cast<size_t>(state)]
                         : material->state_name[static_cast<size_t>(state)];
    return true;
}

bool material_stone_word(std::string &out, int16_t mat_type, int32_t mat_index) {
    const materialst *material = world.get_material(mat_type, mat_index);
    if (material == nullptr)
        return false;
    if (!material->stone_name.empty()) {
        out = material->stone_name;
        return true;
    }
    out.clear();
    material_words_plain_name(out, material);
    return true;
}

bool material_gem_word(std::string &out, int16_t mat_type, int32_t mat_index, bool plural) {
    const materialst *material = world.get_material(mat_type, mat_index);
    if (material == nullptr)
        return false;
    if (plural && !material->gem_name_plural.empty()) {
        out = material->gem_name_plural == "STP" ? material->gem_name_singular + "s" : material->gem_name_plural;
        return true;
    }
    if (!material->gem_name_singular.empty()) {
        out = material->gem_name_singular;
        return true;
    }
    out.clear();
    material_words_plain_name(out, material);
    return true;
}

bool gem_shape_text(std::string &out, int16_t mat_type, int32_t mat_index, int32_t shape, int32_t count,
                    int32_t category_flags) {
    out.clear();
    const auto &shapes = world.raws.descriptors.shapes;
    if (shape < 0 || static_cast<size_t>(shape) >= shapes.size())
        return false;
    const descriptor_shapest &s = *shapes[static_cast<size_t>(shape)];
    const std::string adjective = s.adjectives.empty() ? std::string() : s.adjectives[0] + " ";
    std::string material;
    if (const char *glass = material_words_glass_prefix(mat_type); glass != nullptr) {
        material = glass;
    } else if (mat_type != -1 && mat_index != -1) {
        material_gem_word(material, mat_type, mat_index, false);
        material += " ";
    }
    const bool noun = s.gem_flags & material_words_gems_use_noun;
    const bool adj_noun = s.gem_flags & material_words_gems_use_adj_noun;
    const bool adj = s.gem_flags & material_words_gems_use_adj;
    if (count > 0) {
        const std::string &shape_name = count == 1 ? s.name_singular : s.name_plural;
        if (noun) {
            out = material + shape_name;
        } else if (adj_noun) {
            out = adjective + material + shape_name;
        } else if (adj) {
            out = adjective;
            const std::string gems = count == 1 ? "" : "s";
            if (mat_type == 0) {
                std::string word;
                material_gem_word(word, mat_type, mat_index, count != 1);
                out += word;
            } else if (material_words_glass_prefix(mat_type) != nullptr) {
                out += material_words_glass_prefix(mat_type) + std::string("gem") + gems;
            } else if (mat_type == -1 && category_flags == 0) {
                out += "gem" + gems;
            } else {
                std::string word;
                material_word(word, mat_type, mat_index, category_flags, true, 0);
                out += word + " gem" + gems;
            }
        }
        return true;
    }
    if (noun) {
        out = material + s.name_plural;
    } else if (adj_noun) {
        out = adjective + material + s.name_plural;
    } else if (adj) {
        out = adjective;
        if (const char *glass = material_words_glass_prefix(mat_type); glass != nullptr) {
            out += glass + std::string("gems");
        } else if (mat_type == -1 || mat_index == -1) {
            out += "gems";
        } else {
            std::string word;
            material_gem_word(word, mat_type, mat_index, true);
            out += word;
        }
    }
    return true;
}
