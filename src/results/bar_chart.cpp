/*
 * Draws a row of vertical bars in a widget and hosts that widget in a dialog. The dialog's setters
 * forward to a chart made on first use, so the bars can be set up before the dialog is shown;
 * OnInitDialog then takes that chart in and places it. SetBarCount has to come first, because it
 * replaces every bar and the setters for one bar need an existing index. LayoutBars computes the
 * rectangles, and painting only reads them.
 */
#include "results/bar_chart.h"

#include "resources/barchart_dlg_template.h"

#include <QPaintEvent>
#include <QPainter>

void CBarItem::SetColors(const QColor& fill, const QColor& back, const QColor& frame) {
    fillColor = fill;
    backColor = back;
    frameColor = frame;
}

void CBarItem::SetRange(int64_t maximum, int64_t newValue) {
    maxValue = maximum;
    value = newValue;
}

void CBarItem::DrawBar(QPainter& painter) const {
    if (!missing)
        DrawValue(painter);
    DrawLabel(painter);
}

void CBarItem::DrawValue(QPainter& painter) const {
    // Whole percent, rounded towards zero: 1 of 3 gives 33. A maximum of 0 gives 0 instead of a
    // division by zero.
    const int64_t percent = maxValue == 0 ? 0 : value * 100 / maxValue;
    // At 33 percent a bar 200 pixels high is filled for 66 pixels, counted up from its bottom.
    const int64_t fill = static_cast<int64_t>(rcBar.Height()) * percent / 100;
    const CRect valueRect(rcBar.left, static_cast<int>(rcBar.bottom - fill), rcBar.right,
                          rcBar.bottom);
    // The order matters: the value covers part of the back colour, and the frame stays on top of
    // both.
    painter.fillRect(rcBar.ToQRect(), backColor);
    painter.fillRect(valueRect.ToQRect(), fillColor);
    // A one-pixel frame just inside the bar's edges.
    painter.fillRect(rcBar.left, rcBar.top, rcBar.Width(), 1, frameColor);
    painter.fillRect(rcBar.left, rcBar.bottom - 1, rcBar.Width(), 1, frameColor);
    painter.fillRect(rcBar.left, rcBar.top, 1, rcBar.Height(), frameColor);
    painter.fillRect(rcBar.right - 1, rcBar.top, 1, rcBar.Height(), frameColor);
}

void CBarItem::DrawLabel(QPainter& painter) const {
    // The label centred at the top of its rectangle, clipped to it, on an opaque background.
    painter.save();
    // Text wider than the rectangle is cut at both ends. The restore below lifts the clip again
    // for the bars drawn next.
    painter.setClipRect(rcLabel.ToQRect());
    const QString text = QString::fromStdString(label);
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    const int centre = (rcLabel.left + rcLabel.right) / 2;
    const QRect textRect(centre - width / 2, rcLabel.top, width, metrics.height());
    painter.fillRect(textRect, textBackColor);
    painter.setPen(textColor);
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop, text);
    painter.restore();
}

CBarChart::CBarChart(QWidget* parent) : QWidget(parent) {
}

// A negative count gives no bars.
void CBarChart::SetBarCount(int count, bool redraw) {
    bars.assign(static_cast<size_t>(std::max(count, 0)), CBarItem());
    LayoutBars();
    if (redraw)
        update();
}

void CBarChart::LayoutBars() {
    if (bars.empty())
        return;
    const CRect client(0, 0, width(), height());
    // A width of 440 with 4 bars gives slots of 100, bars of 66 and a gap of 17, so the bars start
    // at 27, 127, 227 and 327.
    const int slot = (client.Width() - 40) / static_cast<int>(bars.size());
    const int barWidth = slot * 2 / 3;
    const int gap = (slot - barWidth) / 2;
    for (size_t i = 0; i < bars.size(); ++i) {
        const int left = client.left + gap + 10 + static_cast<int>(i) * slot;
        bars[i].rcBar = CRect(left, client.top + 10, left + barWidth, client.bottom - 42);
        bars[i].rcLabel =
            CRect(left - 3, client.bottom - 32, left + barWidth + 3, client.bottom - 10);
    }
}

void CBarChart::SetBarColors(int index, const QColor& fill, const QColor& back) {
    At(index).SetColors(fill, back, QColor(0, 0, 0));
}

void CBarChart::SetBarRange(int index, int64_t maximum, int64_t value) {
    At(index).SetRange(maximum, value);
}

void CBarChart::SetBarLabel(int index, const std::string& label) {
    At(index).label = label;
}

void CBarChart::SetBarTextColors(int index, const QColor& text, const QColor& textBack) {
    At(index).textColor = text;
    At(index).textBackColor = textBack;
}

// Only SetBarCount undoes this, by replacing the bar; a later SetBarRange leaves it missing.
void CBarChart::SetBarMissing(int index) {
    At(index).missing = true;
}

// repaint paints at once, where update elsewhere only queues a paint event.
void CBarChart::SetBackgroundColor(const QColor& color, bool redraw) {
    backgroundColor = color;
    if (redraw)
        repaint();
}

void CBarChart::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), backgroundColor);
    for (const CBarItem& bar : bars)
        bar.DrawBar(painter);
}

void CBarChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutBars();
    update();
}

CBarchartDlg::CBarchartDlg(QWidget* parent) : CTemplateDialog(barchartDlgTemplate, parent) {
}

CBarChart& CBarchartDlg::Chart() {
    if (!chart)
        chart = std::make_unique<CBarChart>();
    return *chart;
}

void CBarchartDlg::SetBarCount(int count) {
    Chart().SetBarCount(count, true);
}

void CBarchartDlg::SetBackgroundColor(const QColor& color) {
    Chart().SetBackgroundColor(color, true);
}

void CBarchartDlg::SetBarColors(int index, const QColor& fill, const QColor& back) {
    Chart().SetBarColors(index, fill, back);
}

// The chart computes in 64 bits, so value * 100 cannot overflow for these 32-bit arguments.
void CBarchartDlg::SetBarRange(int index, int32_t maximum, int32_t value) {
    Chart().SetBarRange(index, maximum, value);
}

void CBarchartDlg::SetBarLabel(int index, const std::string& label) {
    Chart().SetBarLabel(index, label);
}

void CBarchartDlg::SetBarTextColors(int index, const QColor& text, const QColor& textBack) {
    Chart().SetBarTextColors(index, text, textBack);
}

void CBarchartDlg::SetBarMissing(int index) {
    Chart().SetBarMissing(index);
}

bool CBarchartDlg::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    CBarChart& barChart = Chart();
    // The chart now has a Qt parent as well as the unique_ptr. The member is destroyed before the
    // QWidget base and takes itself off its parent, so it is deleted once.
    barChart.setParent(this);
    barChart.setGeometry(Control(IDC_BARCHART_PLACE)->geometry());
    // A hidden dialog gets its size events only when shown; the bars are placed now.
    barChart.LayoutBars();
    // setParent leaves a widget hidden, so it has to be shown explicitly.
    barChart.show();
    return true;
}
