// The station header labels, made in the layout most analysis reports share and
// filled from the set-up window (frmMain()), which lives while any analysis
// report can be asked for.
#include "reports/shared/RotulosEstacao.h"

#include <string>

#include "app/analysis/setup/Main.h"
#include "platform/report/QRBand.h"
#include "platform/ui/controls/StdCtrls.h"

namespace reports {

namespace {

plat::TQRLabel* Rotulo(plat::TQRBand& banda, const std::string& nome, int left, int top)
{
    auto* rotulo = new plat::TQRLabel(banda.Owner());
    rotulo->SetName(nome);
    rotulo->SetParent(&banda);
    rotulo->SetLeft(left);
    rotulo->SetTop(top);
    return rotulo;
}

void Preenche(plat::TQRLabel* rotulo, const std::string& prefixo, const std::string& valor)
{
    if (rotulo != nullptr)
        rotulo->SetCaption(prefixo + valor);
}

}  // namespace

TRotulosEstacao CriarRotulosEstacao(plat::TQRBand& banda, int top)
{
    TRotulosEstacao r;
    r.qrlAnalise = Rotulo(banda, "qrlAnalise", 0, top);
    r.qrlCodigo = Rotulo(banda, "qrlCodigo", 270, top);
    r.qrlLatitude = Rotulo(banda, "qrlLatitude", 390, top);
    r.qrlSB = Rotulo(banda, "qrlSB", 520, top);
    // Far enough from the right margin for an agency's acronym ("Entidade: CODEVASF").
    r.qrlEntidade = Rotulo(banda, "qrlEntidade", 580, top);
    r.qrlLocal = Rotulo(banda, "qrlLocal", 0, top + 18);
    r.qrlAltitude = Rotulo(banda, "qrlAltitude", 270, top + 18);
    r.qrlLongitude = Rotulo(banda, "qrlLongitude", 390, top + 18);
    PreencherRotulosEstacao(r);
    return r;
}

void PreencherRotulosEstacao(const TRotulosEstacao& r)
{
    const app::TfrmMain* main = app::frmMain();
    const auto legenda = [main](plat::TLabel* app::TfrmMain::*rotulo) {
        return main != nullptr ? (main->*rotulo)->Caption() : std::string();
    };
    Preenche(r.qrlAnalise, "Análise: ", legenda(&app::TfrmMain::lblNome));
    Preenche(r.qrlLocal, "Local...:", legenda(&app::TfrmMain::lblMunicipio));
    Preenche(r.qrlCodigo, "Código: ", legenda(&app::TfrmMain::lblCodigo));
    Preenche(r.qrlSB, "SB: ", main != nullptr ? main->SubBacia : std::string());
    Preenche(r.qrlLatitude, "Latitude: ", legenda(&app::TfrmMain::lblLatitude));
    Preenche(r.qrlLongitude, "Longitude: ", legenda(&app::TfrmMain::lblLongitude));
    Preenche(r.qrlAltitude, "Altitude: ", main != nullptr ? main->Altitude : std::string());
    Preenche(r.qrlEntidade, "Entidade: ", legenda(&app::TfrmMain::lblEntResp));
}

}  // namespace reports
