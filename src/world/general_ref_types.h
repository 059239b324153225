#pragma once
// The 68 reference classes, one per type code. A role class (a unit that is a
// patient, a building that is a destination ...) keeps its base's field, save
// form, id operations and lookup and changes only its type code.

#include <cstdint>
#include <memory>
#include <string>

#include "world/general_ref.h"

// Gives a class its type code and its copy.
template <class Base, int32_t Code, class Self> struct general_ref_kindt : Base {
    int32_t get_type() const override { return Code; }
    std::unique_ptr<general_refst> clone() const override {
        return std::make_unique<Self>(static_cast<const Self &>(*this));
    }
};

// The field of the classes that name their target by one id. IdOps: whether
// set_id and get_id reach the field (a history event, site, region, layer or
// figure reference is filled field by field instead).
template <bool IdOps> struct general_ref_one_idt : general_refst {
    int32_t id = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void set_id(int32_t value) override {
        if constexpr (IdOps)
            id = value;
    }
    int32_t get_id() const override { return IdOps ? id : -1; }
};
extern template struct general_ref_one_idt<true>;
extern template struct general_ref_one_idt<false>;

// ---- Classes that are also the bases of role classes

struct general_ref_artifactst : general_ref_kindt<general_ref_one_idt<true>, 0, general_ref_artifactst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    artifactst *get_artifact() const override;
};
struct general_ref_nemesisst : general_ref_kindt<general_ref_one_idt<true>, 2, general_ref_nemesisst> {
    nemesisst *get_nemesis() const override;
};
struct general_ref_itemst : general_ref_kindt<general_ref_one_idt<true>, 4, general_ref_itemst> {
    itemst *get_item() const override;
};
struct general_ref_unitst : general_ref_kindt<general_ref_one_idt<true>, 13, general_ref_unitst> {
    unitst *get_unit() const override;
};
struct general_ref_buildingst : general_ref_kindt<general_ref_one_idt<true>, 30, general_ref_buildingst> {
    buildingst *get_building() const override;
};
struct general_ref_entityst : general_ref_kindt<general_ref_one_idt<true>, 42, general_ref_entityst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    entityst *get_entity() const override;
};

// ---- Role classes

struct general_ref_is_artifactst : general_ref_kindt<general_ref_artifactst, 1, general_ref_is_artifactst> {};
struct general_ref_is_nemesisst : general_ref_kindt<general_ref_nemesisst, 3, general_ref_is_nemesisst> {};
struct general_ref_contains_itemst : general_ref_kindt<general_ref_itemst, 10, general_ref_contains_itemst> {};
struct general_ref_contained_in_itemst : general_ref_kindt<general_ref_itemst, 11, general_ref_contained_in_itemst> {};
struct general_ref_contains_unitst : general_ref_kindt<general_ref_unitst, 9, general_ref_contains_unitst> {};
struct general_ref_unit_milkeest : general_ref_kindt<general_ref_unitst, 14, general_ref_unit_milkeest> {};
struct general_ref_unit_traineest : general_ref_kindt<general_ref_unitst, 15, general_ref_unit_traineest> {};
struct general_ref_unit_tradebringerst : general_ref_kindt<general_ref_unitst, 17, general_ref_unit_tradebringerst> {};
struct general_ref_unit_holderst : general_ref_kindt<general_ref_unitst, 18, general_ref_unit_holderst> {};
struct general_ref_unit_workerst : general_ref_kindt<general_ref_unitst, 19, general_ref_unit_workerst> {};
struct general_ref_unit_cageest : general_ref_kindt<general_ref_unitst, 20, general_ref_unit_cageest> {};
struct general_ref_unit_beateest : general_ref_kindt<general_ref_unitst, 21, general_ref_unit_beateest> {};
struct general_ref_unit_foodreceiverst : general_ref_kindt<general_ref_unitst, 22, general_ref_unit_foodreceiverst> {};
struct general_ref_unit_kidnapeest : general_ref_kindt<general_ref_unitst, 23, general_ref_unit_kidnapeest> {};
struct general_ref_unit_patientst : general_ref_kindt<general_ref_unitst, 24, general_ref_unit_patientst> {};
struct general_ref_unit_infantst : general_ref_kindt<general_ref_unitst, 25, general_ref_unit_infantst> {};
struct general_ref_unit_slaughtereest : general_ref_kindt<general_ref_unitst, 26, general_ref_unit_slaughtereest> {};
struct general_ref_unit_sheareest : general_ref_kindt<general_ref_unitst, 27, general_ref_unit_sheareest> {};
struct general_ref_unit_suckeest : general_ref_kindt<general_ref_unitst, 28, general_ref_unit_suckeest> {};
struct general_ref_unit_reporteest : general_ref_kindt<general_ref_unitst, 29, general_ref_unit_reporteest> {};
struct general_ref_unit_riderst : general_ref_kindt<general_ref_unitst, 57, general_ref_unit_riderst> {};
struct general_ref_unit_climberst : general_ref_kindt<general_ref_unitst, 58, general_ref_unit_climberst> {};
struct general_ref_unit_geldeest : general_ref_kindt<general_ref_unitst, 59, general_ref_unit_geldeest> {};
// The unit owning an item, with flags of the ownership.
struct general_ref_unit_itemownerst : general_ref_kindt<general_ref_unitst, 16, general_ref_unit_itemownerst> {
    int32_t flags = 0;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct general_ref_building_civzone_assignedst
    : general_ref_kindt<general_ref_buildingst, 31, general_ref_building_civzone_assignedst> {};
struct general_ref_building_triggerst : general_ref_kindt<general_ref_buildingst, 32, general_ref_building_triggerst> {
};
struct general_ref_building_triggertargetst
    : general_ref_kindt<general_ref_buildingst, 33, general_ref_building_triggertargetst> {};
struct general_ref_building_chainst : general_ref_kindt<general_ref_buildingst, 34, general_ref_building_chainst> {};
struct general_ref_building_cagedst : general_ref_kindt<general_ref_buildingst, 35, general_ref_building_cagedst> {};
struct general_ref_building_holderst : general_ref_kindt<general_ref_buildingst, 36, general_ref_building_holderst> {};
struct general_ref_building_use_target_1st
    : general_ref_kindt<general_ref_buildingst, 38, general_ref_building_use_target_1st> {};
struct general_ref_building_use_target_2st
    : general_ref_kindt<general_ref_buildingst, 39, general_ref_building_use_target_2st> {};
struct general_ref_building_destinationst
    : general_ref_kindt<general_ref_buildingst, 40, general_ref_building_destinationst> {};
struct general_ref_building_nest_boxst
    : general_ref_kindt<general_ref_buildingst, 41, general_ref_building_nest_boxst> {};
// A building with a one-byte tag of the link.
struct general_ref_building_well_tagst
    : general_ref_kindt<general_ref_buildingst, 37, general_ref_building_well_tagst> {
    uint8_t tag = 0;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct general_ref_entity_stolenst : general_ref_kindt<general_ref_entityst, 43, general_ref_entity_stolenst> {};
struct general_ref_entity_offeredst : general_ref_kindt<general_ref_entityst, 44, general_ref_entity_offeredst> {};
struct general_ref_entity_itemownerst : general_ref_kindt<general_ref_entityst, 45, general_ref_entity_itemownerst> {};

// ---- One-id classes without roles

struct general_ref_coinbatchst : general_ref_kindt<general_ref_one_idt<true>, 6, general_ref_coinbatchst> {
    void get_description(int32_t written_form, std::string &out) const override;
};
struct general_ref_projectilest : general_ref_kindt<general_ref_one_idt<true>, 12, general_ref_projectilest> {
    projst *get_projectile() const override;
};
struct general_ref_historical_eventst
    : general_ref_kindt<general_ref_one_idt<false>, 49, general_ref_historical_eventst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
};
struct general_ref_sitest : general_ref_kindt<general_ref_one_idt<false>, 51, general_ref_sitest> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
};
struct general_ref_subregionst : general_ref_kindt<general_ref_one_idt<false>, 52, general_ref_subregionst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
};
struct general_ref_feature_layerst : general_ref_kindt<general_ref_one_idt<false>, 53, general_ref_feature_layerst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
};
struct general_ref_historical_figurest
    : general_ref_kindt<general_ref_one_idt<false>, 54, general_ref_historical_figurest> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
};

// ---- Classes with fields of their own

// A kind of item and its material. The material index stays 32-bit here
// because figure materials carry figure ids; the save field is 16-bit.
struct general_ref_item_type_fieldsst : general_refst {
    int32_t item_type = -1;
    int32_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct general_ref_item_typest : general_ref_kindt<general_ref_item_type_fieldsst, 5, general_ref_item_typest> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
};

// The tile and material of one map square.
struct general_ref_mapsquare_fieldsst : general_refst {
    int16_t tile_type = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct general_ref_mapsquarest : general_ref_kindt<general_ref_mapsquare_fieldsst, 7, general_ref_mapsquarest> {};

// An image in an entity's list of art images.
struct general_ref_entity_art_imagest : general_ref_kindt<general_refst, 8, general_ref_entity_art_imagest> {
    void get_description(int32_t written_form, std::string &out) const override;
    int32_t entity_id = -1;
    int32_t image_index = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// A tile of the local map.
struct general_ref_locationst : general_ref_kindt<general_refst, 46, general_ref_locationst> {
    int32_t x = -1;
    int32_t y = -1;
    int32_t z = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void set_location(int32_t new_x, int32_t new_y, int32_t new_z) override;
    void get_location(int32_t &out_x, int32_t &out_y, int32_t &out_z) const override;
};

// A source of an interaction of the world's list.
struct general_ref_interactionst : general_ref_kindt<general_refst, 47, general_ref_interactionst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    int32_t interaction_index = -1;
    int32_t source_index = -1;
    int32_t extra_1 = -1; // stored, saved and copied; read by nothing here
    int32_t extra_2 = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// An abstract building of a site.
struct general_ref_abstract_buildingst : general_ref_kindt<general_refst, 48, general_ref_abstract_buildingst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    int32_t site_id = -1;
    int32_t building_id = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct general_ref_spherest : general_ref_kindt<general_refst, 50, general_ref_spherest> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    int16_t sphere = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// Flag bits of the population and creature references.
inline constexpr int32_t general_ref_flag_animated = 0x1;
inline constexpr int32_t general_ref_flag_ghostly = 0x2;

// A population of one race in an entity.
struct general_ref_entity_popst : general_ref_kindt<general_refst, 55, general_ref_entity_popst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    int32_t entity_id = -1;
    int32_t race = -1;
    int32_t extra = -1; // stored, saved and copied; read by nothing here
    int32_t flags = 0;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// A kind of creature: race and caste.
struct general_ref_creaturest : general_ref_kindt<general_refst, 56, general_ref_creaturest> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    int32_t race = -1;
    int32_t caste = -1;   // used as int16
    int32_t extra_1 = -1; // stored, saved and copied; read by nothing here
    int32_t extra_2 = -1;
    int32_t flags = 0;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// A topic of scholarly knowledge: its category and the topic's one bit.
struct general_ref_knowledge_scholar_flagst
    : general_ref_kindt<general_refst, 60, general_ref_knowledge_scholar_flagst> {
    // Title of a work about the topic, description, short name, path.
    void get_description(int32_t written_form, std::string &out) const override;
    void get_name(std::string &out) const override;
    // Both leave out as it was for a pair that is no topic.
    void get_topic_name(std::string &out) const override;
    void get_topic_path(std::string &out) const override;
    // The discourse phrase, or the description for topics without one; empty
    // for a category outside 0-13.
    void knowledge_topic_discourse(std::string &out) const;
    int32_t category = -1;
    uint32_t flag = 0;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// One event of one activity.
struct general_ref_activity_eventst : general_ref_kindt<general_refst, 61, general_ref_activity_eventst> {
    int32_t activity_id = -1;
    int32_t event_id = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    activity_eventst *get_activity_event() const override;
};

// A value (0-32) and how highly it is held; negative for contempt.
struct general_ref_value_levelst : general_ref_kindt<general_refst, 62, general_ref_value_levelst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    int32_t value = -1;
    int32_t level = 0;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct general_ref_languagest : general_ref_kindt<general_refst, 63, general_ref_languagest> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    int32_t language_index = -1; // place in the world's translation list
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct general_ref_written_contentst : general_ref_kindt<general_refst, 64, general_ref_written_contentst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
    int32_t written_content_id = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// A poetic, musical or dance form by id.
struct general_ref_form_fieldst : general_refst {
    int32_t form_id = -1;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct general_ref_poetic_formst : general_ref_kindt<general_ref_form_fieldst, 65, general_ref_poetic_formst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
};
struct general_ref_musical_formst : general_ref_kindt<general_ref_form_fieldst, 66, general_ref_musical_formst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
};
struct general_ref_dance_formst : general_ref_kindt<general_ref_form_fieldst, 67, general_ref_dance_formst> {
    void get_name(std::string &out) const override;
    void get_description(int32_t written_form, std::string &out) const override;
};
