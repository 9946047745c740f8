#pragma once
// The preview loop of every window that asks for a report: a new preview window for
// each run of the same report object, for as long as the analyst closes the preview
// through the printer set-up. The caller owns the report and frees it afterwards.
#include <functional>

namespace reports {

class TRepDados;

// antesDeCadaPassagem runs before each run (a chart report saves its chart again).
// What the report raises while its pages are generated reaches the caller.
void VisualizarRelatorio(TRepDados& relatorio, const std::function<void()>& antesDeCadaPassagem = {});

}  // namespace reports
