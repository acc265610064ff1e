#include "grid/control/ug_log_font.h"

#include <QString>
#include <algorithm>
#include <cstdlib>

namespace {

// "MS Sans Serif" was a bitmap face: its smallest size is 8 points (11 pixels), and a smaller
// request got that size. It does here too, rather than an unreadable few pixels.
constexpr int BitmapFaceSmallestPixels = 11;
constexpr int BitmapFaceSmallestPoints = 8;

} // namespace

QFont CUGLogFont::ToQFont() const {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    const QString face = QString::fromStdString(faceName);
    if (!face.isEmpty()) {
        font.setFamily(face);
    }
    const bool bitmapFace = face.compare("MS Sans Serif", Qt::CaseInsensitive) == 0;
    if (bitmapFace && height != 0 && std::abs(height) < BitmapFaceSmallestPixels) {
        font.setPointSize(BitmapFaceSmallestPoints);
    } else if (height != 0) {
        font.setPixelSize(std::abs(height));
    }
    if (weight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    }
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    if ((pitchAndFamily & 3) == 1) {
        font.setFixedPitch(true);
    }
    return font;
}
