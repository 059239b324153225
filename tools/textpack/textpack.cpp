// Writes the packed text-line files of the game folder from our plain text
// sources, and the table of page checksums compiled into the game.
//
//   kvtextpack index <pages.txt> <index file> <checksum table .inc>
//       Packs the page source into the scrambled index. Every page from 1 to
//       the checked count must be there once; a page that names a file under
//       data/ must have its source beside the page source.
//   kvtextpack file <source.txt> <packed file>
//       Packs a text: line 0 becomes the packed file's own name, the source
//       lines follow unchanged. A file packed into a folder named dipscript
//       must start with the marker line.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "interface/text_pages.h"

namespace fs = std::filesystem;

namespace {

bool read_source_lines(const std::string &path, string_list &lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "kvtextpack: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return true;
}

bool make_parent(const std::string &path) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty())
        fs::create_directories(parent, ec);
    return !ec;
}

bool write_if_changed(const std::string &path, const std::string &contents) {
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::ostringstream have;
        have << old.rdbuf();
        if (have.str() == contents)
            return true;
    }
    if (!make_parent(path))
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    return static_cast<bool>(out);
}

bool pack_file(const std::string &source, const std::string &output) {
    string_list lines{fs::path(output).filename().string()};
    if (lines[0].size() > packed_text_max_name_length) {
        std::cerr << "kvtextpack: file name too long: " << output << "\n";
        return false;
    }
    if (!read_source_lines(source, lines))
        return false;
    // Diplomacy scripts are loaded only with the marker as their second line.
    if (fs::path(output).parent_path().filename() == "dipscript" &&
        (lines.size() < 2 || lines[1] != packed_text_marker_line)) {
        std::cerr << source << ":1: a diplomacy script starts with the line " << packed_text_marker_line << "\n";
        return false;
    }
    if (!make_parent(output) || !packed_text_file_write(lines, output, false)) {
        std::cerr << "kvtextpack: cannot write " << output << "\n";
        return false;
    }
    return true;
}

bool digits_then_tilde(const std::string &line) {
    size_t i = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    return i > 0 && i < line.size() && line[i] == '~';
}

bool pack_index(const std::string &source, const std::string &output, const std::string &table) {
    string_list source_lines;
    if (!read_source_lines(source, source_lines))
        return false;
    fs::path source_dir = fs::path(source).parent_path();
    string_list lines{fs::path(output).filename().string()};
    int32_t sums[text_page_checked_count] = {};
    bool seen[text_page_checked_count] = {};
    bool ok = true;
    for (size_t i = 0; i < source_lines.size(); ++i) {
        const std::string &line = source_lines[i];
        if (line.empty() || line[0] == '#')
            continue;
        std::string where = source + ":" + std::to_string(i + 1) + ": ";
        if (!digits_then_tilde(line)) {
            std::cerr << where << "a page line is a number, \"~\" and the text\n";
            ok = false;
            continue;
        }
        std::string text = line.substr(line.find('~') + 1);
        if (text.find_first_of("~]") != std::string::npos) {
            std::cerr << where << "a page text may not hold \"~\" or \"]\"\n";
            ok = false;
        }
        int32_t n = text_page_line_number(line);
        if (n >= 1 && n <= text_page_checked_count) {
            if (seen[n - 1]) {
                std::cerr << where << "page " << n << " is given twice\n";
                ok = false;
            }
            seen[n - 1] = true;
            sums[n - 1] = text_page_checksum(line);
        }
        if (text.rfind("data/", 0) == 0 && fs::path(text).extension() != ".cmv" &&
            !fs::exists(source_dir / (text + ".txt"))) {
            std::cerr << where << "page " << n << " names " << text << ", which has no source\n";
            ok = false;
        }
        lines.push_back(line);
    }
    for (int32_t n = 1; n <= text_page_checked_count; ++n)
        if (!seen[n - 1]) {
            std::cerr << source << ": page " << n << " is missing\n";
            ok = false;
        }
    if (!ok)
        return false;
    if (!make_parent(output) || !packed_text_file_write(lines, output, true)) {
        std::cerr << "kvtextpack: cannot write " << output << "\n";
        return false;
    }
    std::ostringstream inc;
    inc << "// Generated by kvtextpack from " << fs::path(source).filename().string() << ": do not edit.\n";
    inc << "constexpr int32_t text_page_checksum_table[" << text_page_checked_count << "] = {\n";
    for (int32_t n = 1; n <= text_page_checked_count; ++n)
        inc << "    " << sums[n - 1] << ", // page " << n << "\n";
    inc << "};\n";
    if (!write_if_changed(table, inc.str())) {
        std::cerr << "kvtextpack: cannot write " << table << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "index" && argc == 5)
        return pack_index(argv[2], argv[3], argv[4]) ? 0 : 1;
    if (mode == "file" && argc == 4)
        return pack_file(argv[2], argv[3]) ? 0 : 1;
    std::cerr << "usage: kvtextpack index <pages.txt> <index file> <checksum table>\n"
                 "       kvtextpack file <source.txt> <packed file>\n";
    return 2;
}
