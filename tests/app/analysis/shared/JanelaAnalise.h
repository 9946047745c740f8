#pragma once
// A program folder for the set-up window's tests: a copy of a demo folder (each
// profile generated once per run) in a fresh temporary folder set as the
// program's, with a fixed screen, a fake clock and a scripted prompter. The
// engine's main-window services stand on the folder's "Vazel.mdb" at raw level,
// unless a test makes the real main window.
//
// The set-up window is modal: Roda queues one action that drives the shown window
// and then closes it with "&Fechar"; messages shown meanwhile find no answer and
// are recorded by the prompter.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/analysis/setup/Main.h"
#include "app/analysis/stationmap/Mapa.h"
#include "engine/principal/ServicosPrincipalSimples.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"

namespace app::test {

namespace fs = std::filesystem;

class JanelaAnaliseTest : public ::testing::Test {
protected:
    explicit JanelaAnaliseTest(const std::string& perfil = "small");
    ~JanelaAnaliseTest() override;

    fs::path Pasta() const { return pasta_; }
    fs::path Banco() const { return pasta_ / "Vazel.mdb"; }
    plat::TADOConnection& Conexao() { return *conexao_; }
    // Runs SQL on a SQLite file of the test and answers the first column of the first row as text.
    static std::string Sqlite(const fs::path& arquivo, const std::string& sql);
    static plat::TDateTime Mes(int ano, int mes);

    // Runs the set-up window over station and candidates (plain codes, comma-separated)
    // for the period; acao drives the shown window, which is then closed.
    void Roda(TfrmMain& janela, int estacao, const std::string& candidatas, plat::TDateTime inicio,
              plat::TDateTime fim, const std::function<void(TfrmMain&)>& acao);
    // The texts of the messages shown since the last call.
    std::vector<std::string> Mensagens();

    plat::FakeClock relogio;
    plat::ScriptedPrompter prompter;
    engine::ServicosPrincipalSimples servicos;

private:
    fs::path pasta_;
    std::unique_ptr<plat::TADOConnection> conexao_;
    std::size_t lidas_ = 0;
};

// What the results window tells the map: the analysed station and a month.
class ResultadosDuble : public FonteResultadosMapa {
public:
    std::string CodigoEstacao() const override { return "0194802"; }
    std::string CamadaEstacoes() const override { return "pluviometricas"; }
    bool DataAtual(plat::TDateTime& d) const override
    {
        d = data;
        return true;
    }
    plat::TDateTime data{};
};

}  // namespace app::test
