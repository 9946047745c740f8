#pragma once
// The pieces the analysis reports are laid out with: bands, sub-detail bands,
// labels, data-bound texts and vertical lines, each named as the reports name
// them, owned by the report and placed on their band; and the identification
// table of the stations, which two reports print alike.
#include <string>

#include "platform/report/QRBand.h"
#include "platform/report/QRLabels.h"
#include "platform/ui/core/Controls.h"

namespace plat {
class TDataSet;
class TQRShape;
}  // namespace plat

namespace reports {

plat::TQRBand* NovaBanda(plat::TQuickRep& relatorio, const std::string& nome, plat::TQRBandType tipo, int altura);
plat::TQRSubDetail* NovoSubDetalhe(plat::TQuickRep& relatorio, const std::string& nome, plat::TComponent* mestre,
                                   int altura);
// A label of fixed width when width is given (its text aligned in it), else auto-sized.
plat::TQRLabel* NovoRotulo(plat::TQRBand& banda, const std::string& nome, const std::string& texto, int left, int top,
                           int width = 0, plat::TAlignment alinhamento = plat::taLeftJustify);
plat::TQRDBText* NovoTextoBD(plat::TQRBand& banda, const std::string& nome, plat::TDataSet* dados,
                             const std::string& campo, int left, int top, int width,
                             plat::TAlignment alinhamento = plat::taLeftJustify);
plat::TQRShape* NovaLinhaVertical(plat::TQRBand& banda, const std::string& nome, int left, int top, int altura);

// A label, a data text or any printed control found by name, shown and printed or
// hidden and passed over.
void MostrarControle(plat::TComponent& relatorio, const std::string& nome, bool mostrar);

// The number of the analysis's supports, at most the nine columns a report has.
int NumeroDeApoios();
// The support columns of a report: each support's code, in its station's colour,
// over its column; the columns past the supports hidden, with their heading
// ("qrlApoioN" k), code ("qrlApoio" k) and values (valores + k).
void ColunasDeApoios(plat::TComponent& relatorio, plat::TQRLabel* const (&codigos)[9], const std::string& valores);

// The identification table of the stations: headings on one band, one row per
// station of the results window's TempIdentificacao on another.
void CriarTitulosIdentificacao(plat::TQRBand& banda, int top);
struct TLinhaIdentificacao {
    plat::TQRDBText* Codigo = nullptr;
};
TLinhaIdentificacao CriarLinhaIdentificacao(plat::TQRBand& banda, plat::TDataSet* dados);
// Before each row: the code in the colour of its station.
void ColorirLinhaIdentificacao(const TLinhaIdentificacao& linha);

// A date text rewritten as its month in two digits, "/" and the year; a text that
// is no date stays.
std::string MesAnoDoTexto(const std::string& texto);
// "Jan" .. "Dez" for 1 .. 12, as the reports abbreviate months.
std::string AbreviaturaDoMes(int mes);
// A number text rewritten with the format given; a text that is no number stays.
std::string NumeroDoTexto(const std::string& texto, const std::string& formato);

}  // namespace reports
