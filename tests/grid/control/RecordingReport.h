#pragma once
// A grid report that notes each print and preview it is asked for, and of which grid.
#include <string>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/menu/GridReport.h"

namespace grid::testing {

struct RecordingReport : TosCustomGridReport {
    using TosCustomGridReport::TosCustomGridReport;
    std::vector<std::string> calls;
    void Print(TtsBaseGrid& g) override { calls.push_back("print " + g.Name()); }
    void Preview(TtsBaseGrid& g) override { calls.push_back("preview " + g.Name()); }
};

}  // namespace grid::testing
