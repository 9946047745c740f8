#pragma once
// The daily-value editor: the 31 daily values of one month of the station under
// analysis, read from the working table ChuvasTemp into a query of its own, checked
// against the monthly total and written back ("compatibilizar") through the results
// window's datasets when the analyst saves.
#include <array>
#include <string>

#include "platform/rtl/text/DateTime.h"
#include "platform/ui/core/Forms.h"

namespace plat {
class TADOQuery;
class TButton;
class TDataSource;
class TDBEdit;
class TGroupBox;
class TLabel;
class TSpinEdit;
}  // namespace plat

namespace app {

class TabelasResultado;

class TfrmDiario : public plat::TForm {
public:
    // resultado: the results window's datasets the save writes through.
    TfrmDiario(plat::TComponent* owner, TabelasResultado& resultado);
    ~TfrmDiario() override;

    // Reads the month's raw-level row of the station and, when there is one, shows
    // the window modally.
    void AbrirDadosDiarios(const std::string& Codigo, plat::TDateTime Data);

    plat::TDateTime Data{};
    std::string CodigoEstacao;
    std::string Filtro;

    void FormActivate(plat::TObject* Sender);
    void FormClose(plat::TObject* Sender, plat::TCloseAction& Action);
    void DBEdit1KeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState Shift);
    void DBEdit1KeyPress(plat::TObject* Sender, char& Key);
    void btnRecalcularClick(plat::TObject* Sender);
    void btnApagarClick(plat::TObject* Sender);
    void btnCancelarClick(plat::TObject* Sender);
    void btnGravarClick(plat::TObject* Sender);

    // The box of day 1 to 31.
    plat::TDBEdit* DBEditDia(int dia) const { return dias_.at(static_cast<std::size_t>(dia - 1)); }
    // The days of the month shown: only their boxes take values.
    int DiasDoMes() const;
    // The day of a box of this editor, 0 for any other control.
    int DiaDaCaixa(const plat::TDBEdit* caixa) const;

    plat::TADOQuery* adoqDadosDiarios;
    plat::TDataSource* DSDadosDiarios;
    plat::TLabel* lblNumEstacao;
    plat::TLabel* lblData;
    plat::TGroupBox* gbDados;
    plat::TGroupBox* gbTotal;
    plat::TButton* btnRecalcular;
    plat::TDBEdit* DBEdit32;
    plat::TButton* btnGravar;
    plat::TButton* btnCancelar;
    plat::TGroupBox* gbApagar;
    plat::TSpinEdit* spedDiaIni;
    plat::TSpinEdit* spedDiaFim;
    plat::TButton* btnApagar;
    plat::TButton* btnAjuda;

private:
    // Why the text of a day's box cannot be kept as its rainfall ("" when it can): no
    // number, negative, more digits than a stored value holds, or above any daily
    // rainfall ever recorded.
    std::string RecusaDoDia(int dia) const;
    // Writes the confirmed days, the maximum and the total into the ChuvasTemp row.
    void Gravar();
    // Every day box holds a rainfall the field can keep (RecusaDoDia). The first box
    // that does not is told by one message naming the day and takes the focus with
    // its text selected.
    bool DiasValidos();
    // The month's total as the total box shows it, when it is a new one, is a
    // monthly rainfall there can be; otherwise one message naming the month says why.
    bool TotalValido();

    TabelasResultado& resultado_;
    std::array<plat::TDBEdit*, 31> dias_{};
};

// The editor the results window has open.
extern TfrmDiario* frmDiario;

}  // namespace app
