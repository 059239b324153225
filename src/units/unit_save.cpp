// The unit save record: the full layout of the world save and the short one
// of the unit offload files, one reader for both, the version gates of older
// saves and the repairs made after a unit is read.

#include "units/unit_save.h"

#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "jobs/job.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "units/unit.h"
#include "units/unit_inventory_item.h"
#include "world/world.h"

namespace {

const std::vector<std::pair<int32_t, jobst *>> *unit_save_job_index = nullptr;

// Short-circuiting writer: after the first failure nothing more is written.
struct unit_save_writerst {
    compressed_filest &file;
    bool ok = true;

    template <class T> void v(T value) { ok = ok && file.write_value(value); }
    void b(bool value) { ok = ok && file.write_bool(value); }
    void s(const std::string &text) { ok = ok && file.write_string(text); }
    template <class T> void vec(const std::vector<T> &values) { ok = ok && file_write_vector(file, values); }
    template <class T, size_t N> void arr(const std::array<T, N> &values) {
        for (const T &x : values)
            v(x);
    }
    void pos(const unit_posst &p) {
        v(p.x);
        v(p.y);
        v(p.z);
    }
    void name(const language_namest &n) { ok = ok && n.write_save(file); }
    void count(size_t n) { v(static_cast<int32_t>(n)); }
    // Present byte and, when set, the target's id.
    void id_ref(bool present, int32_t id) {
        b(present);
        if (present)
            v(id);
    }
    void attr(const unit_attributest &a) {
        v(a.value);
        v(a.max_value);
        arr(a.counters);
    }
};

// Short-circuiting reader; counts are checked against the bytes left.
struct unit_save_readerst {
    compressed_filest &file;
    int32_t version;
    bool ok = true;

    template <class T> void v(T &value) { ok = ok && file.read_value(value); }
    bool b() {
        uint8_t byte = 0;
        v(byte);
        return ok && byte != 0;
    }
    void s(std::string &text) { ok = ok && file.read_string(text); }
    template <class T> void vec(std::vector<T> &values) { ok = ok && file_read_vector(file, values); }
    template <class T, size_t N> void arr(std::array<T, N> &values) {
        for (T &x : values)
            v(x);
    }
    void pos(unit_posst &p) {
        v(p.x);
        v(p.y);
        v(p.z);
    }
    void name(language_namest &n) { ok = ok && n.read_save(file); }
    // An int32 count whose entries take at least min_bytes each; 0 after a failure.
    int32_t count(int64_t min_bytes) {
        int32_t n = 0;
        ok = ok && file_read_count(file, n, min_bytes);
        return ok ? n : 0;
    }
    // Present byte and id; -1 when absent.
    int32_t id_ref() {
        int32_t id = -1;
        if (b())
            v(id);
        return ok ? id : -1;
    }
    void attr(unit_attributest &a) {
        v(a.value);
        v(a.max_value);
        arr(a.counters);
    }
    bool damage() {
        ok = false;
        return file.report_damage();
    }
    // A count of int16 width: negative, or more entries than the bytes left, is damage.
    int32_t count16(int16_t n, int64_t min_bytes) {
        if (n < 0 || (min_bytes > 0 && n > file.remaining_bound() / min_bytes)) {
            damage();
            return 0;
        }
        return n;
    }
};

template <class T, class F> void unit_save_write_list(unit_save_writerst &w, const std::vector<std::unique_ptr<T>> &list, F each) {
    w.count(list.size());
    for (const auto &p : list)
        if (w.ok)
            each(*p);
}

template <class T, class F>
void unit_save_read_list(unit_save_readerst &r, std::vector<std::unique_ptr<T>> &list, int64_t min_bytes, F each) {
    list.clear();
    const int32_t n = r.count(min_bytes);
    for (int32_t i = 0; i < n && r.ok; ++i) {
        auto entry = std::make_unique<T>();
        each(*entry);
        list.push_back(std::move(entry));
    }
}

// The two-part gene record (unit_genes.cpp).
void unit_save_write_genes(unit_save_writerst &w, const unit_genesst &g) {
    w.ok = w.ok && g.write_save(w.file);
}

void unit_save_read_genes(unit_save_readerst &r, unit_genesst &g) {
    unit_genes_clear(g);
    r.ok = r.ok && g.read_save(r.file);
}

// Stand-in: the personality code's personality_write and personality_read
// replace these two; they save what personalityst holds so far.
void personality_write(unit_save_writerst &w, const personalityst &p) {
    w.arr(p.facets);
    w.b(p.facet_modifiers != nullptr);
    if (p.facet_modifiers)
        w.arr(*p.facet_modifiers);
    unit_save_write_list(w, p.needs, [&](const personality_needst &n) {
        w.v(n.type);
        w.v(n.id);
        w.v(n.value);
        w.v(n.level);
    });
    w.v(p.scale);
}

void personality_read(unit_save_readerst &r, personalityst &p) {
    r.arr(p.facets);
    p.facet_modifiers.reset();
    if (r.b()) {
        p.facet_modifiers = std::make_unique<std::array<int16_t, personality_facet_count>>();
        r.arr(*p.facet_modifiers);
    }
    unit_save_read_list(r, p.needs, 16, [&](personality_needst &n) {
        r.v(n.type);
        r.v(n.id);
        r.v(n.value);
        r.v(n.level);
    });
    r.v(p.scale);
}

// Stand-in: the unit condition code's health record writer and reader replace these.
void unit_health_write(unit_save_writerst &w, const unit_healthst &h) {
    w.v(h.care_flags);
    w.vec(h.part_care);
}
void unit_health_read(unit_save_readerst &r, unit_healthst &h) {
    r.v(h.care_flags);
    r.vec(h.part_care);
}

// The entry's own saved form: a present byte, the item id when present, then
// mode, body part, seed and wound.
void inventory_entry_write(unit_save_writerst &w, const inventory_entryst &e) {
    w.ok = w.ok && e.write_save(w.file);
}
void inventory_entry_read(unit_save_readerst &r, inventory_entryst &e) {
    r.ok = r.ok && e.read_save(r.file);
}

// Stand-in: the world save's specific_refs_write and specific_refs_read
// replace these; the referenced records are not saved yet, so the entries
// come back typed and without their object.
void specific_refs_write(unit_save_writerst &w, const std::vector<unit_specific_refst> &refs) {
    w.count(refs.size());
    for (const auto &ref : refs)
        w.v(ref.type);
}
void specific_refs_read(unit_save_readerst &r, std::vector<unit_specific_refst> &refs) {
    refs.clear();
    const int32_t n = r.count(4);
    for (int32_t i = 0; i < n && r.ok; ++i) {
        unit_specific_refst ref;
        r.v(ref.type);
        refs.push_back(ref);
    }
}

void unit_save_write_wound_part(unit_save_writerst &w, const wound_partst &p) {
    w.v(p.global_layer_id);
    w.v(p.body_part);
    w.v(p.layer);
    w.v(p.contact_area);
    w.v(p.weight);
    for (int32_t x : {p.bleeding, p.pain, p.paralysis, p.numbness, p.swelling, p.impairment, p.prev_paralysis,
                      p.prev_numbness, p.prev_impairment})
        w.v(x);
    w.vec(p.condition_kinds);
    w.vec(p.condition_levels);
    w.vec(p.condition_max_levels);
    w.v(p.last_value);
}
void unit_save_read_wound_part(unit_save_readerst &r, wound_partst &p) {
    r.v(p.global_layer_id);
    r.v(p.body_part);
    r.v(p.layer);
    r.v(p.contact_area);
    r.v(p.weight);
    for (int32_t *x : {&p.bleeding, &p.pain, &p.paralysis, &p.numbness, &p.swelling, &p.impairment, &p.prev_paralysis,
                       &p.prev_numbness, &p.prev_impairment})
        r.v(*x);
    r.vec(p.condition_kinds);
    r.vec(p.condition_levels);
    r.vec(p.condition_max_levels);
    r.v(p.last_value);
}

// The words of each action type: h int16, i int32, g the int32 stored from
// version 1463, R a typed id record.
const char *unit_save_action_format(int32_t type) {
    switch (type) {
    case 0: return "hhhiiii";
    case 1: return "iihhiiihihhiiiiihiii";
    case 2: return "hhhhhh";
    case 3:
    case 16: return "hhhhhhhhhii";
    case 4: return "hhh";
    case 5: return "hhhhhhhhhiii";
    case 6: return "hhhi";
    case 7: return "iiiRiiigiiiii";
    case 9:
    case 10: return "iii";
    case 11: return "hhhhhhi";
    case 12:
    case 17: return "ii";
    case 18: return "hhhhhhiii";
    default: return "";
    }
}

bool unit_save_action_single(int32_t type) { return type == 8 || type == 13 || type == 14 || type == 15 || type == 19; }

void unit_save_write_action(unit_save_writerst &w, const unit_actionst &a) {
    w.v(a.type);
    w.v(a.id);
    if (unit_save_action_single(a.type)) {
        w.v(a.value);
        return;
    }
    size_t k = 0;
    for (const char *f = unit_save_action_format(a.type); *f; ++f) {
        if (*f == 'R') {
            typed_id_recordst none;
            w.ok = w.ok && typed_id_record_write(a.record ? *a.record : none, w.file);
            continue;
        }
        const int32_t x = k < a.data.size() ? a.data[k] : 0;
        ++k;
        if (*f == 'h')
            w.v(static_cast<int16_t>(x));
        else
            w.v(x);
    }
}

void unit_save_read_action(unit_save_readerst &r, unit_actionst &a) {
    r.v(a.type);
    r.v(a.id);
    if (unit_save_action_single(a.type)) {
        r.v(a.value);
        return;
    }
    a.data.clear();
    for (const char *f = unit_save_action_format(a.type); *f && r.ok; ++f) {
        if (*f == 'R') {
            a.record = std::make_unique<typed_id_recordst>();
            r.ok = typed_id_record_read(*a.record, r.file);
            continue;
        }
        int32_t x = 0;
        if (*f == 'h') {
            int16_t h = 0;
            r.v(h);
            x = h;
        } else if (*f == 'i' || r.version >= unit_save_action7_last_word_version) {
            r.v(x);
        }
        a.data.push_back(x);
    }
}

void unit_save_write_mind(unit_save_writerst &w, const unit_mindst &m) {
    w.v(m.id);
    w.name(m.name);
    w.v(m.race);
    w.v(m.sex);
    w.v(m.caste);
    for (int32_t x : {m.mind_aux1, m.mind_aux2, m.mind_aux3, m.mind_aux4, m.mind_aux5, m.mind_aux6, m.mind_aux7,
                      m.mind_aux8, m.mind_aux9})
        w.v(x);
    for (const auto &a : m.mental_attrs)
        w.attr(a);
    unit_save_write_list(w, m.skills, [&](const unit_skillst &s) {
        w.v(s.id);
        for (int32_t x : {s.rating, s.rating_cap, s.experience, s.practice, s.disuse, s.counter_a, s.counter_b})
            w.v(x);
    });
    unit_save_write_list(w, m.preferences, [&](const unit_preferencest &p) {
        w.v(p.type);
        w.v(p.item_type);
        w.v(p.item_subtype);
        w.v(p.mat_type);
        w.v(p.mat_index);
        w.v(p.mat_state);
        w.v(p.flags);
        w.v(p.seed);
    });
    personality_write(w, m.personality);
    w.b(m.mind_aux10 != nullptr);
    if (m.mind_aux10)
        for (const auto &list : m.mind_aux10->lists) {
            w.count(list.size());
            for (const auto &e : list)
                w.arr(e);
        }
}

void unit_save_read_mind(unit_save_readerst &r, unit_mindst &m) {
    r.v(m.id);
    r.name(m.name);
    r.v(m.race);
    r.v(m.sex);
    r.v(m.caste);
    for (int32_t *x : {&m.mind_aux1, &m.mind_aux2, &m.mind_aux3, &m.mind_aux4, &m.mind_aux5, &m.mind_aux6,
                       &m.mind_aux7, &m.mind_aux8, &m.mind_aux9})
        r.v(*x);
    for (auto &a : m.mental_attrs)
        r.attr(a);
    unit_save_read_list(r, m.skills, 30, [&](unit_skillst &s) {
        r.v(s.id);
        for (int32_t *x : {&s.rating, &s.rating_cap, &s.experience, &s.practice, &s.disuse, &s.counter_a, &s.counter_b})
            r.v(*x);
    });
    const bool wide = r.version >= unit_save_preference_wide_version;
    const bool tail = r.version >= unit_save_preference_tail_version;
    unit_save_read_list(r, m.preferences, wide ? 18 : 10, [&](unit_preferencest &p) {
        r.v(p.type);
        if (wide) {
            r.v(p.item_type);
            r.v(p.item_subtype);
            r.v(p.mat_type);
        } else {
            int16_t a = 0, b = 0, c = 0;
            r.v(a);
            r.v(b);
            r.v(c);
            p.item_type = a;
            p.item_subtype = b;
            p.mat_type = c;
        }
        r.v(p.mat_index);
        if (tail) {
            r.v(p.mat_state);
            r.v(p.flags);
            r.v(p.seed);
        } else {
            p.seed = static_cast<int32_t>(fast_random_state);
            fast_random_step();
        }
    });
    personality_read(r, m.personality);
    m.mind_aux10.reset();
    if (r.version >= unit_save_mind_aux10_version && r.b()) {
        m.mind_aux10 = std::make_unique<unit_mind_aux10st>();
        for (auto &list : m.mind_aux10->lists) {
            const int32_t n = r.count(12);
            for (int32_t i = 0; i < n && r.ok; ++i) {
                std::array<int32_t, 3> e{};
                r.arr(e);
                list.push_back(e);
            }
        }
    }
}

void unit_save_write_syndrome(unit_save_writerst &w, const unit_syndromest &s) {
    w.v(s.syndrome);
    w.v(s.start_year);
    w.v(s.start_tick);
    w.v(s.wound_id);
    w.vec(s.source_ids);
    w.v(s.care_flags);
    w.v(s.value16);
    w.count(s.symptoms.size());
    for (size_t i = s.symptoms.size(); i-- > 0 && w.ok;) {
        const unit_syndrome_symptomst &e = *s.symptoms[i];
        w.arr(e.values);
        w.vec(e.list16_a);
        w.vec(e.list16_b);
        for (const auto &l : e.lists)
            w.vec(l);
        w.v(e.value);
    }
    w.v(s.value32);
    w.vec(s.ids);
}

void unit_save_read_syndrome(unit_save_readerst &r, unit_syndromest &s) {
    r.v(s.syndrome);
    r.v(s.start_year);
    r.v(s.start_tick);
    r.v(s.wound_id);
    r.vec(s.source_ids);
    r.v(s.care_flags);
    r.v(s.value16);
    s.symptoms.clear();
    const int32_t n = r.count(36);
    // Written last first: each entry read goes in front.
    for (int32_t i = 0; i < n && r.ok; ++i) {
        auto e = std::make_unique<unit_syndrome_symptomst>();
        r.arr(e->values);
        r.vec(e->list16_a);
        r.vec(e->list16_b);
        for (auto &l : e->lists)
            r.vec(l);
        r.v(e->value);
        s.symptoms.insert(s.symptoms.begin(), std::move(e));
    }
    r.v(s.value32);
    r.vec(s.ids);
}

// Stand-in: the unit condition code's wound writer and reader replace these
// two; they save every member a wound has so far, the effect record behind a present byte.
void unit_save_write_wound(unit_save_writerst &w, const unit_woundst &wound) {
    w.v(wound.id);
    w.v(wound.syndrome_id);
    for (int32_t x : {wound.pain, wound.nausea, wound.dizziness, wound.paralysis, wound.numbness, wound.fever,
                      wound.prev_paralysis, wound.prev_numbness})
        w.v(x);
    unit_save_write_list(w, wound.parts, [&](const wound_partst &p) { unit_save_write_wound_part(w, p); });
    w.b(wound.effects != nullptr);
    if (wound.effects)
        w.ok = w.ok && wound.effects->write_save(w.file);
}

void unit_save_read_wound(unit_save_readerst &r, unit_woundst &wound) {
    r.v(wound.id);
    r.v(wound.syndrome_id);
    for (int32_t *x : {&wound.pain, &wound.nausea, &wound.dizziness, &wound.paralysis, &wound.numbness, &wound.fever,
                       &wound.prev_paralysis, &wound.prev_numbness})
        r.v(*x);
    unit_save_read_list(r, wound.parts, 66, [&](wound_partst &p) { unit_save_read_wound_part(r, p); });
    wound.effects.reset();
    if (r.b()) {
        wound.effects = std::make_unique<wound_effectsst>();
        r.ok = wound.effects->read_save(r.file, r.version);
    }
}

void unit_save_write_form(unit_save_writerst &w, const unit_body_formst &f) {
    w.v(f.race);
    w.v(f.caste);
    w.v(f.value16);
    for (const auto &a : f.physical_attrs)
        w.attr(a);
    w.v(f.size_percent);
    w.vec(f.appearance_modifiers);
    w.vec(f.bp_modifiers);
    w.v(f.value_a);
    w.vec(f.style_types);
    for (const auto &l : f.style_lists)
        w.vec(l);
    w.b(f.has_gene_appearance);
    if (f.has_gene_appearance) {
        w.v(static_cast<int16_t>(f.gene_appearance.size()));
        for (uint8_t x : f.gene_appearance)
            w.v(x);
    }
    w.b(f.has_gene_colors);
    if (f.has_gene_colors) {
        w.v(static_cast<int16_t>(f.gene_colors.size()));
        for (int16_t x : f.gene_colors)
            w.v(x);
    }
    w.vec(f.color_choices);
    w.v(f.value_b);
    w.v(f.value_c);
}

void unit_save_read_form(unit_save_readerst &r, unit_body_formst &f) {
    r.v(f.race);
    r.v(f.caste);
    r.v(f.value16);
    for (auto &a : f.physical_attrs)
        r.attr(a);
    r.v(f.size_percent);
    r.vec(f.appearance_modifiers);
    r.vec(f.bp_modifiers);
    r.v(f.value_a);
    r.vec(f.style_types);
    for (auto &l : f.style_lists)
        r.vec(l);
    f.has_gene_appearance = r.b();
    if (f.has_gene_appearance) {
        int16_t n = 0;
        r.v(n);
        const int32_t count = r.ok ? r.count16(n, 1) : 0;
        f.gene_appearance.assign(static_cast<size_t>(count), 0);
        for (auto &x : f.gene_appearance)
            r.v(x);
    }
    f.has_gene_colors = r.b();
    if (f.has_gene_colors) {
        int16_t n = 0;
        r.v(n);
        const int32_t count = r.ok ? r.count16(n, 2) : 0;
        f.gene_colors.assign(static_cast<size_t>(count), 0);
        for (auto &x : f.gene_colors)
            r.v(x);
    }
    r.vec(f.color_choices);
    r.v(f.value_b);
    r.v(f.value_c);
}

unitst *unit_save_find_unit(int32_t id) { return id == -1 ? nullptr : world.units.find(id); }

buildingst *unit_save_find_building(int32_t id) {
    return id == -1 || !world.buildings ? nullptr : world.buildings->find(id);
}

} // namespace

unit_load_job_index_scope::unit_load_job_index_scope() : previous_(unit_save_job_index) {
    for (const job_list_linkst *link = world.job_list.next; link != nullptr; link = link->next)
        if (link->item)
            jobs_.emplace_back(link->item->id, link->item);
    std::stable_sort(jobs_.begin(), jobs_.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    unit_save_job_index = &jobs_;
}

unit_load_job_index_scope::~unit_load_job_index_scope() { unit_save_job_index = previous_; }

jobst *unit_save_find_job(int32_t id) {
    if (id == -1)
        return nullptr;
    if (unit_save_job_index) {
        auto at = std::lower_bound(unit_save_job_index->begin(), unit_save_job_index->end(), id,
                                   [](const auto &e, int32_t key) { return e.first < key; });
        return at != unit_save_job_index->end() && at->first == id ? at->second : nullptr;
    }
    for (const job_list_linkst *link = world.job_list.next; link != nullptr; link = link->next)
        if (link->item && link->item->id == id)
            return link->item;
    return nullptr;
}

bool unitst::write_save(compressed_filest &file, bool full) const {
    unit_save_writerst w{file};
    w.name(name);
    w.s(custom_profession);
    w.v(profession);
    w.v(profession2);
    w.v(race);
    w.v(caste);
    w.v(pos_x);
    w.v(pos_y);
    w.v(pos_z);
    w.pos(station_pos);
    w.v(station_mode);
    w.v(station_kind);
    w.v(follow_radius);
    w.pos(path_dest);
    w.v(path_goal);
    w.vec(path.x);
    w.vec(path.y);
    w.vec(path.z);
    w.v(flags1);
    w.v(flags2);
    w.v(flags3);
    w.v(flags4);
    w.v(aux6);
    w.arr(limb_counts);
    w.v(sex);
    w.v(idle_option);
    for (int32_t x : {civ_id, entity_population_id, aux8, cultural_identity_id, invasion_record_id})
        w.v(x);
    w.vec(waypoints_x);
    w.vec(waypoints_y);
    w.vec(waypoints_z);
    w.v(aux14);
    w.v(training_level);
    specific_refs_write(w, specific_refs);
    w.ok = w.ok && general_refs_write(file, general_refs);
    w.ok = w.ok && population.write_save(file);
    w.v(departure_countdown);
    w.v(disappear_countdown);
    w.v(meeting_state);
    w.v(meeting_entity_id);
    w.v(meeting_role);
    w.v(opponent_id);
    w.pos(opponent_last_pos);
    w.v(opponent_memory_timer);
    for (int32_t x : {hist_figure_id, first_figure_id, squad_id, squad_position, duty_grace_timer, duty_timer})
        w.v(x);
    w.v(list_block.value);
    w.vec(list_block.list_a);
    for (const auto &l : list_block.lists_b)
        w.vec(l);
    w.v(list_block.count);
    w.vec(list_block.list_c);
    w.vec(list_block.list_d);
    for (const auto *l : {&activities, &social_activities, &aux17, &aux18, &aux19})
        w.vec(*l);
    w.v(mood);
    w.v(aux25);
    w.v(mood_at_onset);
    w.v(pregnancy_countdown);
    for (int32_t x : {birth_year, birth_time, age_frozen_year, age_frozen_time, unaged_years, unaged_time,
                      lifespan_end_year, lifespan_end_time})
        w.v(x);
    w.b(ghost_info != nullptr);
    if (ghost_info) {
        const unit_ghost_infost &g = *ghost_info;
        w.v(g.kind);
        w.v(g.kind_at_rising);
        w.v(g.action);
        w.v(g.target_id);
        w.pos(g.target_pos);
        w.v(g.rest_timer);
        w.v(g.deed_ticks);
        w.v(g.flags);
        w.arr(g.death_pos);
    }
    w.v(aux28);
    unit_save_write_genes(w, genes);
    w.b(father_genes != nullptr);
    if (father_genes)
        unit_save_write_genes(w, *father_genes);
    w.v(father_caste);
    w.v(father_figure_id);
    w.id_ref(linked_unit != nullptr, linked_unit ? linked_unit->id : -1);
    w.v(follow_kind);
    w.arr(relation_ids);
    w.v(aux36);
    w.v(last_hit_item_id);
    w.arr(last_hit_item_kind);
    w.v(last_hit_material_index);
    w.v(last_hit_item2_id);
    w.arr(last_hit_item2_kind);
    w.v(last_hit_material2_index);
    w.v(riding_item_id);
    unit_save_write_list(w, inventory, [&](const inventory_entryst &e) { inventory_entry_write(w, e); });
    w.v(money);
    w.v(earned_pay);
    w.id_ref(combat_target != nullptr, combat_target ? combat_target->id : -1);
    w.v(combat_target_flags);
    w.id_ref(building_to_destroy != nullptr, building_to_destroy ? building_to_destroy->id : -1);
    for (int32_t x : {aux50, aux51, aux52, aux53})
        w.v(x);
    w.v(aux54);
    w.v(movement_buildup);
    w.pos(held_tile);
    w.v(climbed_item_id);
    w.id_ref(job != nullptr, job ? job->id : -1);
    w.v(strange_mood_skill);
    w.v(strange_mood_countdown);
    w.v(aux60);
    w.vec(body_part_status);
    for (const auto *l : {&aux61, &aux62, &layer_status, &aux64, &aux65, &aux66, &aux67})
        w.vec(*l);
    // Stand-in: the world save's unit_body_write writes an own body record
    // here; units keep no body of their own yet, so none is written.
    w.b(false);
    w.v(aux69);
    w.arr(body_measures);
    w.v(aux71);
    w.v(action_wait);
    w.v(move_counter);
    w.v(swap_wait);
    w.v(cause_of_death);
    w.v(death_record_id);
    w.v(nausea_level);
    w.v(dizziness_level);
    w.v(aux93);
    for (uint32_t x : {syndrome_added_flags, syndrome_removed_flags, syndrome_added_flags2, syndrome_removed_flags2})
        w.v(x);
    w.v(syndrome_name_shown);
    w.s(syndrome_name);
    w.s(syndrome_name_plural);
    w.s(syndrome_name_adjective);
    for (const auto &d : display_override) {
        w.v(d.glyph);
        w.v(d.foreground);
        w.v(d.background);
        w.v(d.brightness);
    }
    w.v(flash_cycle);
    w.v(flash_on_time);
    w.vec(appearance_modifier_percents);
    w.vec(bp_modifier_percents);
    w.v(speed_add);
    w.v(speed_percent);
    w.b(attribute_changes != nullptr);
    if (attribute_changes)
        w.ok = w.ok && attribute_changes->write_save(file);
    w.v(skill_roll_percent);
    w.v(erratic_chance);
    w.vec(stamp_table.keys);
    w.vec(stamp_table.stamps);
    w.vec(stamp_table.counts);
    w.v(stamp_table.current_stamp);
    w.vec(stamp_table.extra_a);
    w.vec(stamp_table.extra_b);
    w.v(paralysis);
    w.v(numbness_level);
    w.v(fever_level);
    for (int16_t x : {breathlessness, stun_counter, unconscious, suffocation_level, web_counter})
        w.v(x);
    w.pos(trail_pos1);
    w.pos(trail_pos2);
    w.v(outburst_countdown);
    w.v(outburst_kind);
    w.v(pain_level);
    for (int32_t x : {exhaustion_level, hunger, thirst, sleepiness, stomach_total, stomach_solid, vomit_cooldown, fat_store})
        w.v(x);
    unit_save_write_list(w, active_syndromes, [&](const unit_syndromest &s) { unit_save_write_syndrome(w, s); });
    w.vec(syndrome_history_ids);
    w.vec(syndrome_history_counts);
    unit_save_write_list(w, wounds, [&](const unit_woundst &wound) { unit_save_write_wound(w, wound); });
    w.v(next_wound_id);
    w.arr(aux68);
    unit_save_write_list(w, contaminants, [&](const unit_contaminantst &c) {
        w.ok = w.ok && c.write_save(file);
        w.v(c.body_part);
        w.v(c.unit_flags);
    });
    unit_save_write_list(w, counters, [&](const unit_counterst &c) {
        w.v(c.key);
        w.v(c.value);
    });
    w.b(consumption_log != nullptr);
    if (consumption_log)
        for (const auto &g : consumption_log->groups) {
            w.vec(g.item_types);
            w.vec(g.item_subtypes);
            w.vec(g.mat_types);
            w.vec(g.mat_indexes);
            w.vec(g.years);
            w.vec(g.ticks);
        }
    w.v(demand_countdown);
    w.v(mandate_countdown);
    w.v(facing);
    w.name(mood_artifact_name);
    for (int32_t x : {transform_race, transform_caste, initial_race, initial_caste})
        w.v(x);
    for (const auto &a : physical_attrs)
        w.attr(a);
    w.vec(appearance_modifiers);
    w.vec(bp_modifiers);
    w.v(size_percent);
    w.vec(color_choices);
    w.vec(style_types);
    for (const auto *l : {&style_civ_ids, &style_ids, &style_unit_ids, &aux77})
        w.vec(*l);
    unit_save_write_list(w, noble_demands, [&](const unit_demandst &d) {
        w.arr(d.values);
        w.arr(d.words);
    });
    w.arr(labors);
    unit_save_write_list(w, item_links, [&](const unit_item_linkst &l) {
        w.v(l.item_id);
        w.v(l.body_part);
        w.arr(l.words);
        w.v(l.value16);
        w.v(l.value8);
        w.v(l.value32);
    });
    unit_save_write_list(w, aux124, [&](const unit_aux124st &e) {
        w.v(e.a);
        w.v(e.b);
        w.v(e.c);
    });
    unit_save_write_list(w, mandate_wishes, [&](const unit_mandate_wishst &e) {
        w.v(e.kind);
        w.v(e.type);
        w.v(e.weight);
    });
    unit_save_write_list(w, aux126, [&](const unit_aux126st &e) {
        w.v(e.a);
        w.v(e.b);
    });
    w.v(aux127);
    w.pos(aux128);
    w.vec(aux129);
    w.vec(aux130);
    w.vec(aux131);
    w.vec(corpse_part_ids);
    w.vec(known_trap_ids);
    unit_save_write_list(w, body_part_temperatures, [&](const body_part_temperaturest &t) {
        w.v(t.temperature);
        w.v(t.fraction);
    });
    w.v(aux134);
    w.v(liquid_kind);
    w.v(liquid_depth);
    w.vec(aux118);
    w.vec(aux119);
    w.v(aux137);
    w.vec(aux138);
    w.vec(aux139);
    unit_save_write_list(w, minds, [&](const unit_mindst &m) { unit_save_write_mind(w, m); });
    w.id_ref(current_mind != nullptr, current_mind ? current_mind->id : -1);
    for (size_t i = 0; i < aux143.size(); ++i) {
        w.vec(aux143[i]);
        w.v(aux144[i]);
        w.v(aux145[i]);
    }
    w.b(health_record != nullptr);
    if (health_record)
        unit_health_write(w, *health_record);
    unit_save_write_list(w, item_use_counts, [&](const unit_item_use_countst &e) {
        w.v(e.item_id);
        w.v(e.a);
        w.v(e.b);
        w.v(e.use_count);
    });
    w.vec(aux147);
    w.b(reanimation != nullptr);
    if (reanimation) {
        const unit_reanimationst &a = *reanimation;
        for (int32_t x : {a.kind, a.effect_word, a.instance_id, a.effect_index, a.body_choice})
            w.v(x);
        w.v(a.first_intact_part);
        w.s(a.name);
        w.v(a.part_count_a);
        w.v(a.part_count_b);
    }
    w.b(aux158 != nullptr);
    if (aux158) {
        const auto &x = aux158->values;
        w.arr(aux158->head);
        for (size_t i : {0, 1, 3, 4, 2, 5, 6, 7, 8})
            w.v(x[i]);
    }
    w.b(aux159 != nullptr);
    if (aux159) {
        const unit_aux159st &a = *aux159;
        w.v(a.a);
        w.v(a.b);
        w.v(a.c);
        w.v(a.d);
        w.v(a.e);
        w.v(a.f);
        const size_t n = std::min<size_t>({a.first.size(), a.second.size(), INT16_MAX});
        w.v(static_cast<int16_t>(n));
        w.v(a.g);
        w.v(a.h);
        for (size_t i = 0; i < n; ++i) {
            w.v(a.first[i]);
            w.v(a.second[i]);
        }
        w.v(a.closing);
    }
    w.v(assignment_entity_id);
    w.v(assignment_id);
    w.b(plan != nullptr);
    if (plan)
        for (const auto &l : plan->lists)
            w.vec(l);
    w.v(aux150);
    unit_save_write_list(w, body_forms, [&](const unit_body_formst &f) { unit_save_write_form(w, f); });
    if (full) {
        unit_save_write_list(w, known_incidents, [&](const unit_known_incidentst &k) {
            for (int32_t x : {k.incident_id, k.detail, k.flag, k.year, k.tick, k.extra})
                w.v(x);
        });
        w.ok = w.ok && typed_id_record_list_write(file, aux153);
        unit_save_write_list(w, actions, [&](const unit_actionst &a) { unit_save_write_action(w, a); });
        w.v(next_action_id);
    }
    w.v(aux160);
    w.arr(aux154);
    if (full) {
        for (size_t i = 0; i < 10; ++i)
            for (const auto &column : aux155)
                w.v(column[i]);
        const int32_t n = std::clamp(attacker_count, 0, unit_attacker_capacity);
        w.v(n);
        for (int32_t i = 0; i < n; ++i)
            w.v(attacker_ids[static_cast<size_t>(i)]);
    }
    w.vec(aux162);
    w.vec(aux163);
    w.vec(aux164);
    w.b(aux165 != nullptr);
    if (aux165) {
        w.vec(aux165->a);
        w.vec(aux165->b);
    }
    w.b(visitor_info != nullptr);
    if (visitor_info) {
        unit_save_write_list(w, visitor_info->entries, [&](const unit_visitor_entryst &e) {
            w.v(e.kind);
            w.v(e.site_id);
            w.v(e.location_id);
            w.arr(e.words);
            w.v(e.flags);
            w.arr(e.late_words);
        });
        w.v(visitor_info->flags);
        w.v(visitor_info->deadline_year);
        w.v(visitor_info->deadline_tick);
        w.arr(visitor_info->words);
        w.arr(visitor_info->late_words);
    }
    w.v(aux166);
    w.s(appearance_adjective);
    return w.ok;
}

namespace {

// Puts every body part index at or past the part count back to 0.
template <class T, class Owner, class Index>
void unit_save_clamp_parts(std::vector<std::unique_ptr<T>> &list, Index Owner::*member, size_t parts) {
    for (auto &e : list)
        if ((*e).*member >= 0 && static_cast<size_t>((*e).*member) >= parts)
            (*e).*member = 0;
}

void unit_save_repair(unitst &u, int32_t version) {
    const caste_rawst *raw = get_caste_raw(world.raws.creatures, static_cast<int16_t>(u.race), u.caste);
    // Repair 1: the per-part and per-layer lists follow the body.
    if (u.body_plan) {
        const size_t parts = u.body_plan->body_parts.size();
        const size_t layers = u.body_plan->layer_parts.size();
        // Stand-in: the body record's two per-part value lists arrive with
        // the body code; until then both have one entry per part (100 and 0).
        if (u.aux62.size() != parts)
            u.aux62.assign(parts, 100);
        if (u.aux61.size() != parts)
            u.aux61.assign(parts, 0);
        if (u.body_part_status.size() != parts) {
            u.body_part_status.assign(parts, 0);
            unit_save_clamp_parts(u.contaminants, &unit_contaminantst::body_part, parts);
            unit_save_clamp_parts(u.inventory, &inventory_entryst::body_part, parts);
            unit_save_clamp_parts(u.item_links, &unit_item_linkst::body_part, parts);
            u.body_part_temperatures.clear();
            for (size_t i = 0; i < parts; ++i)
                u.body_part_temperatures.push_back(std::make_unique<body_part_temperaturest>());
            u.flags3 &= ~0x100u;
        }
        if (u.layer_status.size() != layers)
            for (auto *l : {&u.layer_status, &u.aux64, &u.aux65, &u.aux66, &u.aux67})
                l->assign(layers, 0);
    }
    // Repair 2: the appearance lists follow the caste.
    if (raw) {
        if (u.appearance_modifiers.size() != raw->body_appearance_modifiers.size()) {
            u.appearance_modifiers.resize(raw->body_appearance_modifiers.size());
            errorlog("Unit has misaligned body modifiers.  Adjusting.");
        }
        if (u.bp_modifiers.size() != raw->bp_appearance_modifiers.size()) {
            u.bp_modifiers.resize(raw->bp_appearance_modifiers.size());
            errorlog("Unit has misaligned bp modifiers.  Adjusting.");
        }
    }
    // Repair 3: old visitors get their visitor record.
    if (version <= unit_save_visitor_repair_last && (u.flags1 & unit_flag1_visitor) && !u.visitor_info) {
        u.flags3 |= unit_flag3_visitor_record;
        u.visitor_info = std::make_unique<unit_visitor_infost>();
        auto entry = std::make_unique<unit_visitor_entryst>();
        entry->kind = 8;
        if (u.meeting_state == 3)
            entry->flags |= 0x1;
        u.visitor_info->entries.push_back(std::move(entry));
        u.visitor_info->flags |= 0x2;
    }
    // Repair 4: run-time caches and bits.
    const size_t parts = u.body_plan ? u.body_plan->body_parts.size() : 0;
    const size_t layers = u.body_plan ? u.body_plan->layer_parts.size() : 0;
    for (size_t i = 0; i + 1 < u.part_caches.size(); ++i)
        u.part_caches[i].assign(parts, 0);
    u.part_caches.back().assign(layers, 0);
    u.flags2 &= ~(0x10u | 0x20u | 0x200000u | 0x1000000u);
    u.flags3 &= ~(0x1u | 0x4u);
    u.runtime_marker = -1;
    // Repair 5: the learning and size bits come from the caste again.
    if (version <= unit_save_learn_flags_repair_last) {
        u.flags4 &= ~(0x4u | 0x8u);
        if (raw) {
            if (!flagarray_is_set(raw->flags, caste_flag_can_learn))
                u.flags4 |= 0x8;
            const bool big = !raw->body_size_sizes.empty() && raw->body_size_sizes.back() >= 7000;
            if (!flagarray_is_set(raw->flags, caste_flag_common_domestic) &&
                (big || flagarray_is_set(raw->flags, caste_flag_large_predator)))
                u.flags4 |= 0x4;
        }
    }
}

} // namespace

bool unitst::read_save(compressed_filest &file, int32_t version, bool full) {
    unit_save_readerst r{file, version};
    r.name(name);
    r.s(custom_profession);
    r.v(profession);
    r.v(profession2);
    r.v(race);
    r.v(caste);
    r.v(pos_x);
    r.v(pos_y);
    r.v(pos_z);
    r.pos(station_pos);
    r.v(station_mode);
    r.v(station_kind);
    r.v(follow_radius);
    r.pos(path_dest);
    r.v(path_goal);
    r.vec(path.x);
    r.vec(path.y);
    r.vec(path.z);
    r.v(flags1);
    r.v(flags2);
    r.v(flags3);
    if (version >= unit_save_flags4_version)
        r.v(flags4);
    flags2 &= ~0x700u;
    flags3 &= ~0x80u;
    if (version <= unit_save_visitor_flag_clear_last && (flags1 & 0x800u))
        flags1 &= ~0x40u;
    r.v(aux6);
    r.arr(limb_counts);
    r.v(sex);
    r.v(idle_option);
    for (int32_t *x : {&civ_id, &entity_population_id, &aux8, &cultural_identity_id, &invasion_record_id})
        r.v(*x);
    r.vec(waypoints_x);
    r.vec(waypoints_y);
    r.vec(waypoints_z);
    r.v(aux14);
    r.v(training_level);
    specific_refs_read(r, specific_refs);
    general_refs.clear();
    r.ok = r.ok && general_refs_read(file, general_refs, version);
    r.ok = r.ok && population.read_save(file);
    r.v(departure_countdown);
    r.v(disappear_countdown);
    r.v(meeting_state);
    r.v(meeting_entity_id);
    r.v(meeting_role);
    r.v(opponent_id);
    r.pos(opponent_last_pos);
    r.v(opponent_memory_timer);
    if (version <= unit_save_opponent_reset_last) {
        opponent_id = -1;
        opponent_last_pos = unit_posst{};
        opponent_memory_timer = 0;
    }
    for (int32_t *x : {&hist_figure_id, &first_figure_id, &squad_id, &squad_position, &duty_grace_timer, &duty_timer})
        r.v(*x);
    r.v(list_block.value);
    r.vec(list_block.list_a);
    for (auto &l : list_block.lists_b)
        r.vec(l);
    r.v(list_block.count);
    r.vec(list_block.list_c);
    r.vec(list_block.list_d);
    for (auto *l : {&activities, &social_activities, &aux17, &aux18, &aux19})
        r.vec(*l);
    if (version <= unit_save_aux19_empty_last)
        aux19.clear();
    r.v(mood);
    r.v(aux25);
    r.v(mood_at_onset);
    r.v(pregnancy_countdown);
    for (int32_t *x : {&birth_year, &birth_time, &age_frozen_year, &age_frozen_time, &unaged_years, &unaged_time,
                       &lifespan_end_year, &lifespan_end_time})
        r.v(*x);
    ghost_info.reset();
    if (r.b()) {
        ghost_info = std::make_unique<unit_ghost_infost>();
        unit_ghost_infost &g = *ghost_info;
        r.v(g.kind);
        r.v(g.kind_at_rising);
        r.v(g.action);
        r.v(g.target_id);
        r.pos(g.target_pos);
        r.v(g.rest_timer);
        r.v(g.deed_ticks);
        r.v(g.flags);
        r.arr(g.death_pos);
    }
    r.v(aux28);
    unit_save_read_genes(r, genes);
    father_genes.reset();
    if (r.b()) {
        father_genes = std::make_unique<unit_genesst>();
        unit_save_read_genes(r, *father_genes);
    }
    r.v(father_caste);
    r.v(father_figure_id);
    linked_unit = unit_save_find_unit(r.id_ref());
    r.v(follow_kind);
    r.arr(relation_ids);
    r.v(aux36);
    r.v(last_hit_item_id);
    r.arr(last_hit_item_kind);
    r.v(last_hit_material_index);
    r.v(last_hit_item2_id);
    r.arr(last_hit_item2_kind);
    r.v(last_hit_material2_index);
    r.v(riding_item_id);
    unit_save_read_list(r, inventory, 13, [&](inventory_entryst &e) { inventory_entry_read(r, e); });
    // Items come back before their holders; an entry whose item did not is dropped.
    unit_inventory_drop_null_entries(*this);
    r.v(money);
    r.v(earned_pay);
    combat_target = unit_save_find_unit(r.id_ref());
    combat_target_flags = 0;
    if (version >= unit_save_combat_target_flags_version)
        r.v(combat_target_flags);
    building_to_destroy = unit_save_find_building(r.id_ref());
    for (int32_t *x : {&aux50, &aux51, &aux52, &aux53})
        r.v(*x);
    r.v(aux54);
    r.v(movement_buildup);
    r.pos(held_tile);
    climbed_item_id = -1;
    if (version >= unit_save_climbed_item_version)
        r.v(climbed_item_id);
    job = unit_save_find_job(r.id_ref());
    r.v(strange_mood_skill);
    r.v(strange_mood_countdown);
    r.v(aux60);
    r.vec(body_part_status);
    for (auto *l : {&aux61, &aux62, &layer_status, &aux64, &aux65, &aux66, &aux67})
        r.vec(*l);
    // Stand-in: an own body record needs the world save's unit_body_read;
    // until it exists a stored one cannot be read and the file counts as damaged.
    if (r.b())
        return r.damage();
    body_plan = nullptr;
    if (const caste_rawst *raw = get_caste_raw(world.raws.creatures, static_cast<int16_t>(race), caste))
        body_plan = &raw->body_info;
    r.v(aux69);
    r.arr(body_measures);
    r.v(aux71);
    r.v(action_wait);
    r.v(move_counter);
    r.v(swap_wait);
    r.v(cause_of_death);
    r.v(death_record_id);
    r.v(nausea_level);
    r.v(dizziness_level);
    r.v(aux93);
    for (uint32_t *x : {&syndrome_added_flags, &syndrome_removed_flags, &syndrome_added_flags2, &syndrome_removed_flags2})
        r.v(*x);
    r.v(syndrome_name_shown);
    r.s(syndrome_name);
    r.s(syndrome_name_plural);
    r.s(syndrome_name_adjective);
    for (auto &d : display_override) {
        r.v(d.glyph);
        r.v(d.foreground);
        r.v(d.background);
        r.v(d.brightness);
    }
    r.v(flash_cycle);
    r.v(flash_on_time);
    r.vec(appearance_modifier_percents);
    r.vec(bp_modifier_percents);
    r.v(speed_add);
    r.v(speed_percent);
    attribute_changes.reset();
    if (r.b()) {
        attribute_changes = std::make_unique<attribute_changest>();
        r.ok = r.ok && attribute_changes->read_save(file);
    }
    r.v(skill_roll_percent);
    if (version >= unit_save_erratic_chance_version)
        r.v(erratic_chance);
    r.vec(stamp_table.keys);
    r.vec(stamp_table.stamps);
    r.vec(stamp_table.counts);
    r.v(stamp_table.current_stamp);
    r.vec(stamp_table.extra_a);
    r.vec(stamp_table.extra_b);
    r.v(paralysis);
    r.v(numbness_level);
    r.v(fever_level);
    for (int16_t *x : {&breathlessness, &stun_counter, &unconscious, &suffocation_level, &web_counter})
        r.v(*x);
    r.pos(trail_pos1);
    r.pos(trail_pos2);
    r.v(outburst_countdown);
    r.v(outburst_kind);
    r.v(pain_level);
    for (int32_t *x : {&exhaustion_level, &hunger, &thirst, &sleepiness, &stomach_total, &stomach_solid,
                       &vomit_cooldown, &fat_store})
        r.v(*x);
    unit_save_read_list(r, active_syndromes, 38, [&](unit_syndromest &s) { unit_save_read_syndrome(r, s); });
    r.vec(syndrome_history_ids);
    r.vec(syndrome_history_counts);
    unit_save_read_list(r, wounds, 41, [&](unit_woundst &w) { unit_save_read_wound(r, w); });
    r.v(next_wound_id);
    r.arr(aux68);
    unit_save_read_list(r, contaminants, 16, [&](unit_contaminantst &c) {
        r.ok = r.ok && c.read_save(file, version);
        r.v(c.body_part);
        r.v(c.unit_flags);
    });
    unit_save_read_list(r, counters, 6, [&](unit_counterst &c) {
        r.v(c.key);
        r.v(c.value);
    });
    consumption_log.reset();
    if (r.b()) {
        consumption_log = std::make_unique<unit_consumption_logst>();
        for (auto &g : consumption_log->groups) {
            r.vec(g.item_types);
            r.vec(g.item_subtypes);
            r.vec(g.mat_types);
            r.vec(g.mat_indexes);
            r.vec(g.years);
            r.vec(g.ticks);
        }
    }
    r.v(demand_countdown);
    r.v(mandate_countdown);
    r.v(facing);
    r.name(mood_artifact_name);
    for (int32_t *x : {&transform_race, &transform_caste, &initial_race, &initial_caste})
        r.v(*x);
    for (auto &a : physical_attrs)
        r.attr(a);
    r.vec(appearance_modifiers);
    r.vec(bp_modifiers);
    r.v(size_percent);
    r.vec(color_choices);
    r.vec(style_types);
    for (auto *l : {&style_civ_ids, &style_ids, &style_unit_ids, &aux77})
        r.vec(*l);
    unit_save_read_list(r, noble_demands, 22, [&](unit_demandst &d) {
        r.arr(d.values);
        r.arr(d.words);
    });
    r.arr(labors);
    if (version <= unit_save_labors_hauling_last)
        for (int32_t l = unit_labor_haul_trade; l <= unit_labor_haul_water; ++l)
            labors[static_cast<size_t>(l)] = 1;
    if (version <= unit_save_labors_building_last)
        for (int32_t l = unit_labor_build_road; l <= unit_labor_build_construction; ++l)
            labors[static_cast<size_t>(l)] = 1;
    unit_save_read_list(r, item_links, 35, [&](unit_item_linkst &l) {
        r.v(l.item_id);
        r.v(l.body_part);
        r.arr(l.words);
        r.v(l.value16);
        r.v(l.value8);
        r.v(l.value32);
    });
    // Fields of older saves, read and dropped.
    if (version <= unit_save_old_lists_last)
        for (int list = 0; list < 2 && r.ok; ++list) {
            const int32_t n = r.count(14);
            for (int32_t i = 0; i < n && r.ok; ++i) {
                int16_t a = 0;
                int32_t b = 0;
                r.v(a);
                r.v(b);
                r.v(b);
                r.v(b);
            }
        }
    if (version >= unit_save_old_word_first && version <= unit_save_old_word_last) {
        int32_t dropped = 0;
        r.v(dropped);
    }
    if (version <= unit_save_old_pair_last) {
        int32_t a = 0;
        int16_t b = 0;
        r.v(a);
        r.v(b);
    }
    unit_save_read_list(r, aux124, 10, [&](unit_aux124st &e) {
        r.v(e.a);
        r.v(e.b);
        r.v(e.c);
    });
    unit_save_read_list(r, mandate_wishes, 6, [&](unit_mandate_wishst &e) {
        r.v(e.kind);
        r.v(e.type);
        r.v(e.weight);
    });
    unit_save_read_list(r, aux126, 8, [&](unit_aux126st &e) {
        r.v(e.a);
        r.v(e.b);
    });
    r.v(aux127);
    r.pos(aux128);
    r.vec(aux129);
    r.vec(aux130);
    r.vec(aux131);
    r.vec(corpse_part_ids);
    r.vec(known_trap_ids);
    unit_save_read_list(r, body_part_temperatures, 4, [&](body_part_temperaturest &t) {
        r.v(t.temperature);
        r.v(t.fraction);
    });
    r.v(aux134);
    r.v(liquid_kind);
    r.v(liquid_depth);
    r.vec(aux118);
    r.vec(aux119);
    r.v(aux137);
    r.vec(aux138);
    r.vec(aux139);
    minds.clear();
    current_mind = nullptr;
    {
        const int32_t n = r.count(100);
        for (int32_t i = 0; i < n && r.ok; ++i) {
            auto m = std::make_unique<unit_mindst>(true);
            unit_save_read_mind(r, *m);
            minds.push_back(std::move(m));
        }
    }
    {
        const int32_t id = r.id_ref();
        auto at = std::lower_bound(minds.begin(), minds.end(), id,
                                   [](const std::unique_ptr<unit_mindst> &m, int32_t key) { return m->id < key; });
        current_mind = id != -1 && at != minds.end() && (*at)->id == id ? at->get() : nullptr;
    }
    for (size_t i = 0; i < aux143.size(); ++i) {
        r.vec(aux143[i]);
        r.v(aux144[i]);
        r.v(aux145[i]);
    }
    health_record.reset();
    if (r.b()) {
        health_record = std::make_unique<unit_healthst>();
        unit_health_read(r, *health_record);
    }
    unit_save_read_list(r, item_use_counts, 16, [&](unit_item_use_countst &e) {
        r.v(e.item_id);
        r.v(e.a);
        r.v(e.b);
        r.v(e.use_count);
    });
    r.vec(aux147);
    reanimation.reset();
    if (r.b()) {
        reanimation = std::make_unique<unit_reanimationst>();
        unit_reanimationst &a = *reanimation;
        for (int32_t *x : {&a.kind, &a.effect_word, &a.instance_id, &a.effect_index, &a.body_choice})
            r.v(*x);
        r.v(a.first_intact_part);
        r.s(a.name);
        if (version >= unit_save_reanimation_counts_version) {
            r.v(a.part_count_a);
            r.v(a.part_count_b);
        } else {
            a.part_count_a = 1;
            a.part_count_b = 2;
        }
    }
    aux158.reset();
    if (r.b()) {
        aux158 = std::make_unique<unit_aux158st>();
        r.arr(aux158->head);
        for (size_t i : {0, 1, 3, 4, 2, 5, 6, 7, 8})
            r.v(aux158->values[i]);
    }
    aux159.reset();
    if (r.b()) {
        aux159 = std::make_unique<unit_aux159st>();
        unit_aux159st &a = *aux159;
        int16_t n = 0;
        r.v(a.a);
        r.v(a.b);
        r.v(a.c);
        r.v(a.d);
        r.v(a.e);
        r.v(a.f);
        r.v(n);
        r.v(a.g);
        r.v(a.h);
        const int32_t count = r.ok ? r.count16(n, 8) : 0;
        for (int32_t i = 0; i < count && r.ok; ++i) {
            int32_t x = 0, y = 0;
            r.v(x);
            r.v(y);
            a.first.push_back(x);
            a.second.push_back(y);
        }
        r.v(a.closing);
    }
    r.v(assignment_entity_id);
    r.v(assignment_id);
    plan.reset();
    if (r.b()) {
        plan = std::make_unique<unit_planst>();
        for (auto &l : plan->lists)
            r.vec(l);
    }
    r.v(aux150);
    unit_save_read_list(r, body_forms, 80, [&](unit_body_formst &f) { unit_save_read_form(r, f); });
    if (full) {
        unit_save_read_list(r, known_incidents, 24, [&](unit_known_incidentst &k) {
            for (int32_t *x : {&k.incident_id, &k.detail, &k.flag, &k.year, &k.tick, &k.extra})
                r.v(*x);
        });
        r.ok = r.ok && typed_id_record_list_read(file, aux153);
        unit_save_read_list(r, actions, 8, [&](unit_actionst &a) { unit_save_read_action(r, a); });
        r.v(next_action_id);
    }
    r.v(aux160);
    r.arr(aux154);
    if (full) {
        for (size_t i = 0; i < 10; ++i)
            for (auto &column : aux155)
                r.v(column[i]);
        int32_t n = 0;
        r.v(n);
        // The table holds 200 attackers: a larger or negative count is damage, not an overrun.
        if (r.ok && (n < 0 || n > unit_attacker_capacity || n > file.remaining_bound() / 4))
            return r.damage();
        attacker_count = n;
        for (int32_t i = 0; i < n && r.ok; ++i)
            r.v(attacker_ids[static_cast<size_t>(i)]);
    }
    r.vec(aux162);
    r.vec(aux163);
    r.vec(aux164);
    aux165.reset();
    if (r.b()) {
        aux165 = std::make_unique<unit_aux165st>();
        r.vec(aux165->a);
        r.vec(aux165->b);
    }
    visitor_info.reset();
    if (version >= unit_save_visitor_info_version && r.b()) {
        visitor_info = std::make_unique<unit_visitor_infost>();
        const bool entry_words = version >= unit_save_visitor_entry_words_version;
        unit_save_read_list(r, visitor_info->entries, entry_words ? 36 : 28, [&](unit_visitor_entryst &e) {
            r.v(e.kind);
            r.v(e.site_id);
            r.v(e.location_id);
            r.arr(e.words);
            r.v(e.flags);
            if (entry_words)
                r.arr(e.late_words);
        });
        r.v(visitor_info->flags);
        r.v(visitor_info->deadline_year);
        r.v(visitor_info->deadline_tick);
        r.arr(visitor_info->words);
        if (version >= unit_save_visitor_record_words_version)
            r.arr(visitor_info->late_words);
    }
    if (version >= unit_save_aux166_version)
        r.v(aux166);
    if (version >= unit_save_appearance_adjective_version)
        r.s(appearance_adjective);
    if (!r.ok)
        return false;
    unit_save_repair(*this, version);
    return true;
}

bool unit_wound_write_save(compressed_filest &file, const unit_woundst &wound) {
    unit_save_writerst w{file};
    unit_save_write_wound(w, wound);
    return w.ok;
}

bool unit_wound_read_save(compressed_filest &file, int32_t version, unit_woundst &wound) {
    unit_save_readerst r{file, version};
    unit_save_read_wound(r, wound);
    return r.ok;
}
