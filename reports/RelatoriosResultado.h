#pragma once
// The results window's reports as its hooks ask for them: each request builds its
// report, runs the preview loop over it and frees it.
#include "app/analysis/hooks/RegistroRelatoriosResultado.h"

namespace reports {

class TRepMemoria;
class TRepResult;

// The series and memory reports while they run, else none.
extern TRepResult* RepResult;
extern TRepMemoria* RepMemoria;

// Every report of the results window, for
// app::RegistrarRelatoriosResultado.
app::TRelatoriosResultado RelatoriosResultado();

}  // namespace reports
