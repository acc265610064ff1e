#include "grid/data/ug_mem.h"

#include "grid/cell/ug_cell.h"
#include "grid/control/ug_ctrl.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <optional>
#include <utility>

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

// Nodes

CUGMem::RowNode* CUGMem::RowAt(long row) {
    if (row < firstRow || row > LastRowIndex()) {
        return nullptr;
    }
    return &rows[static_cast<size_t>(row - firstRow)];
}

const CUGCompactCell* CUGMem::NodeIn(const RowNode& node, int col) {
    const long index = static_cast<long>(col) - node.firstColumn;
    if (index < 0 || index >= static_cast<long>(node.columns.size())) {
        return nullptr;
    }
    return &node.columns[static_cast<size_t>(index)];
}

CUGCompactCell* CUGMem::NodeIn(RowNode& node, int col) {
    return const_cast<CUGCompactCell*>(NodeIn(std::as_const(node), col));
}

CUGCompactCell* CUGMem::NodeAt(int col, long row) {
    RowNode* node = RowAt(row);
    return node != nullptr ? NodeIn(*node, col) : nullptr;
}

// Gives the row column nodes from its first (column 0 in a row without any) to col.
void CUGMem::Widen(RowNode& node, int col) {
    std::vector<CUGCompactCell>& columns = node.columns;
    if (columns.empty()) {
        node.firstColumn = 0;
    }
    const int last =
        std::max(node.firstColumn + std::max(static_cast<int>(columns.size()), 1) - 1, col);
    const int first = std::min(node.firstColumn, col);
    const auto count = static_cast<size_t>(static_cast<long>(last) - first + 1);
    if (count == columns.size()) {
        return;
    }
    // Rows of one list are mostly as wide as each other: make room for the widest row at once,
    // and grow by doubling only past it.
    if (count > columns.capacity()) {
        columns.reserve(count <= widest ? widest : std::max(count, 2 * columns.capacity()));
    }
    const auto front = static_cast<size_t>(node.firstColumn - first);
    if (front == 0) {
        // A row filled from left to right gets the nodes of the widest row at once, so that
        // its next cells find theirs.
        columns.resize(std::max(count, widest));
    } else {
        columns.resize(count);
        std::rotate(columns.begin(), columns.end() - static_cast<long>(front), columns.end());
    }
    node.firstColumn = first;
    widest = std::max(widest, columns.size());
}

// Rows and columns

int CUGMem::InsertRow(long row) {
    if (RowAt(row) == nullptr) {
        return 0;
    }
    rows.emplace(rows.begin() + (row - firstRow));
    // Row 0 anchors the numbering: rows after a new data row move down, headings before a new
    // heading row move up.
    if (row < 0) {
        --firstRow;
    }
    return 0;
}

int CUGMem::InsertColumn(int col) {
    if (rows.empty()) {
        return 1;
    }
    for (RowNode& node : rows) {
        if (NodeIn(node, col) == nullptr) {
            continue;
        }
        node.columns.emplace(node.columns.begin() + (col - node.firstColumn));
        widest = std::max(widest, node.columns.size());
        if (col < 0) {
            --node.firstColumn;
        }
    }
    if (control != nullptr) {
        control->ShiftSourceColumns(this, col, 1);
    }
    return 0;
}

int CUGMem::DeleteRow(long row) {
    if (RowAt(row) == nullptr) {
        return 0;
    }
    rows.erase(rows.begin() + (row - firstRow));
    if (rows.empty()) {
        firstRow = 0;
    } else if (row < 0) {
        ++firstRow;
    }
    return 0;
}

int CUGMem::DeleteColumn(int col) {
    if (rows.empty()) {
        return 1;
    }
    for (RowNode& node : rows) {
        if (NodeIn(node, col) == nullptr) {
            continue;
        }
        // The last node of a row only loses its cell.
        const auto index = static_cast<size_t>(col - node.firstColumn);
        if (index + 1 == node.columns.size()) {
            node.columns[index].Clear();
            continue;
        }
        node.columns.erase(node.columns.begin() + static_cast<long>(index));
        if (col < 0) {
            ++node.firstColumn;
        }
    }
    if (control != nullptr) {
        control->ShiftSourceColumns(this, col + 1, -1);
    }
    return 0;
}

int CUGMem::DeleteCell(int col, long row) {
    CUGCompactCell* node = NodeAt(col, row);
    if (node == nullptr) {
        return 1;
    }
    node->Clear();
    return 0;
}

int CUGMem::DeleteAll() {
    rows.clear();
    rows.shrink_to_fit();
    firstRow = 0;
    widest = 0;
    return 0;
}

// Cells

int CUGMem::GetCell(int col, long row, CUGCell* cell) {
    const CUGCompactCell* node = NodeAt(col, row);
    if (node == nullptr || !node->IsStored()) {
        return 1;
    }
    node->MergeInto(cell);
    return 0;
}

int CUGMem::SetCell(int col, long row, CUGCell* cell) {
    if (rows.empty()) {
        firstRow = 0;
        rows.emplace_back();
    }
    if (row > LastRowIndex()) {
        rows.resize(static_cast<size_t>(row - firstRow + 1));
    } else if (row < firstRow) {
        const auto front = static_cast<size_t>(firstRow - row);
        rows.resize(rows.size() + front);
        std::rotate(rows.begin(), rows.end() - static_cast<long>(front), rows.end());
        firstRow = row;
    }
    RowNode& node = *RowAt(row);
    Widen(node, col);
    NodeIn(node, col)->Store(cell);
    return 0;
}

// Finding

bool CUGMem::MatchesAt(std::string_view text, int col, long row, int flags) {
    const CUGCompactCell* node = NodeAt(col, row);
    const std::optional<std::string_view> cellText =
        node != nullptr ? node->Text() : std::optional<std::string_view>();
    if (!cellText) {
        return false;
    }
    auto matches = [&](std::string_view candidate) {
        return (flags & 1) != 0 ? candidate.find(text) != std::string_view::npos
                                : candidate == text;
    };
    return (flags & 2) != 0 ? matches(Upper(std::string(*cellText))) : matches(*cellText);
}

int CUGMem::FindFirst(std::string* text, int* col, long* row, int flags) {
    if (col == nullptr || row == nullptr) {
        return 1;
    }
    const int oldCol = *col;
    const long oldRow = *row;
    if ((flags & 8) != 0) {
        *col = -1;
        *row = 0;
    } else {
        *row = -1;
    }
    const int result = FindNext(text, col, row, flags);
    if (result != 0) {
        *col = oldCol;
        *row = oldRow;
    }
    return result;
}

int CUGMem::FindNext(std::string* text, int* col, long* row, int flags) {
    if (text == nullptr || col == nullptr || row == nullptr || control == nullptr) {
        return 1;
    }
    if ((flags & 2) != 0) {
        *text = Upper(*text);
    }
    const long lastRow = control->GetRowCount() - 1;
    const int lastCol = control->GetColumnCount() - 1;
    const bool up = (flags & 4) != 0;
    const bool allColumns = (flags & 8) != 0;
    findColumn = *col;
    findRow = *row;

    auto stepRow = [&] {
        if (up) {
            findRow = findRow <= 0 ? lastRow : findRow - 1;
        } else {
            findRow = findRow >= lastRow ? 0 : findRow + 1;
        }
    };
    // One step: to the next row, or across the columns of a row first when every column is
    // searched. Answers whether the row changed.
    auto step = [&] {
        if (!allColumns) {
            stepRow();
            return true;
        }
        findColumn += up ? -1 : 1;
        if (findColumn > lastCol || findColumn < 0) {
            findColumn = up ? lastCol : 0;
            stepRow();
            return true;
        }
        return false;
    };

    step();
    long rowsVisited = 1;
    while (rowsVisited <= lastRow + 2) {
        if (MatchesAt(*text, findColumn, findRow, flags)) {
            *col = findColumn;
            *row = findRow;
            return 0;
        }
        if (step()) {
            ++rowsVisited;
        }
    }
    return 1;
}

// Sorting

int CUGMem::SortBy(int* cols, int count, int flags) {
    sortOrder.clear();
    if (control == nullptr || cols == nullptr || count <= 0) {
        return 1;
    }
    if (RowAt(0) == nullptr) {
        return 0;
    }
    // Only the rows the grid shows take part: rows stored past the row count are left alone.
    const long lastRow = std::min(LastRowIndex(), control->GetRowCount() - 1);
    if (lastRow < 1) {
        return 0;
    }
    // The key cells are moved out of their rows into one block for the sort, so that the many
    // compares of a long list read them side by side, and moved back before the rows are put
    // in their new order.
    const auto shown = static_cast<size_t>(lastRow + 1);
    const auto keyCount = static_cast<size_t>(count);
    const auto base = rows.begin() - firstRow;
    std::vector<CUGCompactCell> keys(shown * keyCount);
    for (size_t i = 0; i < shown; ++i) {
        for (size_t k = 0; k < keyCount; ++k) {
            if (CUGCompactCell* node = NodeIn(base[static_cast<long>(i)], cols[k])) {
                keys[i * keyCount + k] = std::move(*node);
            }
        }
    }
    // The compare is handed whole cells; a key without a heap cell lends its properties to one
    // of these for the moment of the compare.
    CUGCell scratchA;
    CUGCell scratchB;
    std::vector<size_t> order(shown);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        for (size_t k = 0; k < keyCount; ++k) {
            const int result =
                control->CompareCells(keys[a * keyCount + k].AsCell(&scratchA),
                                      keys[b * keyCount + k].AsCell(&scratchB), flags);
            if (result != 0) {
                return result < 0;
            }
        }
        return false;
    });
    // Back in reverse key order: a column named twice as a key gave its cell to the first.
    for (size_t i = 0; i < shown; ++i) {
        for (size_t k = keyCount; k-- > 0;) {
            if (CUGCompactCell* node = NodeIn(base[static_cast<long>(i)], cols[k])) {
                *node = std::move(keys[i * keyCount + k]);
            }
        }
    }
    std::vector<RowNode> sorted;
    sorted.reserve(shown);
    for (const size_t i : order) {
        sorted.push_back(std::move(base[static_cast<long>(i)]));
    }
    std::move(sorted.begin(), sorted.end(), base);
    sortOrder = std::move(order);
    return 0;
}

int CUGMem::GetPrevNonBlankColumn(int* col, long row) {
    const RowNode* node = RowAt(row);
    if (col == nullptr || node == nullptr || node->columns.empty()) {
        return 1;
    }
    // From col, or from the row's last node when col lies past it, leftwards.
    const int last = node->firstColumn + static_cast<int>(node->columns.size()) - 1;
    for (int c = std::min(*col, last); c >= node->firstColumn; --c) {
        const std::optional<std::string_view> text = NodeIn(*node, c)->Text();
        if (c != *col && text && !text->empty()) {
            *col = c;
            return 0;
        }
    }
    return 1;
}
