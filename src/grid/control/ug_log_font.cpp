#include "grid/control/ug_log_font.h"

#include <QString>
#include <algorithm>
#include <cstdlib>

QFont CUGLogFont::ToQFont() const {
    QFont font;
    if (!faceName.empty()) {
        font.setFamily(QString::fromStdString(faceName));
    }
    if (height != 0) {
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
