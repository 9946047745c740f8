#include "tests/app/analysis/shared/JanelaAnalise.h"

#include <unistd.h>

#include <map>
#include <memory>

#include "tests/app/PastaDemo.h"
#include "tests/app/PrimeiroValor.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Screen.h"

namespace app::test {

namespace {

int contador = 0;

}  // namespace

JanelaAnaliseTest::JanelaAnaliseTest(const std::string& perfil)
    : pasta_(fs::temp_directory_path() /
             ("torvane-analise-" + std::to_string(::getpid()) + "-" + std::to_string(++contador)))
{
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    fs::copy(testsupport::PastaDemo(perfil), pasta_, fs::copy_options::recursive);
    plat::Application().SetTitle("TORVANE");
    plat::Application().SetProgramFolder(pasta_.string() + "/");
    plat::Screen().SetFixedSize(1024, 768);
    conexao_ = std::make_unique<plat::TADOConnection>(nullptr);
    conexao_->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + Banco().string());
    conexao_->Open();
    servicos.SetADOConnection1(conexao_.get());
    servicos.SetNivelConsistencia(1);
    engine::DefinirFPrincipal(&servicos);
}

JanelaAnaliseTest::~JanelaAnaliseTest()
{
    if (engine::FPrincipal() == &servicos)
        engine::DefinirFPrincipal(nullptr);
    conexao_.reset();
    plat::ResetFormatSettings();
    plat::Screen().ClearFixedSize();
    std::error_code erro;
    fs::remove_all(pasta_, erro);
}

plat::TDateTime JanelaAnaliseTest::Mes(int ano, int mes) { return plat::EncodeDate(ano, mes, 1); }

void JanelaAnaliseTest::Roda(TfrmMain& janela, int estacao, const std::string& candidatas, plat::TDateTime inicio,
                             plat::TDateTime fim, const std::function<void(TfrmMain&)>& acao)
{
    prompter.Answer([&janela, acao](plat::TForm&) {
        acao(janela);
        if (janela.ModalResult() == plat::mrNone)
            janela.btnFecharClick(&janela);
    });
    if (janela.CamadaEstacoes.empty())
        janela.DefinirCamadaEstacoes("pluviometricas");
    plat::TStringList lista;
    lista.SetCommaText(candidatas);
    janela.Executar(estacao, lista, inicio, fim);
}

std::vector<std::string> JanelaAnaliseTest::Mensagens()
{
    std::vector<std::string> textos;
    for (; lidas_ < prompter.Shown().size(); ++lidas_)
        if (prompter.Shown()[lidas_].name != "frmMain")
            textos.push_back(prompter.Shown()[lidas_].Text());
    return textos;
}

std::string JanelaAnaliseTest::Sqlite(const fs::path& arquivo, const std::string& sql)
{
    return testsupport::PrimeiroValor(arquivo, sql);
}

}  // namespace app::test
