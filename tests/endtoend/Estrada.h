#pragma once
// The analyst's whole road, offscreen, on a fresh copy of the demo program
// folder: the program's own start, the connection made in the connection dialog
// (an Access file, an ODBC data source, or a data source with the local base), the
// station and its candidates chosen on the map and on the table page, the set-up
// window, the calculation, the results window with its marks, saving, a reconciled
// daily value, every report printed, the exports and the write-back. Each step
// acts only through the windows' controls (TMaos) and the scripted prompter, and
// the refusals met on the way are checked to leave everything as it was.
//
// The steps are members, so a later road (pictures of the windows) can walk part
// of it.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/core/application/Clock.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "tests/endtoend/Maos.h"

namespace app {
class TFPrincipal;
class TfrmMain;
class TfrmResult;
}  // namespace app

namespace reports {
class TRepVisualizar;
}

namespace testdb {
class TOdbcSource;
}

namespace endtoend {

namespace fs = std::filesystem;

// How the program reaches the database.
enum class TVariante { Arquivo, BaseLocal, Odbc };

// What a refusal must leave as it was: the rows of Chuvas, the working tables there
// are, and the files given.
struct TRetrato {
    std::string chuvas;
    std::string tabelas;
    std::string temporarios;
    std::map<std::string, std::string> arquivos;
    bool operator==(const TRetrato&) const = default;
};

class EstradaTest : public ::testing::Test {
protected:
    EstradaTest();
    ~EstradaTest() override;

    // The whole road for one way of connecting.
    void Percorre(TVariante variante);

    // --- Steps ---
    void Inicia();
    void Conecta();
    void EscolheEstacao(const std::string& codigo);
    void BuscaPorRaio(int km);
    void AdicionaPelaTabela(const std::string& codigo);
    void ImprimeRelatorioInicial();
    // Prints the preview as the analyst does on a machine without a printer.
    void ImprimeSemImpressora(reports::TRepVisualizar& v);
    // "&Calcular" in the main window; the set-up window is driven by acao.
    void AbreAnalise(const std::function<void(app::TfrmMain&)>& acao);
    void Configura(app::TfrmMain& j);
    void Resultados(app::TfrmMain& j, app::TfrmResult& r);
    void MarcaESalva(app::TfrmResult& r);
    void Compatibiliza(app::TfrmResult& r);
    void Relatorios(app::TfrmResult& r);
    void Exporta(app::TfrmResult& r);
    void GravaDeVolta(app::TfrmResult& r);
    // The level-2 rows of Chuvas against the engine driver on the untouched base.
    void ConfereComODriver();

    // --- Helpers ---
    // The database file the analysis works in (the local base with type 2).
    fs::path BancoDeTrabalho() const;
    std::string Sql(const std::string& sql) const;
    TRetrato Retrato(const std::vector<fs::path>& arquivos = {}) const;
    // The texts of the messages shown since the last call.
    std::vector<std::string> Mensagens();
    // Queues "OK" for one message and checks its text after the action.
    void EsperaMensagem(const std::function<void()>& acao, const std::string& texto);
    // Makes the row of Resultado with the date (ISO) current, by the keyboard in its grid.
    void VaiParaData(app::TfrmResult& r, const std::string& data);

    plat::FakeClock relogio;
    plat::ScriptedPrompter prompter;
    TMaos maos{relogio};

    TVariante variante_ = TVariante::Arquivo;
    fs::path pasta_;
    fs::path dados_;      // the chosen database (a file, or the file behind the data source)
    fs::path original_;   // the same base untouched, for the driver
    fs::path saida_;      // exports and printed reports
    std::string fonte_;   // the data source name of this run
    std::unique_ptr<testdb::TOdbcSource> odbc_;
    app::TFPrincipal* principal_ = nullptr;
    std::string estacaoDaTabela_;
    // The analysis' choices, read from the set-up window, for the driver.
    std::vector<std::string> apoios_;
    std::vector<std::string> testados_;
    std::string inicio_;
    std::string fim_;
    // The reconciled month and its new total.
    std::string mesCompatibilizado_;
    double totalCompatibilizado_ = 0;
    std::vector<std::string> pdfs_;
    std::size_t lidas_ = 0;
};

}  // namespace endtoend
