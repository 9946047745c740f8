#pragma once
// The month chooser of the daily rainfall report: every month of the analysed
// period in a check list, checked one by one or by a range of months and years.
#include "platform/rtl/text/DateTime.h"
#include "platform/ui/core/Forms.h"

namespace plat {
class TButton;
class TCheckListBox;
class TComboBox;
class TGroupBox;
class TSpinEdit;
class TStringList;
}  // namespace plat

namespace app {

class TfrmDiarioRel : public plat::TForm {
public:
    explicit TfrmDiarioRel(plat::TComponent* owner);

    // First and last month of the list.
    plat::TDateTime PrimeiraData{};
    plat::TDateTime UltimaData{};

    // Checks the months from (MesIni, AnoIni) to (MesFim, AnoFim) that the list holds.
    void btnAdicionarClick(plat::TObject* Sender);
    void btnRelatResultClick(plat::TObject* Sender);
    void btnCancelarClick(plat::TObject* Sender);
    void btnDesmarcarTodasClick(plat::TObject* Sender);

    plat::TCheckListBox* clbMeses;
    plat::TButton* btnAdicionar;  // a push button, so that Tab reaches it
    plat::TGroupBox* gbPeriodo;
    plat::TComboBox* MesIni;
    plat::TSpinEdit* AnoIni;
    plat::TComboBox* MesFim;
    plat::TSpinEdit* AnoFim;
    plat::TButton* btnAjuda;
    plat::TButton* btnCancelar;
    plat::TButton* btnRelatResult;
    plat::TButton* btnDesmarcarTodas;
};

// Set by "Relatório..." when the window closes with months chosen.
extern bool RelatorioConfirmado;
// The window while EscolherMesesRelatorioDiario shows it.
extern TfrmDiarioRel* frmDiarioRel;

// Lists the months from PrimeiraData to UltimaData with the range DataIni..DataFim
// offered, and puts the months checked ("mm/yyyy", in list order) into Meses.
// Returns false, with Meses empty, when the analyst cancelled.
bool EscolherMesesRelatorioDiario(plat::TStringList& Meses, plat::TDateTime DataIni, plat::TDateTime DataFim,
                                  plat::TDateTime PrimeiraData, plat::TDateTime UltimaData);

}  // namespace app
