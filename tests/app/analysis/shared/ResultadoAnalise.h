#pragma once
// The results window after a real analysis of the small demo: the set-up window runs
// the station 194802 against its candidates (the nine best by correlation, so
// 194801 with its consisted months is among them) over 1989 to 2000, and the
// registered results window opens at the end of the calculation or from
// "&Resultados". Each opening is scripted: an action on the shown window, then
// "&Fechar" and the answers to the closing questions.
#include <functional>
#include <string>
#include <vector>

#include "app/analysis/results/Result.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace app::test {

class ResultadoAnaliseTest : public JanelaAnaliseTest {
protected:
    explicit ResultadoAnaliseTest(const std::string& perfil = "small");
    ~ResultadoAnaliseTest() override;

    static constexpr const char* Candidatas = "194701,194801,194803,204801,204802";

    // Runs the set-up window with the processing type chosen and the supports added by
    // "9", both by clicks; acao drives it (Calcula and Reabre open the results). The
    // full demo's folder gives other candidates, up to nine supports.
    void Analisa(int tipo, const std::function<void(TfrmMain&)>& acao, const std::string& candidatas = Candidatas)
    {
        Analisa(tipo, Mes(1989, 1), Mes(2000, 12), acao, candidatas);
    }
    // The same over the period the main window hands over.
    void Analisa(int tipo, plat::TDateTime inicio, plat::TDateTime fim, const std::function<void(TfrmMain&)>& acao,
                 const std::string& candidatas = Candidatas);
    // The processing type's option clicked, as the window system hands the click to
    // the option's own button.
    void EscolheTipo(TfrmMain& main, int indice);
    // The same click, whatever the window makes of it.
    void ClicaTipo(TfrmMain& main, int indice);
    // The kind of monthly means chosen in its list by the arrow keys.
    void EscolheMedias(TfrmMain& main, int indice);
    // A button of a window clicked, the window shown first.
    void Pressiona(plat::TWinControl& botao);

    // "&Calcular" (or "&Resultados") clicked with the results window scripted: acao on the
    // shown window, then "&Fechar"; respostas answer every question in turn, those
    // acao asks first, then the closing ones.
    void Calcula(TfrmMain& main, const std::function<void(TfrmResult&)>& acao,
                 const std::vector<std::string>& respostas = {"Não"});
    void Reabre(TfrmMain& main, const std::function<void(TfrmResult&)>& acao,
                const std::vector<std::string>& respostas = {"Não"});
    // Queues the results window's action and the closing answers.
    void Roteiro(const std::function<void(TfrmResult&)>& acao, const std::vector<std::string>& respostas);

    // The row of Resultado at date (ISO) made as given, then read again by the window.
    void Linha(TfrmResult& r, const std::string& data, const std::string& atribuicoes);
    // SQL on the test's copy of the base, first value as text ("" for none).
    std::string Valor(const std::string& sql) { return Sqlite(Banco(), sql); }
    // Resultado stretched back to thirty years, 1971 to 2000, by copies of the
    // calculated years: a long annual series for the hietogram's pages.
    void TrintaAnos();
    // Every row of Chuvas, every column, in record order.
    std::string Despejo();
    // The number of windows the results hook opened.
    int aberturas = 0;
};

// The current row of the results window's Resultado: a field as text ("null" when
// empty), and whether the grid shows the record's cell of a column in bold.
std::string Campo(TfrmResult& r, const char* nome);
bool Negrito(TfrmResult& r, int coluna);

}  // namespace app::test
