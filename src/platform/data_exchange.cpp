/*
 * Moves values between a dialog's controls and the caller's variables: saveAndValidate true reads
 * the controls, false fills them. Run hands an exchange object to the caller's function, which
 * pairs control IDs with variables, so one list serves both directions. Numbers travel through the
 * string overload of Text and are formatted before it or parsed after it. Input that does not
 * parse goes to Fail, whose exception unwinds to Run and becomes false, while a wrong ID or
 * control type leaves Run as std::logic_error.
 */
#include "platform/data_exchange.h"

#include "platform/prompt.h"
#include "platform/single_range.h"
#include "platform/stored_line_text.h"
#include "platform/template_controls.h"
#include "platform/whole_text_number.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace {

// Thrown by Fail to end an exchange; caught by Run.
struct Refused {};

// Parses the whole text, blanks around it and a leading '+' allowed.
template <class T> bool ParseWhole(const std::string& text, T& value) {
    const std::optional<T> number = WholeTextNumber<T>(text, true);
    if (number)
        value = *number;
    return number.has_value();
}

// General format with limited digits drops trailing zeros and hides the noise of a widened float:
// 0.1f is 0.100000001490116 as a double, but with the 6 digits of float it gives "0.1".
std::string Shortest(double value, int digits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

} // namespace

CDataExchange::CDataExchange(const CTemplateControls& controls, bool saveAndValidate)
    : saveAndValidate(saveAndValidate), controls(controls) {
}

// A refusal stops the exchange at the failing control, so variables handled before it already hold
// their new values and those after it keep their old ones. Other exceptions pass through.
bool CDataExchange::Run(const CTemplateControls& controls, bool saveAndValidate,
                        const std::function<void(CDataExchange&)>& exchange) {
    CDataExchange dx(controls, saveAndValidate);
    try {
        exchange(dx);
    } catch (const Refused&) {
        return false;
    }
    return true;
}

QWidget* CDataExchange::Control(int id) const {
    QWidget* widget = controls.Get(id);
    if (!widget)
        throw std::logic_error("data exchange: template " + std::to_string(controls.Template().id) +
                               " has no control " + std::to_string(id));
    return widget;
}

// Does not return. Focus moves after the message box has closed, and a line edit gets its text
// selected so that typing replaces the refused input.
void CDataExchange::Fail(int id, const std::string& message) {
    CPrompt::AppMessageBox(message, MsgButtons::OK);
    QWidget* widget = Control(id);
    widget->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    throw Refused{};
}

void CDataExchange::Text(int id, std::string& value) {
    QWidget* widget = Control(id);
    const QString text = QString::fromStdString(value);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A stored text with a line break comes back whole while the edit shows its first line.
        if (saveAndValidate) {
            value = StoredOrTypedText(*edit);
        } else if (ShowStoredText(*edit, value)) {
            edit->setCursorPosition(0); // a long text shows its start
        }
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        // Both arms are cast to void because the conditional operator needs matching types and the
        // setters return nothing.
        saveAndValidate ? void(value = multi->toPlainText().toStdString())
                        : multi->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        saveAndValidate ? void(value = label->text().toStdString()) : label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        saveAndValidate ? void(value = button->text().toStdString()) : button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        saveAndValidate ? void(value = group->title().toStdString()) : group->setTitle(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Reading takes the shown text. Filling a fixed list selects the entry that equals the
        // text, letter case aside; without a match findText gives -1, which leaves nothing
        // selected.
        if (saveAndValidate)
            value = combo->currentText().toStdString();
        else if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
    } else {
        throw std::logic_error("data exchange: control " + std::to_string(id) + " holds no text");
    }
}

// ParseWhole writes value only on success, so refused input such as "12x" leaves the caller's
// number as it was.
template <class T> void CDataExchange::Whole(int id, T& value) {
    std::string text;
    if (!saveAndValidate)
        text = std::to_string(value);
    Text(id, text);
    if (saveAndValidate && !ParseWhole(text, value))
        Fail(id, "Please enter an integer.");
}

template <class T> void CDataExchange::Decimal(int id, T& value) {
    std::string text;
    if (!saveAndValidate)
        text = Shortest(value, std::numeric_limits<T>::digits10);
    Text(id, text);
    if (!saveAndValidate)
        return;
    // Parsed as a double even for a float target, so that the range can be tested before the
    // narrowing cast: 1e39 is a valid double, but float ends near 3.4e38. The caller's value is
    // assigned only after both tests pass.
    double parsed = 0;
    if (!ParseWhole(text, parsed) ||
        !(std::is_same_v<T, float> ? FitsSingle(parsed) : std::isfinite(parsed)))
        Fail(id, "Please enter a number.");
    value = static_cast<T>(parsed);
}

void CDataExchange::Text(int id, int& value) {
    Whole(id, value);
}

void CDataExchange::Text(int id, long& value) {
    Whole(id, value);
}

void CDataExchange::Text(int id, double& value) {
    Decimal(id, value);
}

void CDataExchange::Text(int id, float& value) {
    Decimal(id, value);
}

void CDataExchange::Check(int id, int& value) {
    auto* box = qobject_cast<QCheckBox*>(Control(id));
    if (!box)
        throw std::logic_error("data exchange: control " + std::to_string(id) +
                               " is not a check box");
    if (saveAndValidate) {
        const Qt::CheckState state = box->checkState();
        // 2 stands for the partially checked state. When filling, values other than 0 and 2 show
        // as checked, so a 5 would be read back as 1.
        value = state == Qt::Unchecked ? 0 : state == Qt::Checked ? 1 : 2;
    } else {
        box->setCheckState(value == 0   ? Qt::Unchecked
                           : value == 2 ? Qt::PartiallyChecked
                                        : Qt::Checked);
    }
}

void CDataExchange::Check(int id, bool& value) {
    // Goes through the int overload; a partially checked box gives 2 and so counts as true.
    int state = value ? 1 : 0;
    Check(id, state);
    value = state != 0;
}

void CDataExchange::Radio(int firstId, int& index) {
    // Called for its exception alone: the search below has no end test and relies on the control
    // being there.
    Control(firstId);
    const auto& all = controls.All();
    size_t first = 0;
    while (all[first].item->id != firstId)
        ++first;
    std::vector<QAbstractButton*> group;
    // The group is the run of radio buttons from firstId up to the next control that is of another
    // class or carries the Group style. With buttons A, B, C and the style on A and C, starting at
    // A collects A and B. The style on the first button is ignored, since it opens this group.
    for (size_t i = first; i < all.size() && all[i].item->cls == DlgClass::RadioButton; ++i) {
        if (i > first && (all[i].item->style & DlgStyle::Group))
            break;
        group.push_back(static_cast<QAbstractButton*>(all[i].widget));
    }
    if (group.empty())
        throw std::logic_error("data exchange: control " + std::to_string(firstId) +
                               " is not a radio button");
    if (saveAndValidate) {
        // The index counts from the group's first button, so A is 0 and B is 1; -1 means that none
        // is checked.
        index = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->isChecked())
                index = static_cast<int>(i);
        return;
    }
    // An exclusive group refuses to clear its checked button, so clearing runs without it.
    QButtonGroup* buttons = group.front()->group();
    if (buttons)
        buttons->setExclusive(false);
    // An index outside the group, such as -1, matches no button and clears them all.
    for (size_t i = 0; i < group.size(); ++i)
        group[i]->setChecked(static_cast<int>(i) == index);
    // Exclusive handling must come back on, or the user could check several buttons of the group
    // at once.
    if (buttons)
        buttons->setExclusive(true);
}

void CDataExchange::ComboIndex(int id, int& index) {
    auto* combo = qobject_cast<QComboBox*>(Control(id));
    if (!combo)
        throw std::logic_error("data exchange: control " + std::to_string(id) +
                               " is not a combo box");
    // An index of -1 means no selection in both directions.
    if (saveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}
