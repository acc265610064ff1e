#include "grid/celltypes/ug_cell_type.h"

const char* CUGCellType::GetName() const {
    return "Normal Cell Type (default)";
}

int CUGCellType::OnSystemColorsChanged() {
    return 0;
}

void CUGCellType::OnCellEntered(int, long, CUGCell*) {
}

void CUGCellType::OnCellLeft(int, long, CUGCell*) {
}
