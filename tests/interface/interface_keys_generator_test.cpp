// The checked-in key enumeration, key table and default bindings file are what
// the generator makes from its tables today (nobody edited one side alone).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "interface/fixed_key_names.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(InterfaceKeysGenerator, CheckedInOutputsMatchTheTables) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    ScopedWorkDir work;
    const fs::path source = KV_SOURCE_DIR;
    fs::create_directories(work.path() / "tools/interface_keys");
    fs::create_directories(work.path() / "src/interface");
    fs::create_directories(work.path() / "data/init");
    for (const char *file : {"generate.py", "keys.tsv", "bindings.tsv"})
        fs::copy_file(source / "tools/interface_keys" / file, work.path() / "tools/interface_keys" / file);

    const std::string command =
        "python3 '" + (work.path() / "tools/interface_keys/generate.py").string() + "' >gen.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << work.read("gen.txt");

    for (const char *file :
         {"src/interface/interface_key.h", "src/interface/interface_key_table.inc", "data/init/interface.txt"}) {
        SCOPED_TRACE(file);
        const std::string made = read_file(work.path() / file);
        EXPECT_FALSE(made.empty());
        EXPECT_TRUE(made == read_file(source / file)) << "run tools/interface_keys/generate.py";
    }
}

// The generator's own table carries every fixed display name on its key, so
// a regenerated key table cannot drift from them.
TEST(InterfaceKeysGenerator, TableCarriesTheFixedDisplayNames) {
    std::ifstream in(fs::path(KV_SOURCE_DIR) / "tools/interface_keys/keys.tsv");
    ASSERT_TRUE(in);
    std::map<std::string, std::string> table;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        table[line.substr(0, tab)] = line.substr(tab + 1);
    }
    ASSERT_EQ(table.size(), 1545u);
    for (const auto &fixed : fixed_key_names()) {
        auto it = table.find(fixed.token);
        ASSERT_NE(it, table.end()) << fixed.token;
        EXPECT_EQ(it->second, fixed.name) << fixed.token;
    }
}

} // namespace
