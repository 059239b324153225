#pragma once
// Typed references between records. A reference holds its target's id (or an
// index, a pair of ids, a coordinate triple), never a pointer, so it survives
// saving, loading and the deletion of its target; the lookups search the
// world anew on every call and give null for a target that is gone.
//
// The 68 concrete classes are in general_ref_types.h; code that only keeps,
// saves or follows references needs this header alone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class compressed_filest;
struct itemst;
struct unitst;
struct projst;
struct buildingst;
struct entityst;
struct artifactst;
struct nemesisst;
struct activity_eventst;

// Number of reference type codes; every code in 0..count-1 names a class.
inline constexpr int32_t general_ref_type_count = 68;

struct general_refst {
    general_refst() = default;
    general_refst(const general_refst &) = default;
    general_refst &operator=(const general_refst &) = default;
    virtual ~general_refst() = default;

    // The payload: the fields in order, little-endian, no tag and no length.
    // The reader ignores the save version. False when the stream failed.
    virtual bool write_save(compressed_filest &file) const;
    virtual bool read_save(compressed_filest &file, int32_t version);
    virtual int32_t get_type() const { return -1; }

    virtual itemst *get_item() const { return nullptr; }
    virtual unitst *get_unit() const { return nullptr; }
    virtual projst *get_projectile() const { return nullptr; }
    virtual buildingst *get_building() const { return nullptr; }
    virtual entityst *get_entity() const { return nullptr; }
    virtual artifactst *get_artifact() const { return nullptr; }
    virtual nemesisst *get_nemesis() const { return nullptr; }
    virtual activity_eventst *get_activity_event() const { return nullptr; }

    // Only the one-id classes that name an item, unit, building, entity,
    // artifact, nemesis record, projectile or coin batch answer these.
    virtual void set_id(int32_t) {}
    virtual int32_t get_id() const { return -1; }
    // Only the local-map location reference answers these.
    virtual void set_location(int32_t, int32_t, int32_t) {}
    virtual void get_location(int32_t &, int32_t &, int32_t &) const {}

    // A new reference of the same class with every field copied.
    virtual std::unique_ptr<general_refst> clone() const = 0;

    // The texts of the target: a title for a written work of the form, the
    // name as it reads in a sentence, and a knowledge topic's short name and
    // path. Here each empties the caller's string; the classes with texts
    // override them.
    virtual void get_description(int32_t written_form, std::string &out) const;
    virtual void get_name(std::string &out) const;
    virtual void get_topic_name(std::string &out) const;
    virtual void get_topic_path(std::string &out) const;
};

using general_ref_listst = std::vector<std::unique_ptr<general_refst>>;

// The class of the code with its starting fields; null for a code outside
// 0-67. The caller gives the target before asking anything else.
std::unique_ptr<general_refst> general_ref_create_by_type(int32_t type);
// Reads an int32 type code and makes its class (no payload). Null for a code
// outside 0-67 or when the code cannot be read; only the code is consumed.
std::unique_ptr<general_refst> general_ref_read_by_type(compressed_filest &file);

// A reference list: int32 count, then per reference its int32 type code and
// payload.
bool general_refs_write(compressed_filest &file, const general_ref_listst &refs);
// Appends the saved references. A bad count, a type code outside 0-67 (whose
// payload width nobody knows) or a cut payload is a damaged file: reported,
// false, and nothing of the faulty entry is appended.
bool general_refs_read(compressed_filest &file, general_ref_listst &refs, int32_t version);

// One optional reference: a presence byte, then when 1 the type code and the
// payload. The reader damages the same way as the list reader.
bool general_ref_write_optional(compressed_filest &file, const general_refst *ref);
bool general_ref_read_optional(compressed_filest &file, std::unique_ptr<general_refst> &ref, int32_t version);
