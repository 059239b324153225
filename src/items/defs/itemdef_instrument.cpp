#include "items/defs/itemdef_classes.h"
#include "items/defs/itemdef_tokens.h"

#include "core/logs.h"
#include "raws/vocabulary/creature_words.h"
#include "raws/vocabulary/work_words.h"

namespace {

struct itemdef_instrument_flag_rowst {
    const char *token;
    uint32_t bit;
};

constexpr itemdef_instrument_flag_rowst itemdef_instrument_flag_tokens[] = {
    {"INDEFINITE_PITCH", 0x1}, {"PLACED_AS_BUILDING", 0x2}, {"METAL_MAT", 0x4},
    {"STONE_MAT", 0x8},        {"WOOD_MAT", 0x10},          {"GLASS_MAT", 0x20},
    {"CERAMIC_MAT", 0x40},     {"SHELL_MAT", 0x80},         {"BONE_MAT", 0x100},
};

bool itemdef_instrument_two_part_sound(int32_t code) {
    switch (code) {
    case 1:
    case 2:
    case 4:
    case 14:
    case 15:
    case 17:
    case 18:
    case 19:
    case 20:
        return true;
    default:
        return false;
    }
}

// Timbre words up to the token's end; the known ones are appended.
void itemdef_instrument_read_timbres(std::vector<int32_t> &timbres, const std::string &line, int32_t position) {
    std::string word;
    while (itemdef_next_field(word, line, position)) {
        const int32_t code = token_to_timbre(word);
        if (code != -1)
            timbres.push_back(code);
    }
}

// The piece indexes of a part list: -1 for "SELF" and for none.
void itemdef_instrument_resolve_parts(const itemdef_instrumentst &instrument, const std::vector<std::string> &parts,
                                      std::vector<int32_t> &pieces) {
    pieces.clear();
    pieces.reserve(parts.size());
    for (const std::string &part : parts) {
        if (part.empty() || part == "SELF") {
            pieces.push_back(-1);
            continue;
        }
        int32_t found = -1;
        for (size_t i = 0; i < instrument.pieces.size(); ++i) {
            if (instrument.pieces[i].token == part) {
                found = static_cast<int32_t>(i);
                break;
            }
        }
        if (found < 0) {
            // Kept as 0 as the data expects; users check it against the piece list.
            found = 0;
            errorlog_string("did not find instrument piece " + part + ", setting index to zero");
        }
        pieces.push_back(found);
    }
}

} // namespace

itemdef_instrumentst::itemdef_instrumentst(itemdef_registryst *registry) : itemdefst(registry) {
    enter_kind_list(itemdef_kind_instrument);
}

itemdef_instrumentst::~itemdef_instrumentst() {
    leave_kind_list(itemdef_kind_instrument);
}

void itemdef_instrument_clear_registers(itemdef_instrumentst &instrument) {
    instrument.registers.clear();
    instrument.timbres.clear();
}

const itemdef_instrument_piecest *itemdef_instrumentst::piece_at(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= pieces.size())
        return nullptr;
    return &pieces[static_cast<size_t>(index)];
}

itemdef_toolst *itemdef_instrument_piece_tool(const itemdef_registryst &registry,
                                              const itemdef_instrument_piecest &piece) {
    const std::vector<itemdefst *> &tools = registry.by_kind.lists[itemdef_kind_tool];
    if (piece.tool_subtype < 0 || static_cast<size_t>(piece.tool_subtype) >= tools.size())
        return nullptr;
    return static_cast<itemdef_toolst *>(tools[static_cast<size_t>(piece.tool_subtype)]);
}

bool itemdef_instrumentst::read_raw_token(itemdef_parse_contextst &, const std::string &line,
                                          const std::string &token, int32_t position, bool) {
    for (const itemdef_instrument_flag_rowst &row : itemdef_instrument_flag_tokens) {
        if (token == row.token) {
            flags |= row.bit;
            return true;
        }
    }
    std::string a, b;
    int32_t n = 0;
    if (token == "NAME") {
        itemdef_read_name(name, name_plural, line, position);
    } else if (token == "HARD_MAT") {
        // Known, and without effect.
    } else if (token == "MUSIC_SKILL") {
        if (itemdef_next_field(a, line, position))
            music_skill = static_cast<int16_t>(skill_from_token(a));
    } else if (token == "TIMBRE") {
        itemdef_instrument_read_timbres(timbres, line, position);
    } else if (token == "REGISTER") {
        if (itemdef_next_field(a, line, position) && itemdef_next_field(b, line, position)) {
            itemdef_instrument_registerst reg;
            reg.pitch_low = string_to_int(a);
            reg.pitch_high = string_to_int(b);
            itemdef_instrument_read_timbres(reg.timbres, line, position);
            registers.push_back(std::move(reg));
        }
    } else if (token == "DOMINANT_MATERIAL_PIECE") {
        if (itemdef_next_field(a, line, position))
            dominant_material_piece = a;
    } else if (token == "INSTRUMENT_PIECE") {
        itemdef_instrument_piecest piece;
        std::string number;
        if (itemdef_next_field(piece.token, line, position) && itemdef_next_field(piece.tool, line, position) &&
            itemdef_next_field(piece.name, line, position) && itemdef_next_field(piece.name_plural, line, position) &&
            itemdef_next_field(number, line, position)) {
            if (number == "ALWAYS_PLURAL")
                piece.flags |= itemdef_piece_flag_always_plural;
            else if (number == "ALWAYS_SINGULAR")
                piece.flags |= itemdef_piece_flag_always_singular;
            else if (number != "STANDARD")
                errorlog_string(id + ": unrecognized INSTRUMENT PIECE tag " + number);
            pieces.push_back(std::move(piece));
        }
    } else if (token == "SIZE" || token == "WEIGHT") {
        if (itemdef_read_int(n, line, position))
            size = itemdef_size_from_raw(n);
    } else if (token == "DESCRIPTION") {
        itemdef_read_text(description, line, position);
    } else if (token == "MATERIAL_SIZE") {
        itemdef_read_int(material_size, line, position);
    } else if (token == "VALUE") {
        if (!itemdef_read_int(value, line, position))
            errorlog_string(id + ": Did not find token following VALUE");
    } else if (token == "PITCH_RANGE") {
        if (itemdef_next_field(a, line, position) && itemdef_next_field(b, line, position)) {
            pitch_range_min = string_to_int(a);
            pitch_range_max = string_to_int(b);
        }
    } else if (token == "VOLUME_mB") {
        if (itemdef_next_field(a, line, position) && itemdef_next_field(b, line, position)) {
            volume_mb_min = string_to_int(a);
            volume_mb_max = string_to_int(b);
        }
    } else if (token == "SOUND_PRODUCTION") {
        if (!itemdef_next_field(a, line, position))
            return true;
        const int32_t code = token_to_sound_production(a);
        if (code == -1)
            return true;
        std::string first, second;
        if (itemdef_instrument_two_part_sound(code)) {
            if (!itemdef_next_field(first, line, position)) {
                errorlog_string("SOUND_PRODUCTION missing first part token");
                return true;
            }
            if (!itemdef_next_field(second, line, position)) {
                errorlog_string("SOUND_PRODUCTION missing second part token");
                return true;
            }
        } else if (!itemdef_next_field(second, line, position)) {
            errorlog_string("SOUND_PRODUCTION missing part token");
            return true;
        }
        sound_productions.push_back(code);
        sound_production_parts.push_back(first);
        sound_production_parts2.push_back(second);
    } else if (token == "PITCH_CHOICE") {
        if (!itemdef_next_field(a, line, position))
            return true;
        std::string first, second;
        if (!itemdef_next_field(first, line, position)) {
            errorlog_string("PITCH_CHOICE missing first part token");
            return true;
        }
        const int32_t code = token_to_pitch_choice(a);
        if (code == -1)
            return true;
        const char *missing = code == 3    ? "PITCH_CHOICE STOPPING_FRET missing second part token"
                              : code == 4  ? "PITCH_CHOICE STOPPING_AGAINST_BODY missing second part token"
                              : code == 11 ? "PITCH_CHOICE PITCH_CHOICE_METHOD_FOOT_PEDALS missing second part token"
                                           : nullptr;
        if (missing && !itemdef_next_field(second, line, position))
            errorlog_string(missing);
        pitch_choices.push_back(code);
        pitch_choice_parts.push_back(first);
        pitch_choice_parts2.push_back(second);
    } else if (token == "TUNING") {
        if (itemdef_next_field(a, line, position) && itemdef_next_field(b, line, position)) {
            const int32_t code = token_to_tuning(a);
            if (code != -1) {
                tunings.push_back(code);
                tuning_parts.push_back(b);
            }
        }
    } else {
        return false;
    }
    return true;
}

void itemdef_instrumentst::finalize_raws() {
    for (itemdef_instrument_piecest &piece : pieces) {
        int32_t found = registry ? registry->tool_index_by_id(piece.tool) : -1;
        if (found < 0) {
            // Kept as 0 as the data expects; users check it against the tool list.
            found = 0;
            errorlog_string("did not find tool with index " + piece.tool + " for instrument piece " + piece.token +
                            ", setting index to zero");
        }
        piece.tool_subtype = found;
    }
    itemdef_instrument_resolve_parts(*this, sound_production_parts, sound_production_pieces);
    itemdef_instrument_resolve_parts(*this, sound_production_parts2, sound_production_pieces2);
    itemdef_instrument_resolve_parts(*this, pitch_choice_parts, pitch_choice_pieces);
    itemdef_instrument_resolve_parts(*this, pitch_choice_parts2, pitch_choice_pieces2);
    itemdef_instrument_resolve_parts(*this, tuning_parts, tuning_pieces);
}
