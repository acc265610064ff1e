/*
 * Builds the grid control with its component windows, fits it over a form's placeholder, lays it
 * out, and manages its sheets, fonts and cell types. gridInfo points at the current sheet's state,
 * and ShareGridInfo passes it to the windows after each switch. LayoutComponents turns that state
 * and the control's size into window rectangles, stores them in the sheet and repaints. Painting
 * is held back through paintEnabled while a resize or a quiet sheet switch is under way. Fonts and
 * cell types are registered in lists and then known by their index.
 */
#include "grid/control/ug_ctrl.h"

#include "grid/control/ug_cell_selection.h"
#include "grid/data/ug_mem.h"
#include "grid/windows/ug_cnr_btn.h"
#include "grid/windows/ug_edit.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_h_scroll.h"
#include "grid/windows/ug_hint.h"
#include "grid/windows/ug_side_hdg.h"
#include "grid/windows/ug_tab.h"
#include "grid/windows/ug_top_hdg.h"
#include "grid/windows/ug_v_scroll.h"
#include "platform/template_controls.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>

namespace {

// A count above this is not cut down to it: SetSheetCount falls back to one sheet.
constexpr int MaxSheets = 1024;

// Rectangles are computed without the border; origin shifts them inside it.
void MoveComponent(QWidget* window, const CRect& rect, QPoint origin) {
    window->setGeometry(rect.ToQRect().translated(origin));
}

} // namespace

CUGCtrl::CUGCtrl(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to fill the whole control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    cellArea = new CUGGrid(this, this);
    topHeading = new CUGTopHdg(this, this);
    sideHeading = new CUGSideHdg(this, this);
    cornerButton = new CUGCnrBtn(this, this);
    tabBar = new CUGTab(this, this);
    vScrollBar = new CUGVScroll(this, this);
    hScrollBar = new CUGHScroll(this, this);
    scrollHint = new CUGHint(this);
    editor = new CUGEdit(this, this);
    popupMenu = new QMenu(this);
    connect(popupMenu, &QMenu::triggered, this, [this](QAction* action) { OnMenuAction(action); });
    for (QWidget* window :
         std::initializer_list<QWidget*>{cellArea, topHeading, sideHeading, cornerButton, tabBar,
                                         vScrollBar, hScrollBar, scrollHint}) {
        window->hide();
    }
    setFocusProxy(cellArea);
    CreatePens();
    // The windows and the editor must exist by now, as the sheet is handed to them. A virtual call
    // made during construction does not reach a derived class, which is why AttachToDialogControl
    // announces sheet 0 again.
    SetSheetCount(1);
    editing = 0;
    AddCellType(&normalType);
    AddCellType(&dropListType);
    AddCellType(&checkBoxType);
    AddCellType(&arrowType);
    paintEnabled = 1;
}

CUGCtrl::~CUGCtrl() {
    // The child windows go after the sheets: an edit must not end into them on the way.
    editing = 0;
}

void CUGCtrl::CreatePens() {
    highlightPen = QPen(palette().color(QPalette::Light), 1);
    shadowPen = QPen(palette().color(QPalette::Dark), 1);
}

// Attaching and laying out

int CUGCtrl::AttachToDialogControl(const CTemplateControls& controls, int id) {
    QWidget* placeholder = controls.Get(id);
    if (placeholder == nullptr) {
        return 0;
    }
    // The grid covers its placeholder and follows its size; the placeholder keeps its place in
    // the form and passes the focus on to the grid.
    controlId = id;
    // Qt hides a widget when its parent changes, so show() is needed below.
    setParent(placeholder);
    setGeometry(0, 0, placeholder->width(), placeholder->height());
    placeholder->installEventFilter(this);
    placeholder->setFocusProxy(this);
    setFocusPolicy(Qt::StrongFocus);
    // Must be set before the first layout, which makes room for the border.
    bordered = true;
    CreateChildWindows();
    show();
    NotifyGridCreated();
    // The first sheet was made in the constructor, where an override of this notification could
    // not run yet.
    NotifySheetSetup(0);
    return 1;
}

bool CUGCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parentWidget()) {
        resize(parentWidget()->size());
    }
    // The event is passed on, so the placeholder still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// The scroll hint is left out and stays hidden.
int CUGCtrl::CreateChildWindows() {
    for (QWidget* window : std::initializer_list<QWidget*>{
             cellArea, topHeading, sideHeading, cornerButton, tabBar, vScrollBar, hScrollBar}) {
        window->setGeometry(0, 0, 0, 0);
        window->show();
    }
    return LayoutComponents();
}

// The size inside the border, counted from 0: a bordered control 200 wide gives 198. It does not
// go below 0.
CRect CUGCtrl::ClientRect() const {
    const int border = bordered ? 1 : 0;
    return CRect(0, 0, std::max(0, width() - 2 * border), std::max(0, height() - 2 * border));
}

int CUGCtrl::LayoutComponents() {
    CUGGridInfo& gi = *gridInfo;
    if (!cellArea->hasFocus()) {
        cellArea->setFocus();
    }
    // The layout writes 0 for a bar that is not needed and may narrow the tab strip. The wanted
    // sizes are kept here and put back at the end, so that a bar can return in a later layout.
    const int savedV = gi.vScrollWidth;
    const int savedH = gi.hScrollHeight;
    const int savedTab = gi.tabWidth;
    const CRect client = ClientRect();
    const int W = client.Width();
    const int H = client.Height();

    const int A = W - gi.sideHeadingWidth;
    if (gi.tabWidth > 0) {
        // With 160 pixels beside the side heading the strip gets at most 130. In a very narrow
        // control the limit turns negative and the minimum of 4 applies.
        if (gi.tabWidth > A - 30) {
            gi.tabWidth = A - 30;
        }
        if (gi.tabWidth < 4) {
            gi.tabWidth = 4;
        }
    }
    long SW = 0;
    // The sum stops once it exceeds the room, since only the comparison matters; a sheet with very
    // many rows is not walked to its end.
    for (int c = 0; c < gi.columnCount && SW <= A; ++c) {
        SW += gi.columns[static_cast<size_t>(c)].width;
    }
    const int B = H - gi.topHeadingHeight;
    long SH = 0;
    for (long r = 0; r < gi.rowCount && SH <= B; ++r) {
        SH += gi.RowHeight(r);
    }
    const bool noTab = gi.tabWidth == 0;
    // Each bar takes room from the other direction. With 300 by 200 pixels of room, bars of 16 and
    // no tabs, contents of 290 by 190 need neither bar. Contents of 310 by 190 keep both, because
    // 190 does not fit into the 184 left above the horizontal bar.
    if (SH < B) {
        if ((SW < A && noTab) || SH < B - gi.hScrollHeight) {
            gi.vScrollWidth = 0;
        }
    }
    if (SW < A && noTab) {
        // The saved width is used because the vertical bar may just have been set to 0. The tab
        // strip shares the bottom line, so the horizontal bar goes only when there are no tabs.
        if (SH < B || SW < A - savedV) {
            gi.hScrollHeight = 0;
        }
    }

    const int v = gi.vScrollWidth;
    const int h = gi.hScrollHeight;
    const int t = gi.tabWidth;
    const int s = gi.sideHeadingWidth;
    const int k = gi.topHeadingHeight;
    CRect vRect(W - v, 0, W, H - h);
    CRect hRect(t, H - h, W - v, H);
    CRect tabRect(0, H - h, t, H);
    CRect topRect(s, 0, W - v, k);
    CRect sideRect(0, k, s, H - h);
    CRect cornerRect(0, 0, s, k);
    CRect gridRect(s, k, W - v, H - h);
    // An override may change the rectangles here, before they are stored and used, so the cell
    // area's size is taken from the result.
    AdjustComponentRects(&gridRect, &topRect, &sideRect, &cornerRect, &vRect, &hRect, &tabRect);
    gi.cellAreaRect = gridRect;
    gi.topHeadingRect = topRect;
    gi.sideHeadingRect = sideRect;
    gi.cornerRect = cornerRect;
    gi.vScrollRect = vRect;
    gi.hScrollRect = hRect;
    gi.tabRect = tabRect;
    gi.cellAreaWidth = std::max(0, gridRect.Width());
    gi.cellAreaHeight = std::max(0, gridRect.Height());

    const QPoint origin = bordered ? QPoint(1, 1) : QPoint(0, 0);
    if (tabResizing != 0) {
        MoveComponent(hScrollBar, hRect, origin);
        MoveComponent(tabBar, tabRect, origin);
        hScrollBar->repaint();
        tabBar->repaint();
    } else {
        // Lets the component windows tell, through IsInLayout, that a move or an update comes from
        // the layout.
        inLayout = true;
        MoveComponent(cellArea, gridRect, origin);
        MoveComponent(topHeading, topRect, origin);
        MoveComponent(sideHeading, sideRect, origin);
        MoveComponent(cornerButton, cornerRect, origin);
        MoveComponent(vScrollBar, vRect, origin);
        MoveComponent(hScrollBar, hRect, origin);
        MoveComponent(tabBar, tabRect, origin);
        UpdateMaxTopRow();
        UpdateMaxLeftColumn();
        vScrollBar->Update();
        hScrollBar->Update();
        inLayout = false;
        RepaintComponents();
    }

    gi.vScrollWidth = savedV;
    gi.hScrollHeight = savedH;
    gi.tabWidth = savedTab;
    gi.lastTopRow = gi.topRow;
    gi.lastLeftColumn = gi.leftColumn;
    return 0;
}

int CUGCtrl::LayoutWithTabResizing() {
    tabResizing = 1;
    LayoutComponents();
    tabResizing = 0;
    return 0;
}

void CUGCtrl::RepaintComponents() {
    // Each repaint below runs at once, so a caller that wants none must clear the flag before the
    // layout.
    if (paintEnabled == 0) {
        return;
    }
    cellArea->repaint();
    cornerButton->repaint();
    vScrollBar->Update();
    hScrollBar->Update();
    tabBar->repaint();
    topHeading->RefreshHeading();
    sideHeading->RefreshHeading();
}

int CUGCtrl::RedrawGrid() {
    RepaintComponents();
    return 0;
}

void CUGCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
    // The layout moves the windows without repainting them on the spot; update() above has already
    // scheduled the control's own painting.
    paintEnabled = 0;
    LayoutComponents();
    paintEnabled = 1;
}

void CUGCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (bordered) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void CUGCtrl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    cellArea->setFocus();
}

void CUGCtrl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) {
        return;
    }
    for (int i = 0; i < cellTypes.GetCount(); ++i) {
        if (CUGCellType* type = cellTypes.GetPointer(i)) {
            type->OnSystemColorsChanged();
        }
    }
    // The pens and this cell hold copies of palette colours, so both have to be set anew.
    gridInfo->headingDefaultCell->SetBackColor(palette().color(QPalette::Button));
    CreatePens();
}

// Sheets

void CUGCtrl::ShareGridInfo() {
    // Has to follow each change of gridInfo, or the windows would go on with the previous sheet,
    // which may already be gone.
    for (CUGComponent* window :
         std::initializer_list<CUGComponent*>{cellArea, topHeading, sideHeading, cornerButton,
                                              tabBar, vScrollBar, hScrollBar, scrollHint, editor}) {
        window->SetGridInfo(gridInfo);
    }
}

int CUGCtrl::SetSheetCount(int count) {
    if (count < 1 || count > MaxSheets) {
        count = 1;
    }
    const int oldTabWidth = gridInfo != nullptr ? gridInfo->tabWidth : 0;
    const bool currentDropped = currentSheet >= count;
    if (static_cast<int>(sheets.size()) > count) {
        if (currentDropped) {
            // The current sheet is about to be destroyed, so the pointer is cleared first. A null
            // restore below then shows that a sheet must be chosen.
            gridInfo = nullptr;
        }
        sheets.resize(static_cast<size_t>(count));
    }
    CUGGridInfo* restore = gridInfo;
    while (static_cast<int>(sheets.size()) < count) {
        auto sheet = std::make_unique<CUGGridInfo>();
        sheet->defaultDataSource->SetControl(this);
        sheet->defaultEditor = editor;
        sheet->selection = std::make_unique<CUGCellSelection>(this, sheet.get());
        // The new sheet is made current while it is set up, so that an override can use the
        // ordinary operations on it. The previous sheet comes back after the loop.
        gridInfo = sheet.get();
        sheets.push_back(std::move(sheet));
        ShareGridInfo();
        NotifySheetSetup(static_cast<int>(sheets.size()) - 1);
    }
    if (restore == nullptr) {
        // The first sheet of a new control, or the current sheet was dropped.
        currentSheet = 0;
        // SelectSheet reads the tab width from the current sheet, so one must be in place first.
        // With three sheets, the last one current and a new count of 2, sheet 0 stands in here and
        // sheet 1 is then selected.
        gridInfo = sheets.front().get();
        gridInfo->tabWidth = oldTabWidth;
        ShareGridInfo();
        if (currentDropped) {
            SelectSheet(count - 1, true);
        }
        return 0;
    }
    gridInfo = restore;
    ShareGridInfo();
    return 0;
}

int CUGCtrl::SelectSheet(int index, bool repaint) {
    if (index < 0 || index >= static_cast<int>(sheets.size())) {
        return 1;
    }
    const int oldPaint = paintEnabled;
    if (!repaint) {
        paintEnabled = 0;
    }
    cellArea->setFocus();
    CUGGridInfo* next = sheets[static_cast<size_t>(index)].get();
    // The tab strip is common to all sheets, so its width goes along to the next one.
    next->tabWidth = gridInfo->tabWidth;
    gridInfo = next;
    currentSheet = index;
    ShareGridInfo();
    // Forgets the view the sheet was last laid out with; LayoutComponents fills in both values at
    // its end.
    gridInfo->lastTopRow = -1;
    gridInfo->lastLeftColumn = -1;
    LayoutComponents();
    paintEnabled = oldPaint;
    return 0;
}

// Fonts and cell types

int CUGCtrl::RegisterFont(const char* face, int height, int weight) {
    CUGLogFont logFont;
    logFont.height = height;
    logFont.weight = weight;
    logFont.faceName = face != nullptr ? face : "";
    return RegisterFontIndirect(logFont);
}

int CUGCtrl::RegisterFontIndirect(const CUGLogFont& logFont) {
    CUGLogFont request = logFont;
    // A longer name is dropped, not shortened. Two requests that differ only in such names
    // therefore share one font.
    if (request.faceName.size() > 31) {
        request.faceName.clear();
    }
    for (int i = 0; i < fonts.GetCount(); ++i) {
        if (fonts.GetPointer(i)->request == request) {
            // The same request gets the same index again, and the parameter counts its uses.
            fonts.SetParam(i, fonts.GetParam(i) + 1);
            return i;
        }
    }
    // fontStore owns the entry while the list holds only its address. The separate allocation
    // keeps pointers from GetFont valid when the store grows.
    auto entry = std::make_unique<RegisteredFont>(RegisteredFont{request, request.ToQFont()});
    const int index = fonts.Add(entry.get(), 1);
    if (index >= 0) {
        fontStore.push_back(std::move(entry));
    }
    return index;
}

const QFont* CUGCtrl::GetFont(int index) const {
    const RegisteredFont* entry = fonts.GetPointer(index);
    return entry != nullptr ? &entry->font : nullptr;
}

int CUGCtrl::SetDefaultFont(int index) {
    const QFont* font = GetFont(index);
    if (font == nullptr) {
        return 1;
    }
    gridInfo->defaultFont = font;
    return 0;
}

// The control does not own the type: the built-in ones are its own members. An added type must
// live as long as the control, which calls it on palette changes.
int CUGCtrl::AddCellType(CUGCellType* type) {
    if (type == nullptr) {
        return -1;
    }
    const int index = cellTypes.Add(type);
    if (index >= 0) {
        type->SetControl(this, index);
    }
    return index;
}

// Does not answer null: index 0 and an index without a type both give the normal type.
CUGCellType* CUGCtrl::GetCellType(int index) {
    CUGCellType* type = index == 0 ? nullptr : cellTypes.GetPointer(index);
    return type != nullptr ? type : &normalType;
}

CUGCellType* CUGCtrl::GetCellTypeAt(int col, long row) {
    CUGCell cell;
    GetEffectiveCell(col, row, &cell);
    return GetCellType(cell.GetCellType());
}
