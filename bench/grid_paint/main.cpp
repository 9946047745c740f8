// Times the plain grid against Qt's QTableView, in the same run, on what a user sees
// most: a grid of 20 columns whose texts come from the program (the grid's cell-loaded
// event, the view's model), with a heading and a row bar, in a 1280 x 800 window, with
// 1,000 and with 1,000,000 rows. For each: a full repaint, 100 steps of the top row by
// one row, and 100 jumps to random rows off the screen, each with the paint it causes
// done at once (a scroll that only moved pixels and marked an area is not finished), and
// the jumps again without their paint. The four contenders take their rounds in turn.
// Prints the medians, the ratio grid / QTableView of each figure, the 1,000,000-row
// figures against the 1,000-row ones, and last the worst ratio grid / QTableView.
#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/grid_paint/Contenders.h"
#include "platform/ui/core/application/Application.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = 100;
constexpr int kRounds = 5;

// The mean time of one action, in milliseconds.
double Measure(int actions, const std::function<void()>& before, const std::function<void(int)>& action,
               const std::function<void()>& after = {})
{
    before();
    double total = 0;
    for (int i = 0; i < actions; ++i) {
        const auto start = Clock::now();
        action(i);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (after)
            after();
    }
    return total / actions;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double repaint = 0, step = 0, jump = 0, jumpAlone = 0;
};

// Each jump leaves the screen, at both sizes: with 1,000 rows about one random row in
// twelve lies within a screen of the last, and reaching it only moves pixels, which
// would make the 1,000-row jumps cheaper for a reason that has nothing to do with the
// number of rows.
std::vector<int> JumpTargets(const bench::Contender& c, int rows)
{
    std::mt19937 random(static_cast<unsigned>(rows));
    std::vector<int> targets;
    int previous = 1;
    while (static_cast<int>(targets.size()) < kSteps) {
        const int target = std::uniform_int_distribution<int>(1, c.LastTopRow())(random);
        if (std::abs(target - previous) <= bench::RowsOnScreen())
            continue;
        targets.push_back(target);
        previous = target;
    }
    return targets;
}

// One round of every figure.
Figures Round(bench::Contender& c, const std::vector<int>& targets)
{
    const auto top = [&] { c.ShowTopRow(1); c.PaintNow(); };
    const auto jump = [&](int i) { c.ShowTopRow(targets[static_cast<std::size_t>(i)]); };
    Figures f;
    f.repaint = Measure(kSteps / 5, top, [&](int) { c.RepaintAll(); });
    f.step = Measure(kSteps, top, [&](int i) { c.ShowTopRow(i + 2); c.PaintNow(); });
    f.jump = Measure(kSteps, top, [&](int i) { jump(i); c.PaintNow(); });
    f.jumpAlone = Measure(kSteps, top, jump, [&] { c.PaintNow(); });
    return f;
}

// The contenders take their rounds in turn, so that a change of the machine's load falls
// on all of them alike; each figure is the median of its rounds.
std::vector<Figures> Run(const std::vector<bench::Contender*>& contenders, const std::vector<int>& rows)
{
    std::vector<std::vector<int>> targets;
    for (std::size_t c = 0; c < contenders.size(); ++c)
        targets.push_back(JumpTargets(*contenders[c], rows[c]));
    std::vector<std::vector<Figures>> rounds(contenders.size());
    for (int round = 0; round < kRounds; ++round)
        for (std::size_t c = 0; c < contenders.size(); ++c)
            rounds[c].push_back(Round(*contenders[c], targets[c]));
    std::vector<Figures> medians;
    for (const auto& r : rounds) {
        const auto median = [&r](double Figures::*figure) {
            std::vector<double> values;
            for (const Figures& f : r)
                values.push_back(f.*figure);
            return Median(values);
        };
        medians.push_back({median(&Figures::repaint), median(&Figures::step), median(&Figures::jump),
                           median(&Figures::jumpAlone)});
    }
    return medians;
}

}  // namespace

int main(int argc, char** argv)
{
    plat::TApplication::SetCommandLine(argc, argv);
    plat::Application();
    double worst = 0;
    const int sizes[2] = {1000, 1000000};
    const auto smallGrid = bench::MakeGrid(sizes[0]);
    const auto smallView = bench::MakeTableView(sizes[0]);
    const auto largeGrid = bench::MakeGrid(sizes[1]);
    const auto largeView = bench::MakeTableView(sizes[1]);
    const std::vector<bench::Contender*> contenders{smallGrid.get(), smallView.get(), largeGrid.get(),
                                                    largeView.get()};
    for (bench::Contender* c : contenders)
        c->PaintNow();
    const std::vector<Figures> figures = Run(contenders, {sizes[0], sizes[0], sizes[1], sizes[1]});
    const Figures grid[2] = {figures[0], figures[2]};
    const Figures view[2] = {figures[1], figures[3]};
    for (int s = 0; s < 2; ++s) {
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
        std::printf("  (%s; %s)\n", contenders[2 * s]->Check().c_str(), contenders[2 * s + 1]->Check().c_str());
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
