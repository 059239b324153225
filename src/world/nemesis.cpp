#include "world/nemesis.h"

#include <algorithm>

#include "adventure/relationship_summary.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "world/figure_services_standin.h"
#include "world/figure_unit.h"
#include "world/general_ref_types.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {
constexpr int16_t nemesis_profession_standard = 102;
// A figure due to die of old age within this many years stays away (colony mode).
constexpr int32_t nemesis_old_age_margin = 2;
} // namespace

nemesisst::nemesisst(bool loading) {
    flagarray_allocate(flags, nemesis_flag_byte_count);
    if (!loading)
        id = take_next_id(id_kind::nemesis);
}

nemesisst *nemesis_new() {
    auto record = std::make_unique<nemesisst>(false);
    nemesisst *raw = record.get();
    if (world.nemesis.all.insert(std::move(record)) < 0)
        return nullptr; // the id was taken: the counter is behind the list
    return raw;
}

nemesisst *nemesis_load_allocate(int32_t id) {
    auto record = std::make_unique<nemesisst>(true);
    record->id = id;
    nemesisst *raw = record.get();
    if (world.nemesis.all.insert(std::move(record)) < 0)
        return nullptr;
    world.nemesis.all.save.push_back(raw);
    return raw;
}

void nemesis_delete_by_id(int32_t id) {
    if (nemesisst *record = world.nemesis.all.find(id))
        record->destroy();
}

void nemesisst::destroy() {
    if (unit != nullptr) {
        unitst *own = unit;
        own->remove_general_refs_of_type(general_ref_is_nemesisst{}.get_type());
        unit = nullptr;
        unit_delete(own);
    }
    if (!world.nemesis.clearing) {
        for (const auto &other : world.nemesis.all) {
            if (other->leader_nemesis_id == id)
                other->leader_nemesis_id = -1;
            std::vector<int32_t> &ids = other->companion_ids;
            for (size_t i = ids.size(); i-- > 0;)
                if (ids[i] == id)
                    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
            if (other->second_linked_nemesis_id == id)
                other->second_linked_nemesis_id = -1;
        }
        // Last: the list deletes the record.
        if (world.nemesis.all.find(id) == this) {
            world.nemesis.all.erase_id(id);
            return;
        }
    }
    flagarray_free(flags);
    std::vector<int32_t>().swap(companion_ids);
}

bool nemesisst::write_save(compressed_filest &file) const {
    bool ok = file.write_int32(unit_id) && file.write_uint8(unit ? 1 : 0);
    if (ok && unit)
        ok = file.write_int32(unit->id);
    ok = ok && file.write_int32(leader_nemesis_id) && file.write_uint8(figure ? 1 : 0);
    if (ok && figure)
        ok = file.write_int32(figure->id);
    return ok && file_write_vector_int32(file, companion_ids) && file.write_int16(aux_value) &&
           file_write_flagarray(file, flags) && file.write_int32(chunk_id) && file.write_int16(chunk_slot) &&
           file.write_int32(second_linked_nemesis_id) && file.write_int32(aux_id);
}

bool nemesisst::read_save(compressed_filest &file) {
    uint8_t present = 0;
    if (!file.read_int32(unit_id) || !file.read_value(present))
        return false;
    unit = nullptr;
    if (present != 0) {
        int32_t saved_unit = -1;
        if (!file.read_int32(saved_unit))
            return false;
        if (saved_unit != -1)
            unit = binsearch_unit_by_id(world.units, saved_unit);
    }
    if (!file.read_int32(leader_nemesis_id) || !file.read_value(present))
        return false;
    figure = nullptr;
    if (present != 0) {
        int32_t saved_figure = -1;
        if (!file.read_int32(saved_figure))
            return false;
        if (!world.historical_figures.empty() && saved_figure != -1)
            figure = binsearch_histfig_by_id(world.historical_figures, saved_figure);
    }
    return file_read_vector_int32(file, companion_ids) && file.read_int16(aux_value) &&
           file_read_flagarray(file, flags) && file.read_int32(chunk_id) && file.read_int16(chunk_slot) &&
           file.read_int32(second_linked_nemesis_id) && file.read_int32(aux_id);
}

nemesisst *find_nemesis_of_figure(const std::vector<std::unique_ptr<nemesisst>> &list, int32_t figure_id) {
    if (world.historical_figures.empty() || figure_id == -1)
        return nullptr;
    historical_figurest *figure = binsearch_histfig_by_id(world.historical_figures, figure_id);
    if (figure == nullptr || figure->nemesis_id == -1)
        return nullptr;
    return binsearch_by_lead_id(list, figure->nemesis_id);
}

bool nemesisst::can_appear() const {
    if (figure == nullptr)
        return false;
    if (figure->death_year != -1 && !figure->is_ghost())
        return false;
    if (game_mode == 0 && figure->old_age_year != -1 && figure->old_age_year <= calendar_year + nemesis_old_age_margin &&
        figure->ages())
        return false;
    if (unit != nullptr && (unit->flags1 & unit_flag1_on_map) != 0)
        return false;
    return true;
}

void nemesisst::get_log_description(std::string &out, int32_t entity_id) const {
    out.clear();
    if (figure == nullptr)
        return;
    entityst *position_entity = nullptr;
    if (const entity_positionst *position = figure->get_position_or_spouse_position(entity_id, position_entity)) {
        out += position->get_title(figure->sex);
        if (position->title_suffix_level > 0 && position_entity != nullptr) {
            std::string suffix;
            entity_position_title_suffix(suffix, *position_entity);
            out += suffix;
        }
    }
    if (!out.empty()) {
        if (figure->profession == nemesis_profession_standard)
            return;
        out += "/";
    }
    std::string title;
    profession_title_text(title, figure->race, figure->caste, figure->profession, 1, -2);
    out += title;
}

int32_t nemesisst::add_opinion_of(const nemesisst &other, int32_t sum) const {
    if (figure == nullptr || other.figure == nullptr)
        return sum;
    relationship_summaryst summary;
    figure->assess_figure(summary, *other.figure);
    return sum + summary.overall / 10;
}
