#include "libraries/rates_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/number_format.h"
#include "app/stored_number_text.h"
#include "app/value_rule.h"
#include "platform/data_exchange.h"
#include "resources/view_forms.h"

#include <QLineEdit>
#include <memory>
#include <optional>

namespace {

// The cost is stored with five decimals.
constexpr int costDecimals = 5;

// The columns the form shows.
CShownRecord::Columns RateColumns(const RateLibrary& library) {
    return {{"Name", "Rate Name"}, {"Rate", library.costLabel}};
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
    // A cost whose edit still shows the stored one is not read: it may show a value that is no
    // number or none at all, which the user did not touch.
    if (!dx.saveAndValidate || CostEdited())
        dx.Text(library.costId, rate);
    dx.Text(IDC_RATE_NAME, rateName);
}

bool CRatesDetailView::CostEdited() const {
    return Control<QLineEdit>(library.costId)->text().toStdString() != shownCostText;
}

void CRatesDetailView::QueryTable() {
    OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(&viewDb),
                      std::string("SELECT * FROM ") + library.table);
    CDbRecordset& rs = *viewRecordset;
    while (!rs.IsBOF() && !rs.IsEOF() && rs.GetFieldValue("ID").AsText() != idText)
        rs.MoveNext();
}

void CRatesDetailView::ShowCurrentRecord() {
    // The text of a cost that shows no number: empty for none, the mark for one no float holds,
    // as the list shows them.
    std::optional<std::string> noNumber;
    if (OnRecord()) {
        const CDbRecordset& rs = *viewRecordset;
        idText = rs.GetFieldValue("ID").AsText();
        rateName = rs.GetFieldValue("Name").AsText();
        // The cost shows at most five decimals.
        const std::string text = StoredNumberText(rs.GetFieldValue("Rate"), 0, costDecimals);
        rate = LeadingNumber(text);
        if (text.empty() || text == unshownNumberMark)
            noNumber = text;
    }
    if (OnRecord()) {
        CShownRecord shown(RateRecordName(idText));
        shown.AddRow(*viewRecordset, RateColumns(library));
        TakeShownRecord(std::move(shown));
    } else {
        TakeShownRecord(std::nullopt);
    }
    UpdateData(false);
    if (noNumber)
        Control<QLineEdit>(library.costId)->setText(QString::fromStdString(*noNumber));
    shownCostText = Control<QLineEdit>(library.costId)->text().toStdString();
    shownName = Control<QLineEdit>(IDC_RATE_NAME)->text().toStdString();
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
    // Only a cost the user edited is judged and written; one still shown as stored stays as
    // stored, whatever it holds. So does a name still shown as stored.
    const bool costEdited = CostEdited();
    if (costEdited && !CValueRule::Rate(library.costLabel, library.costUnit)
                           .Accept(rate, *Control(library.costId)))
        return;
    const CShownRecord& shown = ShownValues();
    const ColumnValues columns = {
        {"Name",
         shown.KeptUnlessEdited("Name", rateName != shownName, CDbValue::TextOrNull(rateName))},
        {"Rate", shown.KeptUnlessEdited("Rate", costEdited,
                                        LeadingNumber(FormatFixed(rate, costDecimals)))}};
    if (!UpdateShownRow(library.table, columns, viewRecordset->GetFieldValue("ID")))
        return;
    // The edits' texts stand for what is stored now, also before the record is read back.
    shownCostText = Control<QLineEdit>(library.costId)->text().toStdString();
    shownName = rateName;
    recordModified = false;
    // The cost is shown as it was stored, with the column's decimals.
    ShowSavedRecord();
}

std::optional<CShownRecord> CRatesDetailView::ReadShownRecord() {
    if (!OnRecord())
        return std::nullopt;
    const CDbValue id = viewRecordset->GetFieldValue("ID");
    return ReadShownRow(library.table, id, RateRecordName(id.AsText()), RateColumns(library));
}

std::string CRatesDetailView::RateRecordName(const std::string& id) const {
    return std::string(library.recordName) + " " + id;
}

void CRatesDetailView::OnButtonListView() {
    if (!LeaveForList())
        return;
    (theApp.mainFrame->*library.showList)(idText);
}
