#pragma once
// The profession a unit made for a site's group or an army's group takes
// (map/site_inhabitants.cpp, with worldst::place_site_inhabitants).

#include <cstdint>
#include <vector>

struct unitst;

// A unit that cannot learn becomes a plain creature (first flag word
// 0x4000000, STANDARD twice, tame, counter 54 at 100800); one that can, when the
// switch is on or it has an assignment entity, draws a profession from the
// list (WRESTLER from an empty one); otherwise its profession stays.
void unit_choose_profession(unitst &unit, int32_t assignment_entity_id, bool controller_switch,
                            const std::vector<int16_t> &professions);
