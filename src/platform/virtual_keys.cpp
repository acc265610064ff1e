/*
 * Translates Qt key codes, mouse buttons and modifiers into the VK codes and MK flags. Keys with
 * regular numbering are computed, the rest go through a switch, and flags are gathered bit by bit;
 * nothing is kept between calls.
 */
#include "platform/virtual_keys.h"

unsigned VirtualKeyFromQt(int qtKey) {
    // Qt numbers these keys by their upper-case ASCII characters, so Key_A is already 0x41 and a
    // cast is enough.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<unsigned>(qtKey);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        // Both numberings run without gaps: F5 lies 4 above F1 and becomes 0x74.
        return VK::F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
    case Qt::Key_Backspace:
        return VK::Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; handlers get Tab and tell the two apart by Shift.
    case Qt::Key_Backtab:
        return VK::Tab;
    case Qt::Key_Return:
    // Qt::Key_Enter is the Enter key of the numeric keypad.
    case Qt::Key_Enter:
        return VK::Return;
    case Qt::Key_Shift:
        return VK::Shift;
    case Qt::Key_Control:
        return VK::Control;
    case Qt::Key_Escape:
        return VK::Escape;
    case Qt::Key_Space:
        return VK::Space;
    case Qt::Key_PageUp:
        return VK::Prior;
    case Qt::Key_PageDown:
        return VK::Next;
    case Qt::Key_End:
        return VK::End;
    case Qt::Key_Home:
        return VK::Home;
    case Qt::Key_Left:
        return VK::Left;
    case Qt::Key_Up:
        return VK::Up;
    case Qt::Key_Right:
        return VK::Right;
    case Qt::Key_Down:
        return VK::Down;
    case Qt::Key_Insert:
        return VK::Insert;
    case Qt::Key_Delete:
        return VK::Delete;
    default:
        return 0;
    }
}

unsigned MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    // The flags are separate bits, so the left button with Shift gives 0x1 | 0x4 = 0x5.
    unsigned flags = 0;
    if (buttons & Qt::LeftButton) {
        flags |= MK::LButton;
    }
    if (buttons & Qt::RightButton) {
        flags |= MK::RButton;
    }
    if (buttons & Qt::MiddleButton) {
        flags |= MK::MButton;
    }
    if (modifiers & Qt::ShiftModifier) {
        flags |= MK::Shift;
    }
    if (modifiers & Qt::ControlModifier) {
        flags |= MK::Control;
    }
    return flags;
}
