#include "history/history_events_diplomacy.h"

#include <memory>
#include <utility>

#include "history/historical_figure.h"
#include "world/next_ids.h"
#include "world/world.h"

bool history_eventst::write_save(compressed_filest &file) const {
    return file.write_int32(year) && file.write_int32(seconds) && file_write_flagarray(file, flags) &&
           file.write_int32(id);
}

bool history_eventst::read_save(compressed_filest &file, int32_t) {
    return file.read_int32(year) && file.read_int32(seconds) && file_read_flagarray(file, flags) &&
           file.read_int32(id);
}

namespace {

// The shared forms: base, then three int32; base, int16 topic, three int32.
bool histevt_dipl_write3(const history_eventst &ev, compressed_filest &file, int32_t a, int32_t b, int32_t c) {
    return ev.history_eventst::write_save(file) && file.write_int32(a) && file.write_int32(b) && file.write_int32(c);
}
bool histevt_dipl_read3(history_eventst &ev, compressed_filest &file, int32_t version, int32_t &a, int32_t &b,
                        int32_t &c) {
    return ev.history_eventst::read_save(file, version) && file.read_int32(a) && file.read_int32(b) &&
           file.read_int32(c);
}
bool histevt_dipl_write_topic(const history_eventst &ev, compressed_filest &file, int16_t topic, int32_t a,
                              int32_t b, int32_t c) {
    return ev.history_eventst::write_save(file) && file.write_int16(topic) && file.write_int32(a) &&
           file.write_int32(b) && file.write_int32(c);
}
bool histevt_dipl_read_topic(history_eventst &ev, compressed_filest &file, int32_t version, int16_t &topic,
                             int32_t &a, int32_t &b, int32_t &c) {
    return ev.history_eventst::read_save(file, version) && file.read_int16(topic) && file.read_int32(a) &&
           file.read_int32(b) && file.read_int32(c);
}

bool histevt_dipl_ordered(int32_t a, int32_t b, int32_t first, int32_t second) {
    return a == first && b == second;
}
bool histevt_dipl_either(int32_t a, int32_t b, int32_t first, int32_t second) {
    return (a == first && b == second) || (a == second && b == first);
}

// Concluded agreements score by their result; an unknown result scores 0.
int32_t histevt_dipl_result_score(int32_t result) {
    switch (result) {
    case 2: return 5;
    case 1: return 3;
    case 0: return 1;
    case -1: return -1;
    case -2: return -3;
    case -3: return -5;
    default: return 0;
    }
}

template <class T> T *histevt_dipl_new() {
    auto ev = std::make_unique<T>();
    ev->id = take_next_id(id_kind::history_event);
    T *raw = ev.get();
    if (world.history_events.insert(std::move(ev)) < 0)
        return nullptr; // the id was taken: the world's counter is out of step
    return raw;
}

} // namespace

// ---------------------------------------------------------------- first contact

bool history_event_first_contactst::is_contact(int32_t contactor, int32_t contacted, int32_t site) const {
    return contactor == contactor_enid && contacted == contacted_enid && site == site_id;
}
bool history_event_first_contactst::write_save(compressed_filest &file) const {
    return histevt_dipl_write3(*this, file, contactor_enid, contacted_enid, site_id);
}
bool history_event_first_contactst::read_save(compressed_filest &file, int32_t version) {
    return histevt_dipl_read3(*this, file, version, contactor_enid, contacted_enid, site_id);
}

// ---------------------------------------------------------------- first contact failed

int32_t history_event_first_contact_failedst::relation_score_first(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, contactor_enid, rejector_enid) ? -20 : 0;
}
int32_t history_event_first_contact_failedst::relation_score_second(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, contactor_enid, rejector_enid) ? 20 : 0;
}
int32_t history_event_first_contact_failedst::relation_score_third(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, contactor_enid, rejector_enid) ? -5 : 0;
}
bool history_event_first_contact_failedst::is_contact(int32_t contactor, int32_t contacted, int32_t site) const {
    return contactor == contactor_enid && contacted == rejector_enid && site == site_id;
}
bool history_event_first_contact_failedst::write_save(compressed_filest &file) const {
    return histevt_dipl_write3(*this, file, contactor_enid, rejector_enid, site_id);
}
bool history_event_first_contact_failedst::read_save(compressed_filest &file, int32_t version) {
    return histevt_dipl_read3(*this, file, version, contactor_enid, rejector_enid, site_id);
}

// ---------------------------------------------------------------- agreement concluded

int32_t history_event_topicagreement_concludedst::relation_score_first(int32_t a, int32_t b) const {
    return histevt_dipl_either(a, b, source_enid, destination_enid) ? histevt_dipl_result_score(result) : 0;
}
int32_t history_event_topicagreement_concludedst::relation_score_second(int32_t a, int32_t b) const {
    return -relation_score_first(a, b);
}
int32_t history_event_topicagreement_concludedst::relation_score_third(int32_t a, int32_t b) const {
    return relation_score_first(a, b);
}
bool history_event_topicagreement_concludedst::write_save(compressed_filest &file) const {
    return history_eventst::write_save(file) && file.write_int32(source_enid) && file.write_int32(destination_enid) &&
           file.write_int32(site_id) && file.write_int16(topic) && file.write_int32(result);
}
bool history_event_topicagreement_concludedst::read_save(compressed_filest &file, int32_t version) {
    return history_eventst::read_save(file, version) && file.read_int32(source_enid) &&
           file.read_int32(destination_enid) && file.read_int32(site_id) && file.read_int16(topic) &&
           file.read_int32(result);
}

// ---------------------------------------------------------------- agreement rejected

int32_t history_event_topicagreement_rejectedst::relation_score_first(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, proposer_enid, rejector_enid) ? -3 : 0;
}
int32_t history_event_topicagreement_rejectedst::relation_score_second(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, proposer_enid, rejector_enid) ? 3 : 0;
}
int32_t history_event_topicagreement_rejectedst::relation_score_third(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, proposer_enid, rejector_enid) ? -1 : 0;
}
bool history_event_topicagreement_rejectedst::write_save(compressed_filest &file) const {
    return histevt_dipl_write_topic(*this, file, topic, proposer_enid, rejector_enid, site_id);
}
bool history_event_topicagreement_rejectedst::read_save(compressed_filest &file, int32_t version) {
    return histevt_dipl_read_topic(*this, file, version, topic, proposer_enid, rejector_enid, site_id);
}

// ---------------------------------------------------------------- agreement made

int32_t history_event_topicagreement_madest::relation_score_first(int32_t a, int32_t b) const {
    return histevt_dipl_either(a, b, proposer_enid, acceptor_enid) ? 1 : 0;
}
int32_t history_event_topicagreement_madest::relation_score_second(int32_t a, int32_t b) const {
    return histevt_dipl_either(a, b, proposer_enid, acceptor_enid) ? -1 : 0;
}
int32_t history_event_topicagreement_madest::relation_score_third(int32_t a, int32_t b) const {
    return histevt_dipl_either(a, b, proposer_enid, acceptor_enid) ? 1 : 0;
}
bool history_event_topicagreement_madest::write_save(compressed_filest &file) const {
    return histevt_dipl_write_topic(*this, file, topic, proposer_enid, acceptor_enid, site_id);
}
bool history_event_topicagreement_madest::read_save(compressed_filest &file, int32_t version) {
    return histevt_dipl_read_topic(*this, file, version, topic, proposer_enid, acceptor_enid, site_id);
}

// ---------------------------------------------------------------- diplomat lost

int32_t history_event_diplomat_lostst::relation_score_first(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, entity_enid, involved_enid) ? -20 : 0;
}
int32_t history_event_diplomat_lostst::relation_score_second(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, entity_enid, involved_enid) ? 20 : 0;
}
int32_t history_event_diplomat_lostst::relation_score_third(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, entity_enid, involved_enid) ? -5 : 0;
}
bool history_event_diplomat_lostst::write_save(compressed_filest &file) const {
    return histevt_dipl_write3(*this, file, entity_enid, involved_enid, site_id);
}
bool history_event_diplomat_lostst::read_save(compressed_filest &file, int32_t version) {
    return histevt_dipl_read3(*this, file, version, entity_enid, involved_enid, site_id);
}

// ---------------------------------------------------------------- agreements voided

int32_t history_event_agreements_voidedst::relation_score_first(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, voided_enid, voider_enid) ? -10 : 0;
}
int32_t history_event_agreements_voidedst::relation_score_second(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, voided_enid, voider_enid) ? 10 : 0;
}
int32_t history_event_agreements_voidedst::relation_score_third(int32_t a, int32_t b) const {
    return histevt_dipl_ordered(a, b, voided_enid, voider_enid) ? -10 : 0;
}
bool history_event_agreements_voidedst::write_save(compressed_filest &file) const {
    return history_eventst::write_save(file) && file.write_int32(voider_enid) && file.write_int32(voided_enid);
}
bool history_event_agreements_voidedst::read_save(compressed_filest &file, int32_t version) {
    return history_eventst::read_save(file, version) && file.read_int32(voider_enid) && file.read_int32(voided_enid);
}

// ---------------------------------------------------------------- masterpiece

bool history_event_masterpiece_created_itemst::write_save(compressed_filest &file) const {
    return history_eventst::write_save(file) && file.write_int32(maker_hfid) && file.write_int32(maker_enid) &&
           file.write_int32(site_id) && file.write_int32(skill_value) && file.write_int16(item_type) &&
           file.write_int16(item_subtype) && file.write_int16(mat_type) && file.write_int16(mat_index) &&
           file.write_int32(item_id);
}
bool history_event_masterpiece_created_itemst::read_save(compressed_filest &file, int32_t version) {
    return history_eventst::read_save(file, version) && file.read_int32(maker_hfid) && file.read_int32(maker_enid) &&
           file.read_int32(site_id) && file.read_int32(skill_value) && file.read_int16(item_type) &&
           file.read_int16(item_subtype) && file.read_int16(mat_type) && file.read_int16(mat_index) &&
           file.read_int32(item_id);
}

bool history_event_masterpiece_created_dye_itemst::write_save(compressed_filest &file) const {
    return history_eventst::write_save(file) && file.write_int32(maker_hfid) && file.write_int32(maker_enid) &&
           file.write_int32(site_id) && file.write_uint8(skill_value) && file.write_int16(item_type) &&
           file.write_int16(item_subtype) && file.write_int16(mat_type) && file.write_int32(mat_index) &&
           file.write_int32(item_id) && file.write_int32(dye_mat_type) && file.write_int32(dye_mat_index);
}
bool history_event_masterpiece_created_dye_itemst::read_save(compressed_filest &file, int32_t version) {
    return history_eventst::read_save(file, version) && file.read_int32(maker_hfid) && file.read_int32(maker_enid) &&
           file.read_int32(site_id) && file.read_uint8(skill_value) && file.read_int16(item_type) &&
           file.read_int16(item_subtype) && file.read_int16(mat_type) && file.read_int32(mat_index) &&
           file.read_int32(item_id) && file.read_int32(dye_mat_type) && file.read_int32(dye_mat_index);
}

// ---------------------------------------------------------------- abduction

bool history_event_hist_figure_abductedst::write_save(compressed_filest &file) const {
    return history_eventst::write_save(file) && file.write_int32(target_hfid) && file.write_int32(snatcher_hfid) &&
           file.write_int32(site_id) && file.write_int32(subregion_id) && file.write_int32(feature_layer_id);
}
bool history_event_hist_figure_abductedst::read_save(compressed_filest &file, int32_t version) {
    return history_eventst::read_save(file, version) && file.read_int32(target_hfid) &&
           file.read_int32(snatcher_hfid) && file.read_int32(site_id) && file.read_int32(subregion_id) &&
           file.read_int32(feature_layer_id);
}

// ---------------------------------------------------------------- item stolen

bool history_event_item_stolenst::involves_figure(const historical_figurest &figure) const {
    return thief_hfid != -1 && figure.id == thief_hfid;
}
void history_event_item_stolenst::collect_related_hfs(std::vector<int32_t> &out) const {
    if (thief_hfid != -1)
        out.push_back(thief_hfid);
}
void history_event_item_stolenst::collect_related_sites(std::vector<int32_t> &out) const {
    if (site_id != -1)
        out.push_back(site_id);
    if (dest_site_id != -1)
        out.push_back(dest_site_id);
}
void history_event_item_stolenst::collect_related_structures(std::vector<int32_t> &sites,
                                                             std::vector<int32_t> &buildings) const {
    if (site_id != -1 && structure_id != -1) {
        sites.push_back(site_id);
        buildings.push_back(structure_id);
    }
}
void history_event_item_stolenst::collect_related_artifacts(std::vector<int32_t> &out) const {
    if (item_id != -1)
        out.push_back(item_id);
}
void history_event_item_stolenst::collect_related_regions(std::vector<int32_t> &out) const {
    if (region_id != -1)
        out.push_back(region_id);
}
void history_event_item_stolenst::collect_related_layers(std::vector<int32_t> &out) const {
    if (layer_id != -1)
        out.push_back(layer_id);
}
bool history_event_item_stolenst::involves_site(int32_t site) const {
    return site != -1 && (site == site_id || site == dest_site_id);
}
bool history_event_item_stolenst::involves_structure(int32_t site, int32_t structure) const {
    return site_id != -1 && structure_id != -1 && site == site_id && structure == structure_id;
}
bool history_event_item_stolenst::involves_artifact(int32_t artifact) const {
    return artifact != -1 && artifact == item_id;
}
bool history_event_item_stolenst::involves_region(int32_t region) const {
    return region != -1 && region == region_id;
}
bool history_event_item_stolenst::involves_layer(int32_t layer) const {
    return layer != -1 && layer == layer_id;
}
bool history_event_item_stolenst::write_save(compressed_filest &file) const {
    return history_eventst::write_save(file) && file.write_int16(item_type) && file.write_int16(item_subtype) &&
           file.write_int16(mat_type) && file.write_int32(mat_index) && file.write_int32(item_id) &&
           file.write_int32(entity_id) && file.write_int32(thief_hfid) && file.write_int32(site_id) &&
           file.write_int32(structure_id) && file.write_int32(region_id) && file.write_int32(layer_id) &&
           file.write_int16(site_value_a) && file.write_int16(site_value_b) && file.write_int32(dest_site_id);
}
bool history_event_item_stolenst::read_save(compressed_filest &file, int32_t version) {
    return history_eventst::read_save(file, version) && file.read_int16(item_type) && file.read_int16(item_subtype) &&
           file.read_int16(mat_type) && file.read_int32(mat_index) && file.read_int32(item_id) &&
           file.read_int32(entity_id) && file.read_int32(thief_hfid) && file.read_int32(site_id) &&
           file.read_int32(structure_id) && file.read_int32(region_id) && file.read_int32(layer_id) &&
           file.read_int16(site_value_a) && file.read_int16(site_value_b) && file.read_int32(dest_site_id);
}

// ---------------------------------------------------------------- makers

history_event_hist_figure_abductedst *history_event_hist_figure_abducted_new() {
    return histevt_dipl_new<history_event_hist_figure_abductedst>();
}
history_event_first_contact_failedst *history_event_first_contact_failed_new() {
    return histevt_dipl_new<history_event_first_contact_failedst>();
}
history_event_diplomat_lostst *history_event_diplomat_lost_new() {
    return histevt_dipl_new<history_event_diplomat_lostst>();
}
history_event_item_stolenst *history_event_item_stolen_new() {
    return histevt_dipl_new<history_event_item_stolenst>();
}
history_event_masterpiece_created_itemst *history_event_masterpiece_created_item_new() {
    return histevt_dipl_new<history_event_masterpiece_created_itemst>();
}
history_event_masterpiece_created_dye_itemst *history_event_masterpiece_created_dye_itemst_new() {
    return histevt_dipl_new<history_event_masterpiece_created_dye_itemst>();
}
