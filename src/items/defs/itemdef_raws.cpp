#include "items/defs/itemdef.h"

#include <algorithm>
#include <string_view>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "items/defs/itemdef_classes.h"
#include "items/defs/itemdef_tokens.h"
#include "raws/loader/raw_finalizers.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_store.h"
#include "world/world.h"

namespace {

// Kind code order.
constexpr const char *itemdef_raws_kind_words[itemdef_kind_count] = {
    "WEAPON", "TOY", "TOOL", "INSTRUMENT", "TRAPCOMP", "ARMOR", "AMMO",
    "SIEGEAMMO", "GLOVES", "SHOES", "SHIELD", "HELM", "PANTS", "FOOD"};
constexpr int16_t itemdef_raws_item_types[itemdef_kind_count] = {24, 14, 85, 13, 67, 25, 38, 64, 29, 26, 27, 28, 59, 71};

// The kind whose header token the name is ("ITEM_" + kind word, exactly); -1 otherwise.
int32_t itemdef_raws_header_kind(const std::string &name) {
    if (name.size() < 6 || name.compare(0, 5, "ITEM_") != 0)
        return -1;
    const std::string_view word = std::string_view(name).substr(5);
    for (int32_t k = 0; k < itemdef_kind_count; ++k)
        if (word == itemdef_raws_kind_words[k])
            return k;
    return -1;
}

// The attack modifier tokens, which act on the attack read last.
bool itemdef_raws_attack_token(itemdef_attackst &attack, const std::string &line, const std::string &token,
                               int32_t position) {
    if (token == "ATTACK_PREPARE_AND_RECOVER") {
        std::string a, b;
        if (itemdef_next_field(a, line, position) && itemdef_next_field(b, line, position)) {
            attack.prepare = std::max(0, string_to_int(a));
            attack.recover = std::max(0, string_to_int(b));
        }
        return true;
    }
    if (token == "ATTACK_FLAG_INDEPENDENT_MULTIATTACK") {
        attack.flags |= itemdef_attack_flag_independent_multiattack;
        return true;
    }
    if (token == "ATTACK_FLAG_BAD_MULTIATTACK") {
        attack.flags |= itemdef_attack_flag_bad_multiattack;
        return true;
    }
    return false;
}

// GENERATED, SOURCE_HFID and SOURCE_ENID, read only in generated text.
bool itemdef_raws_generated_token(itemdefst &def, const std::string &line, const std::string &token,
                                  int32_t position) {
    if (token == "GENERATED") {
        def.base_flags |= itemdef_base_flag_generated;
        return true;
    }
    if (token == "SOURCE_HFID") {
        itemdef_read_int(def.source_hfid, line, position);
        return true;
    }
    if (token == "SOURCE_ENID") {
        itemdef_read_int(def.source_enid, line, position);
        return true;
    }
    return false;
}

} // namespace

// ---- definitions and their lists

itemdefst::itemdefst(itemdef_registryst *registry) : registry(registry) {}

bool itemdefst::read_raw_token(itemdef_parse_contextst &, const std::string &, const std::string &, int32_t, bool) {
    return false;
}

void itemdefst::enter_kind_list(itemdef_kind kind) {
    if (!registry)
        return;
    std::vector<itemdefst *> &list = registry->by_kind.lists[static_cast<size_t>(kind)];
    if (kind == itemdef_kind_tool)
        registry->tool_ids_stale = true;
    list.push_back(this);
    subtype = static_cast<int16_t>(list.size() - 1);
}

void itemdefst::leave_kind_list(itemdef_kind kind) {
    if (!registry)
        return;
    std::vector<itemdefst *> &list = registry->by_kind.lists[static_cast<size_t>(kind)];
    if (kind == itemdef_kind_tool)
        registry->tool_ids_stale = true;
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i] == this) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void itemdefst::register_definition() {
    const int32_t kind = get_type();
    if (kind >= 0 && kind < itemdef_kind_count)
        enter_kind_list(static_cast<itemdef_kind>(kind));
}

std::unique_ptr<itemdefst> itemdef_new(int32_t kind, itemdef_registryst *registry) {
    switch (kind) {
    case itemdef_kind_weapon:
        return std::make_unique<itemdef_weaponst>(registry);
    case itemdef_kind_toy:
        return std::make_unique<itemdef_toyst>(registry);
    case itemdef_kind_tool:
        return std::make_unique<itemdef_toolst>(registry);
    case itemdef_kind_instrument:
        return std::make_unique<itemdef_instrumentst>(registry);
    case itemdef_kind_trapcomp:
        return std::make_unique<itemdef_trapcompst>(registry);
    case itemdef_kind_armor:
        return std::make_unique<itemdef_armorst>(registry);
    case itemdef_kind_ammo:
        return std::make_unique<itemdef_ammost>(registry);
    case itemdef_kind_siegeammo:
        return std::make_unique<itemdef_siegeammost>(registry);
    case itemdef_kind_gloves:
        return std::make_unique<itemdef_glovesst>(registry);
    case itemdef_kind_shoes:
        return std::make_unique<itemdef_shoesst>(registry);
    case itemdef_kind_shield:
        return std::make_unique<itemdef_shieldst>(registry);
    case itemdef_kind_helm:
        return std::make_unique<itemdef_helmst>(registry);
    case itemdef_kind_pants:
        return std::make_unique<itemdef_pantsst>(registry);
    case itemdef_kind_food:
        return std::make_unique<itemdef_foodst>(registry);
    default:
        return nullptr;
    }
}

itemdef_registryst::~itemdef_registryst() {
    clear();
}

itemdefst *itemdef_registryst::create(int32_t kind) {
    std::unique_ptr<itemdefst> def = itemdef_new(kind, this);
    if (!def)
        return nullptr;
    all.push_back(std::move(def));
    return all.back().get();
}

void itemdef_registryst::clear() {
    // Each destructor takes its definition out of the kind and tool-use lists.
    while (!all.empty()) {
        std::unique_ptr<itemdefst> last = std::move(all.back());
        all.pop_back();
    }
    for (auto &list : by_kind.lists)
        list.clear();
    for (auto &list : tools_by_use)
        list.clear();
    tool_ids_stale = true;
}

int32_t itemdef_registryst::tool_index_by_id(const std::string &id) {
    if (tool_ids_stale) {
        tool_ids.clear();
        const std::vector<itemdefst *> &tools = by_kind.lists[itemdef_kind_tool];
        for (size_t i = 0; i < tools.size(); ++i)
            tool_ids.emplace(tools[i]->id, static_cast<int32_t>(i)); // the first keeps its place
        tool_ids_stale = false;
    }
    const auto found = tool_ids.find(id);
    return found == tool_ids.end() ? -1 : found->second;
}

void itemdef_registryst::rebuild_kind_lists() {
    tool_ids_stale = true;
    for (auto &list : by_kind.lists)
        list.clear();
    for (auto &list : tools_by_use)
        list.clear();
    for (const std::unique_ptr<itemdefst> &def : all)
        def->register_definition();
}

// ---- reading

void itemdef_parse_stored_tokens(itemdef_parse_contextst &context, bool generated) {
    itemdefst *def = context.definition;
    if (!def)
        return;
    std::string token;
    // By index: a kind's reader never adds to raw_text, but a copy keeps this safe.
    const std::vector<std::string> stored = def->raw_text;
    for (const std::string &line : stored) {
        const int32_t length = static_cast<int32_t>(line.size());
        for (int32_t at = 0; at < length; ++at) {
            if (line[static_cast<size_t>(at)] != '[')
                continue;
            int32_t position = at;
            if (!token_read_next_field(token, line, position, ':'))
                continue;
            if (context.attack && itemdef_raws_attack_token(*context.attack, line, token, position))
                continue;
            if (def->read_raw_token(context, line, token, position, generated))
                continue;
            if (generated && itemdef_raws_generated_token(*def, line, token, position))
                continue;
            errorlog_string(def->id + ":" + "Unrecognized Item Token: " + token);
        }
    }
}

void itemdef_read_raws(itemdef_registryst &registry, const std::vector<std::string> &lines, bool generated) {
    if (lines.size() < 2)
        return;
    itemdef_parse_contextst context;
    // After a header without an id, its tokens are skipped up to the next
    // header: they belong to no definition.
    bool skipping = false;
    std::string name, rebuilt;
    for (size_t li = 1; li < lines.size(); ++li) {
        const std::string &line = lines[li];
        const int32_t length = static_cast<int32_t>(line.size());
        for (int32_t at = 0; at < length; ++at) {
            if (line[static_cast<size_t>(at)] != '[')
                continue;
            int32_t position = at;
            if (!token_read_next_field(name, line, position, ':'))
                continue;
            const int32_t kind = itemdef_raws_header_kind(name);
            if (kind >= 0) {
                itemdef_parse_stored_tokens(context, generated);
                context = itemdef_parse_contextst{};
                std::string id;
                if (itemdef_next_field(id, line, position)) {
                    context.definition = registry.create(kind);
                    context.definition->id = std::move(id);
                    skipping = false;
                } else {
                    raw_errorlog("Object header without an id: " + name, li);
                    skipping = true;
                }
            } else if (context.definition && !skipping) {
                position = at; // the token is rebuilt from its "["
                token_read_bracketed(rebuilt, line, position);
                context.definition->raw_text.push_back(rebuilt);
            }
            at = std::max(at, std::min(position, length - 1));
        }
    }
    itemdef_parse_stored_tokens(context, generated);
}

void itemdef_read_raws(const std::vector<std::string> &lines, bool generated) {
    itemdef_read_raws(*world.raws.itemdefs, lines, generated);
}

void itemdef_finalize_range(itemdef_registryst &registry, int32_t first, int32_t end) {
    first = std::max(first, 0);
    for (int32_t i = first; i < end && static_cast<size_t>(i) < registry.all.size(); ++i)
        registry.all[static_cast<size_t>(i)]->finalize_raws();
}

void itemdef_finalize_range(int32_t first, int32_t end) {
    itemdef_finalize_range(*world.raws.itemdefs, first, end);
}

void itemdef_write_layer(const itemdef_registryst &registry, std::vector<raw_layert> &out) {
    for (const std::unique_ptr<itemdefst> &def : registry.all) {
        if (!def->is_generated())
            continue;
        raw_layert layer;
        layer.reserve(def->raw_text.size() + 3);
        layer.emplace_back("item_layer");
        layer.emplace_back("[OBJECT:ITEM]");
        layer.push_back(std::string("[ITEM_") + itemdef_kind_word(def->get_type()) + ":" + def->id + "]");
        layer.insert(layer.end(), def->raw_text.begin(), def->raw_text.end());
        out.push_back(std::move(layer));
    }
}

// ---- kinds and lookups

const char *itemdef_kind_word(int32_t kind) {
    return kind >= 0 && kind < itemdef_kind_count ? itemdef_raws_kind_words[kind] : "";
}

int32_t itemdef_kind_of_item_type(int16_t item_type) {
    for (int32_t k = 0; k < itemdef_kind_count; ++k)
        if (itemdef_raws_item_types[k] == item_type)
            return k;
    return -1;
}

int16_t itemdef_item_type_of_kind(int32_t kind) {
    return kind >= 0 && kind < itemdef_kind_count ? itemdef_raws_item_types[kind] : int16_t(-1);
}

void itemdef_kind_lists_add(itemdef_kind_listsst &by_kind, itemdef_kind kind, itemdefst *definition) {
    if (kind >= 0 && kind < itemdef_kind_count && definition)
        by_kind.lists[static_cast<size_t>(kind)].push_back(definition);
}

itemdefst *itemdef_find_by_kind(const itemdef_kind_listsst &by_kind, itemdef_kind kind, int16_t subtype) {
    if (kind < 0 || kind >= itemdef_kind_count)
        return nullptr;
    const std::vector<itemdefst *> &list = by_kind.lists[static_cast<size_t>(kind)];
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] && list[i]->subtype == subtype)
            return list[i];
    return nullptr;
}

itemdefst *itemdef_find_instrument(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_instrument, s);
}
itemdefst *itemdef_find_toy(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_toy, s);
}
itemdefst *itemdef_find_weapon(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_weapon, s);
}
itemdefst *itemdef_find_armor(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_armor, s);
}
itemdefst *itemdef_find_shoes(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_shoes, s);
}
itemdefst *itemdef_find_shield(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_shield, s);
}
itemdefst *itemdef_find_helm(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_helm, s);
}
itemdefst *itemdef_find_gloves(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_gloves, s);
}
itemdefst *itemdef_find_ammo(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_ammo, s);
}
itemdefst *itemdef_find_pants(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_pants, s);
}
itemdefst *itemdef_find_siegeammo(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_siegeammo, s);
}
itemdefst *itemdef_find_trapcomp(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_trapcomp, s);
}
itemdefst *itemdef_find_food(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_food, s);
}
itemdefst *itemdef_find_tool(const itemdef_kind_listsst &b, int16_t s) {
    return itemdef_find_by_kind(b, itemdef_kind_tool, s);
}
