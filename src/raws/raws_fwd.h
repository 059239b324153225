#pragma once
// Forward declarations of the raw definition records, for headers that only
// pass them around.

struct raw_storest;
struct raw_generation_recordst;

// Languages.
struct word_defst;
struct symbol_defst;
struct translation_defst;
struct word_selectorst;

// Creatures and what they are built from.
struct creature_rawst;
struct caste_rawst;
struct creature_raw_listst;
struct creature_parse_contextst;
struct caste_bodyst;
struct body_part_rawst;
struct body_part_layer_rawst;
struct body_templatest;
struct body_template_partst;
struct body_glossst;
struct tissue_rawst;
struct tissue_templatest;
struct body_detail_planst;
struct creature_variationst;
struct descriptor_colorst;
struct descriptor_shapest;
struct descriptor_patternst;

// Materials, plants and interactions.
struct material_templatest;
struct inorganic_rawst;
struct plant_rawst;
struct interactionst;

// Kinds of other areas whose definitions the raw store keeps.
struct itemdefst;
struct itemdef_registryst;
struct entity_rawst;
struct reaction_rawst;
struct reaction_categoryst;
struct building_defst;
