#pragma once
// The connection dialog: an Access file with its account, or an ODBC data source
// with its kind and account. Its four properties read and write the group that
// is in use, so the caller fills and reads it without knowing which one that is.
#include <string>

#include "platform/ui/core/Forms.h"

namespace plat {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TOpenDialog;
}  // namespace plat

namespace app {

class TFormConectarBanco : public plat::TForm {
public:
    explicit TFormConectarBanco(plat::TComponent* owner);

    // 0 for an Access file; for a data source the kind chosen (1 Access, 2 SQL
    // Server, 3 Oracle), or -2147483648 when none is chosen.
    int Tipo() const;
    void SetTipo(int valor);
    std::string Nome() const;
    void SetNome(const std::string& valor);
    std::string Conta() const;
    void SetConta(const std::string& valor);
    std::string Senha() const;
    void SetSenha(const std::string& valor);

    void FormCreate(plat::TObject* Sender);
    void FormCloseQuery(plat::TObject* Sender, bool& CanClose);
    void chkFonteClick(plat::TObject* Sender);
    void btnArquivoNomeClick(plat::TObject* Sender);

    plat::TGroupBox* gbArquivo;
    plat::TEdit* edtArquivoNome;
    plat::TButton* btnArquivoNome;
    plat::TEdit* edtArquivoConta;
    plat::TEdit* edtArquivoSenha;
    plat::TGroupBox* gbFonte;
    plat::TComboBox* cbFonteNome;
    plat::TComboBox* cbFonteTipo;
    plat::TEdit* edtFonteConta;
    plat::TEdit* edtFonteSenha;
    plat::TCheckBox* chkFonte;
    plat::TButton* btnOk;
    plat::TButton* btnCancelar;
    plat::TOpenDialog* OpenDialog;

private:
    bool UsaFonte() const;
    // The controls of the group in use.
    plat::TControl& CampoNome() const;
    plat::TControl& CampoConta() const;
    plat::TControl& CampoSenha() const;
};

// Shows the dialog filled with the four values; on OK writes them back. Returns
// the modal result (1 OK, 2 Cancel).
int ConectarBancoDeDados(int& Tipo, std::string& Nome, std::string& Conta, std::string& Senha);

}  // namespace app
