#include "core/item_type_noun.h"

#include <array>

#include "core/creature_names.h"
#include "core/material_words.h"
#include "core/text_context.h"
#include "core/unit_item_queries.h"
#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

const item_noun_statest *item_noun_no_item_state(int32_t) {
    return nullptr;
}

// Material category bits.
constexpr int32_t noun_cat_plant = 1 << 0, noun_cat_cloth = 1 << 2, noun_cat_silk = 1 << 3, noun_cat_leather = 1 << 4,
                  noun_cat_bone = 1 << 5, noun_cat_shell = 1 << 6, noun_cat_wood = 1 << 7, noun_cat_soap = 1 << 8,
                  noun_cat_tooth = 1 << 9, noun_cat_horn = 1 << 10, noun_cat_pearl = 1 << 11, noun_cat_yarn = 1 << 12,
                  noun_cat_strand = 1 << 13;

// How a type's phrase is made; types sharing a rule differ by the table's words.
enum class noun_rule : uint8_t {
    plain,           // material prefix, word (+s when plural)
    no_material,     // word alone (+s)
    glass_alternate, // material prefix, alt word for glass, else word
    bar,
    small_gem,
    blocks,
    rough,
    boulder,
    wood,
    chair,
    chain,
    flask,
    goblet,
    coffin,
    definition_or, // material prefix, the definition's name or word
    corpse,
    weapon_shield,
    armor,
    pants,
    shoes_helm,
    gloves,
    box,
    ammo_trapcomp,
    siege_ammo,
    gem,
    corpse_piece,
    remains,
    meat,
    fish,
    egg,
    live_animal,
    seeds,
    plant,
    skin,
    growth,
    thread,
    stuff, // drink, powder, cheese: the material word in a state
    liquid,
    glob,
    rock,
    with_es,
    cast,
    tool,
    slab,
    book,
    sheet,
};

struct noun_rulest {
    noun_rule rule;
    const char *word = nullptr;
    const char *alt = nullptr; // second word of the rule
    bool plural = true;        // +s (or the rule's own plural) unless the count is 1
    int16_t state = 0;         // matter state of the stuff rule
};

constexpr std::array<noun_rulest, 91> noun_rules = {{
    {noun_rule::bar},                                            // BAR
    {noun_rule::small_gem},                                      // SMALLGEM
    {noun_rule::blocks},                                         // BLOCKS
    {noun_rule::rough},                                          // ROUGH
    {noun_rule::boulder},                                        // BOULDER
    {noun_rule::wood},                                           // WOOD
    {noun_rule::glass_alternate, "door", "portal"},              // DOOR
    {noun_rule::plain, "floodgate"},                             // FLOODGATE
    {noun_rule::plain, "bed"},                                   // BED
    {noun_rule::chair},                                          // CHAIR
    {noun_rule::chain},                                          // CHAIN
    {noun_rule::flask},                                          // FLASK
    {noun_rule::goblet},                                         // GOBLET
    {noun_rule::definition_or, "musical instrument"},            // INSTRUMENT
    {noun_rule::definition_or, "toy"},                           // TOY
    {noun_rule::plain, "window"},                                // WINDOW
    {noun_rule::glass_alternate, "cage", "terrarium"},           // CAGE
    {noun_rule::plain, "barrel"},                                // BARREL
    {noun_rule::plain, "bucket"},                                // BUCKET
    {noun_rule::plain, "animal trap"},                           // ANIMALTRAP
    {noun_rule::plain, "table"},                                 // TABLE
    {noun_rule::coffin},                                         // COFFIN
    {noun_rule::plain, "statue"},                                // STATUE
    {noun_rule::corpse, "corpse"},                               // CORPSE
    {noun_rule::weapon_shield, "weapon"},                        // WEAPON
    {noun_rule::armor},                                          // ARMOR
    {noun_rule::shoes_helm, "footwear"},                         // SHOES
    {noun_rule::weapon_shield, "shield", "/buckler"},            // SHIELD
    {noun_rule::shoes_helm, "headwear"},                         // HELM
    {noun_rule::gloves, "handwear"},                             // GLOVES
    {noun_rule::box},                                            // BOX
    {noun_rule::plain, "bin"},                                   // BIN
    {noun_rule::plain, "armor stand"},                           // ARMORSTAND
    {noun_rule::plain, "weapon rack"},                           // WEAPONRACK
    {noun_rule::plain, "cabinet"},                               // CABINET
    {noun_rule::plain, "figurine"},                              // FIGURINE
    {noun_rule::plain, "amulet"},                                // AMULET
    {noun_rule::plain, "scepter"},                               // SCEPTER
    {noun_rule::ammo_trapcomp, "ammunition", nullptr, false},    // AMMO
    {noun_rule::plain, "crown"},                                 // CROWN
    {noun_rule::plain, "ring"},                                  // RING
    {noun_rule::plain, "earring"},                               // EARRING
    {noun_rule::plain, "bracelet"},                              // BRACELET
    {noun_rule::gem},                                            // GEM
    {noun_rule::plain, "anvil"},                                 // ANVIL
    {noun_rule::corpse_piece},                                   // CORPSEPIECE
    {noun_rule::remains},                                        // REMAINS
    {noun_rule::meat},                                           // MEAT
    {noun_rule::fish},                                           // FISH
    {noun_rule::fish, "raw "},                                   // FISH_RAW
    {noun_rule::live_animal, "small live animal", "live "},      // VERMIN
    {noun_rule::live_animal, "small tame animal", "tame "},      // PET
    {noun_rule::seeds},                                          // SEEDS
    {noun_rule::plant},                                          // PLANT
    {noun_rule::skin},                                           // SKIN_TANNED
    {noun_rule::growth},                                         // PLANT_GROWTH
    {noun_rule::thread},                                         // THREAD
    {noun_rule::plain, "cloth", nullptr, false},                 // CLOTH
    {noun_rule::no_material, "totem"},                           // TOTEM
    {noun_rule::pants, "legwear"},                               // PANTS
    {noun_rule::plain, "backpack"},                              // BACKPACK
    {noun_rule::plain, "quiver"},                                // QUIVER
    {noun_rule::plain, "catapult parts", nullptr, false},        // CATAPULTPARTS
    {noun_rule::plain, "ballista parts", nullptr, false},        // BALLISTAPARTS
    {noun_rule::siege_ammo, "siege ammo", nullptr, false},       // SIEGEAMMO
    {noun_rule::plain, "ballista arrow head"},                   // BALLISTAARROWHEAD
    {noun_rule::plain, "mechanisms", nullptr, false},            // TRAPPARTS
    {noun_rule::ammo_trapcomp, "trap component"},                // TRAPCOMP
    {noun_rule::stuff, "drink", nullptr, true, 1},               // DRINK
    {noun_rule::stuff, "powder", nullptr, false, 3},             // POWDER_MISC
    {noun_rule::stuff, "cheese", nullptr, false, 0},             // CHEESE
    {noun_rule::no_material, "prepared meal"},                   // FOOD
    {noun_rule::liquid},                                         // LIQUID_MISC
    {noun_rule::plain, "coin"},                                  // COIN
    {noun_rule::glob},                                           // GLOB
    {noun_rule::rock},                                           // ROCK
    {noun_rule::glass_alternate, "pipe section", "tube", false}, // PIPE_SECTION
    {noun_rule::plain, "hatch cover"},                           // HATCH_COVER
    {noun_rule::plain, "grate"},                                 // GRATE
    {noun_rule::plain, "quern"},                                 // QUERN
    {noun_rule::plain, "millstone"},                             // MILLSTONE
    {noun_rule::plain, "splint"},                                // SPLINT
    {noun_rule::with_es, "crutch"},                              // CRUTCH
    {noun_rule::with_es, "traction bench"},                      // TRACTION_BENCH
    {noun_rule::cast},                                           // ORTHOPEDIC_CAST
    {noun_rule::tool},                                           // TOOL
    {noun_rule::slab},                                           // SLAB
    {noun_rule::egg},                                            // EGG
    {noun_rule::book},                                           // BOOK
    {noun_rule::sheet},                                          // SHEET
    {noun_rule::with_es, "branch", "noun"},                      // BRANCH
}};

// The fields of an item definition the phrases read.
struct noun_definitionst {
    std::string name, name_plural, adjective, preplural, material_placeholder;
    bool chain_metal_text = false;
    bool liquid_container = false;
};

template <typename Def> void noun_definition_names(const Def &def, noun_definitionst &out) {
    out.name = def.name;
    out.name_plural = def.name_plural;
    if constexpr (requires { def.adjective; })
        out.adjective = def.adjective;
    if constexpr (requires { def.name_preplural; }) {
        out.preplural = def.name_preplural;
        out.material_placeholder = def.material_placeholder;
    }
    if constexpr (requires { def.props; })
        out.chain_metal_text = (def.props.flags & armor_property_chain_metal_text) != 0;
}

bool noun_definition_find(int16_t item_type, int16_t subtype, noun_definitionst &out) {
    const int32_t kind = itemdef_kind_of_item_type(item_type);
    if (subtype < 0 || !world.raws.itemdefs || kind < 0)
        return false;
    const itemdefst *def =
        itemdef_find_by_kind(world.raws.itemdefs->by_kind, static_cast<itemdef_kind>(kind), subtype);
    if (!def)
        return false;
    switch (kind) {
    case itemdef_kind_weapon:
        noun_definition_names(static_cast<const itemdef_weaponst &>(*def), out);
        break;
    case itemdef_kind_toy:
        noun_definition_names(static_cast<const itemdef_toyst &>(*def), out);
        break;
    case itemdef_kind_tool: {
        const auto &tool = static_cast<const itemdef_toolst &>(*def);
        noun_definition_names(tool, out);
        out.liquid_container = tool.has_use(10);
        break;
    }
    case itemdef_kind_instrument:
        noun_definition_names(static_cast<const itemdef_instrumentst &>(*def), out);
        break;
    case itemdef_kind_trapcomp:
        noun_definition_names(static_cast<const itemdef_trapcompst &>(*def), out);
        break;
    case itemdef_kind_armor:
        noun_definition_names(static_cast<const itemdef_armorst &>(*def), out);
        break;
    case itemdef_kind_ammo:
        noun_definition_names(static_cast<const itemdef_ammost &>(*def), out);
        break;
    case itemdef_kind_siegeammo:
        noun_definition_names(static_cast<const itemdef_siegeammost &>(*def), out);
        break;
    case itemdef_kind_gloves:
    case itemdef_kind_shoes:
        noun_definition_names(static_cast<const itemdef_handfootst &>(*def), out);
        break;
    case itemdef_kind_shield:
        noun_definition_names(static_cast<const itemdef_shieldst &>(*def), out);
        break;
    case itemdef_kind_helm:
        noun_definition_names(static_cast<const itemdef_helmst &>(*def), out);
        break;
    case itemdef_kind_pants:
        noun_definition_names(static_cast<const itemdef_pantsst &>(*def), out);
        break;
    case itemdef_kind_food:
        out.name = static_cast<const itemdef_foodst &>(*def).name;
        break;
    default:
        return false;
    }
    return true;
}

// Stand-in: the unit code's size fit of worn items (1 too small, 2 too
// large for the viewer); until then every item fits.
int32_t noun_item_size_fit(int16_t, int16_t, int16_t, int16_t) {
    return 0;
}

// Stand-in: the world tick's map descriptor kind of a material (0 bloody ...
// 7 filthy, -1 none); until then read from the material's map descriptor flags.
int32_t noun_material_map_descriptor_kind(const materialst *material) {
    if (material == nullptr)
        return -1;
    struct descriptor {
        int32_t flag, kind;
    };
    static constexpr descriptor descriptors[] = {{41, 0}, {44, 1}, {42, 3}, {45, 4}, {43, 5}};
    for (const descriptor &d : descriptors)
        if (flagarray_is_set(material->flags, d.flag))
            return d.kind;
    return -1;
}

// One call's arguments and the helpers its rules share.
struct noun_writerst {
    std::string &out;
    int16_t type, subtype, mat_type;
    int32_t mat_index, count, flags;
    bool is_artifact;
    int32_t category;
    const item_noun_statest *item;
    const materialst *material;
    std::string size_word;
    noun_definitionst def;
    bool has_def = false;
    bool item_id_given_none = true;

    bool singular() const { return count == 1; }
    bool has_material_or_category() const { return mat_type != -1 || category != 0; }
    bool plant_material() const { return mat_type >= 419 && mat_type <= 618; }
    bool material_has(int32_t flag) const { return material != nullptr && flagarray_is_set(material->flags, flag); }
    bool fabric_like() const {
        return material_has(material_flag_thread_plant) || material_has(material_flag_leather) ||
               material_has(material_flag_silk) || material_has(material_flag_yarn) ||
               (category & (noun_cat_cloth | noun_cat_leather | noun_cat_silk | noun_cat_yarn));
    }
    void s() {
        if (!singular())
            out += 's';
    }
    void es() {
        if (!singular())
            out += "es";
    }
    void word(const std::string &text, bool plural) {
        out += text;
        if (plural)
            s();
    }
    std::string material_text(bool adjective, int16_t state) const {
        std::string text;
        material_word(text, mat_type, mat_index, category, adjective, state);
        return text;
    }
    // True when something was written.
    bool material_prefix() {
        if (!has_material_or_category())
            return false;
        out += material_text(true, 0) + " ";
        return true;
    }
    void rotten(const char *text = "rotten ") {
        if (flags & 0x100)
            out += text;
    }
    void size() {
        if (!size_word.empty())
            out += size_word + " ";
    }
    void definition_name() { out += singular() ? def.name : def.name_plural; }
    void definition_adjective() {
        if (has_def && !def.adjective.empty())
            out += def.adjective + " ";
    }
    void chain_word() {
        if (material_has(material_flag_is_metal) && def.chain_metal_text)
            out += "chain ";
    }
    // Adjective, placeholder or material prefix, chain and name of worn items.
    void armor_rest() {
        definition_adjective();
        if (!has_material_or_category()) {
            if (!def.material_placeholder.empty())
                out += def.material_placeholder + " ";
        } else {
            material_prefix();
        }
        chain_word();
        definition_name();
    }
    void preplural() {
        if (count >= 2 && !def.preplural.empty())
            out += def.preplural + " ";
    }
    void glass_gem_words(const char *green, const char *clear, const char *crystal) {
        out += mat_type == 3 ? green : mat_type == 4 ? clear : crystal;
    }
    bool is_glass_type() const { return mat_type >= 3 && mat_type <= 5; }

    void contaminant_adjectives(bool liquid);
    void laced_with();
    void write(const noun_rulest &r);
};

void noun_writerst::contaminant_adjectives(bool liquid) {
    if (item == nullptr)
        return;
    // Fixed order of the adjectives; each at most once.
    enum { filthy, sticky, vomitous, slimy, stagnant, dirty, gooey, purulent, ichorous, bloody, count_ };
    static constexpr const char *words[count_] = {"filthy ", "sticky ", "vomitous ", "slimy ",    "stagnant ",
                                                  "dirty ",  "gooey ",  "purulent ", "ichorous ", "bloody "};
    static constexpr int by_kind[8] = {bloody, slimy, vomitous, ichorous, purulent, gooey, dirty, filthy};
    std::array<bool, count_> seen{};
    for (const item_noun_contaminantst &c : item->contaminants) {
        switch (c.mat_type) {
        case 13:
            seen[vomitous] = true;
            break;
        case 15:
        case 16:
            seen[filthy] = true;
            break;
        case 17:
            seen[sticky] = true;
            break;
        case 18:
            seen[liquid ? stagnant : dirty] = true;
            break;
        default: {
            const int32_t kind = noun_material_map_descriptor_kind(world.get_material(c.mat_type, c.mat_index));
            if (kind >= 0 && kind <= 7)
                seen[static_cast<size_t>(by_kind[kind])] = true;
            break;
        }
        }
    }
    for (int i = 0; i < count_; ++i)
        if (seen[static_cast<size_t>(i)])
            out += words[i];
}

void noun_writerst::laced_with() {
    if (item == nullptr)
        return;
    std::vector<const item_noun_contaminantst *> others;
    for (const item_noun_contaminantst &c : item->contaminants) {
        if (c.mat_type == 13 || (c.mat_type >= 15 && c.mat_type <= 18))
            continue;
        const int32_t kind = noun_material_map_descriptor_kind(world.get_material(c.mat_type, c.mat_index));
        if (kind >= 0 && kind <= 7)
            continue;
        others.push_back(&c);
    }
    for (size_t i = 0; i < others.size(); ++i) {
        const item_noun_contaminantst &c = *others[i];
        if (i == 0)
            out += " laced with ";
        material_owner_prefix(out, c.mat_type, c.mat_index);
        material_state_phrase(out, c.mat_type, c.mat_index, c.mat_state);
        const size_t left = others.size() - i;
        if (left >= 3)
            out += ", ";
        else if (left == 2)
            out += " and ";
    }
}

void noun_writerst::write(const noun_rulest &r) {
    switch (r.rule) {
    case noun_rule::plain:
        material_prefix();
        word(r.word, r.plural);
        break;
    case noun_rule::no_material:
        word(r.word, r.plural);
        break;
    case noun_rule::glass_alternate:
        material_prefix();
        word(material_has(material_flag_is_glass) ? r.alt : r.word, r.plural);
        break;
    case noun_rule::bar:
        if (mat_type == 7) {
            out += mat_index == 1 ? "charcoal" : mat_index == 0 ? "coke" : "refined coal";
        } else if (mat_type == 0) {
            out += mat_index == -1 ? std::string("metal") : material_text(false, 0);
            out +=
                inorganic_raws_has_flag(world.raws.inorganics, mat_index, inorganic_flag_wafers) ? " wafers" : " bars";
        } else if (mat_type == -1) {
            out += "bars";
        } else {
            out += material_text(false, 0);
        }
        break;
    case noun_rule::small_gem: {
        std::string shaped;
        if (item != nullptr && item->shape != -1 &&
            gem_shape_text(shaped, mat_type, mat_index, item->shape, -1, category) && !shaped.empty()) {
            out += shaped;
        } else if (mat_type == -1) {
            out += "cut gems";
        } else if (is_glass_type()) {
            glass_gem_words("cut green glass gems", "cut clear glass gems", "cut crystal glass gems");
        } else if (mat_index == -1) {
            if (mat_type == 0)
                out += "gems";
        } else {
            std::string gem;
            material_gem_word(gem, mat_type, mat_index, true);
            out += gem;
        }
        break;
    }
    case noun_rule::blocks:
        material_prefix();
        out += material != nullptr && !material->block_name_plural.empty() ? material->block_name_plural : "blocks";
        break;
    case noun_rule::rough:
        if (mat_type == -1) {
            out += "rough gems";
        } else if (is_glass_type()) {
            glass_gem_words("raw green glass", "raw clear glass", "raw crystal glass");
        } else if (mat_index != -1) {
            std::string gem;
            material_gem_word(gem, mat_type, mat_index, true);
            out += "rough " + gem;
        } else if (mat_type == 0) {
            out += "rough gems";
        }
        break;
    case noun_rule::boulder:
        if (mat_type == 0 && mat_index != -1) {
            std::string stone;
            if (!material_stone_word(stone, mat_type, mat_index))
                stone = "unknown material";
            out += stone;
        } else if (mat_type == -1 && category == 0) {
            out += "stones";
        } else {
            out += material_text(false, 0);
        }
        break;
    case noun_rule::wood: {
        const bool named = has_material_or_category();
        if (named)
            out += material_text(false, 0);
        if (!(flags & 0x20)) {
            if (named)
                out += ' ';
            out += "logs";
        }
        break;
    }
    case noun_rule::chair: {
        const bool prefixed = material_prefix();
        word(prefixed && plant_material() ? "chair" : "throne", true);
        break;
    }
    case noun_rule::chain:
        material_prefix();
        word(fabric_like() ? "rope" : "chain", true);
        break;
    case noun_rule::flask:
        material_prefix();
        word(fabric_like() ? "waterskin" : material_has(material_flag_is_glass) ? "vial" : "flask", true);
        break;
    case noun_rule::goblet: {
        const bool prefixed = material_prefix();
        const char *w = "goblet";
        if (prefixed && plant_material())
            w = "cup";
        else if (prefixed && mat_type == 0 && !material_has(material_flag_is_metal))
            w = "mug";
        word(w, true);
        break;
    }
    case noun_rule::coffin: {
        const bool prefixed = material_prefix();
        if (prefixed && plant_material()) {
            word("casket", true);
        } else if (material_has(material_flag_is_metal)) {
            out += "sarcophag";
            out += singular() ? "us" : "i";
        } else {
            word("coffin", true);
        }
        break;
    }
    case noun_rule::definition_or:
        material_prefix();
        if (has_def)
            definition_name();
        else
            word(r.word, true);
        break;
    case noun_rule::corpse:
        rotten();
        word(r.word, true);
        break;
    case noun_rule::weapon_shield:
        if (has_def) {
            definition_adjective();
            material_prefix();
            definition_name();
        } else {
            material_prefix();
            word(r.word, true);
            if (r.alt != nullptr)
                word(r.alt, true);
        }
        break;
    case noun_rule::armor:
        size();
        if (has_def) {
            preplural();
            armor_rest();
        } else {
            material_prefix();
            if (count >= 2)
                out += "suits of ";
            out += "armor";
        }
        break;
    case noun_rule::pants:
        if (has_def) {
            preplural();
            size();
            armor_rest();
        } else {
            size();
            material_prefix();
            out += r.word;
        }
        break;
    case noun_rule::shoes_helm:
    case noun_rule::gloves:
        size();
        definition_adjective();
        material_prefix();
        if (r.rule == noun_rule::gloves && item != nullptr) {
            if (item->handedness & 1)
                out += "right ";
            if (item->handedness & 2)
                out += "left ";
        }
        if (has_def) {
            chain_word();
            definition_name();
        } else {
            out += r.word;
        }
        break;
    case noun_rule::box:
        material_prefix();
        if (material_has(material_flag_is_glass)) {
            out += "box";
            es();
        } else if (mat_type == 0 && !material_has(material_flag_is_metal)) {
            word("coffer", true);
        } else if (fabric_like()) {
            word("bag", true);
        } else if (mat_type != -1) {
            word("chest", true);
        } else {
            word("boxes and bag", true);
        }
        break;
    case noun_rule::ammo_trapcomp:
        definition_adjective();
        material_prefix();
        if (has_def)
            definition_name();
        else
            word(r.word, r.plural);
        break;
    case noun_rule::siege_ammo:
        material_prefix();
        if (has_def)
            definition_name();
        else
            out += r.word;
        break;
    case noun_rule::gem: {
        out += is_artifact ? "perfect " : "large ";
        std::string shaped;
        if (item != nullptr && item->shape != -1 &&
            gem_shape_text(shaped, mat_type, mat_index, item->shape, count, category) && !shaped.empty()) {
            out += shaped;
        } else if (is_glass_type()) {
            glass_gem_words("green glass ", "clear glass ", "crystal glass ");
            word("gem", true);
        } else if (mat_type == -1 && category == 0) {
            word("gem", true);
        } else if (mat_type == 0) {
            std::string gem;
            material_gem_word(gem, mat_type, mat_index, !singular());
            out += gem;
        } else {
            out += material_text(true, 0) + " gem";
            s();
        }
        break;
    }
    case noun_rule::corpse_piece: {
        rotten();
        if (category & noun_cat_tooth) {
            out += singular() ? "tooth" : "teeth";
            break;
        }
        struct piece {
            int32_t bit;
            const char *word;
        };
        static constexpr piece pieces[] = {
            {noun_cat_bone, "bone"},
            {noun_cat_shell, "shell"},
            {noun_cat_plant, "plant part"},
            {noun_cat_silk, "silk body part"},
            {noun_cat_leather, "leather body part"},
            {noun_cat_wood, "wooden body part"},
            {noun_cat_soap, "soap body part"},
            {noun_cat_horn, "horn"},
            {noun_cat_pearl, "pearl"},
            {noun_cat_yarn, "yarn body part"},
            {noun_cat_strand, "strand body part"},
        };
        const char *w = "body part";
        for (const piece &p : pieces) {
            if (category & p.bit) {
                w = p.word;
                break;
            }
        }
        word(w, true);
        break;
    }
    case noun_rule::remains: {
        rotten("Rotten ");
        if (mat_type == -1) {
            out += "remains";
            break;
        }
        if (const creature_rawst *creature = get_creature_raw(world.raws.creatures, mat_type); creature != nullptr)
            out += creature->name[0];
        out += ' ';
        std::string remains;
        caste_name_string(world.raws.creatures, remains, mat_type, static_cast<int16_t>(mat_index),
                          singular() ? 15 : 16, true);
        out += remains;
        break;
    }
    case noun_rule::meat:
        rotten();
        if (flags & 0x4)
            out += "preserved ";
        if (mat_type != -1 && mat_index != -1 && material != nullptr) {
            if (!material->meat_name_first.empty())
                out += material->meat_name_first + " ";
            const int32_t race = material_type_to_creature(world.raws.creatures, mat_type, mat_index);
            if (const creature_rawst *creature = get_creature_raw(world.raws.creatures, static_cast<int16_t>(race));
                race >= 0 && creature != nullptr)
                out += creature->name[0] + " ";
            if (material->meat_name_singular.empty())
                out += material->state_name[0] + (count <= 1 ? " chop" : " chops");
            else
                out += singular() ? material->meat_name_singular : material->meat_name_plural;
        } else {
            out += "meat";
        }
        break;
    case noun_rule::fish: {
        rotten();
        if (r.word != nullptr)
            out += r.word;
        if (mat_type == -1) {
            out += "fish";
            break;
        }
        std::string name;
        creature_caste_name(mat_type, name, false, static_cast<int16_t>(mat_index));
        out += name;
        const uint8_t sex = caste_get_sex(world.raws.creatures, mat_type, static_cast<int16_t>(mat_index));
        if (sex == 0)
            out += ", \x0c";
        else if (sex == 1)
            out += ", \x0b";
        break;
    }
    case noun_rule::egg:
        rotten();
        if (mat_type != -1) {
            std::string name;
            creature_caste_name(mat_type, name, false, static_cast<int16_t>(mat_index));
            out += name + " ";
        }
        out += "egg";
        break;
    case noun_rule::live_animal:
        if (mat_type == -1) {
            word(r.word, true);
        } else {
            std::string name;
            creature_caste_name(mat_type, name, !singular(), -1);
            out += r.alt + name;
        }
        break;
    case noun_rule::seeds:
        if (plant_material()) {
            const auto &plants = world.raws.plants;
            if (mat_index >= 0 && static_cast<size_t>(mat_index) < plants.size())
                out += plants[static_cast<size_t>(mat_index)]->seed_name_plural;
        } else if (mat_type == -1 && category == 0) {
            out += "seeds";
        } else {
            out += material_text(true, 0) + " ";
        }
        break;
    case noun_rule::plant: {
        rotten("withered ");
        const auto &plants = world.raws.plants;
        if (mat_type != -1 && mat_index != -1) {
            if (mat_index >= 0 && static_cast<size_t>(mat_index) < plants.size()) {
                const plant_rawst &plant = *plants[static_cast<size_t>(mat_index)];
                out += singular() ? plant.name : plant.name_plural;
            }
        } else {
            out += "plants";
        }
        break;
    }
    case noun_rule::skin:
        if (mat_index == -1 && category == 0)
            word("tanned hide", true);
        else
            out += material_text(true, 0);
        break;
    case noun_rule::growth: {
        rotten("withered ");
        const auto &plants = world.raws.plants;
        if (plant_material()) {
            if (mat_index >= 0 && static_cast<size_t>(mat_index) < plants.size()) {
                const auto &growths = plants[static_cast<size_t>(mat_index)]->growths;
                if (subtype >= 0 && static_cast<size_t>(subtype) < growths.size()) {
                    const plant_growthst &growth = *growths[static_cast<size_t>(subtype)];
                    out += singular() ? growth.name : growth.name_plural;
                }
            }
        } else if (mat_type == -1 && category == 0) {
            out += singular() ? "leaf" : "leaves";
        } else {
            out += material_text(true, 0) + " ";
        }
        break;
    }
    case noun_rule::thread:
        material_prefix();
        if ((material_has(material_flag_silk) || (category & noun_cat_silk)) && (flags & 0x200))
            word("web", true);
        else if (material_has(material_flag_is_metal))
            out += "strands";
        else if (material_has(material_flag_yarn))
            out += "yarn";
        else
            out += "thread";
        break;
    case noun_rule::stuff:
        rotten();
        if (mat_type == -1 && category == 0)
            word(r.word, r.plural);
        else
            out += material_text(false, r.state);
        break;
    case noun_rule::liquid:
        rotten();
        contaminant_adjectives(true);
        if (mat_type == -1 && category == 0) {
            out += "liquid";
        } else if (item != nullptr && (item->state_flags & 1) && mat_type >= 19 && mat_type <= 218) {
            if (const creature_rawst *creature =
                    get_creature_raw(world.raws.creatures, static_cast<int16_t>(mat_index)))
                out += creature->name[0];
            out += " paste";
        } else {
            out += material_text(false, 1);
        }
        laced_with();
        break;
    case noun_rule::glob: {
        rotten();
        contaminant_adjectives(false);
        if (mat_type == -1 && category == 0) {
            out += "glob";
        } else {
            const uint32_t state = item != nullptr ? item->state_flags : 0;
            out += material_text(false, (state & 4) ? 4 : (state & 2) ? 5 : 0);
        }
        laced_with();
        break;
    }
    case noun_rule::rock:
        out += "small ";
        if (has_material_or_category())
            out += material_text(false, 0) + " ";
        out += "rock";
        break;
    case noun_rule::with_es:
        if (r.alt != nullptr) { // a branch names its material as a noun
            if (has_material_or_category())
                out += material_text(false, 0) + " ";
        } else {
            material_prefix();
        }
        out += r.word;
        es();
        break;
    case noun_rule::cast:
        if (item != nullptr) {
            for (size_t i = 2; i-- > 0;)
                if (!item->cast_texts[i].empty())
                    out += item->cast_texts[i] + " ";
        } else {
            if (item_id_given_none)
                material_prefix();
            out += "limb/body ";
        }
        word("cast", true);
        break;
    case noun_rule::tool:
        definition_adjective();
        if (has_material_or_category()) {
            if (def.liquid_container && material_has(material_flag_display_unglazed) && item != nullptr &&
                !item->glazed)
                out += "unglazed ";
            material_prefix();
        }
        if (has_def)
            definition_name();
        else
            word("tool", true);
        break;
    case noun_rule::slab: {
        material_prefix();
        const char *w = "slab";
        if (item != nullptr) {
            static constexpr const char *signs[27] = {"memorial",
                                                      "craft shop sign",
                                                      "weaponsmith's shop sign",
                                                      "armorsmith's shop sign",
                                                      "general store sign",
                                                      "food shop sign",
                                                      nullptr,
                                                      "food imports sign",
                                                      "clothing imports sign",
                                                      "general imports sign",
                                                      "cloth shop sign",
                                                      "leather shop sign",
                                                      "woven clothing shop sign",
                                                      "leather clothing shop sign",
                                                      "bone carver's shop sign",
                                                      "gem cutter's shop sign",
                                                      "weaponsmith's shop sign",
                                                      "bowyer's shop sign",
                                                      "blacksmith's shop sign",
                                                      "armorsmith's shop sign",
                                                      "metal craft shop sign",
                                                      "leather goods shop sign",
                                                      "carpenter's shop sign",
                                                      "stone furniture shop sign",
                                                      "metal furniture shop sign",
                                                      nullptr,
                                                      "tavern sign"};
            if (item->inscription >= 0 && item->inscription < 27 && signs[item->inscription] != nullptr)
                w = signs[item->inscription];
        }
        word(w, true);
        break;
    }
    case noun_rule::book:
        if (has_material_or_category())
            out += material_text(true, 0) + "-bound ";
        out += singular() ? "codex" : "codices";
        break;
    case noun_rule::sheet:
        if (has_material_or_category()) {
            const uint32_t state = item != nullptr ? item->state_flags : 0;
            out += material_text(true, (state & 1) ? 4 : (state & 2) ? 5 : 0) + " ";
        }
        out += "sheet";
        break;
    }
}

} // namespace

const item_noun_statest *(*item_noun_find_item_state)(int32_t item_id) = item_noun_no_item_state;

void item_type_noun(std::string &out, int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index,
                    int32_t count, int32_t flags, bool append, bool is_artifact, int16_t maker_race, int32_t item_id,
                    bool no_size_word, int32_t category_flags, int32_t flags2) {
    std::string size_word;
    if (!no_size_word &&
        (item_type == 25 || item_type == 26 || item_type == 28 || item_type == 29 || item_type == 59)) {
        int16_t viewer_race = -1;
        int32_t viewer_size = 0;
        viewer_race_and_size(viewer_race, viewer_size);
        const int32_t fit = noun_item_size_fit(item_type, item_subtype, maker_race, viewer_race);
        size_word = fit == 1 ? "small" : fit == 2 ? "large" : "";
    }
    if (!append)
        out.clear();
    if (flags2 & 0x4)
        out += "grown ";
    noun_writerst w{out,
                    item_type,
                    item_subtype,
                    mat_type,
                    mat_index,
                    count,
                    flags,
                    is_artifact,
                    category_flags,
                    item_id != -1 ? item_noun_find_item_state(item_id) : nullptr,
                    world.get_material(mat_type, mat_index),
                    size_word,
                    {},
                    false};
    w.item_id_given_none = item_id == -1;
    if (item_type >= 0 && item_type < static_cast<int16_t>(noun_rules.size())) {
        w.has_def = noun_definition_find(item_type, item_subtype, w.def);
        w.write(noun_rules[static_cast<size_t>(item_type)]);
    } else {
        w.material_prefix();
        w.word("item", true);
    }
    if (count >= 2)
        out += " [" + std::to_string(count) + "]";
}
