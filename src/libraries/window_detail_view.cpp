#include "libraries/window_detail_view.h"

#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/number_format.h"
#include "app/shown_number.h"
#include "app/sql_literals.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "app/value_rule.h"
#include "platform/data_exchange.h"
#include "resources/view_forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include <cstdint>

namespace {

constexpr const char* windowTable = "LOOKUP_Window";

// The stored numbers are shown in the display units with three decimals.
constexpr ShownNumber lengthShown{LENGTH_QUANTITY, 3};
constexpr ShownNumber areaShown{AREA_QUANTITY, 3};
constexpr ShownNumber ufactorShown{UFACTOR_QUANTITY, 3};
constexpr ShownNumber shgcShown{0, 3};

// The columns the form shows, with their labels.
const CShownRecord::Columns windowColumns = {
    {"Name", "Name"}, {"Source", "Source"},   {"Height", "Height"}, {"Width", "Width"},
    {"Area", "Area"}, {"Ufactor", "Ufactor"}, {"SHGC", "SHGC"},     {"Protected", "Protected"}};

// How messages name the record.
std::string WindowRecordName(long id) {
    return "Window " + std::to_string(id);
}

// A number as its "%f" text has always stored it; one that is not finite as it is.
CDbValue StoredAsText(double value) {
    return std::isfinite(value) ? LeadingNumber(SqlFloat(value, false)) : value;
}

} // namespace

CWindowDetailView::CWindowDetailView() : CBaseView(windowDetailViewForm) {
    ConnectClicked(IDC_LIST_VIEW, [this] { OnButtonListView(); });
    const auto onSize = [this](bool& changed) {
        changed = true;
        recordModified = true;
        UpdateArea();
    };
    ConnectEditChange(IDC_WINDOW_WIDTH, [this, onSize] { onSize(widthChanged); });
    ConnectEditChange(IDC_WINDOW_HEIGHT, [this, onSize] { onSize(heightChanged); });
    const auto mark = [this](bool& changed) {
        changed = true;
        recordModified = true;
    };
    ConnectEditChange(IDC_WINDOW_UFACTOR, [this, mark] { mark(ufactorChanged); });
    ConnectEditChange(IDC_WINDOW_SHGC, [this, mark] { mark(shgcChanged); });
    ConnectEditChange(IDC_WINDOW_NAME, [this, mark] { mark(nameChanged); });
    ConnectClicked(IDC_PROTECTED_RECORD, [this, mark] { mark(protectedChanged); });
    ConnectEditChange(IDC_WINDOW_CR, [this] { recordModified = true; });
    AddRecordCommands([this] { ClearChanges(); });
}

void CWindowDetailView::DoDataExchange(CDataExchange& dx) {
    CBaseView::DoDataExchange(dx);
    dx.Text(IDC_WINDOW_ID, idText);
    dx.Text(IDC_WINDOW_NAME, nameText);
    dx.Text(IDC_WINDOW_TYPE, typeText);
    dx.Text(IDC_WINDOW_WIDTH, widthText);
    dx.Text(IDC_WINDOW_HEIGHT, heightText);
    dx.Text(IDC_WINDOW_AREA, areaText);
    dx.Text(IDC_WINDOW_UFACTOR, ufactorText);
    dx.Text(IDC_WINDOW_SHGC, shgcText);
    dx.Text(IDC_WINDOW_TVIS, tvisText);
    dx.Text(IDC_WINDOW_CR, crText);
    dx.Text(IDC_WINDOW_SOURCE, sourceText);
    dx.Check(IDC_PROTECTED_RECORD, protectedCheck);
}

void CWindowDetailView::OnInitialUpdate() {
    OpenViewDb();
    shownId.reset();
    QueryTable();
    ShowCurrentRecord();
    recordModified = false;
    ClearChanges();
    if (theApp.mainFrame)
        theApp.mainFrame->SetLibraryTitle("Window Library");
}

void CWindowDetailView::QueryTable() {
    OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(),
                      std::string("SELECT * FROM ") + windowTable);
    CDbRecordset& rs = *viewRecordset;
    while (!rs.IsEOF() && rs.GetFieldValue("ID").AsText() != idText)
        rs.MoveNext();
}

void CWindowDetailView::ShowCurrentRecord() {
    if (OnRecord()) {
        const CDbRecordset& rs = *viewRecordset;
        shownId = static_cast<long>(rs.GetFieldValue("ID").AsInteger());
        idText = std::to_string(*shownId);
        nameText = rs.GetFieldValue("Name").AsText();
        stored = {rs.GetFieldValue("Width").AsDouble(), rs.GetFieldValue("Height").AsDouble(),
                  rs.GetFieldValue("Ufactor").AsDouble(), rs.GetFieldValue("SHGC").AsDouble()};
        ufactorText = ufactorShown.Text(stored.ufactor);
        shgcText = shgcShown.Text(stored.shgc);
        areaText = areaShown.Text(rs.GetFieldValue("Area").AsDouble());
        widthText = lengthShown.Text(stored.width);
        heightText = lengthShown.Text(stored.height);
        const CDbValue source = rs.GetFieldValue("Source");
        sourceText = source.IsNull() ? "User" : source.AsText();
        protectedCheck = rs.GetFieldValue("Protected").AsBool();
        CShownRecord shown(WindowRecordName(*shownId));
        shown.AddRow(rs, windowColumns);
        TakeShownRecord(std::move(shown));
    }
    SetUnitLabels();
    EnableEditing();
    UpdateData(false);
    UpdateNavigationState();
}

void CWindowDetailView::SetUnitLabels() {
    const std::pair<int, int> labels[] = {{IDC_WINDOW_HEIGHT_UNITS, LENGTH_QUANTITY},
                                          {IDC_WINDOW_WIDTH_UNITS, LENGTH_QUANTITY},
                                          {IDC_WINDOW_AREA_UNITS, AREA_QUANTITY},
                                          {IDC_WINDOW_UFACTOR_UNITS, UFACTOR_QUANTITY}};
    for (const auto& [id, quantity] : labels)
        Control<QLabel>(id)->setText(GetDisplayUnitLabel(quantity));
}

bool CWindowDetailView::IsEditable() const {
    return IsDeveloper() || !protectedCheck;
}

void CWindowDetailView::EnableEditing() {
    const bool editable = IsEditable();
    // The area follows from the sizes and is never typed.
    for (const int id : {IDC_WINDOW_NAME, IDC_WINDOW_WIDTH, IDC_WINDOW_HEIGHT, IDC_WINDOW_UFACTOR,
                         IDC_WINDOW_SHGC, IDC_WINDOW_CR, IDC_WINDOW_TVIS})
        Control<QLineEdit>(id)->setReadOnly(!editable);
    Control(IDC_PROTECTED_RECORD)->setEnabled(IsDeveloper());
}

void CWindowDetailView::UpdateArea() {
    int failed = 0;
    const double height =
        ParseNumber(Control<QLineEdit>(IDC_WINDOW_HEIGHT)->text().toStdString(), &failed);
    if (failed)
        return;
    const double width =
        ParseNumber(Control<QLineEdit>(IDC_WINDOW_WIDTH)->text().toStdString(), &failed);
    if (failed)
        return;
    // Square millimetres to square metres, or square inches to square feet.
    const double area = height * width * (unitSystem == 0 ? 1.0 / 144 : 1e-6);
    Control<QLineEdit>(IDC_WINDOW_AREA)->setText(QString::fromStdString(FormatShown(area, 1)));
}

void CWindowDetailView::SaveRecord() {
    if (!shownId) {
        if (recordModified)
            RefuseSaveWithoutRecord();
        return;
    }
    if (!IsDeveloper() && IsProtected(windowTable, *shownId)) {
        recordModified = false;
        ClearChanges();
        return;
    }
    UpdateData(true);
    // A number whose edit still shows its stored text is the stored one: it is neither read nor
    // judged, and its column is not written, whatever it holds (another program may have stored
    // one that is no number).
    const bool widthEdited = widthChanged && widthText != lengthShown.Text(stored.width);
    const bool heightEdited = heightChanged && heightText != lengthShown.Text(stored.height);
    const bool ufactorEdited = ufactorChanged && ufactorText != ufactorShown.Text(stored.ufactor);
    const bool shgcEdited = shgcChanged && shgcText != shgcShown.Text(stored.shgc);
    const bool sizeEdited = widthEdited || heightEdited;
    // Read as doubles, so that a number beyond the single-precision columns is refused by its
    // field's rule, naming the field.
    double width = 0;
    double height = 0;
    double ufactor = 0;
    double shgc = 0;
    // Every number must read whole before anything is written.
    const bool numbersRead = CDataExchange::Run(Controls(), true, [&](CDataExchange& dx) {
        if (widthEdited)
            dx.Text(IDC_WINDOW_WIDTH, width);
        if (heightEdited)
            dx.Text(IDC_WINDOW_HEIGHT, height);
        if (ufactorEdited)
            dx.Text(IDC_WINDOW_UFACTOR, ufactor);
        if (shgcEdited)
            dx.Text(IDC_WINDOW_SHGC, shgc);
    });
    if (!numbersRead)
        return;
    const double widthSI = lengthShown.Kept(stored.width, widthText, width);
    const double heightSI = lengthShown.Kept(stored.height, heightText, height);
    const double ufactorSI = ufactorShown.Kept(stored.ufactor, ufactorText, ufactor);
    const double shgcValue = shgcShown.Kept(stored.shgc, shgcText, shgc);
    const double areaSI = heightSI * widthSI * 1e-6;

    // Values the calculation cannot use are refused before anything is written, as they would
    // be stored; the area follows from the sizes, so its refusal points at the width. A size
    // that was not edited is judged with the other, as the area is made of both.
    const auto accept = [this](const CValueRule& rule, double value, int id) {
        return rule.Accept(value, *Control(id));
    };
    const auto size = [](const char* field, int quantity) {
        return CValueRule::Size(field, quantity);
    };
    if ((sizeEdited && (!accept(size("Width", LENGTH_QUANTITY), widthSI, IDC_WINDOW_WIDTH) ||
                        !accept(size("Height", LENGTH_QUANTITY), heightSI, IDC_WINDOW_HEIGHT) ||
                        !accept(size("Area", AREA_QUANTITY), areaSI, IDC_WINDOW_WIDTH))) ||
        (ufactorEdited && !accept(CValueRule::UFactor(), ufactorSI, IDC_WINDOW_UFACTOR)) ||
        (shgcEdited && !accept(CValueRule::Shgc(), shgcValue, IDC_WINDOW_SHGC)))
        return;

    // An edited number retyped as the stored one leaves its column as it is.
    const bool widthWritten = widthEdited && widthSI != stored.width;
    const bool heightWritten = heightEdited && heightSI != stored.height;
    const bool sizeWritten = widthWritten || heightWritten;
    const CShownRecord& shown = ShownValues();
    const ColumnValues columns = {
        {"Name", shown.KeptUnlessEdited("Name", nameChanged, CDbValue::TextOrNull(nameText))},
        {"Width", shown.KeptUnlessEdited("Width", widthWritten, StoredAsText(widthSI))},
        {"Height", shown.KeptUnlessEdited("Height", heightWritten, StoredAsText(heightSI))},
        {"Area", shown.KeptUnlessEdited("Area", sizeWritten, StoredAsText(areaSI))},
        {"Ufactor", shown.KeptUnlessEdited("Ufactor", ufactorEdited && ufactorSI != stored.ufactor,
                                           StoredAsText(ufactorSI))},
        {"SHGC", shown.KeptUnlessEdited("SHGC", shgcEdited && shgcValue != stored.shgc,
                                        StoredAsText(shgcValue))},
        {"Protected",
         shown.KeptUnlessEdited("Protected", protectedChanged, CDbValue(protectedCheck ? 1 : 0))}};
    if (!UpdateShownRow(windowTable, columns, CDbValue(static_cast<long long>(*shownId)))) {
        // An edit dropped for the stored window leaves nothing changed.
        if (!recordModified)
            ClearChanges();
        return;
    }
    // The numbers written are the stored ones now, also before the record is read back.
    stored = {widthSI, heightSI, ufactorSI, shgcValue};
    recordModified = false;
    ClearChanges();
    // The fields show what was stored, rounded as the columns hold it.
    ShowSavedRecord();
}

void CWindowDetailView::ClearChanges() {
    widthChanged = heightChanged = ufactorChanged = false;
    shgcChanged = nameChanged = protectedChanged = false;
}

void CWindowDetailView::OnButtonListView() {
    if (!LeaveForList())
        return;
    ClearChanges();
    theApp.mainFrame->ShowWindowLibrary(idText);
}

std::optional<CShownRecord> CWindowDetailView::ReadShownRecord() {
    if (!shownId)
        return std::nullopt;
    return ReadShownRow(windowTable, CDbValue(static_cast<long long>(*shownId)),
                        WindowRecordName(*shownId), windowColumns);
}
