// The house form's ">>" buttons: a window picked from the library gives its row the window's
// U-factor, SHGC and type.

#include "house/input_view.h"

#include "app/number_format.h"
#include "house/windows_list.h"
#include "platform/dialog_results.h"
#include "resources/input_view_template.h"

#include <QComboBox>
#include <QLineEdit>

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
    picker.startId = WindowIDFromType(type->currentText().toStdString());
    // OK in an empty library picks nothing: the row keeps its values, as after Cancel.
    if (picker.DoModal() == IDCANCEL || picker.pickedId.empty())
        return;
    SetModified();
    auto* uFactor = Control<QLineEdit>(ids.uFactor);
    auto* shgc = Control<QLineEdit>(ids.shgc);
    int failed = 0;
    uFactor->setText(
        QString::fromStdString(FormatFixed(ParseNumber(picker.pickedUFactor, &failed), 3)));
    shgc->setText(QString::fromStdString(FormatFixed(ParseNumber(picker.pickedShgc, &failed), 3)));
    // Every row, the Skylight's too, names the picked window, so that the house is stored with
    // the ID of the window whose values it holds. Without such an item the type stays.
    const int item =
        type->findText(QString::fromStdString(picker.pickedId + ":"), Qt::MatchStartsWith);
    if (item >= 0)
        type->setCurrentIndex(item);
    uFactor->repaint();
    shgc->repaint();
    // A library window's values are not typed over.
    ApplyTypeReadOnly();
    if (orientation == 0)
        ApplyWindowLock();
}
