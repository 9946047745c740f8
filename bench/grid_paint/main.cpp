// Times the plain grid against Qt's QTableView, in the same run, on what a user sees
// most: a grid of 20 columns whose texts come from the program (the grid's cell-loaded
// event, the view's model), with a heading and a row bar, in a 1280 x 800 window, with
// 1,000 and with 1,000,000 rows. For each: a full repaint, 100 steps of the top row by
// one row, and 100 jumps to random rows, each with the paint it causes done at once
// (a scroll that only moved pixels and marked an area is not finished), and the jumps
// again without their paint. Prints the medians, the ratio grid / QTableView of each
// figure, the 1,000,000-row figures against the 1,000-row ones, and last the worst
// ratio grid / QTableView.
#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/grid_paint/Contenders.h"
#include "platform/ui/core/Application.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = 100;
constexpr int kRounds = 5;

// The median over rounds of the mean time of one action, in milliseconds.
double Measure(int actions, const std::function<void()>& before, const std::function<void(int)>& action,
               const std::function<void()>& after = {})
{
    std::vector<double> means;
    for (int round = 0; round < kRounds; ++round) {
        before();
        double total = 0;
        for (int i = 0; i < actions; ++i) {
            const auto start = Clock::now();
            action(i);
            total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (after)
                after();
        }
        means.push_back(total / actions);
    }
    std::sort(means.begin(), means.end());
    return means[means.size() / 2];
}

struct Figures {
    double repaint = 0, step = 0, jump = 0, jumpAlone = 0;
};

Figures Run(bench::Contender& c, int rows)
{
    std::mt19937 random(static_cast<unsigned>(rows));
    std::vector<int> targets;
    for (int i = 0; i < kSteps; ++i)
        targets.push_back(std::uniform_int_distribution<int>(1, c.LastTopRow())(random));
    const auto top = [&] { c.ShowTopRow(1); c.PaintNow(); };
    Figures f;
    f.repaint = Measure(kSteps / 5, top, [&](int) { c.RepaintAll(); });
    f.step = Measure(kSteps, top, [&](int i) { c.ShowTopRow(i + 2); c.PaintNow(); });
    f.jump = Measure(kSteps, top, [&](int i) { c.ShowTopRow(targets[static_cast<std::size_t>(i)]); c.PaintNow(); });
    f.jumpAlone = Measure(
        kSteps, top, [&](int i) { c.ShowTopRow(targets[static_cast<std::size_t>(i)]); }, [&] { c.PaintNow(); });
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    plat::TApplication::SetCommandLine(argc, argv);
    plat::Application();
    double worst = 0;
    Figures grid[2], view[2];
    const int sizes[2] = {1000, 1000000};
    for (int s = 0; s < 2; ++s) {
        auto g = bench::MakeGrid(sizes[s]);
        auto v = bench::MakeTableView(sizes[s]);
        g->PaintNow();
        v->PaintNow();
        grid[s] = Run(*g, sizes[s]);
        view[s] = Run(*v, sizes[s]);
        std::printf("%d rows (ms, medians of %d rounds)    grid   QTableView   grid/QTableView\n", sizes[s], kRounds);
        const auto line = [&worst](const char* what, double a, double b, bool counts) {
            std::printf("  %-32s %8.3f %8.3f %8.2f\n", what, a, b, a / b);
            if (counts)
                worst = std::max(worst, a / b);
        };
        line("full repaint", grid[s].repaint, view[s].repaint, true);
        line("step of the top row by one", grid[s].step, view[s].step, true);
        line("jump to a random row", grid[s].jump, view[s].jump, true);
        line("jump without its paint", grid[s].jumpAlone, view[s].jumpAlone, false);
        std::printf("  (%s; %s)\n", g->Check().c_str(), v->Check().c_str());
    }
    std::printf("1,000,000 rows / 1,000 rows        grid   QTableView\n");
    const auto growth = [](const char* what, double g0, double g1, double v0, double v1) {
        std::printf("  %-32s %8.2f %8.2f\n", what, g1 / g0, v1 / v0);
    };
    growth("full repaint", grid[0].repaint, grid[1].repaint, view[0].repaint, view[1].repaint);
    growth("step of the top row by one", grid[0].step, grid[1].step, view[0].step, view[1].step);
    growth("jump to a random row", grid[0].jump, grid[1].jump, view[0].jump, view[1].jump);
    growth("jump without its paint", grid[0].jumpAlone, grid[1].jumpAlone, view[0].jumpAlone, view[1].jumpAlone);
    std::printf("ratio: %.2f\n", worst);
    return 0;
}
