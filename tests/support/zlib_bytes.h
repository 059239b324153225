#pragma once
// zlib streams for tests of compressed file bodies.

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace zlib_bytes {

// plain deflated at level 9.
inline std::string zlib9(const std::string &plain) {
    uLongf len = compressBound(plain.size());
    std::string out(len, '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &len, reinterpret_cast<const Bytef *>(plain.data()), plain.size(),
              9);
    out.resize(len);
    return out;
}

// A whole zlib stream inflated (at most 2 MiB).
inline std::string inflate_all(const std::string &z) {
    std::string out(1 << 21, '\0');
    uLongf len = out.size();
    EXPECT_EQ(
        uncompress(reinterpret_cast<Bytef *>(out.data()), &len, reinterpret_cast<const Bytef *>(z.data()), z.size()),
        Z_OK);
    out.resize(len);
    return out;
}

} // namespace zlib_bytes
