#pragma once
// The save record readers the save-record fuzz target drives, each with a
// writer of a sample record for the seed corpus. The target picks the kind by
// the first byte of its input.

#include <cstdint>
#include <vector>

class compressed_filest;

namespace fuzz_support {

struct save_record_kindst {
    const char *name;
    // Writes one sample record (filled in where the record has lists).
    bool (*write_sample)(compressed_filest &file);
    // Reads one record of the kind at the file's save version.
    bool (*read)(compressed_filest &file, int32_t version);
};

const std::vector<save_record_kindst> &save_record_kinds();

} // namespace fuzz_support
