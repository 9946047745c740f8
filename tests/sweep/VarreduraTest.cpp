// The analysis sweep: every station of the full demo base, every processing type, and
// periods drawn where faults hide (CasoVarredura.h), each analysed as a person does it:
// the set-up window opened over the station with every other station as a candidate,
// the type chosen and the nine best supports added by clicks, "&Calcular"; in the
// results window every correction kept by "&Marcar Todas", a few of them unkept again by
// Space on their keep box, "&Salvar Correções", the series report printed from its
// preview into a PDF file, and "&Fechar" answered Yes to the write-back.
//
// What the windows show, print and write is checked against the base as it stood,
// read by plain SQLite beside the program:
// - the analysed column is the station's value at the analysed level, and the other
//   level's column the value at the other level, of that month, or of that year (its
//   annual total) for the annual type;
// - a support's distance is the one measured from both positions, or none where a
//   position is missing, and a position the base lacks is not shown;
// - the series printed are the series shown, row by row;
// - the write-back writes, for each month of the period, the kept correction with its
//   status, or the month as the analysis read it when not kept, or nothing where it
//   read none; a year written whole carries the sum of its months where the station
//   keeps annual totals, with the status it had when the sum is its own, else the
//   corrected one's, and no other written row carries an annual total;
// - every other row of Chuvas (other stations, the raw level, other periods) stays as
//   it was.
// A period the set-up window must refuse, or one without data, shows a message and
// writes nothing.
//
// The seeds (tests/Seeds.h) are dealt to the parts by their remainder; a part runs every
// case it is dealt and reports each failing one with its seed and a replay line. What
// the table of FaltasConhecidas.h covers is printed and fails nothing.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QRadioButton>

#include "app/analysis/hooks/RegistroRelatoriosResultado.h"
#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/report/QRPrinter.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/dialogs/Prompter.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "reports/RelatoriosResultado.h"
#include "reports/shared/RpVisualizar.h"
#include "reports/tables/RpDados.h"
#include "tests/ScopedTempFolder.h"
#include "tests/Seeds.h"
#include "tests/app/analysis/shared/Analista.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"
#include "tests/reports/PilotoVisualizacao.h"
#include "tests/sweep/CasoVarredura.h"
#include "tests/sweep/ConsultaSqlite.h"
#include "tests/sweep/FaltasConhecidas.h"

namespace app::test {
namespace {

using namespace varredura;

// The questions of the road and their answers; any other message is recorded.
const std::map<std::string, std::string> Respostas = {
    {"Deseja implementar todas as correções sugeridas pelo programa?", "Sim"},
    {"Confirmar a gravação das correções marcadas na tabela?", "Sim"},
    {"Correções gravadas com sucesso.", "OK"},
    {"Confirmar a gravação da consistência realizada?", "Sim"},
    {"Já existem dados consistidos para esse período. Deseja sobrepor?", "Sim"},
    {"Deseja compatibilizar os dados diários?", "Não"},
};
const std::string Gravada = "Consistência gravada: ";
const std::string ValidasSql = " AND Importado = 0 AND Temporario = 0 AND Removido = 0 AND ImportadoRepetido = 0";

// A row of Chuvas as the checks read it: values in tenths, statuses as numbers (-1 for none).
struct LinhaDaBase {
    std::optional<long> total;
    int status = -1;
    std::optional<long> anual;
    int statusAnual = -1;
};
using Serie = std::map<std::string, LinhaDaBase>;  // by ISO date

int Status(const Celula& c) { return c ? std::atoi(c->c_str()) : -1; }

std::string Mm(const std::optional<long>& v) { return v ? EmTexto(*v) : std::string("none"); }

// The first and last month (ISO) the analysis writes.
struct Escopo {
    std::string inicio, fim;
};

// A row of Resultado as the window shows it.
struct Mostrada {
    std::string data;
    std::optional<long> observd, brucons, ocorr1, ocorr2;
    std::string a1, a2;
    bool gravar = false;
    std::vector<std::optional<long>> apoios;
    bool Mantida() const { return gravar && (a2 == "*" || a2 == "d"); }
};

// Every modal window of a case answered: the set-up and results windows by the case's
// own steps, the questions by the table above, any other message by its only button.
class Respondente : public plat::Prompter {
public:
    std::function<void(TfrmMain&)> configura;
    std::function<void(TfrmResult&)> resultados;
    std::vector<std::string> mensagens;  // the texts of the other messages
    int janelasDeResultado = 0;
    std::string gravada;  // what the write-back said it wrote

    Respondente() : anterior_(plat::SetPrompter(this)) {}
    ~Respondente() override { plat::SetPrompter(anterior_); }

    void RunModal(plat::TForm& form) override
    {
        if (auto* j = dynamic_cast<TfrmMain*>(&form)) {
            configura(*j);
        } else if (auto* r = dynamic_cast<TfrmResult*>(&form)) {
            ++janelasDeResultado;
            resultados(*r);
        } else {
            const plat::ShownForm mostrada = plat::DescribeForm(form);
            const std::string texto = mostrada.Text();
            const auto resposta = Respostas.find(texto);
            if (resposta != Respostas.end()) {
                plat::ClickButton(resposta->second)(form);
            } else {
                if (texto.rfind(Gravada, 0) == 0)
                    gravada = texto;
                else
                    mensagens.push_back(texto);
                if (mostrada.Button("OK") != nullptr)
                    plat::ClickButton("OK")(form);
            }
        }
        if (form.ModalResult() == plat::mrNone)
            form.EndModal(plat::mrCancel);
    }
    std::optional<plat::FileDialogAnswer> ChooseFile(const plat::FileDialogRequest&) override { return std::nullopt; }

private:
    plat::Prompter* anterior_;
};

// The text of a PDF file, its layout kept.
std::string TextoDoPdf(const std::string& pdf)
{
    std::string texto;
    if (FILE* p = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        std::array<char, 4096> bloco{};
        std::size_t lidos = 0;
        while ((lidos = std::fread(bloco.data(), 1, bloco.size(), p)) > 0)
            texto.append(bloco.data(), lidos);
        ::pclose(p);
    }
    return texto;
}

class Varredura : public ResultadoAnaliseTest, public ::testing::WithParamInterface<int> {
protected:
    Varredura() : ResultadoAnaliseTest("full") {}

    // The base as generated, kept beside Chuvas for the checks and to start each case from.
    void SetUp() override
    {
        Valor("CREATE TABLE CopiaChuvas AS SELECT * FROM Chuvas");
        estacoes_ = LeEstacoes(Banco());
        ASSERT_GT(estacoes_.size(), 20u);
        RegistrarRelatoriosResultado(reports::RelatoriosResultado());
    }
    void TearDown() override { RegistrarRelatoriosResultado({}); }

    const EstacaoDaBase& Estacao(int codigo) const
    {
        return *std::find_if(estacoes_.begin(), estacoes_.end(), [&](const EstacaoDaBase& e) { return e.codigo == codigo; });
    }

    // The station's valid rows of one level in the base as it was.
    Serie DaBase(int estacao, int nivel)
    {
        Serie s;
        for (const auto& l : Consulta(Banco(), "SELECT substr(Data, 1, 10), Total, TotalStatus, TotalAnual, TotalAnualStatus "
                                               "FROM CopiaChuvas WHERE EstacaoCodigo = " + std::to_string(estacao) +
                                                   " AND NivelConsistencia = " + std::to_string(nivel) + ValidasSql))
            s[*l[0]] = {Decimos(l[1]), Status(l[2]), Decimos(l[3]), Status(l[4])};
        return s;
    }

    std::vector<Mostrada> Resultado(int apoios)
    {
        std::string colunas;
        for (int i = 0; i < apoios; ++i)
            colunas += ", Apoio" + std::to_string(i);
        std::vector<Mostrada> linhas;
        for (const auto& l : Consulta(Banco(), "SELECT substr(Data, 1, 10), Observd, BruCons, Ocorr1, Ocorr2, A1, A2, Gravar" +
                                                   colunas + " FROM Resultado ORDER BY Data")) {
            Mostrada m{*l[0], Decimos(l[1]), Decimos(l[2]), Decimos(l[3]), Decimos(l[4]), l[5].value_or(""),
                       l[6].value_or(""), l[7] && (*l[7] == "1" || *l[7] == "True" || *l[7] == "-1"), {}};
            for (int i = 0; i < apoios; ++i)
                m.apoios.push_back(Decimos(l[static_cast<std::size_t>(8 + i)]));
            linhas.push_back(m);
        }
        return linhas;
    }

    // Every row of a table of Chuvas's shape but the station's consisted rows of the
    // months the analysis stands for.
    std::string Outras(const char* tabela, const Caso& c, const Escopo& escopo)
    {
        const std::string colunas =
            Valor("SELECT group_concat('quote(' || name || ')', ' || '','' || ') FROM pragma_table_info('Chuvas')");
        return Valor("SELECT group_concat(linha, char(10)) FROM (SELECT " + colunas + " AS linha FROM " + tabela +
                     " WHERE NOT (EstacaoCodigo = " + std::to_string(c.estacao) +
                     " AND NivelConsistencia = 2 AND substr(Data, 1, 10) BETWEEN '" + escopo.inicio + "' AND '" +
                     escopo.fim + "') ORDER BY RegistroID)");
    }

    bool EscolheAnual(TfrmMain& j)
    {
        QRadioButton* anual = nullptr;
        for (QRadioButton* b : j.rgTipoCalculo->Widget()->findChildren<QRadioButton*>())
            if (b->property("plat.radioIndex").toInt() == 1)
                anual = b;
        if (anual == nullptr)
            return false;
        relogio.Advance(1000);
        CliqueQt(*anual, QRectF(anual->rect()).center());
        return j.rgTipoCalculo->ItemIndex() == 1;
    }

    // One case, every check; what differs.
    std::vector<Diferenca> Roda(const Caso& c);

    // The checks of what the results window shows.
    void ConfereColunas(const Caso& c, const std::vector<Mostrada>& linhas, std::vector<Diferenca>& d);
    void ConfereDistancias(const Caso& c, std::vector<Diferenca>& d);
    void ConfereImpressao(const std::string& texto, const std::vector<Mostrada>& linhas, std::vector<Diferenca>& d);
    void ConfereGravacao(const Caso& c, const Escopo& escopo, const std::vector<Mostrada>& linhas,
                         std::vector<Diferenca>& d);

    std::vector<EstacaoDaBase> estacoes_;
    testsupport::TScopedTempFolder saida_{"torvane-varredura"};
};

// The months from the first to the last, ISO.
std::vector<std::string> Meses(const Escopo& escopo)
{
    std::vector<std::string> meses;
    const int anoFinal = std::stoi(escopo.fim.substr(0, 4));
    const int mesFinal = std::stoi(escopo.fim.substr(5, 2));
    for (int ano = std::stoi(escopo.inicio.substr(0, 4)), mes = std::stoi(escopo.inicio.substr(5, 2));
         ano < anoFinal || (ano == anoFinal && mes <= mesFinal);) {
        char texto[16];
        std::snprintf(texto, sizeof texto, "%04d-%02d-01", ano, mes);
        meses.push_back(texto);
        if (++mes > 12) {
            mes = 1;
            ++ano;
        }
    }
    return meses;
}

std::vector<Diferenca> Varredura::Roda(const Caso& c)
{
    std::vector<Diferenca> d;
    const auto difere = [&d](const char* verificacao, const std::string& texto) { d.push_back({verificacao, texto}); };
    // The base as generated, again.
    Valor("DELETE FROM Chuvas");
    Valor("INSERT INTO Chuvas SELECT * FROM CopiaChuvas");
    servicos.SetNivelConsistencia(c.nivel);
    const EstacaoDaBase& estacao = Estacao(c.estacao);
    // The months the analysis stands for: the period's, or for the annual type the
    // whole years of the rows it shows (an annual row stands for its year).
    Escopo escopo{c.Inicio(), c.Fim()};

    // Whether the set-up window must take the period for the type, and whether the
    // analysed level holds enough of the station's values there to pair with.
    const Serie analisada = DaBase(c.estacao, c.nivel);
    int valores = 0;
    for (const auto& [data, mes] : analisada)
        if (data >= c.Inicio() && data <= c.Fim() && (c.tipo == 2 ? data.substr(5, 2) == "12" && mes.anual : mes.total.has_value()))
            ++valores;
    const bool aceito = c.tipo == 0 || c.anoFinal - c.anoInicial >= 10;
    const bool calcula = aceito && valores >= 3;

    Respondente respondente;
    std::vector<Mostrada> finais;
    bool mostrouConfiguracao = false;
    bool tipoRecusado = false;
    respondente.configura = [&](TfrmMain& j) {
        mostrouConfiguracao = true;
        // A position the base lacks is not shown.
        if (!estacao.temPosicao) {
            for (const plat::TLabel* l : {j.lblLatitude, j.lblLongitude})
                if (std::any_of(l->Caption().begin(), l->Caption().end(), [](char x) { return x >= '0' && x <= '9'; }))
                    difere("position", "the set-up window shows \"" + l->Caption() + "\" for a position the base lacks");
        }
        if (c.tipo == 2)
            tipoRecusado = !EscolheAnual(j);
        if (c.tipo == 1)
            EscolheMedias(j, 1);
        if (!tipoRecusado) {
            Pressiona(*j.btnAddCorrel);
            Pressiona(*j.btnCalcular);
        }
        if (j.ModalResult() == plat::mrNone)
            Pressiona(*j.btnFechar);
    };
    respondente.resultados = [&](TfrmResult& r) {
        Analista a(r, &relogio);
        const int apoios = std::stoi(
            Valor("SELECT count(*) FROM pragma_table_info('Resultado') WHERE name LIKE 'Apoio%'"));
        const std::vector<Mostrada> mostradas = Resultado(apoios);
        if (c.tipo == 2 && !mostradas.empty())
            escopo = {mostradas.front().data.substr(0, 4) + "-01-01", mostradas.back().data.substr(0, 4) + "-12-01"};
        ConfereColunas(c, mostradas, d);
        ConfereDistancias(c, d);
        // Every correction kept, then a few unkept again by Space on their box.
        a.Clica(*r.btnMarcarTodas);
        std::vector<std::string> mantidas;
        for (const Mostrada& m : Resultado(apoios))
            if (m.Mantida())
                mantidas.push_back(m.data);
        std::mt19937 g(c.semente);
        std::shuffle(mantidas.begin(), mantidas.end(), g);
        for (std::size_t i = 0; i < std::min<std::size_t>(2, mantidas.size()); ++i) {
            if (!a.VaiParaData(mantidas[i])) {
                difere("keys", "the keys do not reach the row of " + mantidas[i]);
                continue;
            }
            a.VaiParaColuna(TfrmResult::colGravar);
            a.Espaco();
        }
        a.Clica(*r.btnSalvarCorrecoes);
        finais = Resultado(apoios);
        // The series report printed from its preview.
        const std::string pdf = (saida_.Path() / ("series-" + std::to_string(c.semente) + ".pdf")).string();
        {
            reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& janela) {
                janela.Relatorio->PrinterSettings().OutputFileName = pdf;
                Pressiona(*janela.tbImprimir);
                Pressiona(*janela.tbFechar);
            }});
            a.Clica(*r.btnRelatorio);
            a.Clica(*r.pnlSeries, 5, 5);
            if (piloto.JanelasVistas() != 1)
                difere("printed series", "the series report showed no preview");
        }
        ConfereImpressao(TextoDoPdf(pdf), finais, d);
        a.Clica(*r.btnFechar);
    };

    TfrmMain janela(nullptr);
    janela.DefinirCamadaEstacoes("pluviometricas");
    plat::TStringList candidatas;
    for (const EstacaoDaBase& e : estacoes_)
        if (e.codigo != c.estacao)
            candidatas.Add(std::to_string(e.codigo));
    janela.Executar(c.estacao, candidatas, Mes(c.anoInicial, c.mesInicial), Mes(c.anoFinal, c.mesFinal));

    const int resultados = respondente.janelasDeResultado;
    if (calcula && resultados != 1)
        difere("road", "the analysis showed no results (" + std::to_string(valores) +
                           " values of the station in the period); messages: " +
                           (respondente.mensagens.empty() ? std::string("none") : respondente.mensagens.front()));
    if (!calcula && resultados != 0)
        difere("road", aceito ? "results shown for a period with too few values" : "results shown for a period the type refuses");
    if (!calcula && respondente.mensagens.empty())
        difere("road", "a period refused or without data, and no message says why");
    if (calcula && !mostrouConfiguracao)
        difere("road", "the set-up window was not shown");
    if (resultados == 1 && respondente.gravada.empty())
        difere("road", "the write-back did not say it wrote");
    if (resultados == 1 && !respondente.gravada.empty()) {
        // It names the number of months it wrote, the station, and the first and last
        // month it wrote.
        const std::string escopoEscrito = " FROM Chuvas WHERE EstacaoCodigo = " + std::to_string(c.estacao) +
                                          " AND NivelConsistencia = 2 AND substr(Data, 1, 10) BETWEEN '" +
                                          escopo.inicio + "' AND '" + escopo.fim + "'";
        const int escritas = std::stoi(Valor("SELECT count(*)" + escopoEscrito));
        const std::string primeiro = Valor("SELECT min(substr(Data, 1, 10))" + escopoEscrito);
        const std::string ultimo = Valor("SELECT max(substr(Data, 1, 10))" + escopoEscrito);
        const auto mesAno = [](const std::string& iso) {
            return iso.size() < 7 ? std::string("?") : iso.substr(5, 2) + "/" + iso.substr(0, 4);
        };
        const std::string dito = Gravada + std::to_string(escritas) + (escritas == 1 ? " mês" : " meses") +
                                 " da estação " + std::to_string(c.estacao) + ", de " + mesAno(primeiro) + " a " +
                                 mesAno(ultimo) + ".";
        if (respondente.gravada != dito)
            difere("write-back message", "the write-back says \"" + respondente.gravada + "\" where the base holds \"" +
                                             dito + "\"");
    }
    if (resultados == 1)
        ConfereGravacao(c, escopo, finais, d);
    const std::string antes = Outras("CopiaChuvas", c, escopo);
    if (const std::string depois = Outras("Chuvas", c, escopo); depois != antes) {
        // The first row gone or changed, and the first row new or changed.
        const auto linhas = [](const std::string& texto) {
            std::multiset<std::string> l;
            std::istringstream s(texto);
            for (std::string x; std::getline(s, x);)
                l.insert(x);
            return l;
        };
        const std::multiset<std::string> a = linhas(antes), b = linhas(depois);
        std::vector<std::string> foi, veio;
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(foi));
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(veio));
        // The station's own consisted rows written beyond the period, apart.
        const std::string propria = "," + std::to_string(c.estacao) + ",2,";
        const auto fora = std::stable_partition(veio.begin(), veio.end(), [&](const std::string& l) {
            return l.find(propria) != std::string::npos;
        });
        if (fora != veio.begin())
            difere("written outside the period",
                   std::to_string(fora - veio.begin()) + " consisted rows of the station written outside the period: " +
                       veio.front().substr(0, 60) + " ...");
        if (!foi.empty() || fora != veio.end())
            difere("other rows", "a row of another station, of the raw level or outside the period changed (" +
                                     std::to_string(foi.size()) + " gone, " + std::to_string(veio.end() - fora) +
                                     " new): " + (foi.empty() ? std::string() : foi.front().substr(0, 60) + " ... ") +
                                     (fora == veio.end() ? std::string() : "new: " + fora->substr(0, 60) + " ..."));
    }
    std::printf("%s: %s\n", c.Descreve().c_str(),
                resultados == 1 ? "analysed and written back"
                                : ("not analysed: " + (respondente.mensagens.empty() ? std::string("no message")
                                                                                     : respondente.mensagens.front()))
                                      .c_str());
    return d;
}

void Varredura::ConfereColunas(const Caso& c, const std::vector<Mostrada>& linhas, std::vector<Diferenca>& d)
{
    const Serie propria = DaBase(c.estacao, c.nivel);
    const Serie outra = DaBase(c.estacao, 3 - c.nivel);
    const bool anual = c.tipo == 2;
    const auto valor = [&](const Serie& s, const std::string& data) -> std::optional<long> {
        const auto it = s.find(data);
        if (it == s.end())
            return std::nullopt;
        return anual ? it->second.anual : it->second.total;
    };
    for (const Mostrada& m : linhas) {
        if (m.data < c.Inicio() || m.data > c.Fim()) {
            d.push_back({"analysed column", "a row of " + m.data + " outside the period"});
            continue;
        }
        const std::string onde = (anual ? "the year " + m.data.substr(0, 4) : "the month " + m.data.substr(0, 7));
        if (m.observd != valor(propria, m.data))
            d.push_back({"analysed column", onde + " shows " + Mm(m.observd) + " where the analysed level holds " +
                                                Mm(valor(propria, m.data))});
        if (m.brucons != valor(outra, m.data))
            d.push_back({"other-level column", onde + " shows " + Mm(m.brucons) + " where the other level holds " +
                                                   Mm(valor(outra, m.data))});
    }
}

void Varredura::ConfereDistancias(const Caso& c, std::vector<Diferenca>& d)
{
    const EstacaoDaBase& estacao = Estacao(c.estacao);
    for (const auto& l : Consulta(Banco(), "SELECT Codigo, Distancia FROM TempIdentificacao WHERE Codigo <> " +
                                               std::to_string(c.estacao))) {
        const EstacaoDaBase& apoio = Estacao(std::stoi(*l[0]));
        const std::string quem = "support " + *l[0];
        if (!estacao.temPosicao || !apoio.temPosicao) {
            if (l[1])
                d.push_back({"distance without a position",
                             quem + " shows a distance of " + *l[1] + " km that no position gives"});
            continue;
        }
        const double medida = std::hypot(estacao.longitude - apoio.longitude, estacao.latitude - apoio.latitude) * 111.13;
        if (!l[1] || std::abs(std::stod(*l[1]) - medida) > 0.051)
            d.push_back({"distance", quem + " shows " + l[1].value_or("no distance") + " km where the positions give " +
                                         std::to_string(medida)});
    }
}

void Varredura::ConfereImpressao(const std::string& texto, const std::vector<Mostrada>& linhas, std::vector<Diferenca>& d)
{
    // A printed row starts with its month ("1990/Jan", or "Fev" alone) and holds its
    // numbers in the order shown: observed, both corrections, then the supports'.
    static const std::regex data(R"(^\s*(\d{4}/)?(Jan|Fev|Mar|Abr|Mai|Jun|Jul|Ago|Set|Out|Nov|Dez)\s)");
    static const std::regex numero(R"((^|\s)(-?\d+,\d)(?=\s|$))");
    std::vector<std::vector<std::string>> impressas;
    std::istringstream s(texto);
    for (std::string linha; std::getline(s, linha);) {
        if (!std::regex_search(linha, data))
            continue;
        std::vector<std::string> numeros;
        for (auto it = std::sregex_iterator(linha.begin(), linha.end(), numero); it != std::sregex_iterator(); ++it)
            numeros.push_back((*it)[2]);
        impressas.push_back(numeros);
    }
    if (impressas.size() != linhas.size()) {
        d.push_back({"printed series", "the series report prints " + std::to_string(impressas.size()) + " rows for " +
                                           std::to_string(linhas.size()) + " shown"});
        return;
    }
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Mostrada& m = linhas[i];
        std::vector<std::string> esperados;
        for (const auto& v : {m.observd, m.ocorr1, m.ocorr2})
            if (v)
                esperados.push_back(EmTexto(*v));
        for (const auto& v : m.apoios)
            if (v)
                esperados.push_back(EmTexto(*v));
        // The ninth support's column apart: it needs the whole width of the page.
        if (m.apoios.size() == 9 && m.apoios.back() && impressas[i].size() + 1 == esperados.size() &&
            std::equal(impressas[i].begin(), impressas[i].end(), esperados.begin())) {
            d.push_back({"printed ninth support", "the row of " + m.data + " prints no value under the ninth support (" +
                                                      esperados.back() + " shown)"});
            return;
        }
        if (impressas[i] != esperados) {
            std::string visto, dito;
            for (const auto& x : impressas[i])
                visto += " " + x;
            for (const auto& x : esperados)
                dito += " " + x;
            d.push_back({"printed series", "the row of " + m.data + " prints" + visto + " where the window shows" + dito});
            return;
        }
    }
}

void Varredura::ConfereGravacao(const Caso& c, const Escopo& escopo, const std::vector<Mostrada>& linhas,
                                std::vector<Diferenca>& d)
{
    const bool anual = c.tipo == 2;
    const Serie lida = DaBase(c.estacao, c.nivel);
    Serie escrita;
    for (const auto& l : Consulta(Banco(), "SELECT substr(Data, 1, 10), Total, TotalStatus, TotalAnual, TotalAnualStatus "
                                           "FROM Chuvas WHERE EstacaoCodigo = " + std::to_string(c.estacao) +
                                               " AND NivelConsistencia = 2 AND substr(Data, 1, 10) BETWEEN '" +
                                               escopo.inicio + "' AND '" + escopo.fim + "'")) {
        if (escrita.count(*l[0]) > 0)
            d.push_back({"written rows", "two rows written for " + *l[0]});
        escrita[*l[0]] = {Decimos(l[1]), Status(l[2]), Decimos(l[3]), Status(l[4])};
    }
    std::map<std::string, const Mostrada*> porData;
    for (const Mostrada& m : linhas)
        porData[m.data] = &m;
    const auto mantida = [&](const std::string& data) -> const Mostrada* {
        const auto it = porData.find(data);
        return it != porData.end() && it->second->Mantida() ? it->second : nullptr;
    };
    const auto statusDe = [](const Mostrada& m) { return m.a2 == "d" ? 3 : 2; };

    // Each month: the kept correction, the month as read, or nothing.
    for (const std::string& data : Meses(escopo)) {
        const auto w = escrita.find(data);
        const auto r = lida.find(data);
        const Mostrada* m = anual ? nullptr : mantida(data);
        if (m != nullptr) {
            if (w == escrita.end()) {
                d.push_back({"written rows", "the kept correction of " + data + " was not written"});
            } else if (w->second.total != m->ocorr2 || w->second.status != statusDe(*m)) {
                d.push_back({"written rows", "the kept correction of " + data + " is written " + Mm(w->second.total) +
                                                 " status " + std::to_string(w->second.status) + " where the window keeps " +
                                                 Mm(m->ocorr2) + " status " + std::to_string(statusDe(*m))});
            }
            continue;
        }
        const bool anoMantido = anual && mantida(data.substr(0, 4) + "-12-01") != nullptr;
        if (r == lida.end()) {
            if (w != escrita.end() && !anoMantido)
                d.push_back({"written rows", "a row written for " + data + ", which was not kept and had no row"});
            continue;
        }
        if (w == escrita.end()) {
            d.push_back({"written rows", "the month " + data + ", not kept, was not written as read"});
            continue;
        }
        if (w->second.total != r->second.total || w->second.status != r->second.status)
            d.push_back({"written rows", "the month " + data + ", not kept, is written " + Mm(w->second.total) +
                                             " status " + std::to_string(w->second.status) + " where it was " +
                                             Mm(r->second.total) + " status " + std::to_string(r->second.status)});
    }
    for (const auto& [data, w] : escrita)
        if (data.substr(8) != "01" || (lida.count(data) == 0 && porData.count(data) == 0 &&
                                       !(anual && mantida(data.substr(0, 4) + "-12-01") != nullptr)))
            d.push_back({"written rows", "a row written for " + data + ", which the analysis neither read nor kept"});

    if (anual) {
        // A kept year carries its corrected total; a year not kept, its own.
        for (const Mostrada& m : linhas) {
            const auto w = escrita.find(m.data);
            const auto r = lida.find(m.data);
            if (m.Mantida()) {
                if (w == escrita.end() || w->second.anual != m.ocorr2 || w->second.statusAnual != statusDe(m))
                    d.push_back({"annual write-back", "the kept year " + m.data.substr(0, 4) + " is written " +
                                                          (w == escrita.end() ? std::string("without a December row")
                                                                              : Mm(w->second.anual)) +
                                                          " where the window keeps " + Mm(m.ocorr2)});
            } else if (r != lida.end() && w != escrita.end() &&
                       (w->second.anual != r->second.anual || w->second.statusAnual != r->second.statusAnual)) {
                d.push_back({"annual write-back", "the year " + m.data.substr(0, 4) + ", not kept, is written " +
                                                      Mm(w->second.anual) + " where it was " + Mm(r->second.anual)});
            }
        }
        return;
    }
    // Where the station keeps annual totals (on December, or on every month), as the
    // base shows: a year written whole carries the sum of its months there.
    std::set<std::string> mesesComAnual;
    for (const auto& l : Consulta(Banco(), "SELECT DISTINCT substr(Data, 6, 2) FROM CopiaChuvas WHERE EstacaoCodigo = " +
                                               std::to_string(c.estacao) + " AND TotalAnual IS NOT NULL" + ValidasSql))
        mesesComAnual.insert(*l[0]);
    std::map<std::string, std::pair<int, long>> anos;  // year: months with a total, their sum
    for (const auto& [data, w] : escrita)
        if (w.total) {
            ++anos[data.substr(0, 4)].first;
            anos[data.substr(0, 4)].second += *w.total;
        }
    for (const auto& [data, w] : escrita) {
        const std::string ano = data.substr(0, 4);
        const auto soma = anos.find(ano);
        const bool inteiro = soma != anos.end() && soma->second.first == 12;
        const bool guarda = mesesComAnual.count(data.substr(5, 2)) > 0;
        if (!inteiro || !guarda) {
            if (w.anual)
                d.push_back({"annual total", data + " carries an annual total of " + Mm(w.anual) +
                                                 (inteiro ? " where the station keeps none" : " for a year not written whole")});
            continue;
        }
        if (w.anual != soma->second.second) {
            d.push_back({"annual total", "the year " + ano + ", written whole, carries " + Mm(w.anual) + " on " + data +
                                             " where its months add up to " + EmTexto(soma->second.second)});
            continue;
        }
        // The status says whether the total is the one the year had.
        const auto r = lida.find(data);
        const bool mesmo = r != lida.end() && r->second.anual == w.anual;
        if (mesmo ? w.statusAnual != r->second.statusAnual : w.statusAnual != 2 && w.statusAnual != 3)
            d.push_back({"annual total status", "the year " + ano + "'s total " + Mm(w.anual) + " has status " +
                                                    std::to_string(w.statusAnual) +
                                                    (mesmo ? ", not its own " + std::to_string(r->second.statusAnual)
                                                           : ", though it is not the total the year had (" +
                                                                 Mm(r == lida.end() ? std::nullopt : r->second.anual) +
                                                                 ")")});
    }
}

TEST_P(Varredura, WhatIsShownPrintedAndWrittenAgreesWithTheBase)
{
    // Seeds that once failed stay here, and those of cases the default run's draw misses:
    // the annual type at the consisted level (1078, 1148). By default each station with
    // each type once (26 stations, three types).
    const std::vector<std::uint32_t> sementes = testsupport::Seeds({1078, 1148}, 78, 1000);
    int casos = 0;
    std::map<const FaltaConhecida*, std::pair<int, std::string>> conhecidas;  // cases met, the first
    for (const std::uint32_t semente : sementes) {
        if (ParteDe(semente) != GetParam())
            continue;
        ++casos;
        const Caso caso = SorteiaCaso(semente, estacoes_);
        const EstacaoDaBase& estacao = Estacao(caso.estacao);
        std::ostringstream novas;
        for (const Diferenca& d : Roda(caso)) {
            if (const FaltaConhecida* f = Conhecida(d, caso, estacao)) {
                auto& [vezes, primeira] = conhecidas[f];
                if (vezes++ == 0)
                    primeira = caso.Descreve() + ": " + d.texto;
            } else
                novas << "\n  " << d.verificacao << ": " << d.texto;
        }
        if (!novas.str().empty())
            ADD_FAILURE() << caso.Descreve() << novas.str() << "\n" << Repeticao(semente);
    }
    for (const auto& [falta, vistas] : conhecidas)
        std::printf("known fault (%s), met %d times, first: %s\n", falta->descricao, vistas.first,
                    vistas.second.c_str());
    std::printf("%d cases\n", casos);
}

INSTANTIATE_TEST_SUITE_P(Partes, Varredura, ::testing::Range(0, Partes),
                         [](const ::testing::TestParamInfo<int>& parte) { return "Parte" + std::to_string(parte.param); });

}  // namespace
}  // namespace app::test
