#pragma once

// A row of labelled vertical bars, each filled in proportion to its value against its own
// maximum, and the dialog that shows one such chart.
//     CBarchartDlg dialog;
//     dialog.SetBarCount(2);
//     dialog.SetBarRange(0, maximum, value);
//     dialog.SetBarLabel(0, "Cool");
//     dialog.DoModal();

#include "platform/rect.h"
#include "platform/template_dialog.h"

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;

// One bar: its rectangles in the chart's client coordinates, its range, colours and label.
struct CBarItem {
    CRect rcBar;
    CRect rcLabel;
    int64_t maxValue = 0;
    int64_t value = 0;
    QColor frameColor{0, 0, 0};
    QColor backColor{0, 0, 0};
    QColor fillColor{0, 0, 0};
    QColor textColor{0, 0, 0};
    QColor textBackColor{0, 0, 0};
    std::string label;
    // The bar has no value: nothing is drawn but its label, which says why.
    bool missing = false;

    void SetColors(const QColor& fill, const QColor& back, const QColor& frame);
    void SetRange(int64_t maximum, int64_t newValue);
    // The value fills the bar from the bottom (above its top when it exceeds the maximum), a
    // one-pixel frame around it, the label centred under it.
    void DrawBar(QPainter& painter) const;

private:
    void DrawValue(QPainter& painter) const;
    void DrawLabel(QPainter& painter) const;
};

class CBarChart : public QWidget {
public:
    explicit CBarChart(QWidget* parent = nullptr);

    // Replaces every bar by count new ones.
    void SetBarCount(int count, bool redraw);
    // Places the bars side by side over the client area; nothing without bars.
    void LayoutBars();
    // The setters throw std::out_of_range for an index outside the bars.
    void SetBarColors(int index, const QColor& fill, const QColor& back);
    void SetBarRange(int index, int64_t maximum, int64_t value);
    void SetBarLabel(int index, const std::string& label);
    void SetBarTextColors(int index, const QColor& text, const QColor& textBack);
    void SetBarMissing(int index);
    void SetBackgroundColor(const QColor& color, bool redraw);

    const CBarItem& Bar(int index) const { return bars.at(static_cast<size_t>(index)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CBarItem& At(int index) { return bars.at(static_cast<size_t>(index)); }

    std::vector<CBarItem> bars;
    QColor backgroundColor{255, 255, 255};
};

class CBarchartDlg : public CTemplateDialog {
public:
    explicit CBarchartDlg(QWidget* parent = nullptr);

    void SetBarCount(int count);
    void SetBackgroundColor(const QColor& color);
    void SetBarColors(int index, const QColor& fill, const QColor& back);
    void SetBarRange(int index, int32_t maximum, int32_t value);
    void SetBarLabel(int index, const std::string& label);
    void SetBarTextColors(int index, const QColor& text, const QColor& textBack);
    void SetBarMissing(int index);

    // Places the chart over the hidden static 1161.
    bool OnInitDialog() override;

    CBarChart& Chart();

private:
    std::unique_ptr<CBarChart> chart;
};
