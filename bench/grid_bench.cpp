// The program's grid with a large list: filling 100,000 rows of 41 text columns, sorting on a
// numeric column and painting one screen offscreen.
#include "grid/my_cug.h"
#include "offscreen_benchmark_main.h"
#include "platform/dialog_template.h"
#include "platform/template_controls.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr long Rows = 100000;
constexpr int Columns = 41;
constexpr int NumberColumn = 0;

// Column 0 holds random whole numbers marked as numbers; the other columns short texts.
void FillNumbers(MyCug& grid, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> number(0, 999999);
    CUGCell cell;
    for (long row = 0; row < Rows; ++row) {
        cell.SetText(std::to_string(number(random)).c_str());
        cell.SetDataType(2); // after the text, which makes the cell a text cell again
        grid.SetCell(NumberColumn, row, &cell);
    }
}

void Fill(MyCug& grid) {
    grid.SetColumnCount(Columns, false);
    grid.SetRowCount(Rows, false);
    std::string text;
    for (long row = 0; row < Rows; ++row) {
        for (int col = 1; col < Columns; ++col) {
            text = "House " + std::to_string(row) + "/" + std::to_string(col);
            grid.SetCellText(col, row, text.c_str());
        }
    }
    FillNumbers(grid, 1);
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

void BM_FillGrid(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<CGridForm>();
        state.ResumeTiming();
        Fill(*form->grid);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SortOnNumberColumn(benchmark::State& state) {
    CGridForm form;
    Fill(*form.grid);
    unsigned seed = 2;
    for (auto _ : state) {
        state.PauseTiming();
        FillNumbers(*form.grid, seed++);
        state.ResumeTiming();
        form.grid->SortOnColumn(NumberColumn, 1);
    }
}
BENCHMARK(BM_SortOnNumberColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PaintOneScreen(benchmark::State& state) {
    CGridForm form;
    Fill(*form.grid);
    form.grid->LayoutComponents();
    form.grid->SetTopRow(Rows / 2);
    QImage image(form.grid->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form.grid->render(&image);
    }
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
