#pragma once

#include <algorithm>
#include <vector>

// Groups rows read in the table's own order, which costs the database no sort, by their house
// ID. Rows are mostly written house after house, so the sort is mostly skipped; where it runs it
// keeps each house's rows in the order read.
template <class Row> void GroupByHouse(std::vector<Row>& rows) {
    const auto byHouse = [](const Row& a, const Row& b) { return a.houseId < b.houseId; };
    if (!std::is_sorted(rows.begin(), rows.end(), byHouse))
        std::stable_sort(rows.begin(), rows.end(), byHouse);
}
