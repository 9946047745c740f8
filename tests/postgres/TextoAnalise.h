#pragma once
// The set-up window of an analysis as text, to compare what it shows over one
// connection with what it shows over another: the station's details, the candidate
// grid, the support list, and a calculation over the best candidates with the
// Resultado it leaves in the working tables.
#include <string>

namespace app {
class TfrmMain;
}

namespace pgtest {

// The caption and the station's details.
std::string EstacaoEmAnalise(const app::TfrmMain& j);
// The candidate grid as it stands: headings, then its dataset's fields and rows.
std::string Grade(app::TfrmMain& j);
// Chooses the best candidates, three of them tested, and calculates: the list, what
// the window keeps of the run, and Resultado ordered by date.
std::string Calcula(app::TfrmMain& j);

}  // namespace pgtest
