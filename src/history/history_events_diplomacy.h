#pragma once
// History events of contact, diplomacy, agreements, abduction, theft and
// masterpieces. Fields are -1 when made; their makers fill them.

#include <cstdint>

#include "history/history_event.h"

enum history_event_type : int32_t {
    history_event_type_first_contact = 6,
    history_event_type_first_contact_failed = 7,
    history_event_type_topicagreement_concluded = 8,
    history_event_type_topicagreement_rejected = 9,
    history_event_type_topicagreement_made = 10,
    history_event_type_diplomat_lost = 13,
    history_event_type_agreements_voided = 14,
    history_event_type_masterpiece_created_item = 39,
    history_event_type_masterpiece_created_dye_item = 40,
    history_event_type_hist_figure_abducted = 53,
    history_event_type_item_stolen = 54,
};

struct history_event_first_contactst : history_eventst {
    int32_t contactor_enid = -1;
    int32_t contacted_enid = -1;
    int32_t site_id = -1;

    int32_t get_type() const override { return history_event_type_first_contact; }
    bool is_contact(int32_t contactor, int32_t contacted, int32_t site) const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_first_contact_failedst : history_eventst {
    int32_t contactor_enid = -1;
    int32_t rejector_enid = -1;
    int32_t site_id = -1;

    int32_t get_type() const override { return history_event_type_first_contact_failed; }
    int32_t relation_score_first(int32_t a, int32_t b) const override;
    int32_t relation_score_second(int32_t a, int32_t b) const override;
    int32_t relation_score_third(int32_t a, int32_t b) const override;
    bool is_contact(int32_t contactor, int32_t contacted, int32_t site) const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_topicagreement_concludedst : history_eventst {
    int32_t source_enid = -1;
    int32_t destination_enid = -1;
    int32_t site_id = -1;
    int16_t topic = -1;
    int32_t result = -1; // -3 to 2

    int32_t get_type() const override { return history_event_type_topicagreement_concluded; }
    int32_t relation_score_first(int32_t a, int32_t b) const override;
    int32_t relation_score_second(int32_t a, int32_t b) const override;
    int32_t relation_score_third(int32_t a, int32_t b) const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_topicagreement_rejectedst : history_eventst {
    int16_t topic = -1;
    int32_t proposer_enid = -1;
    int32_t rejector_enid = -1;
    int32_t site_id = -1;

    int32_t get_type() const override { return history_event_type_topicagreement_rejected; }
    int32_t relation_score_first(int32_t a, int32_t b) const override;
    int32_t relation_score_second(int32_t a, int32_t b) const override;
    int32_t relation_score_third(int32_t a, int32_t b) const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_topicagreement_madest : history_eventst {
    int16_t topic = -1;
    int32_t proposer_enid = -1;
    int32_t acceptor_enid = -1;
    int32_t site_id = -1;

    int32_t get_type() const override { return history_event_type_topicagreement_made; }
    int32_t relation_score_first(int32_t a, int32_t b) const override;
    int32_t relation_score_second(int32_t a, int32_t b) const override;
    int32_t relation_score_third(int32_t a, int32_t b) const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_diplomat_lostst : history_eventst {
    int32_t entity_enid = -1;   // lost the diplomat
    int32_t involved_enid = -1; // suspected of involvement
    int32_t site_id = -1;

    int32_t get_type() const override { return history_event_type_diplomat_lost; }
    int32_t relation_score_first(int32_t a, int32_t b) const override;
    int32_t relation_score_second(int32_t a, int32_t b) const override;
    int32_t relation_score_third(int32_t a, int32_t b) const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_agreements_voidedst : history_eventst {
    int32_t voider_enid = -1;
    int32_t voided_enid = -1; // whose agreements are voided

    int32_t get_type() const override { return history_event_type_agreements_voided; }
    int32_t relation_score_first(int32_t a, int32_t b) const override;
    int32_t relation_score_second(int32_t a, int32_t b) const override;
    int32_t relation_score_third(int32_t a, int32_t b) const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_masterpiece_created_itemst : history_eventst {
    int32_t maker_hfid = -1;
    int32_t maker_enid = -1;
    int32_t site_id = -1;
    int32_t skill_value = 10;
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int16_t mat_index = -1; // kept at 16 bits; larger indices do not fit
    int32_t item_id = -1;

    int32_t get_type() const override { return history_event_type_masterpiece_created_item; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// A masterpiece of dyeing: the dyed item and the dye.
struct history_event_masterpiece_created_dye_itemst : history_eventst {
    int32_t maker_hfid = -1;
    int32_t maker_enid = -1;
    int32_t site_id = -1;
    uint8_t skill_value = 10;
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t item_id = -1;
    int32_t dye_mat_type = -1;
    int32_t dye_mat_index = -1;

    int32_t get_type() const override { return history_event_type_masterpiece_created_dye_item; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_hist_figure_abductedst : history_eventst {
    int32_t target_hfid = -1;
    int32_t snatcher_hfid = -1;
    int32_t site_id = -1;
    int32_t subregion_id = -1;
    int32_t feature_layer_id = -1;

    int32_t get_type() const override { return history_event_type_hist_figure_abducted; }
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct history_event_item_stolenst : history_eventst {
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t item_id = -1;
    int32_t entity_id = -1;
    int32_t thief_hfid = -1;
    int32_t site_id = -1;      // stolen from
    int32_t structure_id = -1; // stolen from, within the site
    int32_t region_id = -1;    // used when no site is known
    int32_t layer_id = -1;
    int16_t site_value_a = -1; // taken from the site's record by the colony's thief escape
    int16_t site_value_b = -1;
    int32_t dest_site_id = -1; // brought to

    int32_t get_type() const override { return history_event_type_item_stolen; }
    bool involves_figure(const historical_figurest &figure) const override;
    void collect_related_hfs(std::vector<int32_t> &out) const override;
    void collect_related_sites(std::vector<int32_t> &out) const override;
    void collect_related_structures(std::vector<int32_t> &sites, std::vector<int32_t> &buildings) const override;
    void collect_related_artifacts(std::vector<int32_t> &out) const override;
    void collect_related_regions(std::vector<int32_t> &out) const override;
    void collect_related_layers(std::vector<int32_t> &out) const override;
    bool involves_site(int32_t site) const override;
    bool involves_structure(int32_t site, int32_t structure) const override;
    bool involves_artifact(int32_t artifact) const override;
    bool involves_region(int32_t region) const override;
    bool involves_layer(int32_t layer) const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// Each makes one event with the next history event id, files it in the
// world's history and returns it (the world owns it).
history_event_hist_figure_abductedst *history_event_hist_figure_abducted_new();
history_event_first_contact_failedst *history_event_first_contact_failed_new();
history_event_diplomat_lostst *history_event_diplomat_lost_new();
history_event_item_stolenst *history_event_item_stolen_new();
history_event_masterpiece_created_itemst *history_event_masterpiece_created_item_new();
history_event_masterpiece_created_dye_itemst *history_event_masterpiece_created_dye_itemst_new();
