#pragma once

// The constant description of one form or dialog: its controls with their IDs, classes, texts,
// styles, positions and sizes in dialog units. Every form and dialog of the program keeps one such
// table under src/resources/, for example
//     inline constexpr DlgItem myItems[] = {
//         {IDOK, DlgClass::PushButton, "OK", 174, 7, 50, 14, DlgStyle::DefaultButton},
//         {1253, DlgClass::Static, "", 7, 7, 156, 81},
//     };
//     inline constexpr DlgTemplate myTemplate{173, "Information", 231, 95, myItems};
// and CTemplateControls (template_controls.h) builds the widgets from it.

#include <span>

// Control IDs that several controls may share; such controls cannot be found by ID.
inline constexpr int IDC_STATIC = -1;

enum class DlgClass {
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Static,   // a text label
    Edit,     // a one-line edit, or a multi-line one with DlgStyle::Multiline
    ComboBox, // editable, or a drop-down list with DlgStyle::DropDownList
    ListBox,
    Custom, // an empty placeholder that a control of the program (the grid) takes over
};

// Style flags; any combination.
namespace DlgStyle {
inline constexpr unsigned DefaultButton = 1u << 0; // the push button that Enter presses
inline constexpr unsigned Group = 1u << 1;         // starts a new group of radio buttons
inline constexpr unsigned Disabled = 1u << 2;
inline constexpr unsigned Hidden = 1u << 3;
inline constexpr unsigned ReadOnly = 1u << 4;
inline constexpr unsigned Multiline = 1u << 5;
inline constexpr unsigned Password = 1u << 6;
inline constexpr unsigned AlignRight = 1u << 7;
inline constexpr unsigned AlignCenter = 1u << 8;
inline constexpr unsigned NoWrap = 1u << 9; // a label that does not wrap its words
inline constexpr unsigned DropDownList = 1u << 10;
inline constexpr unsigned ThreeState = 1u << 11; // a check box with an indeterminate state
inline constexpr unsigned Sorted = 1u << 12;     // a list or combo box that sorts its items
inline constexpr unsigned Border = 1u << 13;     // a label or placeholder with a sunken frame
} // namespace DlgStyle

struct DlgItem {
    int id;
    DlgClass cls;
    const char* text;
    int x, y, cx, cy; // dialog units
    unsigned style = 0;
};

struct DlgTemplate {
    int id;
    const char* title;
    int cx, cy; // client size in dialog units
    std::span<const DlgItem> items;
    const char* fontName = "MS Sans Serif";
    int fontPointSize = 8;
};
