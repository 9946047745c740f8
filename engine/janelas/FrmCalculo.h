#pragma once
// The calculation window: a small window with the current step, a bar and a cancel
// button, shown while a calculation runs. The set-up window creates it for one call,
// keeps it in frmCalculo, calls CalcularCorrelacoes or CalcularCorrecoes and frees it.
// The work itself is engine::Calculo; the window only reports on it.
#include <optional>
#include <string>
#include <vector>

#include "engine/calculo/CalculoMonitor.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/ui/core/Forms.h"

namespace plat {
class TADOConnection;
class TLabel;
class TProgressBar;
class TButton;
}  // namespace plat

namespace engine {

class TfrmCalculo : public plat::TForm, public CalculoMonitor {
public:
    explicit TfrmCalculo(plat::TComponent* owner);

    // True when the calculation ran to its end. Every statement runs on the main
    // window's working connection; Conexao is accepted for the callers and not used.
    bool CalcularCorrecoes(const std::string& Codigo, const std::string& G1, const std::string& G2,
                           const std::string& G5, plat::TDateTime DataInicial, plat::TDateTime DataFinal, int Tipo,
                           bool UsaG5, const std::vector<std::string>& Apoios,
                           const std::vector<std::string>& Participantes, plat::TADOConnection* Conexao,
                           const std::string& LimPerCent, const std::string& LimValue);

    // Fills Apoios on Conexao; the window is not shown.
    void CalcularCorrelacoes(const std::string& Codigo, int Tipo, plat::TDateTime DataInicial,
                             plat::TDateTime DataFinal, std::optional<double> Latitude,
                             std::optional<double> Longitude,
                             const std::vector<std::string>& Candidatas, plat::TADOConnection* Conexao);

    void btnCancelarClick(plat::TObject* Sender);

    // Lets pending window messages run (the cancel button among them) and answers
    // whether the analyst asked to stop.
    bool Cancelado() override;
    void AvancarProgresso(const std::string& Texto, int Passos) override;

    plat::TLabel* lblAcao;
    plat::TProgressBar* pbCalculo;
    plat::TButton* btnCancelar;

private:
    void Mostrar() override;
    void Informar(const std::string& texto) override;
    void MostrarErro(const std::string& texto) override;
    void Fechar() override;

    bool Cancelar = false;
};

// The window of the calculation in progress, set by whoever created it.
extern TfrmCalculo* frmCalculo;

}  // namespace engine
