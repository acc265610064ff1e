#include "libraries/rates_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/number_format.h"
#include "app/sql_literals.h"
#include "app/value_rule.h"
#include "platform/data_exchange.h"
#include "resources/view_forms.h"

#include <QLineEdit>
#include <cmath>
#include <memory>

namespace {

// The cost as it is stored and shown: five decimals.
std::string StoredCost(double rate) {
    return FormatFixed(rate, 5);
}

double ShownCost(double stored) {
    return LeadingNumber(StoredCost(stored));
}

} // namespace

CRatesDetailView::CRatesDetailView(const RateLibrary& library)
    : CBaseView(library.detailForm), library(library) {
    ConnectClicked(IDC_LIST_VIEW, [this] { OnButtonListView(); });
    ConnectEditChange(library.costId, [this] { OnFieldChanged(); });
    ConnectEditChange(IDC_RATE_NAME, [this] { OnFieldChanged(); });
    AddRecordCommands();
}

void CRatesDetailView::OnInitialUpdate() {
    OpenViewDb();
    QueryTable();
    ShowCurrentRecord();
    recordModified = false;
    theApp.mainFrame->SetLibraryTitle(library.caption);
}

void CRatesDetailView::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_RECORD_ID, idText);
    dx.Text(library.costId, rate);
    dx.Text(IDC_RATE_NAME, rateName);
}

void CRatesDetailView::QueryTable() {
    OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(&viewDb),
                      std::string("SELECT * FROM ") + library.table);
    CDbRecordset& rs = *viewRecordset;
    while (!rs.IsBOF() && !rs.IsEOF() && rs.GetFieldValue("ID").AsText() != idText)
        rs.MoveNext();
}

void CRatesDetailView::ShowCurrentRecord() {
    bool shown = true;
    if (OnRecord()) {
        const CDbRecordset& rs = *viewRecordset;
        idText = rs.GetFieldValue("ID").AsText();
        rateName = rs.GetFieldValue("Name").AsText();
        const double stored = rs.GetFieldValue("Rate").AsDouble();
        shown = std::isfinite(stored);
        rate = ShownCost(stored);
    }
    UpdateData(false);
    // A cost that cannot be shown shows as such, not as a number it is not.
    if (!shown)
        Control<QLineEdit>(library.costId)
            ->setText(QString::fromStdString(std::string(unshownNumberMark)));
    shownCostText = Control<QLineEdit>(library.costId)->text().toStdString();
    UpdateNavigationState();
}

void CRatesDetailView::SaveRecord() {
    // Without a record there is nothing to write to.
    if (!OnRecord()) {
        if (recordModified)
            RefuseSaveWithoutRecord();
        return;
    }
    // A cost that is not a number was refused and said so; the edits stay pending.
    if (!UpdateData(true))
        return;
    if (!CValueRule::Rate(library.costLabel, library.costUnit)
             .Accept(rate, *Control(library.costId)))
        return;
    // A cost whose edit still shows the stored one stays as stored, its column unwritten.
    const bool costEdited =
        Control<QLineEdit>(library.costId)->text().toStdString() != shownCostText;
    const std::string table = library.table;
    // A rate that another program deleted meanwhile takes nothing.
    if (viewDb.Execute(
            "UPDATE " + table + " SET " + (costEdited ? "Rate = " + StoredCost(rate) + ", " : "") +
            "Name = " + SqlText(rateName, false) + " WHERE ID = " +
            SqlLong(static_cast<std::int32_t>(viewRecordset->GetFieldValue("ID").AsInteger()),
                    false)) == 0) {
        RefuseSaveWithoutRecord();
        return;
    }
    // The edit's text stands for the cost now stored, also before the record is read back.
    shownCostText = Control<QLineEdit>(library.costId)->text().toStdString();
    recordModified = false;
    // The cost is shown as it was stored, with the column's decimals.
    ShowSavedRecord([this] { RefreshView(); });
}

void CRatesDetailView::OnButtonListView() {
    if (!LeaveForList())
        return;
    (theApp.mainFrame->*library.showList)(idText);
}
