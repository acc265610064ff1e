#pragma once

#include <QPoint>
#include <QRect>

// A rectangle with inclusive left and top and exclusive right and bottom edges, as the drawing and
// layout code of the program counts them: its width is right - left. QRect counts its right and
// bottom edges inclusively, so conversions go through width and height only.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr bool operator==(const CRect&) const = default;

    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }
    static CRect FromQRect(const QRect& r) {
        return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    }
};
