#include "libraries/packages_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CPackagesView::CPackagesView()
    : CLibraryListView(packagesViewForm, IDC_LIBRARY_DETAILED_VIEW,
                       "SELECT ID, Name, Ceil, Wall, Cslab, Cwall, Bwall, Bflr FROM DOMVIK_Package",
                       "Package Library") {
}

void CPackagesView::OnButtonDetailedView() {
    const auto row = RowTexts(8);
    theApp.mainFrame->ShowPackageDetail(row[0], row[1], row[2], row[3], row[4], row[5], row[6],
                                        row[7]);
}
