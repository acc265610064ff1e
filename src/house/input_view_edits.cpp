// The house form's edits: typing marks the house, leaving an edit after typing drops the
// results, window-type and solar-gain picks, typed rates, the lock box, Enter and List View.

#include "house/input_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/message_dialogs.h"
#include "app/number_format.h"
#include "app/showable_number.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/rs_house.h"
#include "database/rs_window.h"
#include "house/house_numbers.h"
#include "house/shown_edit_text.h"
#include "platform/single_range.h"
#include "resources/input_view_template.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

// Turns focus changes, typing and list picks in the house form into updates of the house record
// and the window rows. Typing handlers only set flags such as recordModified and valueEdited; the
// heavier work waits until focus leaves the edit, when the filter calls OnLeaveEdit, which picks a
// handler by control ID. Those handlers first run UpdateData(true), and stop if it refuses the
// input. With the lock box checked, changes to the North row are copied on to rows 1 to 3. Type
// picks read the window library and keep the picked numbers beside the shown texts.
bool CInputView::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && event->type() == QEvent::FocusIn && IsWindowEdit(widget))
        OnSetFocusWindowEdit(widget);
    // Focus that goes to another window (the number prompt among them) or to the menu bar is no
    // leave: the menus stay within reach whatever the edit holds, and the focus comes back.
    const auto reason = [event] { return static_cast<QFocusEvent*>(event)->reason(); };
    if (widget && event->type() == QEvent::FocusOut && reason() != Qt::ActiveWindowFocusReason &&
        reason() != Qt::PopupFocusReason && reason() != Qt::MenuBarFocusReason && !leaving) {
        // A leave handler may open a message box or move the focus, which would raise another
        // FocusOut while the first is still being handled. The flag stops that nesting and is
        // restored when the block ends, also after an exception.
        const QScopedValueRollback guard(leaving, true);
        Notify([this, widget] { OnLeaveEdit(ControlId(widget)); });
    }
    // The event is passed on in every case, so the edit still does its own focus handling.
    return CBaseView::eventFilter(watched, event);
}

bool CInputView::IsWindowEdit(const QWidget* widget) const {
    for (const WindowRowIds& row : windowRows)
        for (int id : {row.area, row.uFactor, row.shgc, row.airLeakage})
            if (Control(id) == widget)
                return true;
    return false;
}

void CInputView::OnLeaveEdit(int id) {
    if (id == IDC_ELECTRIC_COST || id == IDC_GAS_COST)
        return OnKillFocusRate();
    if (id == IDC_DESCRIPTION || id == IDC_FLOOR_AREA)
        return OnKillFocusHouseText();
    // The North area must be tested before the loop: the loop would match it too and send it to
    // OnKillFocusArea, which does not update the locked rows.
    if (id == windowRows[0].area)
        return OnKillFocusNorthArea();
    for (const WindowRowIds& row : windowRows)
        if (id == row.area)
            return OnKillFocusArea();
    // Whatever matched none of the tests above is treated as a U-factor, SHGC or air leakage edit.
    OnKillFocusWindowValue();
}

// TypedRate sets recordModified but not valueEdited, so recordModified is what counts here. The
// calculated results are kept and shown anew with the new costs.
void CInputView::OnKillFocusRate() {
    // A rate the costs cannot use is refused before the pages show costs made of it.
    if (UpdateData(true) && recordModified)
        RedisplayResults(calcResults.get());
}

void CInputView::OnKillFocusHouseText() {
    if (!UpdateData(true))
        return;
    // An area whose own leave was refused is taken now.
    if (valueEdited)
        UpdateTotalWindowArea();
    valueEdited = false;
}

void CInputView::OnKillFocusNorthArea() {
    // When the exchange refuses the input, valueEdited and northAreaEdited stay set, so a later
    // leave still takes up the edit.
    if (!UpdateData(true) || !valueEdited)
        return;
    // The lock comes before the total, because it may copy the North area into rows 1 to 3 and the
    // total has to include those areas. The question about areas is asked only if the North area
    // itself was edited.
    UpdateWindowLock(northAreaEdited);
    UpdateTotalWindowArea();
    valueEdited = false;
    northAreaEdited = false;
    SetModified();
}

void CInputView::OnKillFocusArea() {
    if (!UpdateData(true) || !valueEdited)
        return;
    UpdateTotalWindowArea();
    valueEdited = false;
    SetModified();
}

void CInputView::OnKillFocusWindowValue() {
    if (!UpdateData(true) || !valueEdited)
        return;
    // An area whose own leave was refused is taken now.
    UpdateTotalWindowArea();
    valueEdited = false;
    SetModified();
}

void CInputView::OnSetFocusWindowEdit(QWidget* edit) {
    lastValueEdit = edit;
}

// Runs on each change of the text, so locked rows follow the North value at once. ApplyWindowLock
// never asks about the areas, so no question interrupts the typing.
void CInputView::OnChangeNorthUFactor() {
    OnChangeWindowValue();
    ApplyWindowLock();
}

void CInputView::OnChangeNorthWindowValue() {
    OnChangeWindowValue();
    ApplyWindowLock();
}

void CInputView::OnChangeDescription() {
    if (houseRecordset)
        houseRecordset->Description =
            Control<QPlainTextEdit>(IDC_DESCRIPTION)->toPlainText().toStdString();
    recordModified = true;
    valueEdited = true;
}

void CInputView::OnChangeElectricRate() {
    if (houseRecordset)
        TypedRate(IDC_ELECTRIC_RATE_LIST, IDC_ELECTRIC_COST, houseRecordset->ElecCostID,
                  houseRecordset->ElectCost, electricShown);
}

void CInputView::OnChangeGasRate() {
    if (houseRecordset)
        TypedRate(IDC_GAS_RATE_LIST, IDC_GAS_COST, houseRecordset->GasCostID,
                  houseRecordset->GasCost, gasShown);
}

// Takes a typed rate into the house's cost and decides whether the library rate in the list still
// stands for it. With a library rate of 0.1, typing "0.10" compares at two decimals and keeps the
// selection, while "0.12" differs from "0.10" and drops it.
void CInputView::TypedRate(int listId, int editId, int32_t& costId, float& cost,
                           const ShownRate& rate) {
    recordModified = true;
    const std::string text = TextOfEdit(editId);
    // The text the form set stands for the rate the list shows and the cost kept with it.
    if (text == rateShown.Text(rate.shown)) {
        // The shown text may be rounded, so the kept cost is restored instead of being parsed back
        // from it.
        cost = rate.kept;
        return;
    }
    int failed = 0;
    const double typed = ParseNumber(text, &failed);
    // A number beyond the column's range waits for the exchange, which refuses it.
    if (FitsSingle(typed))
        cost = static_cast<float>(typed);
    auto* list = Control<QComboBox>(listId);
    if (list->currentIndex() > 0) {
        // The library rate at as many decimals as were typed; without a point, the whole length.
        // A library rate that is no number is no typed one.
        const size_t point = text.find('.');
        const int decimals =
            static_cast<int>(point == std::string::npos ? text.size() : text.size() - point - 1);
        const float libraryRate = RateOfSelection(listId);
        if (!ShowableNumber(libraryRate, 0) || FormatFixed(libraryRate, decimals) != text) {
            list->setCurrentIndex(0);
            // The ID has to go with the selection: ShowCurrentRecord takes the library rate again
            // whenever the stored ID is found in the list, and that would replace the typed one.
            costId = -1;
        }
    }
}

void CInputView::ApplyWindowLock() {
    UpdateWindowLock(false);
}

void CInputView::UpdateWindowLock(bool askAreas) {
    const bool locked = Control<QCheckBox>(IDC_WINDOW_LOCK)->isChecked();
    // Rows 1 to 3 are East, South and West; the skylight in row 4 is never locked. The area edits
    // are left alone, since locked rows may differ in area.
    for (size_t o = 1; o <= 3; ++o) {
        const WindowRowIds& ids = windowRows[o];
        Control(ids.pickButton)->setEnabled(!locked);
        Control(ids.typeList)->setEnabled(!locked);
        // This reads the lock box itself. After unlocking, U-factor and SHGC stay read-only in a
        // row that has a library window.
        ApplyTypeReadOnly(o);
        Control<QLineEdit>(ids.airLeakage)->setReadOnly(locked);
        Control(ids.solarGain)->setEnabled(!locked);
    }
    if (locked)
        CopyNorthWindow(askAreas);
}

void CInputView::CopyNorthWindow(bool askAreas) {
    const WindowRowIds& north = windowRows[0];
    const std::string area = TextOfEdit(north.area);
    const std::string uFactor = TextOfEdit(north.uFactor);
    const std::string shgc = TextOfEdit(north.shgc);
    const std::string airLeakage = TextOfEdit(north.airLeakage);
    const int type = Control<QComboBox>(north.typeList)->currentIndex();
    const int solarGain = Control<QComboBox>(north.solarGain)->currentIndex();
    // The types go first, so that the U-factor and SHGC texts set further down have the last word
    // even if a change of type fills in other values.
    for (size_t o = 1; o <= 3; ++o)
        Control<QComboBox>(windowRows[o].typeList)->setCurrentIndex(type);
    if (askAreas) {
        bool allEqual = true;
        // Areas are compared as numbers, not as texts, so "50" and "50.00" raise no question.
        for (size_t o = 1; o <= 3; ++o)
            allEqual = allEqual && SingleLeadingNumber(TextOfEdit(windowRows[o].area)) ==
                                       SingleLeadingNumber(area);
        // Any answer but 1 leaves the other areas as they are; the rest of the North row is copied
        // all the same.
        if (!allEqual &&
            AskYesNo("Do you want to set all window areas to the same area as the North window?",
                     true, false) == 1)
            for (size_t o = 1; o <= 3; ++o)
                Control<QLineEdit>(windowRows[o].area)->setText(QString::fromStdString(area));
    }
    for (size_t o = 1; o <= 3; ++o) {
        const WindowRowIds& ids = windowRows[o];
        ShowEditText(*Control<QLineEdit>(ids.uFactor), uFactor);
        ShowEditText(*Control<QLineEdit>(ids.shgc), shgc);
        ShowEditText(*Control<QLineEdit>(ids.airLeakage), airLeakage);
        for (int id : {ids.uFactor, ids.shgc, ids.airLeakage})
            Control(id)->repaint();
        Control<QComboBox>(ids.solarGain)->setCurrentIndex(solarGain);
        // The numbers behind the texts and the IDs missing from the lists go along too. Otherwise
        // a locked row would show the North window but still hold its own former one.
        pickedWindows[o] = pickedWindows[0];
        unlistedWindowIds[o] = unlistedWindowIds[0];
        unlistedSolarGainIds[o] = unlistedSolarGainIds[0];
    }
}

// Checking the box copies the North row and may ask about the areas. Unchecking only frees the
// rows, which keep the copied values.
void CInputView::OnWindowLock() {
    UpdateWindowLock(true);
    recordModified = true;
}

void CInputView::OnEnter() {
    if (lastValueEdit) {
        lastValueEdit->setFocus();
        // Cleared after setFocus, because the FocusIn it causes can set the pointer again. If the
        // next control is no window edit, the following Enter then moves on from there instead of
        // jumping back.
        lastValueEdit = nullptr;
    }
    focusNextChild();
}

void CInputView::OnSelchangeNorthType() {
    OnSelchangeWindowType(0);
}

void CInputView::OnSelchangeEastType() {
    OnSelchangeWindowType(1);
}

void CInputView::OnSelchangeSouthType() {
    OnSelchangeWindowType(2);
}

void CInputView::OnSelchangeWestType() {
    OnSelchangeWindowType(3);
}

void CInputView::OnSelchangeSkylightType() {
    OnSelchangeWindowType(4);
}

void CInputView::OnSelchangeWindowType(int orientation) {
    const size_t o = static_cast<size_t>(orientation);
    auto* list = Control<QComboBox>(windowRows[o].typeList);
    ApplyTypeReadOnly(o);
    // Item 0 is "User defined" and -1 is no selection; neither has a library window, so the texts
    // in the row stay.
    const std::optional<int32_t> id = list->currentIndex() > 0
                                          ? WindowIDFromType(list->currentText().toStdString())
                                          : std::nullopt;
    if (id) {
        if (const std::optional<PickedWindow> window = LookupWindowType(*id)) {
            // windowU is held in display units, hence the conversion; SHGC is taken over as it is.
            windowU[o] = static_cast<float>(ToDisplayUnits(window->uFactor, UFACTOR_QUANTITY, -1));
            windowSHGC[o] = window->shgc;
            ShowPickedWindow(o, *window, 2);
        } else {
            // A window the library lacks: the row keeps its values, shown anew.
            SetEditTexts(o, FormatShown(windowU[o], 2), FormatShown(windowSHGC[o], 2));
        }
    }
    // Locked rows have to follow a new North type, including its U-factor and SHGC.
    if (orientation == 0)
        ApplyWindowLock();
    SetModified();
}

// Gives no value if the library lacks the ID. The two texts stay empty until ShowPickedWindow
// fills them in.
std::optional<CInputView::PickedWindow> CInputView::LookupWindowType(int32_t id) {
    CrsWindow rs;
    rs.Open();
    std::optional<PickedWindow> window;
    if (rs.FindID(id))
        window = PickedWindow{rs.Ufactor, rs.SHGC, {}, {}};
    rs.Close();
    return window;
}

// Keeps the library's own numbers together with the rounded texts made from them, so the precision
// lost in display is still at hand.
void CInputView::ShowPickedWindow(size_t orientation, PickedWindow window, int decimals) {
    window.uFactorText =
        FormatShown(ToDisplayUnits(window.uFactor, UFACTOR_QUANTITY, -1), decimals);
    window.shgcText = FormatShown(window.shgc, decimals);
    SetEditTexts(orientation, window.uFactorText, window.shgcText);
    pickedWindows[orientation] = std::move(window);
}

void CInputView::SetEditTexts(size_t orientation, const std::string& uFactorText,
                              const std::string& shgcText) {
    const WindowRowIds& ids = windowRows.at(orientation);
    auto* uFactor = Control<QLineEdit>(ids.uFactor);
    auto* shgc = Control<QLineEdit>(ids.shgc);
    uFactor->setText(QString::fromStdString(uFactorText));
    shgc->setText(QString::fromStdString(shgcText));
    uFactor->repaint();
    shgc->repaint();
}

void CInputView::OnSelchangeSolarGain() {
    SetModified();
    // Rows 1 to 3 cannot be picked from while locked, so this matters for a North pick; after a
    // skylight pick it just repeats the copy.
    ApplyWindowLock();
}

void CInputView::OnButtonListView() {
    if (!LeaveForList())
        return;
    // The library gets an empty ID text when no house is on show.
    const std::string idText = OnRecord() ? std::to_string(houseRecordset->ID) : std::string();
    if (origin == 0)
        theApp.mainFrame->ShowHouseLibrary(idText, 0);
    else if (origin == 7)
        theApp.mainFrame->ShowResultLibrary(idText, 7);
    recordModified = false;
}
