/*
 * Draws the grid's standard cell and measures it. OnDraw lets DrawBorder paint the lines and
 * return the inner rectangle, which DrawCellText then fills with background, bitmap and text. For
 * an empty cell it first asks FindOverlapSource whether text from a column to the left runs into
 * it. OnDrawScaled sets the shared scale and a temporary font before it goes through the same
 * OnDraw. The input handlers here do nothing, and drawing and measuring need ctrl to be set.
 */
#include "grid/celltypes/ug_cell_type.h"

#include "grid/cell/ug_cell.h"
#include "grid/control/ug_ctrl.h"
#include "grid/data/ug_data_source.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

// A line from (x1, y1) towards (x2, y2) that leaves out its end pixel, as the border and edge
// drawing expects; only horizontal and vertical lines are drawn this way.
void LineTo(QPainter* dc, int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) {
        return;
    }
    // QPainter includes the end point, so it is pulled back one pixel: from x 0 to 5 the pixels 0
    // to 4 are drawn, from 5 to 0 the pixels 5 to 1.
    const int endX = x2 - (x2 > x1 ? 1 : 0) + (x2 < x1 ? 1 : 0);
    const int endY = y2 - (y2 > y1 ? 1 : 0) + (y2 < y1 ? 1 : 0);
    dc->drawLine(x1, y1, endX, endY);
}

// The text drawn in place (its top left corner and its measured size, which the caller knows
// already) on a background that fills clip, clipped to it.
void DrawOpaqueText(QPainter* dc, const CRect& clip, const QRect& place, const QString& text,
                    const QColor& background) {
    if (clip.IsEmpty()) {
        return;
    }
    // The saved state keeps the narrowed clip from affecting later drawing, and intersecting
    // respects a clip the caller has already set.
    dc->save();
    dc->setClipRect(clip.ToQRect(), Qt::IntersectClip);
    dc->fillRect(clip.ToQRect(), background);
    dc->drawText(place.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                 text);
    dc->restore();
}

} // namespace

const char* CUGCellType::GetName() const {
    return "Normal Cell Type (default)";
}

const char* CUGCellType::GetTypeGuid() const {
    return "{78A705C1-F3E9-11D0-9C7B-0080C83F712F}";
}

int CUGCellType::AdjustEditArea(CRect*) {
    return 0;
}

int CUGCellType::OnSystemColorsChanged() {
    return 0;
}

// This handler and the ones down to OnCellLeft leave the cell, the key and the rectangle as they
// are; those with a result answer 0.
int CUGCellType::OnLeftClick(int, long, bool, CRect*, QPoint*) {
    return 0;
}

int CUGCellType::OnRightClick(int, long, bool, CRect*, QPoint*) {
    return 0;
}

int CUGCellType::OnDoubleClick(int, long, CRect*, QPoint*) {
    return 0;
}

int CUGCellType::OnKeyDown(int, long, unsigned*) {
    return 0;
}

int CUGCellType::OnCharacter(int, long, unsigned*) {
    return 0;
}

int CUGCellType::OnMouseMove(int, long, QPoint*, unsigned) {
    return 0;
}

void CUGCellType::OnCellEntered(int, long, CUGCell*) {
}

void CUGCellType::OnCellLeft(int, long, CUGCell*) {
}

void CUGCellType::OnDraw(QPainter* dc, CRect* rect, int col, long row, CUGCell* cell, int selected,
                         int current) {
    const CUGGridInfo& gi = *ctrl->GetGridInfo();
    CRect inner;
    // Only a cell without text of its own can show a neighbour's. The border still comes from this
    // cell, while text, font and colours come from the neighbour.
    if (gi.overlapEnabled && CanOverlap(cell) && cell->GetTextLength() == 0) {
        int overlapCol = 0;
        CUGCell overlapCell;
        const int offset = FindOverlapSource(dc, col, row, &overlapCol, &overlapCell);
        if (offset != 0) {
            DrawBorder(dc, rect, &inner, cell);
            DrawCellText(dc, &inner, offset, col, row, &overlapCell, selected, current);
            return;
        }
    }
    DrawBorder(dc, rect, &inner, cell);
    DrawCellText(dc, &inner, 0, col, row, cell, selected, current);
}

// An explicit alignment decides by itself, and then type style and join are not looked at. Without
// one, the cell must have type style 0 and no join.
bool CUGCellType::CanOverlap(CUGCell* cell) const {
    if (cell->HasProperty(UGProp::Alignment)) {
        return (cell->GetAlignment() & UGAlign::Left) != 0 && canOverlap != 0;
    }
    if (cell->GetTypeStyle() != 0 || cell->HasProperty(UGProp::Join)) {
        return false;
    }
    return canOverlap != 0;
}

// Answers how far left of this cell the overlapping text begins, as a negative offset, or 0 when
// none reaches it. With widths 50 and 60 and a text needing 90, column 1 gets -50; column 2 gets
// 0, because 110 already exceeds 90.
int CUGCellType::FindOverlapSource(QPainter* dc, int col, long row, int* overlapCol,
                                   CUGCell* overlapCell) {
    const CUGGridInfo& gi = *ctrl->GetGridInfo();
    if (!gi.overlapEnabled) {
        return 0;
    }
    int source = col;
    // The column number goes in as the start and comes back as the find; a nonzero result or a
    // column not to the left means there is no source.
    if (gi.dataSource->GetPrevNonBlankColumn(&source, row) != 0 || source >= col) {
        return 0;
    }
    ctrl->GetEffectiveCell(source, row, overlapCell);
    // The font has to be on the painter before measuring, as the width is taken from the painter's
    // font.
    if (const QFont* font = overlapCell->GetFont()) {
        dc->setFont(*font);
    }
    const char* text = overlapCell->GetText();
    const long needed =
        QFontMetrics(dc->font()).horizontalAdvance(QString::fromUtf8(text != nullptr ? text : "")) +
        gi.textMargin;
    // A text that fits its own column never spills, so the other columns need no check.
    if (ctrl->GetColumnWidth(source) >= needed) {
        return 0;
    }
    if (!ctrl->GetCellType(overlapCell->GetCellType())->CanOverlap(overlapCell)) {
        return 0;
    }
    long sum = 0;
    for (int c = source; c < col; ++c) {
        sum += ctrl->GetColumnWidth(c);
        if (sum > needed) {
            return 0;
        }
    }
    *overlapCol = source;
    // Only a printer uses the factor left by OnDrawScaled. Elsewhere it is reset, or a value from
    // an earlier scaled drawing would shift the text.
    if (dc->device() == nullptr || dc->device()->devType() != QInternal::Printer) {
        scale = 1.0;
    }
    return static_cast<int>(-sum * scale);
}

// Each group of four style bits describes one line width, with 1 for left, 2 top, 4 right and 8
// bottom. Style 0x21 gives a one-pixel left line and a two-pixel top line. The inner rectangle
// starts where these lines end.
void CUGCellType::DrawBorder(QPainter* dc, const CRect* rect, CRect* inner, CUGCell* cell) {
    const CUGGridInfo& gi = *ctrl->GetGridInfo();
    const int style = cell->GetBorderStyle();
    // Recessed and raised cells draw their own edges, so they get no grid lines.
    const bool gridLines =
        gi.gridLinesEnabled && (style & (UGBorder::Recessed | UGBorder::Raised)) == 0;
    const QPen pen = cell->GetBorderPen() != nullptr ? *cell->GetBorderPen() : gi.gridLinePen;
    const int left = rect->left;
    const int top = rect->top;
    const int right = rect->right;
    const int bottom = rect->bottom;
    int insetLeft = 0;
    int insetTop = 0;
    int insetRight = 0;
    int insetBottom = 0;

    // Lines of one, two or three pixels per side.
    const int widths[] = {1, 2, 3};
    for (int w = 0; w < 3; ++w) {
        const int bits = style >> (4 * w);
        const int width = widths[w];
        // Grid lines belong to the one-pixel pass and only to the right and bottom sides, so
        // neighbouring cells do not double them.
        const bool withGrid = w == 0 && gridLines;
        if (w == 0 && (bits & 0xF) == 0 && !gridLines) {
            continue;
        }
        for (int i = 0; i < width; ++i) {
            // Set anew for each line, because the right and bottom branches may have left the grid
            // line pen on the painter.
            dc->setPen(pen);
            if (bits & 1) {
                LineTo(dc, left + i, top, left + i, bottom);
                // The passes run from thin to thick, so the widest line on a side decides its
                // inset.
                insetLeft = width;
            }
            if (bits & 2) {
                LineTo(dc, left, top + i, right, top + i);
                insetTop = width;
            }
            if ((bits & 4) || withGrid) {
                dc->setPen((bits & 4) ? pen : gi.gridLinePen);
                LineTo(dc, right - 1 - i, top, right - 1 - i, bottom);
                insetRight = width;
            }
            if ((bits & 8) || withGrid) {
                dc->setPen((bits & 8) ? pen : gi.gridLinePen);
                LineTo(dc, left, bottom - 1 - i, right, bottom - 1 - i);
                insetBottom = width;
            }
        }
    }

    if (style & (UGBorder::Recessed | UGBorder::Raised)) {
        const bool raised = (style & UGBorder::Raised) != 0;
        const QPen& upperLeft = raised ? ctrl->GetHighlightPen() : ctrl->GetShadowPen();
        const QPen& lowerRight = raised ? ctrl->GetShadowPen() : ctrl->GetHighlightPen();
        // Each ring is drawn as four lines in a closed circuit. As a line omits its end pixel, the
        // next one starts on that corner and each corner gets one colour.
        for (int i = 0; i < gi.edgeThickness; ++i) {
            dc->setPen(upperLeft);
            LineTo(dc, left + i, bottom - i - 1, left + i, top + i);
            LineTo(dc, left + i, top + i, right - i - 1, top + i);
            dc->setPen(lowerRight);
            LineTo(dc, right - i - 1, top + i, right - i - 1, bottom - i - 1);
            LineTo(dc, right - i - 1, bottom - i - 1, left + i, bottom - i - 1);
        }
        // The edge replaces the insets of the side lines instead of adding to them.
        insetLeft = insetTop = insetRight = insetBottom = gi.edgeThickness;
    }
    *inner = CRect(left + insetLeft, top + insetTop, right - insetRight, bottom - insetBottom);
}

void CUGCellType::DrawCellText(QPainter* dc, CRect* rect, int offset, int, long, CUGCell* cell,
                               int selected, int current) {
    const CUGGridInfo& gi = *ctrl->GetGridInfo();
    // The bitmap and the overlap move rect->left below; the caller's rectangle gets this value
    // back at the end.
    const int entryLeft = rect->left;
    const int style = cell->GetTypeStyle();
    // The label is chosen only by a style of exactly 8, not by a bit: style 10 draws the text
    // unless drawLabel is set.
    const char* raw = (drawLabel != 0 || style == 8) ? cell->GetLabel() : cell->GetText();
    const QString text = QString::fromUtf8(raw != nullptr ? raw : "");
    if (const QFont* font = cell->GetFont()) {
        dc->setFont(*font);
    }
    // Being the current cell highlights only if bit 2 of the draw mode is on; being selected does
    // so in any case.
    const bool highlighted = selected != 0 || (current != 0 && (gi.currentCellDrawMode & 2) != 0);
    const QColor textColor = highlighted ? cell->GetHighlightTextColor() : cell->GetTextColor();
    const QColor background = highlighted ? cell->GetHighlightBackColor() : cell->GetBackColor();
    dc->setPen(textColor);
    if (const QPixmap* bitmap = cell->GetBitmap()) {
        rect->left += DrawBitmap(dc, bitmap, rect, background);
    }

    const QFontMetrics metrics(dc->font());
    const int textHeight = metrics.height();
    const int alignment = cell->GetAlignment();
    // Measuring a text costs about as much as drawing it: only a centred or right-aligned text
    // and one that may be cut short need its width.
    const bool placedByWidth = cell->HasProperty(UGProp::Alignment) &&
                               (alignment & (UGAlign::Center | UGAlign::Right)) != 0;
    const int textWidth = placedByWidth || (style & 4) != 0 ? metrics.horizontalAdvance(text) : 0;
    int x = rect->left + gi.textMargin + offset;
    int y = rect->top + 1;
    if (cell->HasProperty(UGProp::Alignment)) {
        if (alignment & UGAlign::Center) {
            // In a cell 100 wide a text of 40 starts at 30. A text of 140 starts at -20, so the
            // clip cuts both ends equally.
            x = rect->left + (rect->Width() - textWidth) / 2;
        } else if (alignment & UGAlign::Right) {
            x = rect->right - textWidth - gi.textMargin;
        }
        if (alignment & UGAlign::VCenter) {
            y = rect->top + (rect->Height() - textHeight) / 2;
        } else if (alignment & UGAlign::Bottom) {
            y = rect->bottom - textHeight - 1;
        }
    }
    if (offset < 0) {
        rect->left -= 1; // overlapping text also covers the grid line between the cells
    }

    // Wrapped text starts at the top whatever the vertical alignment, since y is not used here.
    // The background is filled separately because this branch bypasses DrawOpaqueText.
    if ((style & 2) != 0) {
        dc->fillRect(rect->ToQRect(), background);
        CRect area = *rect;
        int flags = Qt::TextWordWrap | Qt::AlignTop;
        if (!cell->HasProperty(UGProp::Alignment) || (alignment & UGAlign::Left)) {
            area.left += gi.textMargin + offset;
            flags |= Qt::AlignLeft;
        } else if (alignment & UGAlign::Center) {
            flags |= Qt::AlignHCenter;
        } else if (alignment & UGAlign::Right) {
            area.right -= gi.textMargin + offset;
            flags |= Qt::AlignRight;
        }
        dc->save();
        dc->setClipRect(rect->ToQRect(), Qt::IntersectClip);
        dc->drawText(area.ToQRect(), flags, text);
        dc->restore();
    } else if ((style & 4) != 0 && rect->Width() < textWidth + 6) {
        const QString dots = QStringLiteral("...");
        const int d = metrics.horizontalAdvance(dots);
        CRect cut = *rect;
        // Leaves room for the dots. With a cell 50 wide and dots of 9, the text part ends at 38
        // and the strip runs from 38 to 50, so the two backgrounds meet without a gap.
        cut.right -= d + 3;
        if (!cut.IsEmpty()) {
            DrawOpaqueText(dc, cut, QRect(cut.left + 3, y, textWidth, textHeight), text,
                           background);
        }
        // In a very narrow cell the text part vanishes and the strip would begin left of the cell;
        // the maximum keeps it inside.
        const CRect strip(std::max(cut.right, entryLeft + 1), rect->top, cut.right + d + 3,
                          rect->bottom);
        DrawOpaqueText(dc, strip, QRect(strip.left + 1, y, d, textHeight), dots, background);
    } else {
        // Left-aligned text runs to the cell's right edge at most, where the clip ends it.
        DrawOpaqueText(dc, *rect, QRect(x, y, std::max(rect->right - x, textWidth), textHeight),
                       text, background);
    }
    rect->left = entryLeft;
}

// Answers the width used, including 2 pixels on either side, by which DrawCellText moves the text.
// It never exceeds the cell's width.
int CUGCellType::DrawBitmap(QPainter* dc, const QPixmap* bitmap, const CRect* rect,
                            const QColor& background) {
    const int roomWidth = rect->Width() - 4;
    const int roomHeight = rect->Height() - 4;
    int width = bitmap->width();
    int height = bitmap->height();
    const bool stretched = height > roomHeight && height > 0;
    if (stretched) {
        // The scale is a whole percentage. A bitmap of 40 by 32 in a cell 20 high has 16 pixels of
        // room, which makes 50 percent and a width of 20.
        width = width * ((roomHeight * 100) / height) / 100;
        height = roomHeight;
    }
    // If the width is still too large, a stretched bitmap is squeezed into it, while an
    // unstretched one is cropped on the right.
    width = std::min(width, roomWidth);
    dc->fillRect(QRect(rect->left, rect->top, width + 4, rect->Height()), background);
    if (width > 0 && height > 0) {
        const int y = stretched ? rect->top + 2 : rect->top + (rect->Height() - height) / 2;
        if (stretched) {
            dc->drawPixmap(QRect(rect->left + 2, y, width, height), *bitmap);
        } else {
            dc->drawPixmap(QPoint(rect->left + 2, y), *bitmap, QRect(0, 0, width, height));
        }
    }
    return width + 4;
}

void CUGCellType::OnDrawScaled(QPainter* dc, CRect* rect, int col, long row, CUGCell* cell) {
    const CUGGridInfo& gi = *ctrl->GetGridInfo();
    // Heading rows count down from -1, so -1 maps to index 0 and -2 to index 1; rows beyond the
    // last heading use its height.
    const int rowHeight = row < 0 ? gi.topHeadingRowHeights[static_cast<size_t>(
                                        std::min<long>(-row - 1, gi.topHeadingRowCount - 1))]
                                  : ctrl->GetRowHeight(row);
    // The factor is the drawn height over the grid's row height: 80 over 20 gives 4.
    scale = rowHeight > 0 ? static_cast<double>(rect->Height()) / rowHeight : 1.0;
    long rowSpan = 0;
    short origin = 0;
    if (cell->GetJoinInfo(&origin, nullptr, &rowSpan) == 0 && origin != 0 && rowSpan > 0) {
        // The rectangle of a join's origin spans all its rows. With a row offset of 2, a height of
        // 240 over 20 gives 12, divided by 3 rows again 4. Other cells of the join hold offsets
        // back and are left out.
        scale /= static_cast<double>(rowSpan + 1);
    }
    const QFont* base = cell->GetFont() != nullptr ? cell->GetFont() : gi.defaultFont;
    QFont scaled = base != nullptr ? *base : dc->font();
    // QFont reports a pixel size of -1 when it was set in points, so the unit in use is the one
    // scaled. The lower limit of 1 keeps the size valid for very small factors.
    if (scaled.pixelSize() > 0) {
        scaled.setPixelSize(std::max(1, static_cast<int>(scaled.pixelSize() * scale)));
    } else {
        scaled.setPointSizeF(std::max(1.0, scaled.pointSizeF() * scale));
    }
    const QFont old = dc->font();
    // The cell only borrows this local font, so its pointer must be replaced before the function
    // returns.
    cell->SetFont(&scaled);
    OnDraw(dc, rect, col, row, cell, 0, 0);
    cell->SetFont(base);
    if (base == nullptr) {
        // SetFont turned the bit on even for null; clearing it makes the cell count as having no
        // font again.
        cell->SetPropertyFlags(cell->GetPropertyFlags() & ~UGProp::Font);
    }
    dc->setFont(old);
}

// Measures text only; bitmap and label do not count. A text of 40 by 15 gives 46 by 17, and a cell
// with no text set gives 9 by 5. The painter gets its font back.
void CUGCellType::GetBestSize(QPainter* dc, QSize* size, CUGCell* cell) {
    const QFont old = dc->font();
    const CUGGridInfo& gi = *ctrl->GetGridInfo();
    if (const QFont* font = cell->GetFont() != nullptr ? cell->GetFont() : gi.defaultFont) {
        dc->setFont(*font);
    }
    *size = QSize(3, 3);
    if (const char* text = cell->GetText()) {
        const QFontMetrics metrics(dc->font());
        *size = QSize(metrics.horizontalAdvance(QString::fromUtf8(text)), metrics.height());
    }
    *size += QSize(6, 2);
    dc->setFont(old);
}
