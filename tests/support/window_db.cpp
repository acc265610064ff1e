/*
 * Locates the test databases and reads their expected values from tab-separated text. The first
 * line of a values file names its columns; each later line is split, the requested columns are
 * picked by header position, and a field becomes NULL, a number or text. Missing files are
 * reported as non-fatal test failures, so the functions still return.
 */
#include "support/window_db.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    // getline yields no field after a final tab: "a\t" gives only "a", so the empty last field is
    // added here.
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

CDbValue Parse(const std::string& text) {
    if (text == "\\N")
        return {};
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" becomes 12.0, while "12a" and an empty field stay
    // text.
    if (error == std::errc() && end == text.data() + text.size())
        return number;
    return text;
}

} // namespace

std::filesystem::path WindowDbFile(const std::string& name) {
    const std::filesystem::path folder = DOMVIK_WINDOW_DB;
    if (!std::filesystem::is_directory(folder))
        ADD_FAILURE() << "The window database test folder is missing: " << folder;
    else if (!std::filesystem::exists(folder / name))
        ADD_FAILURE() << "The window database test file is missing: " << folder / name;
    return folder / name;
}

std::vector<std::vector<CDbValue>> ExpectedWindowDbRows(const std::string& file,
                                                        const std::string& table,
                                                        const std::vector<std::string>& columns) {
    const std::filesystem::path values = WindowDbFile("expected") / (file + "." + table + ".tsv");
    std::ifstream in(values);
    if (!in)
        ADD_FAILURE() << "The expected values are missing: " << values;
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = SplitTabs(line);
    std::vector<size_t> indexes;
    // A name absent from the header gets header.size(); an index beyond a row's fields reads as
    // NULL below.
    for (const std::string& column : columns)
        indexes.push_back(
            static_cast<size_t>(std::find(header.begin(), header.end(), column) - header.begin()));
    std::vector<std::vector<CDbValue>> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = SplitTabs(line);
        std::vector<CDbValue>& row = rows.emplace_back();
        for (size_t index : indexes)
            row.push_back(index < fields.size() ? Parse(fields[index]) : CDbValue());
    }
    return rows;
}
