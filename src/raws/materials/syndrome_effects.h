#pragma once
// The base of every syndrome effect: timing, chance, option bits, moon-phase
// window and counter triggers, the bracket tokens all effects share, and the
// hooks the CE line tags call. The 36 effect classes are in
// syndrome_effect_classes.h. Effects are raw data: rebuilt from the raws,
// never saved.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct creature_interactionst;
struct historical_figurest;

// How a class took one field of its CE_ bracket.
enum class syndrome_effect_field {
    not_taken, // not one of the class's tokens: logged, reading goes on
    taken,
    stop, // a required value is missing: the rest of the bracket is ignored
};

// One field of a bracket, read with ":" as separator. `ended` leaves position
// on the "]" (or at the line's end) so nothing past the bracket is read.
enum class syndrome_field_read { ok, empty, ended };
syndrome_field_read syndrome_read_field(std::string &out, const std::string &line, int32_t &position);
// Whether position stands on the bracket's "]" or past the line's end.
bool syndrome_bracket_ended(const std::string &line, int32_t position);

// Bits of creature_interaction_effectst::flags.
inline constexpr uint32_t syndrome_effect_size_delays = 0x1;
inline constexpr uint32_t syndrome_effect_size_dilutes = 0x2;
inline constexpr uint32_t syndrome_effect_vascular_only = 0x4;
inline constexpr uint32_t syndrome_effect_muscular_only = 0x8;
inline constexpr uint32_t syndrome_effect_resistable = 0x10;
inline constexpr uint32_t syndrome_effect_localized = 0x20;
inline constexpr uint32_t syndrome_effect_moon_phase = 0x40;
inline constexpr uint32_t syndrome_effect_counter_trigger = 0x80;
inline constexpr uint32_t syndrome_effect_abrupt_start = 0x100;
inline constexpr uint32_t syndrome_effect_abrupt_end = 0x200;

struct creature_interaction_effectst {
    creature_interaction_effectst() = default;
    creature_interaction_effectst(const creature_interaction_effectst &) = default;
    creature_interaction_effectst &operator=(const creature_interaction_effectst &) = default;
    virtual ~creature_interaction_effectst();

    uint32_t flags = 0;
    int32_t prob = 100; // percent chance to be part of an exposure
    int32_t start = 0;
    int32_t peak = 0;
    int32_t end = -1;    // -1: never ends
    int32_t stretch = 1; // timing factor in colony mode
    int32_t syndrome_id = -1;
    int32_t effect_id = -1;
    int32_t index_in_syndrome = -1;
    int32_t moon_phase_min = 0;
    int32_t moon_phase_max = 0; // below min: the window wraps past the month's end
    std::vector<int32_t> trigger_counter;
    std::vector<int32_t> trigger_min;
    std::vector<int32_t> trigger_max;
    std::vector<int32_t> trigger_required; // 1 for REQUIRED

    virtual int32_t get_type() const { return -1; }
    // A new effect of the same class with every field copied; null in the base.
    virtual std::unique_ptr<creature_interaction_effectst> clone() const { return nullptr; }
    virtual bool is_whole_body() const { return true; }
    virtual const std::vector<int16_t> *get_bp_kind_list() const { return nullptr; }
    virtual const std::vector<std::string> *get_bp_token_list() const { return nullptr; }
    virtual const std::vector<std::string> *get_bp_layer_list() const { return nullptr; }
    virtual bool adds_all_flags(uint32_t) const { return false; }
    virtual void set_interaction_token(const std::string &) {}
    virtual void add_syndrome_tag(const std::string &) {}
    virtual void set_transformation_target(const std::string &, const std::string &) {}
    // Only MOON_PHASE is known; a window over the whole cycle sets nothing.
    virtual void set_periodic(const std::string &kind, const std::string &min, const std::string &max);
    virtual void add_counter_trigger(const std::string &counter, const std::string &min, const std::string &max,
                                     const std::string &required);
    virtual void finalize_raws() {}
    virtual creature_interactionst *get_interaction_data() { return nullptr; }
    // Writes the lasting change of the effect into a figure off the map.
    // Stand-in: the syndrome application code gives each class its own body.
    virtual void apply_to_histfig(historical_figurest * /*figure*/) {}
    // One field of the bracket that no common token took; `token` is the CE_
    // token, for messages. Position stands after the field's name.
    virtual syndrome_effect_field parse_class_token(const std::string &token, const std::string &field,
                                                    int32_t &position, const std::string &line);

    void copy_base_to(creature_interaction_effectst &target) const;
    // True when field is a common token (its value read when it has one).
    bool parse_common_token(const std::string &field, int32_t &position, const std::string &line);
};

// A new effect of the class a CE_ token names (class defaults); null for any
// other token.
std::unique_ptr<creature_interaction_effectst> creature_interaction_effect_from_token(const std::string &token);

// Reads the rest of a CE_ bracket into effect: position stands after the
// token's name. Fields nobody takes are logged as
// "Unrecognized " + token + " token: " + field.
void creature_interaction_effect_read_bracket(creature_interaction_effectst &effect, const std::string &token,
                                              int32_t &position, const std::string &line);
