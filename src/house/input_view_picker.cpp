// The house form's ">>" buttons: a window picked from the library gives its row the window's
// U-factor, SHGC and type.

#include "house/input_view.h"

#include "app/number_format.h"
#include "house/windows_list.h"
#include "platform/dialog_results.h"
#include "resources/input_view_template.h"

#include <QComboBox>
#include <QLineEdit>
#include <optional>

void CInputView::OnPickNorthWindow() {
    PickWindow(0);
}

void CInputView::OnPickEastWindow() {
    PickWindow(1);
}

void CInputView::OnPickSouthWindow() {
    PickWindow(2);
}

void CInputView::OnPickWestWindow() {
    PickWindow(3);
}

void CInputView::OnPickSkylightWindow() {
    PickWindow(4);
}

void CInputView::PickWindow(int orientation) {
    const WindowRowIds& ids = windowRows.at(static_cast<size_t>(orientation));
    auto* type = Control<QComboBox>(ids.typeList);
    CWindowsList picker;
    // The list opens on the row's window.
    if (const std::optional<int32_t> id = WindowIDFromType(type->currentText().toStdString()))
        picker.startId = std::to_string(*id);
    // OK in an empty library picks nothing: the row keeps its values, as after Cancel.
    if (picker.DoModal() == IDCANCEL || picker.pickedId.empty())
        return;
    SetModified();
    const size_t o = static_cast<size_t>(orientation);
    // The row takes the library's numbers, not the picker's rounded display texts, so that the
    // house stores the window's own values in either unit system.
    const std::optional<long> pickedId = ParseWholeNumber(picker.pickedId);
    if (const std::optional<PickedWindow> window =
            pickedId ? LookupWindowType(static_cast<int32_t>(*pickedId)) : std::nullopt) {
        ShowPickedWindow(o, *window, 3);
    } else {
        int failed = 0;
        SetEditTexts(o, FormatFixed(ParseNumber(picker.pickedUFactor, &failed), 3),
                     FormatFixed(ParseNumber(picker.pickedShgc, &failed), 3));
    }
    // Every row, the Skylight's too, names the picked window, so that the house is stored with
    // the ID of the window whose values it holds. Without such an item the type stays.
    const int item =
        type->findText(QString::fromStdString(picker.pickedId + ":"), Qt::MatchStartsWith);
    if (item >= 0)
        type->setCurrentIndex(item);
    // A library window's values are not typed over.
    ApplyTypeReadOnly();
    if (orientation == 0)
        ApplyWindowLock();
}
