#include "raws/materials/material_template.h"

#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_lookups.h"
#include "raws/materials/material_parse.h"
#include "raws/materials/syndrome.h"
#include "world/world.h"

material_templatest::material_templatest() = default;
material_templatest::~material_templatest() = default;

bool material_template_parse_token(material_templatest &material_template, const std::string &token, int32_t &position,
                                   const std::string &line,
                                   const std::vector<std::vector<std::unique_ptr<syndromest>> *> &syndrome_lists,
                                   std::vector<syndromest *> &current_syndromes,
                                   std::vector<creature_interaction_effectst *> &current_effects,
                                   std::vector<creature_interactionst *> &current_interaction_data) {
    if (material_flag_set(material_template.flags, token))
        return true;
    if (syndrome_parse_token(token, position, line, syndrome_lists, current_syndromes, current_effects,
                             current_interaction_data))
        return true;
    return material_parse_property_token(token, position, line, {&material_template},
                                         material_token_reader::material_template);
}

void material_template_parse_object(const std::vector<std::string> &lines,
                                    std::vector<std::unique_ptr<material_templatest>> &store) {
    if (lines.size() < 2)
        return;
    material_templatest *current = nullptr;
    std::vector<std::vector<std::unique_ptr<syndromest>> *> syndrome_lists;
    std::vector<syndromest *> current_syndromes;
    std::vector<creature_interaction_effectst *> current_effects;
    std::vector<creature_interactionst *> current_interaction_data;
    std::string token, id;
    for (size_t l = 1; l < lines.size(); ++l) {
        const std::string &line = lines[l];
        int32_t i = 0;
        while (static_cast<size_t>(i) < line.size()) {
            if (line[static_cast<size_t>(i)] != '[') {
                ++i;
                continue;
            }
            int32_t position = i;
            token_read_next_field(token, line, position, ':');
            if (token == "MATERIAL_TEMPLATE") {
                current = nullptr;
                // "[MATERIAL_TEMPLATE]" has no id; the text after its "]" is not one.
                const bool closed =
                    static_cast<size_t>(position) < line.size() && line[static_cast<size_t>(position)] == ']';
                if (!closed && token_read_next_field(id, line, position, ':')) {
                    auto created = std::make_unique<material_templatest>();
                    created->id = id;
                    current = raw_store_add_replacing(store, std::move(created), "material_template", l);
                    // The syndrome tokens that follow belong to this template alone.
                    syndrome_lists.assign(1, &current->syndromes);
                    current_syndromes.assign(1, nullptr);
                    current_effects.assign(1, nullptr);
                }
            } else if (current && !token.empty() &&
                       !material_template_parse_token(*current, token, position, line, syndrome_lists,
                                                      current_syndromes, current_effects, current_interaction_data)) {
                raw_errorlog(current->id + "Unrecognized Material Template Token: " + token, l);
            }
            // position stands on the last character the token used; a
            // position before i would mean nothing was read.
            i = position >= i ? position + 1 : i + 1;
        }
    }
}

void material_template_finalize() {
    for (const std::unique_ptr<material_templatest> &entry : world.raws.material_templates) {
        material_templatest &t = *entry;
        errorlog_pending_header = "*** Error(s) finalizing the material template " + t.id;
        material_resolve_reaction_products(t, -1, t.id);
        material_resolve_hardening(t, -1, t.id);
        material_resolve_powder_dye(t);
        material_resolve_state_colors(t, std::string());
        std::vector<std::vector<std::unique_ptr<syndromest>> *> lists{&t.syndromes};
        syndrome_list_finalize(lists);
        errorlog_pending_header.clear();
    }
}

material_templatest *material_template_find(const std::string &id) {
    const std::vector<std::unique_ptr<material_templatest>> &templates = world.raws.material_templates;
    for (size_t i = templates.size(); i-- > 0;)
        if (templates[i]->id == id)
            return templates[i].get();
    return nullptr;
}
