#include "adventure/agreement.h"

#include <cmath>
#include <cstdlib>

#include "core/language_name_text.h"
#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "simulation/calendar.h"
#include "world/region.h"
#include "world/world.h"

namespace {
constexpr int64_t party_min_bytes = 4 + 4 + 4;
constexpr int64_t detail_min_bytes = 4 * 4;
constexpr int64_t party_record_bytes = 4 * 4;
// Ticks per step of the travel checks, and local tiles a group should cover per step.
constexpr int64_t travel_step_ticks = 1200;
constexpr int64_t travel_step_distance = 288;
constexpr int32_t wrong_way_margin = 192;
constexpr int64_t performance_gap_steps = 20;

int64_t isqrt(int64_t n) {
    if (n <= 0)
        return 0;
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

const world_sitest *find_site(int32_t site_id) {
    return world.region ? sorted_find(world.region->sites, site_id) : nullptr;
}

template <class Check>
void walk_details(const agreementst &agreement, int32_t &code, int32_t &detail_id, int32_t &subject_id, Check check) {
    code = detail_id = subject_id = -1;
    for (const auto &detail : agreement.details) {
        if (detail->type != 0 || detail->body.size() < 8)
            continue;
        int32_t found = check(*detail, detail->body);
        if (found != -1) {
            code = found;
            detail_id = detail->id;
            subject_id = detail->body[agreement_body_subject_id];
            return;
        }
    }
}
} // namespace

int32_t agreement_body_size(int32_t type) {
    switch (type) {
    case 0:
        return 8;
    case 1:
    case 2:
        return 6;
    case 3:
        return 5;
    default:
        return 0;
    }
}

void agreement_detailst::set_type(int32_t new_type) {
    type = new_type;
    body.assign(static_cast<size_t>(agreement_body_size(new_type)), -1);
    if (new_type == 1)
        body = {0, 0, 0, -1, -1, 0};
    else if (new_type == 2)
        body[0] = 0;
}

bool agreement_party_write(const agreement_partyst &party, compressed_filest &file) {
    if (!(file.write_int32(party.id) && file_write_vector_int32(file, party.figure_ids) &&
          file_write_vector_int32(file, party.entity_ids)))
        return false;
    return file_write_owned_list(file, party.records, [](compressed_filest &f, const std::array<int32_t, 4> &r) {
        return file_write_array(f, r);
    });
}

bool agreement_party_read(agreement_partyst &party, compressed_filest &file, int32_t version) {
    if (!(file.read_int32(party.id) && file_read_vector_int32(file, party.figure_ids) &&
          file_read_vector_int32(file, party.entity_ids)))
        return false;
    if (version < agreement_party_records_version)
        return true;
    return file_read_owned_list(
        file, party.records, party_record_bytes, [] { return std::make_unique<std::array<int32_t, 4>>(); },
        [](compressed_filest &f, std::array<int32_t, 4> &r) { return file_read_array(f, r); });
}

bool agreement_detail_write(const agreement_detailst &detail, compressed_filest &file) {
    if (!(file.write_int32(detail.id) && file.write_int32(detail.start_year) && file.write_int32(detail.start_tick) &&
          file.write_int32(detail.type)))
        return false;
    // The body has the type's size; a detail whose body went missing writes
    // the start values so the file stays readable.
    size_t n = static_cast<size_t>(agreement_body_size(detail.type));
    for (size_t i = 0; i < n; ++i)
        if (!file.write_int32(i < detail.body.size() ? detail.body[i] : -1))
            return false;
    return true;
}

bool agreement_detail_read(agreement_detailst &detail, compressed_filest &file) {
    int32_t type = -1;
    if (!(file.read_int32(detail.id) && file.read_int32(detail.start_year) && file.read_int32(detail.start_tick) &&
          file.read_int32(type)))
        return false;
    detail.set_type(type);
    for (int32_t &w : detail.body)
        if (!file.read_int32(w))
            return false;
    return true;
}

bool agreement_write_save(const agreementst &a, compressed_filest &file) {
    return file.write_int32(a.id) && file_write_owned_list(file, a.parties, [](compressed_filest &f, const agreement_partyst &p) {
               return agreement_party_write(p, f);
           }) &&
           file.write_int32(a.next_party_id) &&
           file_write_owned_list(file, a.details, [](compressed_filest &f, const agreement_detailst &d) {
               return agreement_detail_write(d, f);
           }) &&
           file.write_int32(a.word_a) && file.write_int32(a.start_x) && file.write_int32(a.start_y) &&
           file.write_int32(a.word_b);
}

bool agreement_read_save(agreementst &a, compressed_filest &file, int32_t version) {
    bool ok = file.read_int32(a.id) &&
              file_read_owned_list(
                  file, a.parties, party_min_bytes, [] { return std::make_unique<agreement_partyst>(); },
                  [version](compressed_filest &f, agreement_partyst &p) { return agreement_party_read(p, f, version); }) &&
              file.read_int32(a.next_party_id) &&
              file_read_owned_list(
                  file, a.details, detail_min_bytes, [] { return std::make_unique<agreement_detailst>(); },
                  [](compressed_filest &f, agreement_detailst &d) { return agreement_detail_read(d, f); }) &&
              file.read_int32(a.word_a);
    if (!ok)
        return false;
    if (version >= agreement_start_position_version && !(file.read_int32(a.start_x) && file.read_int32(a.start_y)))
        return false;
    a.word_b = 0;
    if (version >= agreement_last_word_version)
        return file.read_int32(a.word_b);
    return true;
}

void agreement_destroy(agreementst *agreement) { sorted_vector_remove_by_lead_id(world.agreements, agreement); }

void agreement_check_arrival(const agreementst &agreement, int32_t group_id, int32_t &code, int32_t &detail_id,
                             int32_t &subject_id, int32_t x, int32_t y) {
    walk_details(agreement, code, detail_id, subject_id, [&](const agreement_detailst &, const std::vector<int32_t> &b) {
        int32_t kind = b[agreement_body_kind];
        if (kind == 0) {
            const world_sitest *site = find_site(b[agreement_body_site_id]);
            if (site && histfig_member_entity_id(*site) != b[agreement_body_entity_id])
                return static_cast<int32_t>(agreement_overthrown);
        } else if (kind == 2 && b[agreement_body_site_id] != -1 && b[agreement_body_group_id] == group_id) {
            const world_sitest *site = find_site(b[agreement_body_site_id]);
            if (site && x / 3 >= site->x1 && x / 3 <= site->x2 && y / 3 >= site->y1 && y / 3 <= site->y2)
                return static_cast<int32_t>(agreement_arrived);
        }
        return -1;
    });
}

void agreement_check_progress(const agreementst &agreement, int32_t group_id, int32_t &code, int32_t &detail_id,
                              int32_t &subject_id, int32_t x, int32_t y) {
    walk_details(agreement, code, detail_id, subject_id, [&](const agreement_detailst &d, const std::vector<int32_t> &b) {
        int32_t kind = b[agreement_body_kind];
        if (kind == 0) {
            const world_sitest *site = find_site(b[agreement_body_site_id]);
            if (site && (x < 3 * site->x1 || x > 3 * site->x2 + 2 || y < 3 * site->y1 || y > 3 * site->y2 + 2))
                return static_cast<int32_t>(agreement_abandoned);
        } else if (kind == 2 && b[agreement_body_site_id] != -1 && b[agreement_body_group_id] == group_id) {
            const world_sitest *site = find_site(b[agreement_body_site_id]);
            if (!site)
                return -1;
            int64_t tx = 3 * ((site->x1 + site->x2) / 2) + 1;
            int64_t ty = 3 * ((site->y1 + site->y2) / 2) + 1;
            int64_t sdx = std::llabs(tx - agreement.start_x), sdy = std::llabs(ty - agreement.start_y);
            int64_t cdx = std::llabs(tx - x), cdy = std::llabs(ty - y);
            if (cdx >= sdx + wrong_way_margin || cdy >= sdy + wrong_way_margin)
                return static_cast<int32_t>(agreement_wrong_way);
            int64_t elapsed =
                calendar_ticks_between(d.start_year, d.start_tick, calendar_year, calendar_year_tick) / travel_step_ticks;
            if (elapsed >= 1) {
                int64_t expected = std::max<int64_t>(0, isqrt(sdx * sdx + sdy * sdy) - elapsed * travel_step_distance);
                int64_t current = isqrt(cdx * cdx + cdy * cdy);
                if (current > expected)
                    return static_cast<int32_t>(expected > 0 ? agreement_too_slow : agreement_too_slow_expected_none);
            }
        } else if (kind == 42) {
            int64_t steps = calendar_ticks_between(b[agreement_body_site_id], b[agreement_body_entity_id], calendar_year,
                                                   calendar_year_tick) /
                            travel_step_ticks;
            if (steps > performance_gap_steps)
                return static_cast<int32_t>(agreement_no_performance);
        }
        return -1;
    });
}

void agreement_condition_text(std::string &out, int32_t code, int32_t agreement_id, int32_t detail_id) {
    switch (code) {
    case agreement_too_slow_expected_none:
        out += "We should have made it there by now.";
        return;
    case agreement_too_slow:
        out += "We should be making better progress.";
        return;
    case agreement_wrong_way:
        out += "We are going the wrong way.";
        return;
    case agreement_arrived:
    case agreement_arrived_again:
        out += "We have arrived at our destination.";
        return;
    case agreement_overthrown:
        out += "The oppressor has been overthrown!";
        return;
    case agreement_abandoned: {
        const world_sitest *site = nullptr;
        if (const agreementst *agreement = sorted_find(world.agreements, agreement_id))
            if (const agreement_detailst *detail = sorted_find(agreement->details, detail_id))
                if (detail->type == 0 && detail->body.size() >= 8 && detail->body[agreement_body_kind] == 0)
                    site = find_site(detail->body[agreement_body_site_id]);
        if (!site) {
            out += "We must go back.";
            return;
        }
        std::string site_name;
        language_name_translated_string(site->name, site_name, 1);
        out += "We must not abandon " + site_name + "!";
        return;
    }
    case agreement_no_performance:
        out += "We haven't performed for some time.";
        return;
    default:
        return;
    }
}
