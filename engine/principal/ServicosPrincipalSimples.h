#pragma once
// The main window's services without a main window, for tests and the command-line
// driver: the caller hands in the connections (it keeps owning them) and sets the
// two settings; the progress window is only remembered, never shown.
#include <string>

#include "engine/principal/ServicosPrincipal.h"

namespace engine {

class ServicosPrincipalSimples final : public ServicosPrincipal {
public:
    explicit ServicosPrincipalSimples(plat::TADOConnection* escolhida = nullptr, plat::TADOConnection* local = nullptr)
        : escolhida_(escolhida), local_(local)
    {
    }

    plat::TADOConnection* ADOConnection1() const override { return escolhida_; }
    plat::TADOConnection* ADOConexaoAccess() const override { return local_; }
    bool UsaBaseLocal() const override { return usaBaseLocal_; }
    int NivelConsistencia() const override { return nivelConsistencia_; }
    void MostraProgresso(const std::string& legenda) override;
    void FechaProgresso() override;

    void SetADOConnection1(plat::TADOConnection* conexao) { escolhida_ = conexao; }
    void SetADOConexaoAccess(plat::TADOConnection* conexao) { local_ = conexao; }
    void SetUsaBaseLocal(bool usa) { usaBaseLocal_ = usa; }
    void SetNivelConsistencia(int nivel) { nivelConsistencia_ = nivel; }

    bool ProgressoAberto() const { return progressoAberto_; }
    const std::string& LegendaProgresso() const { return legendaProgresso_; }

private:
    plat::TADOConnection* escolhida_;
    plat::TADOConnection* local_;
    bool usaBaseLocal_ = false;
    int nivelConsistencia_ = -1;
    bool progressoAberto_ = false;
    std::string legendaProgresso_;
};

}  // namespace engine
