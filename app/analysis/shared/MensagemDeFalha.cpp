// Messages of failed operations. The reason is the error's own text as a person
// reads it (plat::ErrorTextForPerson logs the rest), closed with a full stop.
#include "app/analysis/shared/MensagemDeFalha.h"

#include "engine/mensagens/MensagemDlgs.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/connection/ConnectionString.h"
#include "platform/ui/dialogs/ErrorText.h"

namespace app {

std::string TextoDeFalha(const std::string& acao, const std::string& arquivo, const std::exception& erro)
{
    std::string motivo = plat::ErrorTextForPerson(erro);
    while (!motivo.empty() && motivo.back() == ' ')
        motivo.pop_back();
    if (!motivo.empty() && motivo.back() != '.' && motivo.back() != '!' && motivo.back() != '?')
        motivo += '.';
    // A reason that names the file already ("Não foi possível abrir o banco de dados
    // ...") says it whole.
    if (motivo.find("\"" + arquivo + "\"") != std::string::npos)
        return motivo;
    return "Não foi possível " + acao + " \"" + arquivo + "\": " + motivo;
}

void MostraFalha(const std::string& acao, const std::string& arquivo, const std::exception& erro)
{
    engine::MensagemDlg(TextoDeFalha(acao, arquivo, erro), engine::tmErro, {engine::bmOK}, 0);
}

std::string BancoDaConexao(const plat::TADOConnection& conexao)
{
    return plat::TConnectionString(conexao.ConnectionString()).DataSource();
}

}  // namespace app
