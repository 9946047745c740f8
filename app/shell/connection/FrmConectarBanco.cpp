#include "app/shell/connection/FrmConectarBanco.h"

#include <limits>
#include <memory>

#include "engine/principal/UntTorvane.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/StdCtrls.h"

namespace app {

namespace {

constexpr int kTamanhoConta = 30;

void AvisoConexao(const std::string& mensagem) { engine::MostrarAviso(mensagem, "Conectar Banco de Dados"); }

// Every control inside the group follows the choice; the group itself stays as it is.
void HabilitaGrupo(plat::TWinControl& grupo, bool habilitado)
{
    for (int i = 0; i < grupo.ControlCount(); ++i)
        grupo.Controls(i)->SetEnabled(habilitado);
}

template <class T>
T* Criar(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, int left, int top, int width, int height)
{
    auto* c = new T(&form);
    c->SetName(nome);
    c->SetParent(&pai);
    c->SetBounds(left, top, width, height);
    return c;
}

void Rotulo(plat::TForm& form, plat::TWinControl& pai, const std::string& texto, int left, int top)
{
    auto* rotulo = new plat::TLabel(&form);
    rotulo->SetParent(&pai);
    rotulo->SetLeft(left);
    rotulo->SetTop(top);
    rotulo->SetCaption(texto);
}

plat::TEdit* CriarCampoConta(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, int top, bool senha)
{
    auto* campo = Criar<plat::TEdit>(form, pai, nome, 56, top, 121, 21);
    campo->SetMaxLength(kTamanhoConta);
    if (senha)
        campo->SetPasswordChar('*');
    return campo;
}

}  // namespace

TFormConectarBanco::TFormConectarBanco(plat::TComponent* owner) : plat::TForm(owner)
{
    SetName("FormConectarBanco");
    SetCaption("Conectar Banco de Dados");
    SetBorderStyle(plat::bsDialog);
    SetPosition(plat::poScreenCenter);
    SetBounds(0, 0, 374, 283);

    gbArquivo = Criar<plat::TGroupBox>(*this, *this, "gbArquivo", 8, 8, 353, 97);
    gbArquivo->SetCaption("Arquivo Access");
    Rotulo(*this, *gbArquivo, "Nome:", 12, 20);
    edtArquivoNome = Criar<plat::TEdit>(*this, *gbArquivo, "edtArquivoNome", 56, 16, 257, 21);
    btnArquivoNome = Criar<plat::TButton>(*this, *gbArquivo, "btnArquivoNome", 316, 16, 25, 21);
    btnArquivoNome->SetCaption("...");
    btnArquivoNome->OnClick = [this](plat::TObject* sender) { btnArquivoNomeClick(sender); };
    Rotulo(*this, *gbArquivo, "Conta:", 12, 44);
    edtArquivoConta = CriarCampoConta(*this, *gbArquivo, "edtArquivoConta", 40, false);
    Rotulo(*this, *gbArquivo, "Senha:", 12, 68);
    edtArquivoSenha = CriarCampoConta(*this, *gbArquivo, "edtArquivoSenha", 64, true);

    // The check box stands on the frame of the group it chooses, as its title.
    gbFonte = Criar<plat::TGroupBox>(*this, *this, "gbFonte", 8, 112, 353, 113);
    Rotulo(*this, *gbFonte, "Nome:", 12, 24);
    cbFonteNome = Criar<plat::TComboBox>(*this, *gbFonte, "cbFonteNome", 56, 20, 285, 21);
    cbFonteNome->SetStyle(plat::csDropDown);
    Rotulo(*this, *gbFonte, "Tipo:", 12, 48);
    cbFonteTipo = Criar<plat::TComboBox>(*this, *gbFonte, "cbFonteTipo", 56, 44, 121, 21);
    cbFonteTipo->SetStyle(plat::csDropDownList);
    Rotulo(*this, *gbFonte, "Conta:", 12, 72);
    edtFonteConta = CriarCampoConta(*this, *gbFonte, "edtFonteConta", 68, false);
    Rotulo(*this, *gbFonte, "Senha:", 12, 96);
    edtFonteSenha = CriarCampoConta(*this, *gbFonte, "edtFonteSenha", 92, true);
    chkFonte = Criar<plat::TCheckBox>(*this, *this, "chkFonte", 16, 110, 97, 17);
    chkFonte->SetCaption("Fonte ODBC");
    chkFonte->OnClick = [this](plat::TObject* sender) { chkFonteClick(sender); };

    btnOk = Criar<plat::TButton>(*this, *this, "btnOk", 205, 229, 75, 25);
    btnOk->SetCaption("&OK");
    btnOk->SetDefault(true);
    btnOk->SetModalResult(plat::mrOk);
    btnCancelar = Criar<plat::TButton>(*this, *this, "btnCancelar", 286, 229, 75, 25);
    btnCancelar->SetCaption("&Cancelar");
    btnCancelar->SetCancel(true);
    btnCancelar->SetModalResult(plat::mrCancel);

    OpenDialog = new plat::TOpenDialog(this);
    OpenDialog->SetName("OpenDialog");
    OpenDialog->SetFileName("*.mdb");
    OpenDialog->SetFilter("Banco de dados MS Access (*.mdb)|*.mdb");

    chkFonteClick(chkFonte);
    OnCreate = [this](plat::TObject* sender) { FormCreate(sender); };
    OnCloseQuery = [this](plat::TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
    DoCreate();
}

bool TFormConectarBanco::UsaFonte() const { return chkFonte->Checked(); }

int TFormConectarBanco::Tipo() const { return UsaFonte() ? engine::ObterObjetoSelecionado(*cbFonteTipo) : 0; }

void TFormConectarBanco::SetTipo(int valor)
{
    chkFonte->SetChecked(valor != 0);
    chkFonteClick(chkFonte);
    if (UsaFonte())
        engine::SelecionarPorObjeto(*cbFonteTipo, valor);
}

plat::TControl& TFormConectarBanco::CampoNome() const
{
    return UsaFonte() ? static_cast<plat::TControl&>(*cbFonteNome) : *edtArquivoNome;
}

plat::TControl& TFormConectarBanco::CampoConta() const { return UsaFonte() ? *edtFonteConta : *edtArquivoConta; }

plat::TControl& TFormConectarBanco::CampoSenha() const { return UsaFonte() ? *edtFonteSenha : *edtArquivoSenha; }

std::string TFormConectarBanco::Nome() const { return CampoNome().Text(); }
void TFormConectarBanco::SetNome(const std::string& valor) { CampoNome().SetText(valor); }
std::string TFormConectarBanco::Conta() const { return CampoConta().Text(); }
void TFormConectarBanco::SetConta(const std::string& valor) { CampoConta().SetText(valor); }
std::string TFormConectarBanco::Senha() const { return CampoSenha().Text(); }
void TFormConectarBanco::SetSenha(const std::string& valor) { CampoSenha().SetText(valor); }

void TFormConectarBanco::FormCreate(plat::TObject* /*Sender*/)
{
    cbFonteTipo->Items().AddObject("Access", 1);
    cbFonteTipo->Items().AddObject("SQL Server", 2);
    cbFonteTipo->Items().AddObject("Oracle", 3);
    // Without a driver manager or its data sources the list simply stays empty.
    cbFonteNome->Items().Clear();
    for (const std::string& fonte : plat::ListOdbcDataSources())
        cbFonteNome->Items().Add(fonte);
}

void TFormConectarBanco::FormCloseQuery(plat::TObject* /*Sender*/, bool& CanClose)
{
    if (ModalResult() != plat::mrOk)
        return;
    if (plat::Trim(Nome()).empty()) {
        AvisoConexao("\"Nome\" não pode estar vazio.");
        CanClose = false;
    } else if (UsaFonte() && cbFonteNome->Items().IndexOf(plat::Trim(Nome())) < 0) {
        // The name stays as typed, to be corrected or chosen from the list.
        AvisoConexao("\"" + plat::Trim(Nome()) + "\" não é uma fonte de dados ODBC conhecida.");
        CanClose = false;
    } else if (Tipo() == std::numeric_limits<int>::min()) {
        AvisoConexao("\"Tipo\" não pode estar vazio.");
        CanClose = false;
    }
}

void TFormConectarBanco::chkFonteClick(plat::TObject* /*Sender*/)
{
    HabilitaGrupo(*gbArquivo, !chkFonte->Checked());
    HabilitaGrupo(*gbFonte, chkFonte->Checked());
}

void TFormConectarBanco::btnArquivoNomeClick(plat::TObject* /*Sender*/)
{
    if (OpenDialog->Execute())
        edtArquivoNome->SetText(OpenDialog->FileName());
}

int ConectarBancoDeDados(int& Tipo, std::string& Nome, std::string& Conta, std::string& Senha)
{
    const auto dialogo = std::make_unique<TFormConectarBanco>(&plat::Application());
    // The type first: it chooses the group the other three land in.
    dialogo->SetTipo(Tipo);
    dialogo->SetNome(Nome);
    dialogo->SetConta(Conta);
    dialogo->SetSenha(Senha);
    const int resultado = dialogo->ShowModal();
    if (resultado == plat::mrOk) {
        Tipo = dialogo->Tipo();
        Nome = dialogo->Nome();
        Conta = dialogo->Conta();
        Senha = dialogo->Senha();
    }
    return resultado;
}

}  // namespace app
