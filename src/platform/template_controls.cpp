#include "platform/template_controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QValidator>
#include <algorithm>

namespace {

// Rounds a * b / c to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

Qt::Alignment TextAlignment(unsigned style) {
    if (style & DlgStyle::AlignRight)
        return Qt::AlignRight;
    if (style & DlgStyle::AlignCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// Keeps a sorted combo box in order, without regard to case, whatever the program adds (Qt's
// own insert policy orders only what the user types): every added item gets its case-folded text
// as its sort key and the items are sorted again, which keeps the current item current.
void KeepSorted(QComboBox& combo) {
    constexpr int sortKeyRole = Qt::UserRole + 1;
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    model->setSortRole(sortKeyRole);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &combo,
                     [model](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             if (QStandardItem* item = model->item(row))
                                 item->setData(item->text().toCaseFolded(), sortKeyRole);
                         model->sort(0);
                     });
}

// A read-only or disabled one-line edit shows the form's face colour behind its text, as the old
// edit controls did, so that the user sees it takes no typing; it follows every later change of
// its read-only state.
class ReadOnlyLook : public QObject {
public:
    explicit ReadOnlyLook(QLineEdit& edit) : QObject(&edit) {
        edit.installEventFilter(this);
        Apply(edit);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange)
            Apply(*static_cast<QLineEdit*>(watched));
        return false;
    }

private:
    static void Apply(QLineEdit& edit) {
        QPalette palette = edit.palette();
        const QPalette normal = QApplication::palette(&edit);
        const QColor face = normal.color(QPalette::Window);
        palette.setColor(QPalette::Base, edit.isReadOnly() ? face : normal.color(QPalette::Base));
        palette.setColor(QPalette::Disabled, QPalette::Base, face);
        edit.setPalette(palette);
    }
};

// A one-line edit holds one line: of text pasted into it, only what stands before the first line
// break is taken, as the old single-line edit controls did.
class OneLineText : public QValidator {
public:
    explicit OneLineText(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& position) const override {
        static const QRegularExpression lineBreak("[\\r\\n]");
        const qsizetype at = input.indexOf(lineBreak);
        if (at < 0)
            return Acceptable;
        // The pasted text ends at the cursor; a break after it ends the text.
        const qsizetype end = at < position ? position : input.size();
        input.remove(at, end - at);
        position = static_cast<int>(at);
        return Acceptable;
    }
};

} // namespace

QFont CTemplateControls::TemplateFont(const DlgTemplate& dialogTemplate) {
    static const bool substituted = [] {
        for (const char* family : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
            QFont::insertSubstitution(family, "DejaVu Sans");
        return true;
    }();
    (void)substituted;
    QFont font(dialogTemplate.fontName, dialogTemplate.fontPointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

CTemplateControls::CTemplateControls(const DlgTemplate& dialogTemplate, QWidget& host)
    : dialogTemplate(dialogTemplate) {
    const QFont font = TemplateFont(dialogTemplate);
    host.setFont(font);
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX = (letters / 26 + 1) / 2;
    baseY = metrics.height();

    QButtonGroup* radioGroup = nullptr;
    std::vector<QKeySequence> buttonKeys;
    for (const DlgItem& item : dialogTemplate.items) {
        QWidget* widget = Create(item, host);
        // One Alt key, one control: where two buttons of a form mark the same letter, the first
        // in the form's order takes it and acts at the first press; the later one keeps its
        // caption and is reached by Tab or the mouse.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && !button->shortcut().isEmpty()) {
            if (std::find(buttonKeys.begin(), buttonKeys.end(), button->shortcut()) !=
                buttonKeys.end())
                button->setShortcut({});
            else
                buttonKeys.push_back(button->shortcut());
        }
        if (item.cls == DlgClass::RadioButton) {
            if (!radioGroup || (item.style & DlgStyle::Group))
                radioGroup = new QButtonGroup(&host);
            radioGroup->addButton(static_cast<QRadioButton*>(widget));
        } else {
            radioGroup = nullptr;
        }
        controls.push_back({&item, widget});
    }
}

QWidget* CTemplateControls::Create(const DlgItem& item, QWidget& host) const {
    const QString text = QString::fromUtf8(item.text ? item.text : "");
    QWidget* widget = nullptr;
    int height = ToPixelsY(item.cy);
    switch (item.cls) {
    case DlgClass::PushButton: {
        auto* button = new QPushButton(text, &host);
        button->setDefault(item.style & DlgStyle::DefaultButton);
        widget = button;
        break;
    }
    case DlgClass::CheckBox: {
        auto* box = new QCheckBox(text, &host);
        box->setTristate(item.style & DlgStyle::ThreeState);
        widget = box;
        break;
    }
    case DlgClass::RadioButton: {
        auto* radio = new QRadioButton(text, &host);
        radio->setAutoExclusive(false); // its group decides
        widget = radio;
        break;
    }
    case DlgClass::GroupBox:
        widget = new QGroupBox(text, &host);
        break;
    case DlgClass::Static: {
        auto* label = new QLabel(text, &host);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(!(item.style & DlgStyle::NoWrap));
        label->setAlignment(TextAlignment(item.style) | Qt::AlignTop);
        if (item.style & DlgStyle::Border)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = label;
        break;
    }
    case DlgClass::Edit:
        if (item.style & DlgStyle::Multiline) {
            auto* edit = new QPlainTextEdit(text, &host);
            edit->setReadOnly(item.style & DlgStyle::ReadOnly);
            // Tab moves on to the next control, as in the old dialogs, instead of typing a tab
            // into the text (and changing the record) while the user goes through the form.
            edit->setTabChangesFocus(true);
            widget = edit;
        } else {
            auto* edit = new QLineEdit(text, &host);
            edit->setReadOnly(item.style & DlgStyle::ReadOnly);
            new ReadOnlyLook(*edit);
            edit->setValidator(new OneLineText(edit));
            edit->setAlignment(TextAlignment(item.style) | Qt::AlignVCenter);
            if (item.style & DlgStyle::Password)
                edit->setEchoMode(QLineEdit::Password);
            widget = edit;
        }
        break;
    case DlgClass::ComboBox: {
        auto* combo = new QComboBox(&host);
        combo->setEditable(!(item.style & DlgStyle::DropDownList));
        // Enter in the edit field adds nothing to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (item.style & DlgStyle::Sorted)
            KeepSorted(*combo);
        // The template's height includes the dropped list; the closed box keeps its own.
        height = combo->sizeHint().height();
        widget = combo;
        break;
    }
    case DlgClass::ListBox: {
        auto* list = new QListWidget(&host);
        list->setSortingEnabled(item.style & DlgStyle::Sorted);
        widget = list;
        break;
    }
    case DlgClass::Custom: {
        auto* frame = new QFrame(&host);
        if (item.style & DlgStyle::Border)
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = frame;
        break;
    }
    }
    widget->setObjectName(QString::number(item.id));
    widget->setGeometry(ToPixelsX(item.x), ToPixelsY(item.y), ToPixelsX(item.cx), height);
    widget->setEnabled(!(item.style & DlgStyle::Disabled));
    widget->setVisible(!(item.style & DlgStyle::Hidden));
    return widget;
}

QSize CTemplateControls::ClientSize() const {
    return {ToPixelsX(dialogTemplate.cx), ToPixelsY(dialogTemplate.cy)};
}

int CTemplateControls::ToPixelsX(int dialogUnits) const {
    return MulDiv(dialogUnits, baseX, 4);
}

int CTemplateControls::ToPixelsY(int dialogUnits) const {
    return MulDiv(dialogUnits, baseY, 8);
}

int CTemplateControls::IdOf(const QWidget* widget) const {
    for (const Control& control : controls)
        if (control.widget == widget)
            return control.item->id;
    return IDC_STATIC;
}

QWidget* CTemplateControls::Get(int id) const {
    if (id == IDC_STATIC)
        return nullptr;
    for (const Control& control : controls)
        if (control.item->id == id)
            return control.widget;
    return nullptr;
}
