#include "simulation/army_controller.h"

#include <algorithm>

#include "core/random.h"
#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "simulation/army.h"
#include "world/next_ids.h"
#include "world/region.h"
#include "world/world.h"

namespace {
constexpr int32_t U = 0; // words given no value when made
constexpr int32_t L = 0; // slots of a list

// Start words of each type's payload; empty for the types without a payload.
const std::vector<int32_t> &payload_defaults(int32_t type) {
    static const std::vector<int32_t> none;
    static const std::array<std::vector<int32_t>, army_controller_type_count + 1> table = {{
        {},
        {0, U, U},
        {-1, 0, -1, -1, L, L, L, L, L, L, L, L, L, 0, -1, -1},
        {},
        {-1, 0},
        {U, U, U, U, U},
        {-1, -1, 0, U, U, -1, -1, -1, -1},
        {-1, -1, L, L, L, 0, U, U, -1, -1, -1, -1},
        {},
        {},
        {},
        {-1, -1, L, L, L},
        {-1, -1, 0, L, L, L, -1, -1, -1, -1},
        {0, U, U, L, L, L},
        {0, U, U, L, L, L},
        {-1, -1, L, L, L, 0, U, U, -1, -1, -1, -1, -1, -1, -1},
        {0},
    }};
    return type >= 1 && type <= army_controller_type_count ? table[static_cast<size_t>(type)] : none;
}

constexpr int64_t army_entry_bytes = 6 * 4;

bool write_words(compressed_filest &file, const std::vector<int32_t> &words, std::initializer_list<int32_t> which) {
    for (int32_t w : which)
        if (!file.write_int32(words[static_cast<size_t>(w)]))
            return false;
    return true;
}
bool read_words(compressed_filest &file, std::vector<int32_t> &words, std::initializer_list<int32_t> which) {
    for (int32_t w : which)
        if (!file.read_int32(words[static_cast<size_t>(w)]))
            return false;
    return true;
}

bool write_entry(compressed_filest &f, const army_list_entryst &e) {
    return f.write_int32(e.id) && f.write_int32(e.x) && f.write_int32(e.y) && f.write_int32(e.x2) &&
           f.write_int32(e.y2) && f.write_int32(e.value);
}
bool read_entry(compressed_filest &f, army_list_entryst &e) {
    return f.read_int32(e.id) && f.read_int32(e.x) && f.read_int32(e.y) && f.read_int32(e.x2) &&
           f.read_int32(e.y2) && f.read_int32(e.value);
}
bool write_armies(compressed_filest &file, const army_controller_payloadst &p) {
    return file_write_owned_list(file, p.armies, write_entry);
}
bool read_armies(compressed_filest &file, army_controller_payloadst &p) {
    return file_read_owned_list(
        file, p.armies, army_entry_bytes, [] { return std::make_unique<army_list_entryst>(); }, read_entry);
}
} // namespace

bool army_payload_has_army_list(int32_t type) {
    switch (type) {
    case 2:
    case 7:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<army_controller_payloadst> army_controller_payload_new(int32_t type) {
    const std::vector<int32_t> &defaults = payload_defaults(type);
    if (defaults.empty())
        return nullptr;
    auto payload = std::make_unique<army_controller_payloadst>();
    payload->type = type;
    payload->words = defaults;
    return payload;
}

bool army_controller_payload_write(const army_controller_payloadst &p, compressed_filest &file) {
    const auto &w = p.words;
    switch (p.type) {
    case 1:
        return write_words(file, w, {0, 1, 2});
    case 2:
        return write_words(file, w, {0, 1, 2, 3}) && write_armies(file, p) && file_write_vector_int32(file, p.list_a) &&
               file_write_vector_int32(file, p.list_b) && write_words(file, w, {13, 14, 15});
    case 4:
        return write_words(file, w, {0, 1});
    case 5:
        return write_words(file, w, {0, 1, 2, 3, 4});
    case 6:
        return write_words(file, w, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    case 7:
        return write_words(file, w, {0, 1, 5, 6, 7, 8, 9, 10, 11}) && write_armies(file, p);
    case 11:
        return write_words(file, w, {0, 1}) && write_armies(file, p);
    case 12:
        return write_words(file, w, {0, 1, 2}) && write_armies(file, p) && write_words(file, w, {6, 7, 8, 9});
    case 15:
        return write_words(file, w, {0, 1, 5, 6, 7, 8, 9, 10, 11}) && write_armies(file, p) &&
               write_words(file, w, {12, 13, 14});
    default: // saved by the controller itself, or nothing to save
        return true;
    }
}

bool army_controller_payload_read(int32_t type, compressed_filest &file, int32_t version,
                                  std::unique_ptr<army_controller_payloadst> &payload) {
    payload.reset();
    switch (type) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 11:
    case 12:
    case 15:
        break;
    default:
        return true;
    }
    payload = army_controller_payload_new(type);
    army_controller_payloadst &p = *payload;
    auto &w = p.words;
    switch (type) {
    case 1:
        return version < army_payload_type1_version || read_words(file, w, {0, 1, 2});
    case 2:
        return read_words(file, w, {0, 1, 2, 3}) && read_armies(file, p) && file_read_vector_int32(file, p.list_a) &&
               file_read_vector_int32(file, p.list_b) && read_words(file, w, {13, 14, 15});
    case 4:
        return read_words(file, w, {0, 1});
    case 5:
        return read_words(file, w, {0, 1, 2, 3, 4});
    case 6:
        return read_words(file, w, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    case 7:
        return read_words(file, w, {0, 1, 5, 6, 7, 8, 9, 10, 11}) && read_armies(file, p);
    case 11:
        return read_words(file, w, {0, 1}) && read_armies(file, p);
    case 12:
        if (!(read_words(file, w, {0, 1, 2}) && read_armies(file, p) && read_words(file, w, {6, 7})))
            return false;
        return version < army_payload_type12_tail_version || read_words(file, w, {8, 9});
    case 15:
        return read_words(file, w, {0, 1, 5, 6, 7, 8, 9, 10, 11}) && read_armies(file, p) &&
               read_words(file, w, {12, 13, 14});
    }
    return true;
}

army_controllerst::army_controllerst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::army_controller);
}

army_controller_payloadst *army_controllerst::set_type(int32_t new_type) {
    if (new_type == type)
        return payload.get();
    payload.reset();
    type = new_type;
    payload = army_controller_payload_new(new_type);
    return payload.get();
}

std::unique_ptr<army_controllerst> army_controller_new() { return std::make_unique<army_controllerst>(false); }

void army_controller_add_army(army_controllerst &controller, const armyst &army) {
    if (!army_payload_has_army_list(controller.type) || !controller.payload || !army.travel)
        return;
    auto &list = controller.payload->armies;
    if (sorted_find(list, army.id))
        return;
    auto entry = std::make_unique<army_list_entryst>();
    entry->id = army.id;
    entry->x = army.pos_x / 3 * 3;
    entry->y = army.pos_y / 3 * 3;
    entry->x2 = entry->x + 2;
    entry->y2 = entry->y + 2;
    entry->value = army.get_value();
    army_controller_place_entry(controller, *entry);
    sorted_insert(list, std::move(entry));
}

void army_controller_place_entry(army_controllerst &controller, army_list_entryst &entry) {
    const army_list_entryst *first =
        controller.payload && !controller.payload->armies.empty() ? controller.payload->armies.front().get() : &entry;
    const int32_t b = first->x, c = first->y;
    const int32_t width = world.region ? world.region->region_tiles_width * 48 : 0;
    const int32_t height = world.region ? world.region->region_tiles_height * 48 : 0;
    int32_t x = b, y = c;
    for (int32_t i = 0; i < 1000; ++i) {
        const int32_t f = std::min((i + 15) / 15, 30);
        const int32_t h = static_cast<int32_t>(random_below(static_cast<uint32_t>(2 * f + 1)));
        const int32_t m = static_cast<int32_t>(random_below(static_cast<uint32_t>(2 * f + 1)));
        x = std::max(0, b + 3 * h - 3 * f);
        y = std::max(0, c + 3 * m - 3 * f);
        if (world.region && x >= width)
            x = width - 3;
        if (world.region && y >= height)
            y = height - 3;
        if (world_site_at_position(x, y))
            continue;
        if (i < 100 && controller.payload) {
            const auto &list = controller.payload->armies;
            if (std::any_of(list.begin(), list.end(), [&](const auto &e) { return e->x == x && e->y == y; }))
                continue;
        }
        break;
    }
    entry.x = x;
    entry.y = y;
    entry.x2 = x + 2;
    entry.y2 = y + 2;
    if (armyst *army = sorted_find(world.armies, entry.id); army && army->travel) {
        army->travel->target_x = static_cast<int16_t>(x + 1);
        army->travel->target_y = static_cast<int16_t>(y + 1);
    }
}

void army_controller_flag_top(const army_controllerst &controller) {
    // A chain can be no longer than the list; a damaged save's cycle ends there.
    size_t steps = world.army_controllers.size();
    int32_t superior = controller.superior_id;
    while (steps-- > 0 && superior != -1) {
        army_controllerst *c = sorted_find(world.army_controllers, superior);
        if (!c)
            return;
        if (c->type == 4) {
            if (c->payload && c->payload->words.size() > 1)
                c->payload->words[1] |= 1;
            return;
        }
        superior = c->superior_id;
    }
}
