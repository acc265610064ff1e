#include "libraries/window_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CWindowDetailView::CWindowDetailView()
    : CLibraryDetailView(windowDetailViewForm, "LOOKUP_Window", "Window Library") {
}

void CWindowDetailView::ShowList() {
    theApp.mainFrame->ShowWindowLibrary(idText);
}
