#pragma once

#include <Qt>

// The key codes and mouse-key flags the window handlers of the program work with, translated
// once where Qt's key and mouse events enter a window.
namespace VK {
inline constexpr unsigned Back = 0x08;
inline constexpr unsigned Tab = 0x09;
inline constexpr unsigned Return = 0x0D;
inline constexpr unsigned Shift = 0x10;
inline constexpr unsigned Control = 0x11;
inline constexpr unsigned Escape = 0x1B;
inline constexpr unsigned Space = 0x20;
inline constexpr unsigned Prior = 0x21; // Page Up
inline constexpr unsigned Next = 0x22;  // Page Down
inline constexpr unsigned End = 0x23;
inline constexpr unsigned Home = 0x24;
inline constexpr unsigned Left = 0x25;
inline constexpr unsigned Up = 0x26;
inline constexpr unsigned Right = 0x27;
inline constexpr unsigned Down = 0x28;
inline constexpr unsigned Insert = 0x2D;
inline constexpr unsigned Delete = 0x2E;
inline constexpr unsigned F1 = 0x70;
} // namespace VK

namespace MK {
inline constexpr unsigned LButton = 0x1;
inline constexpr unsigned RButton = 0x2;
inline constexpr unsigned Shift = 0x4;
inline constexpr unsigned Control = 0x8;
inline constexpr unsigned MButton = 0x10;
} // namespace MK

// The key code of a Qt key: letters and digits as their upper-case characters, F1 .. F24 from
// 0x70; 0 for a key without one.
unsigned VirtualKeyFromQt(int qtKey);
// The mouse-key flags of the buttons held and the Shift and Ctrl keys.
unsigned MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
