#include "views/library_list_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/number_format.h"

#include <algorithm>

CLibraryListView::CLibraryListView(const DlgTemplate& form, int detailedViewButton, std::string sql,
                                   std::string caption)
    : CBaseView(form), sql(std::move(sql)), caption(std::move(caption)) {
    ConnectClicked(detailedViewButton, [this] { OnButtonDetailedView(); });
}

void CLibraryListView::OnInitialUpdate() {
    OpenViewDb();
    OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(), sql);
    if (!startId.empty()) {
        int failed = 0;
        const double id = ParseNumber(startId, &failed);
        if (!failed)
            viewRecordset->FindID(static_cast<int32_t>(id));
    }
    theApp.mainFrame->SetLibraryTitle(caption);
}

std::vector<std::string> CLibraryListView::RowTexts(int count) const {
    std::vector<std::string> texts(static_cast<size_t>(count));
    if (!viewRecordset || viewRecordset->IsBOF() || viewRecordset->IsEOF())
        return texts;
    const int columns = std::min(count, viewRecordset->GetFieldCount());
    for (int i = 0; i < columns; ++i)
        texts[static_cast<size_t>(i)] = viewRecordset->GetFieldValue(i).AsText();
    return texts;
}
