#pragma once
// The identification report of an analysis: the station under analysis and its
// supports, one line each with their register data and the span of their rainfall
// rows, under the station block and above the period studied and the type of data.
#include "reports/shared/ElementosRelatorio.h"
#include "reports/shared/RotulosEstacao.h"
#include "reports/tables/RpDados.h"

namespace reports {

class TRepIdentEstacao : public TRepDados {
public:
    explicit TRepIdentEstacao(plat::TComponent* owner);

    void Executar() override { ExecutarConformeModo(); }
    void QuickRepPreview(plat::TObject* Sender);

    plat::TQRBand* QRBand1;
    TRotulosEstacao Estacao;
    plat::TQRLabel* qrlDados;
    plat::TQRLabel* qrlInicio;
    plat::TQRLabel* qrlFim;
    TLinhaIdentificacao Linha;
    plat::TQRBand* QRBand2;
    plat::TQRLabel* qrlInicio1;
    plat::TQRLabel* qrlFinal1;
    plat::TQRLabel* qrlTipoSerie;
};

// The header block both identification lists print: the station labels in two
// rows, "Dados:" with the analysed period, a line, the column headings and a line.
// Answers the band's height used.
struct TCabecalhoIdentificacao {
    TRotulosEstacao Estacao;
    plat::TQRLabel* Inicio = nullptr;
    plat::TQRLabel* Fim = nullptr;
};
TCabecalhoIdentificacao CriarCabecalhoIdentificacao(plat::TQRBand& banda, int top, const std::string& sufixo);
// The station labels, the set-up window's period and the type of data.
void PreencherCabecalhoIdentificacao(const TCabecalhoIdentificacao& cabecalho);
// "Período de estudo: " with the results window's period, and the type of data.
struct TRodapeIdentificacao {
    plat::TQRLabel* Inicio = nullptr;
    plat::TQRLabel* Final = nullptr;
    plat::TQRLabel* TipoSerie = nullptr;
};
TRodapeIdentificacao CriarRodapeIdentificacao(plat::TQRBand& banda);
void PreencherRodapeIdentificacao(const TRodapeIdentificacao& rodape);

}  // namespace reports
