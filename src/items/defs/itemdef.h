#pragma once
// Item definitions: the subtypes of the fourteen item types that the raws
// define (weapons, tools, armour ...). The raws own every definition; the
// registry keeps them in creation order, per kind (a definition's index there
// is its `subtype`) and, for tools, per tool use.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "raws/loader/raw_layer.h"

// Kind codes: the order of the header tokens, the layer writer's words and the
// kind lists.
enum itemdef_kind : int32_t {
    itemdef_kind_weapon,
    itemdef_kind_toy,
    itemdef_kind_tool,
    itemdef_kind_instrument,
    itemdef_kind_trapcomp,
    itemdef_kind_armor,
    itemdef_kind_ammo,
    itemdef_kind_siegeammo,
    itemdef_kind_gloves,
    itemdef_kind_shoes,
    itemdef_kind_shield,
    itemdef_kind_helm,
    itemdef_kind_pants,
    itemdef_kind_food,
    itemdef_kind_count
};

inline constexpr int32_t itemdef_tool_use_count = 22;
inline constexpr uint8_t itemdef_base_flag_generated = 0x01;

struct itemdefst;
struct itemdef_toolst;
struct itemdef_attackst;
struct itemdef_registryst;

struct itemdef_kind_listsst {
    std::array<std::vector<itemdefst *>, itemdef_kind_count> lists; // not owning
};

// The definition being parsed and the attack read last for it (the attack
// modifier tokens act on that one).
struct itemdef_parse_contextst {
    itemdefst *definition = nullptr;
    itemdef_attackst *attack = nullptr;
};

struct itemdefst {
    // A definition made with a registry stands in its kind list from its
    // kind's constructor on; the registry's `create` also gives it to `all`.
    explicit itemdefst(itemdef_registryst *registry = nullptr);
    virtual ~itemdefst() = default;
    itemdefst(const itemdefst &) = delete;
    itemdefst &operator=(const itemdefst &) = delete;

    std::string id;
    int16_t subtype = -1;
    uint8_t base_flags = 0; // itemdef_base_flag_generated
    int32_t source_hfid = -1;
    int32_t source_enid = -1;
    std::vector<std::string> raw_text; // the tokens as read, "[A:B:C]", header excluded
    itemdef_registryst *registry = nullptr;

    virtual int32_t get_type() const { return -1; }
    // One token of the kind's own vocabulary; position is just after the name.
    virtual bool read_raw_token(itemdef_parse_contextst &context, const std::string &line, const std::string &token,
                                int32_t position, bool generated);
    // Appends the definition to its kind list again; subtype = the new last index.
    void register_definition();
    virtual void finalize_raws() {}

    bool is_generated() const { return (base_flags & itemdef_base_flag_generated) != 0; }

  protected:
    void enter_kind_list(itemdef_kind kind);
    void leave_kind_list(itemdef_kind kind);
};

struct itemdef_registryst {
    itemdef_registryst() = default;
    ~itemdef_registryst();
    itemdef_registryst(const itemdef_registryst &) = delete;
    itemdef_registryst &operator=(const itemdef_registryst &) = delete;

    std::vector<std::unique_ptr<itemdefst>> all; // owning, creation order
    itemdef_kind_listsst by_kind;
    // Filled by tool finalisation, ascending by subtype; emptied by the tool destructor.
    std::array<std::vector<itemdef_toolst *>, itemdef_tool_use_count> tools_by_use;

    // The index in the tool list of the first tool with the id; -1 when none.
    // Ids are given right after `create`, before anything is finalised.
    int32_t tool_index_by_id(const std::string &id);
    // Set whenever the tool list changes; the id index is then rebuilt once.
    bool tool_ids_stale = true;
    std::unordered_map<std::string, int32_t> tool_ids;

    // A new definition of the kind in every list; null for a code outside 0-13.
    itemdefst *create(int32_t kind);
    // Deletes every definition, last first.
    void clear();
    // After `all` was reordered or cut: the kind lists again in `all` order,
    // with subtypes renumbered; the tool-use lists wait for finalisation.
    void rebuild_kind_lists();
};

// A new definition of the kind, listed in the registry's kind list (not in `all`).
std::unique_ptr<itemdefst> itemdef_new(int32_t kind, itemdef_registryst *registry);

// Reads one raw text of object kind "ITEM" (line 0 the name line) into the
// world's registry, or the given one.
void itemdef_read_raws(const std::vector<std::string> &lines, bool generated);
void itemdef_read_raws(itemdef_registryst &registry, const std::vector<std::string> &lines, bool generated);
// Parses the stored tokens of the context's definition.
void itemdef_parse_stored_tokens(itemdef_parse_contextst &context, bool generated);
// finalize_raws of all-list entries first to end - 1 (the world's registry).
void itemdef_finalize_range(int32_t first, int32_t end);
void itemdef_finalize_range(itemdef_registryst &registry, int32_t first, int32_t end);
// One "item_layer" block per generated definition, in creation order.
void itemdef_write_layer(const itemdef_registryst &registry, std::vector<raw_layert> &out);

// "WEAPON" ... "FOOD"; empty outside 0-13.
const char *itemdef_kind_word(int32_t kind);
// The kind whose subtypes an item type names (13 INSTRUMENT ... 85 TOOL); -1 for others.
int32_t itemdef_kind_of_item_type(int16_t item_type);
// The item type of a kind; -1 outside 0-13.
int16_t itemdef_item_type_of_kind(int32_t kind);

// Lookups by kind and subtype: the last definition of the kind with that
// subtype; null when none.
itemdefst *itemdef_find_by_kind(const itemdef_kind_listsst &by_kind, itemdef_kind kind, int16_t subtype);
itemdefst *itemdef_find_instrument(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_toy(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_weapon(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_armor(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_shoes(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_shield(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_helm(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_gloves(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_ammo(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_pants(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_siegeammo(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_trapcomp(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_food(const itemdef_kind_listsst &by_kind, int16_t subtype);
itemdefst *itemdef_find_tool(const itemdef_kind_listsst &by_kind, int16_t subtype);
// Appends to a kind list made by hand (tests, lists built outside a registry).
void itemdef_kind_lists_add(itemdef_kind_listsst &by_kind, itemdef_kind kind, itemdefst *definition);
