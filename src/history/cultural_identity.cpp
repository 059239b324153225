#include "history/cultural_identity.h"

#include <algorithm>

#include "core/sorted_vector.h"
#include "history/historical_figure.h"
#include "history/history_event.h"
#include "history/incident.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {
constexpr int32_t old_value_count = 32;
// ids, flags, word, two vector counts.
constexpr int64_t group_min_bytes = 9 * 4 + 4 + 4;
constexpr int64_t topic_min_bytes = 24;
// Topic type that names an incident (its second id).
constexpr int32_t topic_type_incident = 2;
} // namespace

bool cultural_identity_groupst::write_save(compressed_filest &file) const {
    return file_write_array(file, ids) && file.write_int32(flags) && file.write_int32(word) &&
           file_write_vector_int32(file, list_a) && file_write_vector_int32(file, list_b) &&
           file.write_int32(strength);
}

bool cultural_identity_groupst::read_save(compressed_filest &file, int32_t version) {
    if (!(file_read_array(file, ids) && file.read_int32(flags) && file.read_int32(word) &&
          file_read_vector_int32(file, list_a) && file_read_vector_int32(file, list_b)))
        return false;
    if (version >= cultural_identity_group_strength_version)
        return file.read_int32(strength);
    return true;
}

cultural_identityst::cultural_identityst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::cultural_identity);
}

bool cultural_identityst::write_save(compressed_filest &file) const {
    return file.write_int32(id) && file.write_int32(site_id) && file.write_int32(civ_id) &&
           file_write_owned_list(file, groups) && typed_id_record_list_write(file, topics) &&
           file_write_array(file, ethics) && file_write_array(file, values) && file.write_int32(topic_year) &&
           file_write_vector_int32(file, event_ids) && file.write_int32(word_a) && file.write_int32(word_b) &&
           file.write_int32(amount);
}

bool cultural_identityst::read_save(compressed_filest &file, int32_t version) {
    if (!(file.read_int32(id) && file.read_int32(site_id) && file.read_int32(civ_id)))
        return false;
    if (!file_read_owned_list(
            file, groups, group_min_bytes, [] { return std::make_unique<cultural_identity_groupst>(); },
            [version](compressed_filest &f, cultural_identity_groupst &g) { return g.read_save(f, version); }))
        return false;
    if (!typed_id_record_list_read(file, topics) || !file_read_array(file, ethics))
        return false;
    if (version >= cultural_identity_values_64_version) {
        if (!file_read_array(file, values))
            return false;
    } else {
        values.fill(0);
        for (int32_t i = 0; i < old_value_count; ++i)
            if (!file.read_int32(values[static_cast<size_t>(i)]))
                return false;
    }
    return file.read_int32(topic_year) && file_read_vector_int32(file, event_ids) && file.read_int32(word_a) &&
           file.read_int32(word_b) && file.read_int32(amount);
}

typed_id_recordst *cultural_identityst::add_topic(const typed_id_recordst &topic, int32_t year, int32_t tick) {
    return dated_topic_list_add(topics, topic, year, tick);
}

bool cultural_identityst::accepts_figure(const historical_figurest *figure) const {
    if (!figure)
        return false;
    bool figure_known = sorted_find(world.historical_figures, figure->id) != nullptr;
    for (const auto &topic : topics) {
        if (topic->type != topic_type_incident)
            continue;
        const incidentst *incident = sorted_find(world.incidents, topic->ids[1]);
        if (incident && incident->type == 0 && figure_known && incident->subject_hfid == figure->id)
            return true;
    }
    auto counts = [&](const history_eventst &ev) {
        return topic_year >= ev.year &&
               sorted_find(world.history_events_discounted, ev.id) == nullptr;
    };
    for (size_t i = world.history_events.size(); i-- > 0;) {
        const history_eventst &ev = *world.history_events[i];
        bool listed = sorted_vector_index_of_int(event_ids, ev.id) >= 0;
        if (ev.involves_figure(*figure)) {
            if (listed || counts(ev))
                return true;
        } else if (ev.involves_figure_as_target(*figure)) {
            if (listed || counts(ev))
                return false;
        }
    }
    return false;
}

bool cultural_identityst::group_weakened(int32_t group_id) const {
    const cultural_identity_groupst *group =
        sorted_find(groups, group_id, [](const auto &g) { return g->ids[0]; });
    if (!group || (group->flags & 2))
        return false;
    int64_t total = 0;
    size_t n = std::min(group->list_a.size(), group->list_b.size());
    for (size_t i = 0; i < n; ++i)
        if (group->list_a[i] == 2 || group->list_a[i] == 6)
            total += group->list_b[i];
    if (total < 5000)
        return false;
    return world_view_adjust(group->strength, topics) <= 50;
}

cultural_identityst *cultural_identity_new() {
    auto identity = std::make_unique<cultural_identityst>(false);
    cultural_identityst *raw = identity.get();
    sorted_insert(world.cultural_identities, std::move(identity));
    return raw;
}

void cultural_identity_delete(cultural_identityst *identity) {
    sorted_vector_remove_by_lead_id(world.cultural_identities, identity);
}

typed_id_recordst *dated_topic_list_add(std::vector<std::unique_ptr<typed_id_recordst>> &list,
                                        const typed_id_recordst &topic, int32_t year, int32_t tick) {
    int32_t n = typed_id_record_id_count(topic.type);
    for (auto &t : list) {
        if (t->type != topic.type || !std::equal(t->ids.begin(), t->ids.begin() + n, topic.ids.begin()))
            continue;
        if (year < t->words[0] || (year == t->words[0] && tick < t->words[1])) {
            t->words[0] = year;
            t->words[1] = tick;
        }
        return t.get();
    }
    auto added = std::make_unique<typed_id_recordst>();
    typed_id_record_copy(*added, topic);
    added->words[0] = year;
    added->words[1] = tick;
    list.push_back(std::move(added));
    return list.back().get();
}

int32_t world_view_adjust(int32_t value, const std::vector<std::unique_ptr<typed_id_recordst>> &topics) {
    // What each kind of incident does to a view is settled with the figures'
    // knowledge; until then the topics leave the value as it is.
    return std::clamp(value, 0, 100);
}
