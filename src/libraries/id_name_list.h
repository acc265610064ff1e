#pragma once

// The ID and Name of every row of a lookup table, in table order, read through its recordset
// (CrsPackage, CrsFoundation, ...):
//     for (const auto& [id, name] : IdNameList<CrsPackage>()) ...

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

template <class Recordset> std::vector<std::pair<std::int32_t, std::string>> IdNameList() {
    Recordset rs;
    rs.Open();
    std::vector<std::pair<std::int32_t, std::string>> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.emplace_back(rs.ID, rs.Name);
    return rows;
}
