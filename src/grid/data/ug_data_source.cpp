/*
 * Gives the default answers of a data source, so that a store overrides only the operations it
 * supports. None of these defaults writes to its output arguments.
 */
#include "grid/data/ug_data_source.h"

int CUGDataSource::InsertRow(long) {
    return -1;
}
int CUGDataSource::InsertColumn(int) {
    return -1;
}
int CUGDataSource::DeleteRow(long) {
    return -1;
}
int CUGDataSource::DeleteColumn(int) {
    return -1;
}
int CUGDataSource::DeleteCell(int, long) {
    return -1;
}
int CUGDataSource::DeleteAll() {
    return -1;
}
int CUGDataSource::GetCell(int, long, CUGCell*) {
    return -1;
}
int CUGDataSource::SetCell(int, long, CUGCell*) {
    return -1;
}
int CUGDataSource::FindFirst(std::string*, int*, long*, int) {
    return -1;
}
int CUGDataSource::FindNext(std::string*, int*, long*, int) {
    return -1;
}
int CUGDataSource::SortBy(int*, int, int) {
    return -1;
}

// Passes the address of its own parameter as a list of one key, valid only during the call. SortBy
// is virtual, so a store that overrides it gets single-column sorts too; otherwise the answer is
// -1.
int CUGDataSource::SortByColumn(int col, int flags) {
    return SortBy(&col, 1, flags);
}

int CUGDataSource::OnRowsPastEnd(long, long, long*) {
    return -1;
}
void CUGDataSource::OnRowChange(long, long) {
}
void CUGDataSource::OnColumnChange(int, int) {
}
int CUGDataSource::OnCanMove(int, long, int, long) {
    return 1;
}
int CUGDataSource::OnEditStart(int, long, QWidget**) {
    return 1;
}
int CUGDataSource::OnEditFinish(int, long, QWidget*, const char*, bool) {
    return 1;
}
int CUGDataSource::OnEditContinue(int, long, int*, long*) {
    return 1;
}
int CUGDataSource::GetPrevNonBlankColumn(int*, long) {
    return -1;
}
