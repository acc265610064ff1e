// The program's grid with a large list of 1,000, 10,000 or 100,000 rows (the argument) of 41
// text columns: the form made and filled, the first paint after the fill, sorting on a numeric
// column and painting one screen again, offscreen. The fill and the first paint report the
// process's peak memory over their run.
#include "grid/my_cug.h"
#include "offscreen_benchmark_main.h"
#include "peak_memory.h"
#include "platform/dialog_template.h"
#include "platform/template_controls.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int Columns = 41;
constexpr int NumberColumn = 0;

// Column 0 holds random whole numbers marked as numbers; the other columns short texts.
void FillNumbers(MyCug& grid, long rows, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> number(0, 999999);
    CUGCell cell;
    for (long row = 0; row < rows; ++row) {
        cell.SetText(std::to_string(number(random)).c_str());
        cell.SetDataType(2); // after the text, which makes the cell a text cell again
        grid.SetCell(NumberColumn, row, &cell);
    }
}

void Fill(MyCug& grid, long rows) {
    grid.SetColumnCount(Columns, false);
    grid.SetRowCount(rows, false);
    std::string text;
    for (long row = 0; row < rows; ++row) {
        for (int col = 1; col < Columns; ++col) {
            text = "House " + std::to_string(row) + "/" + std::to_string(col);
            grid.SetCellText(col, row, text.c_str());
        }
    }
    FillNumbers(grid, rows, 1);
}

// Whether the grid holds the rows of Fill, up to its last cell.
bool Filled(MyCug& grid, long rows) {
    const std::string last =
        "House " + std::to_string(rows - 1) + "/" + std::to_string(Columns - 1);
    const char* text = grid.GetCellText(Columns - 1, rows - 1);
    return grid.GetRowCount() == rows && text && last == text;
}

// Whether a painted grid shows text: far more dark pixels than its lines alone would give.
bool ShowsText(const QImage& image) {
    long dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 96;
    return dark > 5000;
}

// Whether the number column is in order, one way or the other, and holds more than one number.
bool Sorted(MyCug& grid, long rows) {
    bool up = true, down = true;
    for (long row = 1; row < rows; ++row) {
        const long before = std::atol(grid.GetCellText(NumberColumn, row - 1));
        const long number = std::atol(grid.GetCellText(NumberColumn, row));
        up = up && before <= number;
        down = down && before >= number;
    }
    return up != down;
}

// A form of one screen whose placeholder the grid takes over.
class CGridForm {
public:
    static constexpr int PlaceholderId = 100;
    static constexpr DlgItem items[] = {
        {PlaceholderId, DlgClass::Custom, "", 0, 0, 100, 100, DlgStyle::Border},
    };
    static constexpr DlgTemplate formTemplate{1, "Houses", 100, 100, items};

    CGridForm() : controls(formTemplate, form), grid(new MyCug()) {
        form.resize(1024, 768);
        controls.Get(PlaceholderId)->setGeometry(0, 0, 1024, 768);
        grid->AttachToDialogControl(controls, PlaceholderId);
        form.show();
    }
    QWidget form;
    CTemplateControls controls;
    MyCug* grid;
};

// The form made, its grid filled.
void BM_FillGridWithForm(benchmark::State& state) {
    const CPeakMemory peak;
    for (auto _ : state) {
        auto form = std::make_unique<CGridForm>();
        Fill(*form->grid, state.range(0));
        state.PauseTiming();
        if (!Filled(*form->grid, state.range(0))) {
            state.SkipWithError("the grid does not hold the rows");
            break;
        }
        form.reset();
        state.ResumeTiming();
    }
    peak.Report(state);
}

// The first paint of a form whose grid has just been filled.
void BM_FirstPaintAfterFill(benchmark::State& state) {
    const CPeakMemory peak;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<CGridForm>();
        Fill(*form->grid, state.range(0));
        state.ResumeTiming();
        const QPixmap painted = form->form.grab();
        state.PauseTiming();
        if (!Filled(*form->grid, state.range(0)) || !ShowsText(painted.toImage())) {
            state.SkipWithError("the grid was not painted with its rows");
            break;
        }
        form.reset();
        state.ResumeTiming();
    }
    peak.Report(state);
}

void BM_SortOnNumberColumn(benchmark::State& state) {
    CGridForm form;
    const long rows = state.range(0);
    Fill(*form.grid, rows);
    unsigned seed = 2;
    for (auto _ : state) {
        state.PauseTiming();
        FillNumbers(*form.grid, rows, seed++);
        state.ResumeTiming();
        form.grid->SortOnColumn(NumberColumn, 1);
    }
    if (!Sorted(*form.grid, rows))
        state.SkipWithError("the rows were not sorted");
}

// One screen in the middle of the list, painted again and again.
void BM_PaintOneScreen(benchmark::State& state) {
    CGridForm form;
    Fill(*form.grid, state.range(0));
    form.grid->LayoutComponents();
    form.grid->SetTopRow(state.range(0) / 2);
    QImage image(form.grid->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form.grid->render(&image);
    }
    if (!Filled(*form.grid, state.range(0)) ||
        form.grid->GetGridInfo()->topRow != state.range(0) / 2 || !ShowsText(image))
        state.SkipWithError("the screen in the middle of the rows was not painted");
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("rows")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FillGridWithForm)->Apply(Sizes)->UseRealTime();
BENCHMARK(BM_FirstPaintAfterFill)->Apply(Sizes)->Iterations(5)->UseRealTime();
BENCHMARK(BM_SortOnNumberColumn)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_PaintOneScreen)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
