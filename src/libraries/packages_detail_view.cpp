#include "libraries/packages_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CPackagesDetailView::CPackagesDetailView()
    : CLibraryDetailView(packagesDetailViewForm, "DOMVIK_Package", "Package Library") {
}

void CPackagesDetailView::ShowList() {
    theApp.mainFrame->ShowPackageLibrary(idText);
}
