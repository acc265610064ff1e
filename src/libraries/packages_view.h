#pragma once

// The envelope package library as a list: one row per package with its name, its six
// constructions and its sizing window by name. From it a package is opened in its detail view,
// copied to new IDs or deleted; Delete is disabled on a protected package outside developer mode.

#include "grid/my_cug.h"
#include "views/library_list_view.h"

#include <string>

class CPackagesView : public CLibraryListView {
public:
    CPackagesView();

    void OnInitialUpdate() override;
    void InitGrid();
    void QueryTable() override;
    void CopyRecord(long oldId, long newId) override;
    // Hands the current row's ID, name and constructions to the detail view; ID "0" without a
    // row, so that the detail view makes a new package.
    void OnButtonDetailedView() override;

    MyCug grid;
    // The ID of the row to make current after the first fill; empty for none.
    std::string startIdText;

protected:
    bool OpensNewRecordWithoutRow() const override { return true; }
};
