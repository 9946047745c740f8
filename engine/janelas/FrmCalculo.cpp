#include "engine/janelas/FrmCalculo.h"

#include <algorithm>

#include "engine/calculo/Calculo.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/principal/ServicosPrincipal.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/controls/ComCtrls.h"
#include "platform/ui/controls/StdCtrls.h"

namespace engine {

TfrmCalculo* frmCalculo = nullptr;

TfrmCalculo::TfrmCalculo(plat::TComponent* owner) : plat::TForm(owner)
{
    SetName("frmCalculo");
    SetCaption("Calculando as correções...");
    SetBorderStyle(plat::bsSingle);
    SetPosition(plat::poScreenCenter);
    SetClientWidth(357);
    SetClientHeight(105);

    lblAcao = new plat::TLabel(this);
    lblAcao->SetName("lblAcao");
    lblAcao->SetParent(this);
    lblAcao->SetBounds(47, 25, 250, 13);
    lblAcao->SetCaption("Iniciando os cálculos das correções...");

    pbCalculo = new plat::TProgressBar(this);
    pbCalculo->SetName("pbCalculo");
    pbCalculo->SetParent(this);
    pbCalculo->SetBounds(47, 41, 279, 13);
    pbCalculo->SetMin(0);
    pbCalculo->SetMax(100);

    btnCancelar = new plat::TButton(this);
    btnCancelar->SetName("btnCancelar");
    btnCancelar->SetParent(this);
    btnCancelar->SetBounds(148, 62, 75, 25);
    btnCancelar->SetCaption("&Cancelar");
    btnCancelar->OnClick = [this](plat::TObject* sender) { btnCancelarClick(sender); };
    DoCreate();
}

bool TfrmCalculo::CalcularCorrecoes(const std::string& Codigo, const std::string& G1, const std::string& G2,
                                    const std::string& G5, plat::TDateTime DataInicial, plat::TDateTime DataFinal,
                                    int Tipo, bool UsaG5, const std::vector<std::string>& Apoios,
                                    const std::vector<std::string>& Participantes, plat::TADOConnection* Conexao,
                                    const std::string& LimPerCent, const std::string& LimValue)
{
    (void)Conexao;
    Cancelar = false;
    ParametrosCorrecoes p;
    p.Codigo = Codigo;
    p.G1 = G1;
    p.G2 = G2;
    p.G5 = G5;
    p.DataInicial = DataInicial;
    p.DataFinal = DataFinal;
    p.Tipo = Tipo;
    p.UsaG5 = UsaG5;
    p.Apoios = Apoios;
    p.Participantes = Participantes;
    p.LimPerCent = LimPerCent;
    p.LimValue = LimValue;
    // Without a main window there is no working connection: that is said before the
    // level is read from it.
    plat::TADOConnection& conexao = ConexaoTrabalho();
    Calculo calculo(conexao, FPrincipal()->NivelConsistencia(), *this);
    return calculo.CalcularCorrecoes(p);
}

void TfrmCalculo::CalcularCorrelacoes(const std::string& Codigo, int Tipo, plat::TDateTime DataInicial,
                                      plat::TDateTime DataFinal, std::optional<double> Latitude,
                                      std::optional<double> Longitude,
                                      const std::vector<std::string>& Candidatas, plat::TADOConnection* Conexao)
{
    SetCaption("Calculando as correlações...");
    ParametrosCorrelacoes p;
    p.Codigo = Codigo;
    p.Tipo = Tipo;
    p.DataInicial = DataInicial;
    p.DataFinal = DataFinal;
    p.Latitude = Latitude;
    p.Longitude = Longitude;
    p.Candidatas = Candidatas;
    const ServicosPrincipal* principal = FPrincipal();
    Calculo calculo(Conexao ? *Conexao : ConexaoTrabalho(), principal ? principal->NivelConsistencia() : -1, *this);
    calculo.CalcularCorrelacoes(p);
}

void TfrmCalculo::btnCancelarClick(plat::TObject*)
{
    Cancelar = true;
}

bool TfrmCalculo::Cancelado()
{
    plat::Application().ProcessMessages();
    if (Visible())
        SetFocus();
    return Cancelar;
}

void TfrmCalculo::AvancarProgresso(const std::string& Texto, int Passos)
{
    lblAcao->SetCaption(Texto);
    pbCalculo->SetPosition(std::min(100, pbCalculo->Position() + std::max(0, Passos)));
}

void TfrmCalculo::Mostrar()
{
    Show();
}

void TfrmCalculo::Informar(const std::string& texto)
{
    MensagemDlg(texto, tmInformacao, {bmOK}, 0);
}

void TfrmCalculo::MostrarErro(const std::string& texto)
{
    MostraMensagem(texto);
}

void TfrmCalculo::Fechar()
{
    Hide();
}

}  // namespace engine
