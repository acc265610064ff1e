#include "libraries/windows_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CWindowsView::CWindowsView()
    : CLibraryListView(windowsViewForm, IDC_LIBRARY_DETAILED_VIEW, "SELECT ID FROM LOOKUP_Window",
                       "Windows Library") {
}

void CWindowsView::OnButtonDetailedView() {
    theApp.mainFrame->ShowWindowDetail(RowTexts(1)[0]);
}
