#pragma once
// Improvements of made items: images, coverings, rings, bands, spikes,
// handles, thread, cloth, sewn images, pages, illustrations, instrument pieces
// and writing. An item_constructedst owns its list; a copy of an item clones
// every improvement, and a cloned image improvement shares its image.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class compressed_filest;
struct art_imagest;
struct art_image_elementst;
struct entityst;
struct itemst;

// Improvement type codes (get_type, and the code saved before each one).
inline constexpr int32_t itemimprovement_type_art_image = 0;
inline constexpr int32_t itemimprovement_type_covered = 1;
inline constexpr int32_t itemimprovement_type_rings_hanging = 2;
inline constexpr int32_t itemimprovement_type_bands = 3;
inline constexpr int32_t itemimprovement_type_spikes = 4;
inline constexpr int32_t itemimprovement_type_itemspecific = 5;
inline constexpr int32_t itemimprovement_type_thread = 6;
inline constexpr int32_t itemimprovement_type_cloth = 7;
inline constexpr int32_t itemimprovement_type_sewn_image = 8;
inline constexpr int32_t itemimprovement_type_pages = 9;
inline constexpr int32_t itemimprovement_type_illustration = 10;
inline constexpr int32_t itemimprovement_type_instrument_piece = 11;
inline constexpr int32_t itemimprovement_type_writing = 12;
inline constexpr int32_t itemimprovement_type_count = 13;

// The subject kind an image made for an improvement is generated as.
inline constexpr int16_t itemimprovement_image_subject = 19;

struct itemimprovementst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t maker = -1;             // historical figure
    int32_t masterpiece_event = -1; // history event of a masterpiece
    int16_t quality = 0;            // 0-5
    int32_t skill_rating = 0;
    int32_t age = 0; // of the thread or cloth it was made from

    itemimprovementst() = default;
    itemimprovementst(const itemimprovementst &) = default;
    itemimprovementst &operator=(const itemimprovementst &) = default;
    virtual ~itemimprovementst() = default;

    // The image of an image improvement, made the first time it is asked for.
    virtual art_imagest *get_art_image(itemst &) { return nullptr; }
    // Appends the descriptor colours the improvement shows.
    virtual void collect_colors(std::vector<int16_t> &, int32_t, itemst &) {}
    // A new improvement of the same class with every field copied.
    virtual std::unique_ptr<itemimprovementst> clone() const { return nullptr; }
    // The payload: base fields, then the class's own. False when the stream failed.
    virtual bool write_save(compressed_filest &file) const;
    virtual bool read_save(compressed_filest &file, int32_t version);
    virtual int32_t get_type() const { return -1; }
    virtual bool is_decoration() const { return true; }
    // The value a dye adds; the entity is not consulted.
    virtual int32_t get_dye_value(const entityst *) const { return 0; }
    virtual void set_shape(int32_t) {}
};

// Gives a class its type code and its copy.
template <class Base, int32_t Code, class Self> struct itemimprovement_kindt : Base {
    int32_t get_type() const override { return Code; }
    std::unique_ptr<itemimprovementst> clone() const override {
        return std::make_unique<Self>(static_cast<const Self &>(*this));
    }
};

// The image fields of art images, sewn images and illustrations.
struct itemimprovement_image_fieldsst {
    int32_t image_chunk_id = -1; // -1: no image yet
    int16_t image_index = -1;    // slot 0-499 in its chunk
    int32_t entity_id = -1;      // the image is made for this entity and site
    int32_t site_id = -1;
};

// The dye of thread and of a sewn image.
struct itemimprovement_dye_fieldsst {
    int16_t dye_mat_type = -1; // -1 undyed
    int32_t dye_mat_index = -1;
    int32_t dyer_hfid = -1;
    int16_t dye_quality = 0;
    int16_t dye_skill_rating = 0;
    int32_t dye_aux = 0; // cleared when the thread is dyed
};

struct itemimprovement_art_imagest
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_art_image, itemimprovement_art_imagest>,
      itemimprovement_image_fieldsst {
    art_imagest *get_art_image(itemst &item) override;
    void collect_colors(std::vector<int16_t> &colors, int32_t element_arg, itemst &item) override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct itemimprovement_coveredst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_covered, itemimprovement_coveredst> {
    int32_t cover_flags = 0; // bit 0: glazed
    int32_t shape = -1;      // descriptor shape, as of cut gems
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void set_shape(int32_t value) override { shape = value; }
};

struct itemimprovement_rings_hangingst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_rings_hanging, itemimprovement_rings_hangingst> {};

// The shape is not saved: a loaded band has none.
struct itemimprovement_bandsst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_bands, itemimprovement_bandsst> {
    int32_t shape = -1;
    void set_shape(int32_t value) override { shape = value; }
};

struct itemimprovement_spikesst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_spikes, itemimprovement_spikesst> {};

struct itemimprovement_itemspecificst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_itemspecific, itemimprovement_itemspecificst> {
    int32_t specific_type = -1; // 0 handle, 1 rollers; set by the maker
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct itemimprovement_threadst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_thread, itemimprovement_threadst>,
      itemimprovement_dye_fieldsst {
    void collect_colors(std::vector<int16_t> &colors, int32_t element_arg, itemst &item) override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_decoration() const override { return false; }
    int32_t get_dye_value(const entityst *entity) const override;
};

struct itemimprovement_clothst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_cloth, itemimprovement_clothst> {
    bool is_decoration() const override { return false; }
};

struct itemimprovement_sewn_imagest
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_sewn_image, itemimprovement_sewn_imagest>,
      itemimprovement_image_fieldsst,
      itemimprovement_dye_fieldsst {
    int32_t cloth_maker = -1;
    int16_t cloth_quality = 0;
    int16_t cloth_skill_rating = 0; // low 16 bits of the cloth's rating
    art_imagest *get_art_image(itemst &item) override;
    void collect_colors(std::vector<int16_t> &colors, int32_t element_arg, itemst &item) override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    int32_t get_dye_value(const entityst *entity) const override;
};

struct itemimprovement_pagesst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_pages, itemimprovement_pagesst> {
    int32_t page_count = 1;
    std::vector<int32_t> written_contents; // written content ids
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct itemimprovement_illustrationst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_illustration, itemimprovement_illustrationst>,
      itemimprovement_image_fieldsst {
    int32_t extra_id = -1;
    art_imagest *get_art_image(itemst &item) override;
    void collect_colors(std::vector<int16_t> &colors, int32_t element_arg, itemst &item) override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct itemimprovement_instrument_piecest
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_instrument_piece,
                            itemimprovement_instrument_piecest> {
    std::string piece; // the instrument piece token the item part is
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool is_decoration() const override { return quality > 0; }
};

struct itemimprovement_writingst
    : itemimprovement_kindt<itemimprovementst, itemimprovement_type_writing, itemimprovement_writingst> {
    std::vector<int32_t> written_contents;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// A new improvement of the class of the code with its defaults; null outside 0-12.
std::unique_ptr<itemimprovementst> itemimprovement_new_by_type(int32_t type);
// Reads an int32 type code and makes its class (no payload read); null when
// the code cannot be read or names no class.
std::unique_ptr<itemimprovementst> itemimprovement_read_by_type(compressed_filest &file);

// One improvement as an item saves it: its int32 type code, then its payload.
bool itemimprovement_write(compressed_filest &file, const itemimprovementst &improvement);
// Reads one saved improvement. A code outside 0-12 (whose payload width
// nobody knows) or a cut payload is a damaged file: reported, null.
std::unique_ptr<itemimprovementst> itemimprovement_read(compressed_filest &file, int32_t version);

// An item's list: an int32 count, then each improvement as above.
bool itemimprovement_list_write(compressed_filest &file, const std::vector<std::unique_ptr<itemimprovementst>> &list);
// Replaces the list with the saved one. A count beyond what the file can hold
// or any damaged entry is reported; false, with the entries read before it.
bool itemimprovement_list_read(compressed_filest &file, std::vector<std::unique_ptr<itemimprovementst>> &list,
                               int32_t version);

// Makes the image of an image improvement into its (chunk, slot) fields and
// names and marks it for the item; null when no slot can be had.
art_imagest *itemimprovement_make_art_image(itemimprovementst &improvement, itemimprovement_image_fieldsst &image,
                                            itemst &item);

// Stand-in: the image code gives each element kind its colours; until then an
// element appends none.
void art_image_element_collect_colors(const art_image_elementst &element, std::vector<int16_t> &colors,
                                      int32_t element_arg);
