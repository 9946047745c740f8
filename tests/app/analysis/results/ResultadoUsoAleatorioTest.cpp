// The results window used at random, as an analyst could, against the plain model of
// ModeloResultado.h. From each seed a run of 10 to 40 actions drives the window
// through its grid, buttons and the daily-value editor with the keys and clicks a
// person gives (the window itself opened by "&Resultados" of the set-up window):
// keep or unkeep a month by Space on its keep box or a click on the box of any row
// in view, type a second correction over the one there, or one the window must
// refuse, or after a click on a read-only cell, choose the second mark, double-click
// a row, reconcile a month's days (typed into the boxes a click, Tab or Enter
// reaches, a range emptied by "Apagar" after its day spins are turned by keys or
// clicks, the read-only total typed over, each question answered, or given up with
// "&Cancelar"), mark all, unmark all, save, print, close and reopen, and close with
// each answer and by each way, an export to Access first. After every write-back the
// station's consisted rows keep the rules a written series keeps and are the rows
// the model predicts, the Access export of the same state keeps the same rules, and
// no other row of Chuvas moved.
//
// Each processing type runs after one calculation of its own: between runs
// Resultado, ChuvasTemp and the station's rows of Chuvas go back to what the
// calculation left. The seeds are testsupport::Seeds (TORVANE_RANDOM_BASE,
// TORVANE_RANDOM_COUNT), dealt to the parts of each type. A failing run is shrunk
// by dropping actions while it still fails, and its shortest sequence printed.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/hooks/RegistroRelatoriosResultado.h"
#include "app/analysis/setup/Main.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/ActnList.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/dialogs/Prompter.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "reports/RelatoriosResultado.h"
#include "platform/report/QRPrinter.h"
#include "reports/shared/RpVisualizar.h"
#include "reports/tables/RpDados.h"
#include "tests/reports/PilotoVisualizacao.h"
#include "tests/ScopedTempFolder.h"
#include "tests/Seeds.h"
#include "tests/app/analysis/results/ModeloResultado.h"
#include "tests/app/analysis/shared/Analista.h"
#include "tests/app/analysis/shared/ListaAberta.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

using namespace modelo;

// The texts the window asks with.
const std::string Confirma = "Confirmar a gravação da consistência realizada?";
const std::string Brutos = "Não foram salvas as correções sugeridas.\n Deseja confirmar a consistência com os dados brutos?";
const std::string Alteradas = "As correções marcadas na tabela foram alteradas depois de salvas.\n Deseja salvá-las antes "
                              "de gravar a consistência?\n (Não: grava as correções salvas antes; Cancelar: volta à tabela.)";
const std::string Sobrepor = "Já existem dados consistidos para esse período. Deseja sobrepor?";
const std::string Compatibilizar = "Deseja compatibilizar os dados diários?";
const std::string MarcarTodas = "Deseja implementar todas as correções sugeridas pelo programa?";
const std::string Salvar = "Confirmar a gravação das correções marcadas na tabela?";
const std::string Salvas = "Correções gravadas com sucesso.";
const std::string DiaAlterado = "Não é recomendada a alteração feita para o dia ";
const std::string TotalNovo = "O total mensal deve ser lançado como novo valor para a consistência sugerida?";
const std::string SemDiario = "Dado Diário não encontrado.";
const std::string Exportado = "Arquivo gerado com sucesso !";
const std::string PeriodoCurto = "O período de análise deve ter um período mínimo de 10 anos.";
// A write-back says what it wrote after this.
const std::string Gravada = "Consistência gravada: ";

// Actions ----------------------------------------------------------------------------------

enum class Tipo {
    Manter, Digitar, Recusar, Compatibilizar, MarcarTodas, DesmarcarTodas, Salvar, Imprimir, Reabrir, Gravar, TrocarTipo,
    Marcar, SomenteLeitura, DuploClique
};
enum class Recusa { Negativo, AcimaDoLimite, Texto, Vazio };
enum class Fecho { Botao, Enter, CaixaFechar };

// How the analyst comes to the box typed into: a click on a day's box (whatever the
// box does with it), Tab or Enter from the box that has the focus, or nothing at all
// for the first box, which the window's opening gives the focus.
enum class Chegada { Clique, Tab, Enter, Abertura };

struct DiaDigitado {
    int dia = 1;        // the box clicked; none for the keys and the opening
    std::string texto;  // as typed, "." for the decimal separator
    bool sim = true;    // the answer to the question about the day
    Chegada chegada = Chegada::Clique;
};

// The day box each typing lands in, as the analyst expects it: the window opens with
// day 01 focused and its text selected; a click on a day of the month takes the focus
// there, a click on a day the month lacks takes nothing and leaves the focus where it
// was; Tab and Enter go on to the next day, or past the last day of the month to a
// control that is no day (0).
std::vector<int> DiasEfetivos(const std::vector<DiaDigitado>& dias, int diasDoMes)
{
    std::vector<int> efetivos;
    int foco = 1;
    for (const DiaDigitado& d : dias) {
        switch (d.chegada) {
        case Chegada::Clique:
            if (d.dia <= diasDoMes)
                foco = d.dia;
            break;
        case Chegada::Tab:
        case Chegada::Enter: foco = foco >= 1 && foco < diasDoMes ? foco + 1 : 0; break;
        case Chegada::Abertura: break;
        }
        efetivos.push_back(foco);
    }
    return efetivos;
}

// A day spin of "Apagar dados diários" turned as the analyst turns it: a number typed
// over its text, or steps taken by the arrow keys or by clicks on its upper or lower
// half, as many as drawn, past its ends too.
enum class Giro { Digitado, Setas, Cliques };

struct DiaDoGiro {
    Giro giro = Giro::Digitado;
    int valor = 1;  // the number typed, or the steps (below zero: down)
};

// The day a spin shows after the turn, from the day it showed: the spins hold days 1
// to 31, and a step past an end stays there.
int Girado(const DiaDoGiro& g, int antes)
{
    return g.giro == Giro::Digitado ? g.valor : std::clamp(antes + g.valor, 1, Dias);
}

// "Apagar" pressed after the days are typed, the range chosen on the spins first; the
// answer to the question about each day it emptied.
struct Apagamento {
    DiaDoGiro ini, fim;
    bool sim = true;
    int De() const { return Girado(ini, 1); }
    int Ate() const { return Girado(fim, Dias); }
};

struct Acao {
    Tipo tipo = Tipo::Manter;
    int linha = 0;         // index into the model's rows
    std::string texto;     // typed second correction
    Recusa recusa = Recusa::Negativo;
    bool sim = true;       // the answer to the action's own question
    bool clique = false;   // the keep box by a click rather than Space
    int vizinha = 0;       // the click comes from this many rows away
    // The daily-value editor: the days typed, then "&Recalcular" or not, then
    // "&Gravar" (answering the new total) or "&Cancelar".
    std::vector<DiaDigitado> dias;
    std::optional<Apagamento> apagar;
    // Typed into the month's total box after a click on it, before "&Recalcular".
    std::optional<std::string> total;
    bool recalcula = true;
    bool grava = true;
    bool simTotal = true;
    // Closing: the answers (confirm, raw, changed, overwrite), the way, a value left
    // typing in a cell, and an export to Access first.
    std::array<std::string, 4> respostas;
    Fecho fecho = Fecho::Botao;
    std::string pendente;
    bool exporta = false;
    // The second correction's mark chosen ("*", "" or "d"): typed, or from the list F4
    // opens, by its keys.
    std::string marca;
    bool pelaLista = false;
    // A read-only column of the row clicked, `texto` typed after the click.
    int coluna = 0;
};

// The days of the month of an ISO date.
int DiasDoMes(const std::string& data)
{
    return plat::DaysInAMonth(std::stoi(data.substr(0, 4)), std::stoi(data.substr(5, 2)));
}

std::string Descreve(const Acao& a, const Modelo& modelo)
{
    std::ostringstream s;
    const std::string data = a.linha < static_cast<int>(modelo.linhas.size()) ? modelo.linhas[a.linha].data : "?";
    const auto editor = [&] {
        for (const DiaDigitado& d : a.dias) {
            switch (d.chegada) {
            case Chegada::Clique: s << " click day " << d.dia; break;
            case Chegada::Tab: s << " Tab"; break;
            case Chegada::Enter: s << " Enter"; break;
            case Chegada::Abertura: s << " at the opening"; break;
            }
            s << " \"" << d.texto << "\" " << (d.sim ? "Sim" : "Não");
        }
        if (a.apagar) {
            const auto giro = [&](const DiaDoGiro& g) {
                s << (g.giro == Giro::Digitado ? " typed " : g.giro == Giro::Setas ? " arrow keys " : " clicks ")
                  << g.valor;
            };
            s << ", Apagar from";
            giro(a.apagar->ini);
            s << " to";
            giro(a.apagar->fim);
            s << " (" << a.apagar->De() << "-" << a.apagar->Ate() << ", " << (a.apagar->sim ? "Sim" : "Não") << ")";
        }
        if (a.total)
            s << ", total box \"" << *a.total << "\"";
        s << (a.recalcula ? ", Recalcular" : "") << (a.grava ? ", Gravar" : ", Cancelar")
          << (a.grava ? (a.simTotal ? " (total Sim)" : " (total Não)") : "");
    };
    switch (a.tipo) {
    case Tipo::Manter:
        s << "keep box " << data << (a.clique ? " (click from " + std::to_string(a.vizinha) + " rows away)" : " (Space)")
          << (a.sim ? ", reconcile Sim:" : ", reconcile Não");
        if (a.sim)
            editor();
        break;
    case Tipo::Digitar: s << "type \"" << a.texto << "\" at " << data; break;
    case Tipo::Recusar: s << "type refused \"" << a.texto << "\" at " << data; break;
    case Tipo::DuploClique:
        s << "from the 2a. Corr. " << a.vizinha << " rows away, double click the year of " << data
          << ", then the tab \"Correções Sugeridas\"";
        break;
    case Tipo::SomenteLeitura:
        s << "from the 2a. Corr. " << a.vizinha << " rows away, click column " << a.coluna << " of " << data
          << " and type \"" << a.texto << "\"";
        break;
    case Tipo::Marcar:
        s << "mark \"" << a.marca << "\" " << (a.pelaLista ? "from the list" : "typed") << " at " << data;
        break;
    case Tipo::Compatibilizar:
        s << "reconcile " << data << ":";
        editor();
        break;
    case Tipo::MarcarTodas: s << "mark all " << (a.sim ? "Sim" : "Não"); break;
    case Tipo::DesmarcarTodas: s << "unmark all"; break;
    case Tipo::Salvar: s << "save " << (a.sim ? "Sim" : "Não"); break;
    case Tipo::Imprimir: s << "print the series"; break;
    case Tipo::Reabrir: s << "close (Não) and reopen"; break;
    case Tipo::TrocarTipo: s << "close (Não), choose the other processing type and press Resultados"; break;
    case Tipo::Gravar:
        s << "close by " << (a.fecho == Fecho::Botao ? "Fechar" : a.fecho == Fecho::Enter ? "Enter on Fechar" : "the close box")
          << (a.exporta ? " after an Access export" : "")
          << (a.pendente.empty() ? "" : " with \"" + a.pendente + "\" typed at " + data) << ": " << a.respostas[0] << "/"
          << a.respostas[1] << "/" << a.respostas[2] << "/" << a.respostas[3];
        break;
    }
    return s.str();
}

// The answering of every window the run opens ------------------------------------------------

class Respondente : public plat::Prompter {
public:
    Respondente(std::function<void(plat::TForm&)> responde, std::function<std::string()> arquivo)
        : responde_(std::move(responde)), arquivo_(std::move(arquivo)), anterior_(plat::SetPrompter(this))
    {
    }
    ~Respondente() override { plat::SetPrompter(anterior_); }
    void RunModal(plat::TForm& form) override
    {
        responde_(form);
        if (form.ModalResult() == plat::mrNone)
            form.EndModal(plat::mrCancel);
    }
    std::optional<plat::FileDialogAnswer> ChooseFile(const plat::FileDialogRequest&) override
    {
        const std::string nome = arquivo_();
        if (nome.empty())
            return std::nullopt;
        return plat::FileDialogAnswer{nome, 1};
    }

private:
    std::function<void(plat::TForm&)> responde_;
    std::function<std::string()> arquivo_;
    plat::Prompter* anterior_;
};

// A processing type over a period, and the parts its seeds are dealt to: a seed goes
// to the part its value modulo `fatia` names, parts 0 to `partes` - 1 run.
struct Processo {
    const char* nome;
    int tipo;
    int nivel;  // the level analysed: 2 after a first write-back of the raw series
    int anoInicial, mesInicial, anoFinal, mesFinal;
    int partes;
    int fatia;
};

const Processo Processos[] = {
    {"MensalLongoPeriodo", engine::tcMensalLongoPeriodo, 1, 1989, 1, 2000, 12, 4, 4},
    {"MediasMensais", engine::tcMensalMediasMensais, 1, 1989, 1, 2000, 12, 4, 4},
    {"Anual", engine::tcAnual, 1, 1989, 1, 2000, 12, 2, 2},
    {"Consistidos", engine::tcMensalLongoPeriodo, 2, 1989, 1, 2000, 12, 4, 4},
    // One year, whose raw series lacks a month, so the analysis alone completes it.
    {"UmAno", engine::tcMensalLongoPeriodo, 1, 1994, 1, 1994, 12, 1, 4},
    // A period that starts and ends inside a year.
    {"MeioDoAno", engine::tcMensalLongoPeriodo, 1, 1990, 7, 1999, 4, 1, 4},
    // The annual type over the consisted level, whose raw column is the raw year.
    {"AnualConsistidos", engine::tcAnual, 2, 1989, 1, 2000, 12, 1, 4},
};

struct Parte {
    const Processo* processo;
    int parte;
};

std::vector<Parte> Partes()
{
    std::vector<Parte> partes;
    for (const Processo& p : Processos)
        for (int i = 0; i < p.partes; ++i)
            partes.push_back({&p, i});
    return partes;
}

class ResultadoUsoAleatorio : public ResultadoAnaliseTest, public ::testing::WithParamInterface<Parte> {
public:
    // The series report is printed for real while this is set (a preview takes
    // seconds, so the first print of a part goes to paper, the others are counted).
    bool imprimeDeVerdade = false;
    int impressoesReais = 0;

    plat::TADOConnection& C() { return Conexao(); }
    plat::FakeClock& Relogio() { return relogio; }
    const Processo& P() const { return *GetParam().processo; }

    std::optional<double> Real(plat::TDataSet& d, const char* c)
    {
        const plat::TField& f = *d.FieldByName(c);
        return f.IsNull() ? std::optional<double>() : f.AsFloat();
    }

    // The rows of Resultado and the station's months in ChuvasTemp, read once.
    Modelo LeModelo()
    {
        Modelo m;
        m.anual = P().tipo == engine::tcAnual;
        plat::TADOQuery r(nullptr);
        r.SetConnection(&C());
        r.SetSQL("SELECT Data, Observd, A1, A2, Gravar, Ocorr2 FROM Resultado ORDER BY Data");
        r.Open();
        for (; !r.Eof(); r.Next()) {
            modelo::Linha l;
            l.data = plat::DateToIso(r.FieldByName("Data")->AsDateTime());
            l.observd = Real(r, "Observd");
            l.ocorr2 = Real(r, "Ocorr2");
            l.a1 = r.FieldByName("A1")->IsNull() ? "" : r.FieldByName("A1")->AsString();
            l.a2 = r.FieldByName("A2")->IsNull() ? "" : r.FieldByName("A2")->AsString();
            l.gravar = !r.FieldByName("Gravar")->IsNull() && r.FieldByName("Gravar")->AsBoolean();
            m.linhas.push_back(l);
        }
        plat::TADOQuery b(nullptr);
        b.SetConnection(&C());
        b.SetSQL("SELECT * FROM ChuvasTemp WHERE EstacaoCodigo = 194802");
        b.Open();
        for (; !b.Eof(); b.Next()) {
            MesTemp& mes = m.meses[plat::DateToIso(b.FieldByName("Data")->AsDateTime())];
            mes.temBase = mes.existe = true;
            mes.base = mes.temp = LeLinha(b);
        }
        m.guardaAnual = Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND TotalAnual IS NOT NULL") != "0";
        m.escrito = Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND "
                          "Data >= '" + m.Inicio() + "' AND Data <= '" + m.Fim() + "'") != "0";
        return m;
    }

    static LinhaMes LeLinha(plat::TDataSet& d)
    {
        LinhaMes l;
        const auto real = [&](const char* c) {
            const plat::TField& f = *d.FieldByName(c);
            return f.IsNull() ? std::optional<double>() : f.AsFloat();
        };
        const auto inteiro = [&](const char* c) {
            const plat::TField& f = *d.FieldByName(c);
            return f.IsNull() ? -1 : f.AsInteger();
        };
        l.total = real("Total");
        l.status = inteiro("TotalStatus");
        l.anual = real("TotalAnual");
        l.statusAnual = inteiro("TotalAnualStatus");
        for (int dia = 1; dia <= Dias; ++dia) {
            const plat::TField& f = *d.FieldByName("Chuva" + plat::FormatFloat("00", dia));
            if (!f.IsNull())
                l.dias[dia - 1] = EmDecimos(f.AsFloat());
        }
        if (!d.FieldByName("Maxima")->IsNull())
            l.maxima = EmDecimos(d.FieldByName("Maxima")->AsFloat());
        return l;
    }

    // The rules a written series keeps, on the station's consisted rows of a dataset
    // over Chuvas: the months written, by date, or the first broken rule.
    std::string Regras(plat::TDataSet& q, const Modelo& modelo, std::map<std::string, LinhaMes>& escritas)
    {
        std::map<int, std::pair<double, int>> anos;  // year: sum of totals, months with one
        std::vector<std::pair<std::string, double>> anuais;
        for (; !q.Eof(); q.Next()) {
            if (q.FieldByName("Data")->IsNull())
                return "a row without a date";
            const std::string data = plat::DateToIso(q.FieldByName("Data")->AsDateTime());
            if (data < modelo.Inicio() || data > modelo.Fim())
                return "a row outside the period: " + data;
            if (escritas.count(data) > 0)
                return "two rows for " + data;
            const LinhaMes l = LeLinha(q);
            escritas[data] = l;
            const auto negativo = [](const Decimos& d) { return d && *d < 0; };
            if ((l.total && *l.total < 0) || (l.anual && *l.anual < 0) || negativo(l.maxima) ||
                std::any_of(l.dias.begin(), l.dias.end(), negativo))
                return "a negative value in " + data;
            const plat::TField& dia = *q.FieldByName("DiaMaxima");
            const plat::TField& chuvosos = *q.FieldByName("NumDiasDeChuva");
            if ((!dia.IsNull() && (dia.AsInteger() < 1 || dia.AsInteger() > Dias)) ||
                (!chuvosos.IsNull() && (chuvosos.AsInteger() < 0 || chuvosos.AsInteger() > Dias)))
                return "an impossible day of the maximum or number of rainy days in " + data;
            std::int64_t soma = 0;
            Decimos maior;
            for (const Decimos& d : l.dias)
                if (d) {
                    soma += *d;
                    maior = std::max(maior.value_or(*d), *d);
                }
            if (maior && (!l.total || soma != EmDecimos(*l.total)))
                return "days that do not add up to the total in " + data;
            if (maior && l.maxima && *l.maxima != *maior)
                return "a maximum that is not the largest day in " + data;
            auto& ano = anos[std::stoi(data.substr(0, 4))];
            if (l.total) {
                ano.first += *l.total;
                ++ano.second;
            }
            if (l.anual)
                anuais.emplace_back(data, *l.anual);
        }
        if (modelo.anual)
            return {};
        for (const auto& [data, anual] : anuais) {
            const auto& ano = anos[std::stoi(data.substr(0, 4))];
            if (ano.second != 12 || EmDecimos(anual) != EmDecimos(ano.first))
                return "an annual total that is not the sum of its months in " + data;
        }
        // Where the station keeps annual totals (in the base, or in what was written),
        // a year written whole carries one.
        if (!anuais.empty() || modelo.guardaAnual)
            for (const auto& [ano, meses] : anos) {
                const bool temAnual = std::any_of(anuais.begin(), anuais.end(), [&, a = ano](const auto& x) {
                    return std::stoi(x.first.substr(0, 4)) == a;
                });
                if (meses.second == 12 && !temAnual)
                    return "a year written whole without its annual total: " + std::to_string(ano);
            }
        return {};
    }

    // The write-back's rows against the rules and the model; the first broken rule.
    std::string Verifica(const Modelo& modelo)
    {
        plat::TADOQuery q(nullptr);
        q.SetConnection(&C());
        q.SetSQL("SELECT * FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND Data >= '" +
                 modelo.Inicio() + "' AND Data <= '" + modelo.Fim() + "' ORDER BY Data");
        q.Open();
        std::map<std::string, LinhaMes> escritas;
        if (std::string regra = Regras(q, modelo, escritas); !regra.empty())
            return regra;
        for (const auto& [data, mes] : modelo.meses) {
            const std::optional<LinhaMes> esperada = modelo.Escrita(data);
            const auto escrita = escritas.find(data);
            if (!esperada) {
                if (escrita != escritas.end())
                    return "a row the model does not write: " + data;
                continue;
            }
            if (escrita == escritas.end())
                return "no row for the month " + data;
            const LinhaMes& e = *esperada;
            const LinhaMes& w = escrita->second;
            if (e.status != w.status)
                return "the status of " + data + " does not follow the mark saved: " + std::to_string(w.status) +
                       " for " + std::to_string(e.status);
            if (e.total.has_value() != w.total.has_value() || (e.total && EmDecimos(*e.total) != EmDecimos(*w.total)))
                return "the total of " + data + " is not the one saved";
            if (modelo.anual && (e.statusAnual != w.statusAnual || e.anual.has_value() != w.anual.has_value() ||
                                 (e.anual && EmDecimos(*e.anual) != EmDecimos(*w.anual))))
                return "the annual total of " + data + " is not the one saved";
            if (e.dias != w.dias)
                return "the days of " + data + " are not the model's";
            if (e.maxima && e.maxima != w.maxima)
                return "the maximum of " + data + " is not the model's";
        }
        for (const auto& [data, w] : escritas)
            if (modelo.meses.count(data) == 0)
                return "a row the model does not write: " + data;
        // A monthly write-back's annual total says whether a gauge gave it: the base's
        // total kept as it was keeps its status, a total the corrections changed or
        // completed takes theirs.
        if (!modelo.anual)
            for (const auto& [data, w] : escritas) {
                if (!w.anual)
                    continue;
                const MesTemp& m = modelo.meses.at(data);
                const bool igual = m.temBase && m.base.anual && EmDecimos(*m.base.anual) == EmDecimos(*w.anual);
                if (igual ? w.statusAnual != m.base.statusAnual : w.statusAnual != 2 && w.statusAnual != 3)
                    return "the annual total of " + data + " has the status " + std::to_string(w.statusAnual) +
                           (igual ? ", not the base's own" : ", not that of the corrections that changed it");
            }
        return {};
    }

    // The rows of an Access export against the rules of a written series.
    std::string VerificaExportacao(const std::string& arquivo, const Modelo& modelo)
    {
        plat::TADOConnection destino(nullptr);
        destino.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + arquivo);
        destino.Open();
        plat::TADOQuery q(nullptr);
        q.SetConnection(&destino);
        q.SetSQL("SELECT * FROM Chuvas ORDER BY Data");
        q.Open();
        plat::TADOQuery outras(nullptr);
        outras.SetConnection(&destino);
        outras.SetSQL("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo <> 194802 OR NivelConsistencia <> 2");
        outras.Open();
        if (outras.Fields(0)->AsInteger() != 0)
            return "the export holds a row of another station or level";
        std::map<std::string, LinhaMes> escritas;
        const std::string regra = Regras(q, modelo, escritas);
        return regra.empty() ? regra : "the Access export: " + regra;
    }

    // Every row of Chuvas but the station's consisted rows of the period, as text.
    std::string Outras(const Modelo& modelo)
    {
        const std::string colunas =
            Valor("SELECT group_concat('quote(' || name || ')', ' || '','' || ') FROM pragma_table_info('Chuvas')");
        return Valor("SELECT group_concat(linha, char(10)) FROM (SELECT " + colunas +
                     " AS linha FROM Chuvas WHERE NOT (EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND Data >= '" +
                     modelo.Inicio() + "' AND Data <= '" + modelo.Fim() + "') ORDER BY RegistroID)");
    }

    // The column beside the analysed total against the base's own rows: the station's
    // valid total at the other level on the row's date, the year's total in an
    // annual analysis, a month's otherwise.
    std::string ConfereBruto()
    {
        const std::string outro = P().nivel == 1 ? "2" : "1";
        const std::string coluna = P().tipo == engine::tcAnual ? "TotalAnual" : "Total";
        plat::TADOQuery r(nullptr);
        r.SetConnection(&C());
        r.SetSQL("SELECT Data, BruCons FROM Resultado ORDER BY Data");
        r.Open();
        for (; !r.Eof(); r.Next()) {
            const std::string data = plat::DateToIso(r.FieldByName("Data")->AsDateTime());
            const std::string base = Valor("SELECT CASE WHEN max(" + coluna + ") IS NULL THEN '' ELSE printf('%.1f', max(" +
                                           coluna + ")) END FROM Chuvas WHERE EstacaoCodigo = "
                                           "194802 AND NivelConsistencia = " + outro + " AND Data = '" + data +
                                           "' AND Importado = 0 AND Temporario = 0 AND Removido = 0 AND "
                                           "ImportadoRepetido = 0");
            const std::optional<double> bruto = Real(r, "BruCons");
            const std::string mostrado = bruto ? plat::FormatFloat("0.0", *bruto, '.', 0) : "";
            if (mostrado != base)
                return data + ": " + (mostrado.empty() ? "empty" : mostrado) + " where the base holds " +
                       (base.empty() ? "nothing" : base);
        }
        return {};
    }

    using ResultadoAnaliseTest::ClicaTipo;
    using ResultadoAnaliseTest::EscolheTipo;

    void Clica(plat::TWinControl& botao) { Pressiona(botao); }
};

// One run -------------------------------------------------------------------------------------

class Rodada {
public:
    // A run of the seed's own actions, or of the actions given (a replay while shrinking).
    Rodada(ResultadoUsoAleatorio& teste, TfrmMain& main, Modelo modelo, std::uint32_t semente,
           std::optional<std::vector<Acao>> roteiro, const std::string& pasta)
        : teste_(teste), main_(main), modelo_(std::move(modelo)), inicial_(modelo_), gerador_(semente), semente_(semente),
          roteiro_(std::move(roteiro)), pasta_(pasta)
    {
        total_ = roteiro_ ? static_cast<int>(roteiro_->size()) : std::uniform_int_distribution<int>(10, 40)(gerador_);
        for (int i = 0; i < static_cast<int>(modelo_.linhas.size()); ++i)
            candidatos_.push_back(i);
        outras_ = teste_.Outras(modelo_);
    }

    // Runs the actions, reopening the window as they close it; the first broken rule.
    std::string Roda(int& impressos)
    {
        impressos_ = &impressos;
        const Respondente respondente([this](plat::TForm& form) { Responde(form); }, [this] { return arquivo_; });
        for (int aberturas = 0; static_cast<int>(feitas_.size()) < total_ && falha_.empty() && aberturas < 60;
             ++aberturas) {
            fim_ = false;
            teste_.Clica(*main_.btnResultados);
            // The window's run ended: the close it was asked for went through.
            Conclui(true);
        }
        return falha_;
    }

    int Escritas() const { return escritas_; }
    const std::vector<Acao>& Feitas() const { return feitas_; }

    std::string Relato() const
    {
        std::ostringstream s;
        const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        s << "seed " << semente_ << " (" << testsupport::ReplayHint(semente_) << " test_app_analysis --gtest_filter="
          << teste->test_suite_name() << "." << teste->name() << "), actions:";
        for (std::size_t i = 0; i < feitas_.size(); ++i)
            s << "\n  " << i + 1 << ". " << Descreve(feitas_[i], inicial_);
        return s.str();
    }

private:
    void Falha(const std::string& regra)
    {
        if (falha_.empty() && !regra.empty())
            falha_ = regra + " (after action " + std::to_string(feitas_.size()) + ")";
    }

    void Responde(plat::TForm& form)
    {
        if (auto* r = dynamic_cast<TfrmResult*>(&form)) {
            Janela(*r);
            return;
        }
        if (auto* editor = dynamic_cast<TfrmDiario*>(&form)) {
            Editor(*editor);
            return;
        }
        const std::string texto = plat::DescribeForm(form).Text();
        perguntas_.push_back(texto.rfind(Gravada, 0) == 0 ? Gravada : texto);
        const Acao* a = atual_;
        std::string botao;
        if (texto == Confirma)
            botao = fim_ || a == nullptr || a->tipo != Tipo::Gravar ? "Não" : a->respostas[0];
        else if (texto == Brutos && a != nullptr)
            botao = a->respostas[1];
        else if (texto == Alteradas && a != nullptr)
            botao = a->respostas[2];
        else if (texto == Sobrepor && a != nullptr)
            botao = a->respostas[3];
        else if (texto == Compatibilizar)
            botao = a != nullptr && a->sim ? "Sim" : "Não";
        else if ((texto == MarcarTodas || texto == Salvar) && a != nullptr)
            botao = a->sim ? "Sim" : "Não";
        else if (texto == Salvas || texto == SemDiario || texto == Exportado || texto.rfind(Gravada, 0) == 0 ||
                 (texto == PeriodoCurto && trocandoTipo_))
            botao = "OK";
        else if (texto.rfind(DiaAlterado, 0) == 0 && a != nullptr)
            botao = RespostaDoDia(texto, *a) ? "Sim" : "Não";
        else if (texto == TotalNovo && a != nullptr)
            botao = a->simTotal ? "Sim" : "Não";
        else if (a != nullptr && (a->tipo == Tipo::Recusar || recusandoDia_))
            botao = "OK";  // the refusal, in the window's own words
        if (botao.empty()) {
            Falha("an unexpected message: " + texto);
            plat::PressCloseBox()(form);
            return;
        }
        plat::ClickButton(botao)(form);
    }

    // The answer to the question about a day: the one given with "Apagar" when it
    // emptied the day, else the one given with the last text typed into its box.
    bool RespostaDoDia(const std::string& texto, const Acao& a) const
    {
        const int dia = std::atoi(texto.c_str() + DiaAlterado.size());
        if (a.apagar && dia >= a.apagar->De() && dia <= a.apagar->Ate())
            return a.apagar->sim;
        const std::vector<int> efetivos = DiasEfetivos(a.dias, DiasDoMes(modelo_.linhas[a.linha].data));
        bool sim = true;
        for (std::size_t i = 0; i < a.dias.size(); ++i)
            if (efetivos[i] == dia)
                sim = a.dias[i].sim;
        return sim;
    }

    // A second correction the grid refuses: none, no number, below zero or past what
    // any rainfall of a month (or a year) reaches. "-0.0" is zero, no rain at all.
    bool RecusadaNaGrade(const std::string& texto) const
    {
        double v = 0;
        const std::string t = plat::StringReplaceAll(texto, ".", std::string(1, plat::FormatSettings().DecimalSeparator));
        return texto.empty() || !plat::TryStrToFloat(t, v) || v < 0 || v > (modelo_.anual ? 30000 : 10000);
    }

    // A day box's text the editor refuses (an empty box is a day emptied).
    static bool Recusado(const std::string& texto)
    {
        if (texto.empty())
            return false;
        double v = 0;
        const std::string t = plat::StringReplaceAll(texto, ".", std::string(1, plat::FormatSettings().DecimalSeparator));
        return !plat::TryStrToFloat(t, v) || v < 0 || v > 2000;
    }

    // The text of the focused box or cell replaced by `texto`, as the analyst does it:
    // typed over the text, which a cell reached by a key or a click shows selected,
    // while a box entered by a click holds the caret, so its text is selected by
    // Home and Shift+End first; emptied by opening it (F2 for a cell) and erasing it.
    static void Substitui(plat::InputSimulator& entrada, const std::string& texto, bool grade)
    {
        const auto tecla = [&](std::uint16_t vk, plat::TShiftState estado = 0) {
            entrada.PressKey(plat::GetFocus(), vk, estado);
            plat::DispatchPendingMessages();
        };
        if (!texto.empty() && !grade) {
            tecla(plat::VK_HOME);
            tecla(plat::VK_END, plat::ssShift);
        }
        if (texto.empty()) {
            if (grade)
                tecla(plat::VK_F2);
            tecla(plat::VK_END);
            for (int i = 0; i < 12; ++i)
                tecla(plat::VK_BACK);
        }
        if (!texto.empty())
            entrada.Type(plat::GetFocus(),
                         plat::StringReplaceAll(texto, ".", std::string(1, plat::FormatSettings().DecimalSeparator)));
        plat::DispatchPendingMessages();
    }

    // Typed over a text shown selected, with nothing to select it first.
    static void Digita(plat::InputSimulator& entrada, const std::string& texto)
    {
        if (texto.empty())
            entrada.PressKey(plat::GetFocus(), plat::VK_DELETE, 0);
        else
            entrada.Type(plat::GetFocus(),
                         plat::StringReplaceAll(texto, ".", std::string(1, plat::FormatSettings().DecimalSeparator)));
        plat::DispatchPendingMessages();
    }

    void Editor(TfrmDiario& editor)
    {
        if (atual_ == nullptr || !editorEsperado_) {
            Falha("the daily editor opened unasked");
            plat::InputSimulator(&teste_.Relogio()).Click(editor.btnCancelar, 5, 5);
            return;
        }
        editorAberto_ = true;
        editor.Widget()->show();
        plat::DispatchPendingMessages();
        plat::InputSimulator entrada(&teste_.Relogio());
        const auto clica = [&](plat::TWinControl& c) {
            teste_.Relogio().Advance(1000);
            entrada.Click(&c, c.Width() / 2, c.Height() / 2);
            plat::DispatchPendingMessages();
        };
        const int diasDoMes = DiasDoMes(modelo_.linhas[atual_->linha].data);
        const std::vector<int> efetivos = DiasEfetivos(atual_->dias, diasDoMes);
        bool recusa = false;
        for (std::size_t i = 0; i < atual_->dias.size(); ++i) {
            const DiaDigitado& d = atual_->dias[i];
            // Leaving a box whose text is refused is refused: the refusal is answered and
            // nothing more is typed.
            recusandoDia_ = recusa;
            switch (d.chegada) {
            case Chegada::Clique: clica(*editor.DBEditDia(d.dia)); break;
            case Chegada::Tab:
            case Chegada::Enter:
                entrada.PressKey(plat::GetFocus(), d.chegada == Chegada::Tab ? plat::VK_TAB : plat::VK_RETURN, 0);
                plat::DispatchPendingMessages();
                break;
            case Chegada::Abertura: break;
            }
            if (recusa)
                break;
            // The focus is where the model says, whatever the click did.
            const int foco = editor.DiaDaCaixa(dynamic_cast<const plat::TDBEdit*>(plat::GetFocus()));
            if (foco != efetivos[i]) {
                Falha("the focus is on day " + std::to_string(foco) + " where the analyst expects day " +
                      std::to_string(efetivos[i]) + " (0: no day)");
                break;
            }
            // A click leaves the caret where it fell; a box the keys or the opening
            // entered shows its text selected, and what is typed replaces it.
            if (d.chegada == Chegada::Clique)
                Substitui(entrada, d.texto, false);
            else
                Digita(entrada, d.texto);
            recusa = foco > 0 && Recusado(d.texto);
        }
        recusandoDia_ = recusa;
        if (atual_->apagar && !recusa && falha_.empty()) {
            const Apagamento& ap = *atual_->apagar;
            Gira(*editor.spedDiaIni, ap.ini);
            Gira(*editor.spedDiaFim, ap.fim);
            if (editor.spedDiaIni->Value() != ap.De() || editor.spedDiaFim->Value() != ap.Ate())
                Falha("the spins show days " + std::to_string(editor.spedDiaIni->Value()) + " to " +
                      std::to_string(editor.spedDiaFim->Value()) + " where the analyst turned them to " +
                      std::to_string(ap.De()) + " to " + std::to_string(ap.Ate()));
            clica(*editor.btnApagar);
        }
        if (atual_->total && !recusa) {
            // The box shows the month's total and takes no typing.
            const std::string antes = editor.DBEdit32->Text();
            clica(*editor.DBEdit32);
            Substitui(entrada, *atual_->total, false);
            if (editor.DBEdit32->Text() != antes)
                Falha("the month's total box took \"" + *atual_->total + "\": it shows \"" + editor.DBEdit32->Text() +
                      "\" where it showed \"" + antes + "\"");
        }
        if (atual_->recalcula && !recusa)
            clica(*editor.btnRecalcular);
        if (atual_->grava || recusa) {
            clica(*editor.btnGravar);
            if (!recusa)
                return;
        }
        if (editor.Widget()->isVisible() && editor.ModalResult() == plat::mrNone)
            clica(*editor.btnCancelar);
        recusandoDia_ = false;
    }

    // A day spin turned as drawn: the number typed over its text once a click put the
    // caret in it, or the arrow keys there, or clicks on its upper or lower arrow. The
    // spin box is Qt's own: it takes Qt's mouse and key events, as on a display.
    void Gira(plat::TSpinEdit& spin, const DiaDoGiro& g)
    {
        auto* caixa = qobject_cast<QSpinBox*>(spin.Widget());
        QLineEdit* texto = caixa == nullptr ? nullptr : caixa->findChild<QLineEdit*>();
        if (texto == nullptr) {
            Falha("the day spin " + spin.Name() + " is no spin box");
            return;
        }
        // A key goes to the widget the editor's focus is on.
        const auto tecla = [&](int k, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& t = {}) {
            QWidget* foco = caixa->window()->focusWidget() != nullptr ? caixa->window()->focusWidget() : caixa;
            QKeyEvent baixa(QEvent::KeyPress, k, mod, t);
            QApplication::sendEvent(foco, &baixa);
            QKeyEvent alta(QEvent::KeyRelease, k, mod, t);
            QApplication::sendEvent(foco, &alta);
            QApplication::processEvents();
            plat::DispatchPendingMessages();
        };
        // As the window system hands a click over: the focus goes to the nearest of the
        // widget and its parents that a click gives it to, then the press and release.
        const auto clique = [&](QWidget& alvo, const QPoint& em) {
            teste_.Relogio().Advance(1000);
            for (QWidget* w = &alvo; w != nullptr && !w->isWindow(); w = w->parentWidget())
                if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) != 0) {
                    w->setFocus(Qt::MouseFocusReason);
                    break;
                }
            CliqueQt(alvo, em);
        };
        const int passos = std::abs(g.valor);
        switch (g.giro) {
        case Giro::Digitado:
            clique(*texto, QPoint(4, texto->height() / 2));
            tecla(Qt::Key_Home);
            tecla(Qt::Key_End, Qt::ShiftModifier);
            for (const char c : std::to_string(g.valor))
                tecla(Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QChar::fromLatin1(c)));
            break;
        case Giro::Setas:
            clique(*texto, QPoint(4, texto->height() / 2));
            for (int i = 0; i < passos; ++i)
                tecla(g.valor > 0 ? Qt::Key_Up : Qt::Key_Down);
            break;
        case Giro::Cliques: {
            QStyleOptionSpinBox opcao;
            opcao.initFrom(caixa);
            opcao.subControls = QStyle::SC_All;
            opcao.frame = caixa->hasFrame();
            opcao.buttonSymbols = caixa->buttonSymbols();
            opcao.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            const QRect seta = caixa->style()->subControlRect(
                QStyle::CC_SpinBox, &opcao, g.valor > 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, caixa);
            for (int i = 0; i < passos; ++i)
                clique(*caixa, seta.center());
            break;
        }
        }
    }

    // The window is run again after a close it cancelled, or for the first time.
    void Janela(TfrmResult& r)
    {
        Conclui(false);
        if (fim_) {
            Falha("the window stayed open at the end of the run");
            return;
        }
        Analista a(r, &teste_.Relogio());
        while (static_cast<int>(feitas_.size()) < total_ && falha_.empty()) {
            feitas_.push_back(roteiro_ ? (*roteiro_)[feitas_.size()] : Sorteia());
            atual_ = &feitas_.back();
            // A close is answered and carried out once this returns; Conclui checks it.
            if (Executa(r, a, feitas_.back())) {
                fechamento_ = true;
                return;
            }
            atual_ = nullptr;
            if (falha_.empty())
                Falha(ConfereMarcas());
        }
        atual_ = nullptr;
        fim_ = true;
        a.Clica(*r.btnFechar);
    }

    // The close asked by the last action, once the window closed or stayed.
    void Conclui(bool fechou)
    {
        if (!fechamento_)
            return;
        fechamento_ = false;
        const Acao& acao = *atual_;
        if (acao.tipo == Tipo::Reabrir || acao.tipo == Tipo::TrocarTipo) {
            if (!fechou)
                Falha("the window stayed open after Não");
            // The type chosen again in the set-up window counts only at the next
            // calculation: "&Resultados" shows the last one's.
            if (acao.tipo == Tipo::TrocarTipo && fechou) {
                // "Anual" over a period of fewer than ten years is refused, and the
                // set-up goes back to "Mensal".
                const int novo = 1 - main_.rgTipoCalculo->ItemIndex();
                const bool curto = novo == 1 && teste_.P().anoFinal - teste_.P().anoInicial <= 9;
                perguntas_.clear();
                trocandoTipo_ = true;
                teste_.ClicaTipo(main_, novo);
                trocandoTipo_ = false;
                const std::vector<std::string> esperadas =
                    curto ? std::vector<std::string>{PeriodoCurto} : std::vector<std::string>{};
                if (perguntas_ != esperadas)
                    Falha("choosing the other processing type asked " + std::to_string(perguntas_.size()) +
                          " questions where the model asks " + std::to_string(esperadas.size()));
                if (main_.rgTipoCalculo->ItemIndex() != (curto ? 0 : novo))
                    Falha("the processing type chosen is not the one the set-up keeps");
            }
        } else {
            ConfereGravacao(acao, fechou);
        }
        atual_ = nullptr;
    }

    int Sorteia(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gerador_); }
    template <class T>
    const T& Um(std::initializer_list<T> opcoes, std::initializer_list<int> pesos)
    {
        std::discrete_distribution<int> d(pesos.begin(), pesos.end());
        return *(opcoes.begin() + d(gerador_));
    }

    std::string Valor(double limite)
    {
        return plat::FormatFloat("0.0", Sorteia(0, static_cast<int>(limite * 10)) / 10.0, '.', 0);
    }

    // The days of a reconciliation: one or two with rain, now and then one without.
    void SorteiaDias(Acao& a)
    {
        const auto it = modelo_.meses.find(modelo_.linhas[a.linha].data);
        std::vector<int> comChuva;
        if (it != modelo_.meses.end())
            for (int d = 1; d <= Dias; ++d)
                if (it->second.temp.dias[d - 1])
                    comChuva.push_back(d);
        std::shuffle(comChuva.begin(), comChuva.end(), gerador_);
        const int n = std::min<int>(Sorteia(0, 3), static_cast<int>(comChuva.size()));
        for (int i = 0; i < n; ++i)
            a.dias.push_back({comChuva[i], Valor(Sorteia(0, 4) == 0 ? 2000 : 60), Sorteia(0, 3) > 0});
        if (Sorteia(0, 5) == 0) {
            const int d = Sorteia(1, Dias);
            if (std::none_of(a.dias.begin(), a.dias.end(), [&](const DiaDigitado& x) { return x.dia == d; }))
                a.dias.push_back({d, Valor(50), true});
        }
        if (!a.dias.empty() && Sorteia(0, 9) == 0)
            a.dias[static_cast<std::size_t>(Sorteia(0, static_cast<int>(a.dias.size()) - 1))].texto =
                Um<std::string>({"-3", "2000.1", ""}, {1, 1, 1});
        // Now and then a box is reached by the keys rather than a click, or the first
        // typing goes at once into the box the opening focused.
        for (DiaDigitado& d : a.dias)
            d.chegada = Um<Chegada>({Chegada::Clique, Chegada::Tab, Chegada::Enter}, {6, 1, 1});
        if (!a.dias.empty() && Sorteia(0, 5) == 0)
            a.dias.front().chegada = Chegada::Abertura;
        if (Sorteia(0, 3) == 0) {
            const auto giro = [&](int de, int ate) {
                DiaDoGiro g;
                g.giro = Um<Giro>({Giro::Digitado, Giro::Setas, Giro::Cliques}, {2, 1, 1});
                g.valor = g.giro == Giro::Digitado ? Sorteia(1, Dias) : Sorteia(de, ate);
                return g;
            };
            Apagamento ap;
            ap.ini = giro(-2, 33);
            ap.fim = giro(-33, 2);
            ap.sim = Sorteia(0, 3) > 0;
            a.apagar = ap;
        }
        if (Sorteia(0, 5) == 0)
            a.total = Valor(400);
        a.recalcula = Sorteia(0, 4) > 0;
        a.grava = Sorteia(0, 5) > 0;
        a.simTotal = Sorteia(0, 3) > 0;
    }

    Acao Sorteia()
    {
        Acao a{};
        const Tipo tipos[] = {Tipo::Manter,  Tipo::Digitar, Tipo::Recusar,        Tipo::Compatibilizar,
                              Tipo::MarcarTodas, Tipo::DesmarcarTodas, Tipo::Salvar, Tipo::Imprimir,
                              Tipo::Reabrir, Tipo::Gravar,  Tipo::TrocarTipo,     Tipo::Marcar,
                              Tipo::SomenteLeitura, Tipo::DuploClique};
        std::discrete_distribution<int> peso({26, 15, 5, 10, 6, 4, 14, 2, 2, 10, 2, 6, 5, 3});
        a.tipo = tipos[peso(gerador_)];
        a.linha = candidatos_[Sorteia(0, static_cast<int>(candidatos_.size()) - 1)];
        a.sim = Sorteia(0, 3) > 0;
        a.clique = Sorteia(0, 1) == 1;
        a.vizinha = a.clique ? Sorteia(-4, 4) : 0;
        const double limite = modelo_.anual ? 30000 : 10000;
        if (a.tipo == Tipo::Digitar) {
            const Linha& l = modelo_.linhas[a.linha];
            const int quais = Sorteia(0, 9);
            a.texto = quais == 0 && l.observd ? plat::FormatFloat("0.0", *l.observd, '.', 0)
                      : quais == 1            ? plat::FormatFloat("0.0", limite, '.', 0)
                                              : Valor(modelo_.anual ? 3000 : 400);
            // A value other than the one there, so that the row is posted, and never
            // past the limit.
            if (l.ocorr2 && EmDecimos(*l.ocorr2) == EmDecimos(std::stod(a.texto)))
                a.texto = plat::FormatFloat("0.0", std::stod(a.texto) + (std::stod(a.texto) >= 0.1 ? -0.1 : 0.1), '.', 0);
        }
        if (a.tipo == Tipo::Recusar) {
            a.recusa = Um<Recusa>({Recusa::Negativo, Recusa::AcimaDoLimite, Recusa::Texto, Recusa::Vazio}, {1, 1, 1, 1});
            switch (a.recusa) {
            case Recusa::Negativo: a.texto = "-" + Valor(100); break;
            case Recusa::AcimaDoLimite: a.texto = plat::FormatFloat("0.0", limite + 0.1 + Sorteia(0, 9999), '.', 0); break;
            case Recusa::Texto: a.texto = Um<std::string>({"doze", "1.2.3", "12a"}, {1, 1, 1}); break;
            case Recusa::Vazio: a.texto.clear(); break;
            }
        }
        if (a.tipo == Tipo::SomenteLeitura) {
            // The columns the analyst reads and never edits; "Mês" only where it shows.
            const int anual[] = {TfrmResult::colAno, TfrmResult::colObservd, TfrmResult::colOcorr1, TfrmResult::colA1};
            const int mensal[] = {TfrmResult::colMes, TfrmResult::colAno, TfrmResult::colObservd, TfrmResult::colOcorr1,
                                  TfrmResult::colA1};
            a.coluna = modelo_.anual ? anual[Sorteia(0, 3)] : mensal[Sorteia(0, 4)];
            a.vizinha = Sorteia(-4, 4);
            a.texto = Valor(modelo_.anual ? 3000 : 400);
        }
        if (a.tipo == Tipo::DuploClique)
            a.vizinha = Sorteia(-4, 4);
        if (a.tipo == Tipo::Marcar) {
            a.marca = Um<std::string>({"*", "", "d"}, {1, 1, 2});
            // An empty mark cannot be typed: it is chosen from the list.
            a.pelaLista = a.marca.empty() || Sorteia(0, 1) == 0;
        }
        if (a.tipo == Tipo::Compatibilizar) {
            std::vector<int> aptos;
            for (int i : candidatos_) {
                const Linha& l = modelo_.linhas[i];
                const auto m = modelo_.meses.find(l.data);
                if (Corrigida(l.a2) && m != modelo_.meses.end() && m->second.temBase)
                    aptos.push_back(i);
            }
            if (aptos.empty() || modelo_.anual) {
                a.tipo = Tipo::Manter;
            } else {
                a.linha = aptos[Sorteia(0, static_cast<int>(aptos.size()) - 1)];
                a.sim = true;
            }
        }
        if ((a.tipo == Tipo::Manter || a.tipo == Tipo::Compatibilizar) && !modelo_.anual)
            SorteiaDias(a);
        if (a.tipo == Tipo::Gravar) {
            a.respostas[0] = Um<std::string>({"Sim", "Não", "Cancelar"}, {6, 2, 2});
            a.respostas[1] = Um<std::string>({"Sim", "Não"}, {7, 3});
            a.respostas[2] = Um<std::string>({"Sim", "Não", "Cancelar"}, {1, 1, 1});
            a.respostas[3] = Um<std::string>({"Sim", "Não"}, {8, 2});
            a.fecho = Um<Fecho>({Fecho::Botao, Fecho::Enter, Fecho::CaixaFechar}, {2, 1, 1});
            a.exporta = Sorteia(0, 2) == 0;
            if (Sorteia(0, 3) == 0)
                a.pendente = Valor(modelo_.anual ? 3000 : 400);
        }
        return a;
    }

    bool Vai(Analista& a, const Linha& l)
    {
        if (a.VaiParaData(l.data))
            return true;
        Falha("the keys do not reach the row of " + l.data);
        return false;
    }

    // The keep box of the action's row turned: Space on it, or a click on it from a
    // row nearby (the box of a row in view, current or not).
    bool Alterna(TfrmResult& r, Analista& a, const Acao& acao, bool clique)
    {
        if (!clique) {
            if (!Vai(a, modelo_.linhas[acao.linha]))
                return false;
            a.VaiParaColuna(TfrmResult::colGravar);
            a.Espaco();
            return true;
        }
        return ClicaDeLonge(r, a, acao, TfrmResult::colGravar, TfrmResult::colGravar);
    }

    // From the cell of column `atual` in the row `acao.vizinha` rows from the action's,
    // reached by the keys, a click on the cell of column `clicada` in the action's row
    // when it is in view; out of view, from the cell of the action's row itself. A
    // double click when `duplo`.
    bool ClicaDeLonge(TfrmResult& r, Analista& a, const Acao& acao, int atual, int clicada, bool duplo = false)
    {
        const int alvo = acao.linha;
        const int de = std::clamp(alvo + acao.vizinha, 0, static_cast<int>(modelo_.linhas.size()) - 1);
        if (!Vai(a, modelo_.linhas[de]))
            return false;
        a.VaiParaColuna(atual);
        grid::TtsCustomDBGrid& g = *r.dbgResultado;
        g.Update();
        const int linha = g.Row() + (alvo - de);
        const plat::TRect celula = g.CellBounds(g.DBCol(clicada)->DisplayCol(), linha);
        if (linha < 1 || celula.Bottom <= celula.Top || celula.Bottom > g.ClientHeight()) {
            if (!Vai(a, modelo_.linhas[alvo]))
                return false;
            a.VaiParaColuna(atual);
            const plat::TRect propria = g.CellBounds(g.DBCol(clicada)->DisplayCol(), g.Row());
            Clica(a, g, (propria.Left + propria.Right) / 2, (propria.Top + propria.Bottom) / 2, duplo);
            return true;
        }
        Clica(a, g, (celula.Left + celula.Right) / 2, (celula.Top + celula.Bottom) / 2, duplo);
        return true;
    }

    void Clica(Analista& a, plat::TWinControl& c, int x, int y, bool duplo)
    {
        if (!duplo) {
            a.Clica(c, x, y);
            return;
        }
        teste_.Relogio().Advance(1000);
        a.Entrada().DoubleClick(&c, x, y);
        plat::DispatchPendingMessages();
    }

    // The daily-value editor over the model's month, as Part of the action: what the
    // window must ask, and what the month holds afterwards.
    void EditorNoModelo(const Acao& acao, Linha& l, std::vector<std::string>& esperadas)
    {
        const auto it = modelo_.meses.find(l.data);
        if (it == modelo_.meses.end() || !it->second.temBase) {
            esperadas.push_back(SemDiario);
            return;
        }
        MesTemp& m = it->second;
        const int diasDoMes = DiasDoMes(l.data);
        std::array<Decimos, Dias> caixas = m.temp.dias;
        const std::vector<int> efetivos = DiasEfetivos(acao.dias, diasDoMes);
        for (std::size_t i = 0; i < acao.dias.size(); ++i) {
            const DiaDigitado& d = acao.dias[i];
            if (efetivos[i] == 0)
                continue;  // the focus is on no day: what is typed changes no day
            if (Recusado(d.texto))
                return;  // refused, then given up: nothing written
            caixas[efetivos[i] - 1] = d.texto.empty() ? Decimos() : Decimos(EmDecimos(std::stod(d.texto)));
        }
        // "Apagar" empties the days of its range, none when it starts after it ends, and
        // recalculates the total either way.
        if (acao.apagar)
            for (int d = acao.apagar->De(); d <= acao.apagar->Ate(); ++d)
                caixas[d - 1].reset();
        if (!acao.grava)
            return;
        bool mudou = false;
        for (int d = 1; d <= Dias; ++d) {
            const Decimos& guardado = m.temp.dias[d - 1];
            if (!guardado || caixas[d - 1] == guardado)
                continue;
            esperadas.push_back(DiaAlterado + std::to_string(d) +
                                ". Somente em caso de absoluta certeza desta. Deseja confirmar a alteração?");
            if (RespostaDoDia(DiaAlterado + std::to_string(d), acao)) {
                m.temp.dias[d - 1] = caixas[d - 1];
                mudou = true;
            }
        }
        if (mudou) {
            std::int64_t novo = m.temp.total ? EmDecimos(*m.temp.total) : 0;
            if (acao.recalcula || acao.apagar) {
                novo = 0;
                for (const Decimos& c : caixas)
                    novo += c.value_or(0);
            }
            if (!m.temp.total || novo != EmDecimos(*m.temp.total)) {
                m.temp.total = static_cast<double>(novo) / 10;
                esperadas.push_back(TotalNovo);
                if (acao.simTotal) {
                    l.ocorr2 = static_cast<double>(novo) / 10;
                    Modelo::Posta(l);
                }
            }
        }
        m.compat = true;
    }

    // One action on the window and on the model; true when the window closed.
    bool Executa(TfrmResult& r, Analista& a, const Acao& acao)
    {
        Linha& l = modelo_.linhas[acao.linha];
        perguntas_.clear();
        std::vector<std::string> esperadas;
        const auto confere = [&] {
            if (perguntas_ != esperadas) {
                std::string vistas, modelo;
                for (const std::string& p : perguntas_)
                    vistas += "[" + p + "] ";
                for (const std::string& p : esperadas)
                    modelo += "[" + p + "] ";
                Falha("the window asked " + vistas + "where the model asks " + modelo);
            }
        };
        switch (acao.tipo) {
        case Tipo::Manter:
        case Tipo::Compatibilizar: {
            editorEsperado_ = false;
            editorAberto_ = false;
            if (acao.tipo == Tipo::Compatibilizar && l.gravar) {
                // Unkept first, so that keeping it asks about the daily values.
                if (!Alterna(r, a, acao, false))
                    return false;
                l.gravar = false;
                Modelo::Posta(l);
            }
            // The model first: the editor opens inside the click.
            if (Corrigida(l.a2)) {
                l.gravar = !l.gravar;
                Modelo::Posta(l);
                if (l.gravar && !modelo_.anual) {
                    esperadas.push_back(Compatibilizar);
                    if (acao.sim) {
                        editorEsperado_ = modelo_.meses.count(l.data) > 0 && modelo_.meses[l.data].temBase;
                        EditorNoModelo(acao, l, esperadas);
                    }
                }
            }
            if (!Alterna(r, a, acao, acao.clique))
                return false;
            if (editorEsperado_ != editorAberto_)
                Falha(editorEsperado_ ? "the daily editor did not open" : "the daily editor opened unasked");
            editorEsperado_ = false;
            if (!recusaNoEditor(acao))
                confere();
            return false;
        }
        case Tipo::Digitar:
        case Tipo::Recusar: {
            if (!Vai(a, l))
                return false;
            a.VaiParaColuna(TfrmResult::colOcorr2);
            Substitui(a.Entrada(), acao.texto, true);
            // Leaving the row posts it.
            a.Tecla(acao.linha + 1 < static_cast<int>(modelo_.linhas.size()) ? plat::VK_DOWN : plat::VK_UP);
            if (acao.tipo == Tipo::Recusar && RecusadaNaGrade(acao.texto)) {
                if (perguntas_.empty())
                    Falha("the window took \"" + acao.texto + "\" as a second correction");
                // The refused text undone: the cell, then the row; then on to the next cell.
                a.Tecla(plat::VK_ESCAPE);
                a.Tecla(plat::VK_ESCAPE);
                a.Tecla(plat::VK_LEFT);
                return false;
            }
            l.ocorr2 = std::stod(acao.texto);
            Modelo::Posta(l);
            confere();
            return false;
        }
        case Tipo::DuploClique: {
            // A double click on a row shows its month's daily values; an annual row has
            // no month, and the corrections stay in view.
            if (!ClicaDeLonge(r, a, acao, TfrmResult::colOcorr2, TfrmResult::colAno, true))
                return false;
            plat::TTabSheet* const esperada = modelo_.anual ? r.tsCorrecao : r.tsDadosDiarios;
            if (r.pcResultado->ActivePage() != esperada)
                Falha("a double click on a row shows the page \"" + r.pcResultado->ActivePage()->Caption() +
                      "\" where the analyst expects \"" + esperada->Caption() + "\"");
            else if (!modelo_.anual && r.edtData->Text() != l.data.substr(5, 2) + "/" + l.data.substr(0, 4))
                Falha("the daily values shown after a double click are those of " + r.edtData->Text());
            if (r.pcResultado->ActivePage() != r.tsCorrecao)
                a.Aba(*r.tsCorrecao);
            confere();
            return false;
        }
        case Tipo::SomenteLeitura: {
            // A read-only cell takes no focus: the click makes its row current in the
            // column that was, whose text it shows selected, and what is typed replaces
            // the row's second correction there.
            if (!ClicaDeLonge(r, a, acao, TfrmResult::colOcorr2, acao.coluna))
                return false;
            Digita(a.Entrada(), acao.texto);
            a.Tecla(acao.linha + 1 < static_cast<int>(modelo_.linhas.size()) ? plat::VK_DOWN : plat::VK_UP);
            l.ocorr2 = std::stod(acao.texto);
            Modelo::Posta(l);
            confere();
            return false;
        }
        case Tipo::Marcar: {
            if (!Vai(a, l))
                return false;
            a.VaiParaColuna(TfrmResult::colA2);
            // The grid painted as the analyst sees it, the mark's list button with it.
            r.dbgResultado->Invalidate();
            r.dbgResultado->Update();
            if (acao.pelaLista) {
                // The list shows "*", then the empty mark, then "d", one of them
                // highlighted: the analyst moves the highlight to the mark wanted.
                const auto linhaDe = [](const std::string& m) { return m == "*" ? 1 : m == "d" ? 3 : 2; };
                a.Tecla(plat::VK_F4);
                grid::TtsBaseGrid* lista = ListaAberta();
                if (lista == nullptr) {
                    Falha("F4 opened no list of marks");
                    return false;
                }
                for (int guarda = 0; guarda < 4 && lista->CurrentDataRow() < linhaDe(acao.marca); ++guarda)
                    a.Tecla(plat::VK_DOWN);
                for (int guarda = 0; guarda < 4 && lista->CurrentDataRow() > linhaDe(acao.marca); ++guarda)
                    a.Tecla(plat::VK_UP);
                a.Tecla(plat::VK_RETURN);
            } else {
                a.Entrada().Type(plat::GetFocus(), acao.marca);
                plat::DispatchPendingMessages();
            }
            // Leaving the row posts it.
            a.Tecla(acao.linha + 1 < static_cast<int>(modelo_.linhas.size()) ? plat::VK_DOWN : plat::VK_UP);
            l.a2 = acao.marca;
            Modelo::Posta(l);
            confere();
            return false;
        }
        case Tipo::MarcarTodas:
            a.Clica(*r.btnMarcarTodas);
            esperadas.push_back(MarcarTodas);
            if (acao.sim)
                for (Linha& x : modelo_.linhas)
                    if (!x.a1.empty() || (!x.a2.empty() && x.a2 != " ")) {
                        x.gravar = true;
                        Modelo::Posta(x);
                    }
            confere();
            return false;
        case Tipo::DesmarcarTodas:
            a.Clica(*r.btnDesmarcarTodas);
            for (Linha& x : modelo_.linhas)
                x.gravar = false;
            confere();
            return false;
        case Tipo::Salvar:
            a.Clica(*r.btnSalvarCorrecoes);
            esperadas.push_back(Salvar);
            if (acao.sim) {
                modelo_.Salva();
                esperadas.push_back(Salvas);
            }
            confere();
            return false;
        case Tipo::Imprimir: {
            // The series report previewed and printed from its preview.
            const int antes = *impressos_;
            if (teste_.impressoesReais > 0) {
                a.Clica(*r.btnRelatorio);
                a.Clica(*r.pnlSeries, 5, 5);
                if (*impressos_ != antes + 1)
                    Falha("the series report was not asked for");
                return false;
            }
            ++teste_.impressoesReais;
            teste_.imprimeDeVerdade = true;
            const std::string pdf = pasta_ + "/series.pdf";
            {
                reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& janela) {
                    janela.Relatorio->PrinterSettings().OutputFileName = pdf;
                    teste_.Clica(*janela.tbImprimir);
                    teste_.Clica(*janela.tbFechar);
                }});
                a.Clica(*r.btnRelatorio);
                a.Clica(*r.pnlSeries, 5, 5);
                if (piloto.JanelasVistas() != 1)
                    Falha("the series report showed no preview");
            }
            teste_.imprimeDeVerdade = false;
            if (*impressos_ != antes + 1)
                Falha("the series report was not asked for");
            std::string inicio(5, '\0');
            std::ifstream(pdf, std::ios::binary).read(inicio.data(), 5);
            if (inicio != "%PDF-")
                Falha("the series report printed nothing");
            std::error_code erro;
            std::filesystem::remove(pdf, erro);
            return false;
        }
        case Tipo::Reabrir:
        case Tipo::TrocarTipo:
            a.Clica(*r.btnFechar);
            return true;
        case Tipo::Gravar:
            if (acao.exporta) {
                arquivo_ = pasta_ + "/exportacao" + std::to_string(++exportacoes_) + ".mdb";
                a.Clica(*r.btnExportar);
                esperadas.push_back(Exportado);
                confere();
                Falha(teste_.VerificaExportacao(arquivo_, modelo_));
                std::filesystem::remove(arquivo_);
                arquivo_.clear();
                perguntas_.clear();
            }
            if (!acao.pendente.empty()) {
                if (!Vai(a, l))
                    return false;
                a.VaiParaColuna(TfrmResult::colOcorr2);
                Substitui(a.Entrada(), acao.pendente, true);
                l.ocorr2 = std::stod(acao.pendente);
                Modelo::Posta(l);
            }
            switch (acao.fecho) {
            case Fecho::Botao: a.Clica(*r.btnFechar); break;
            case Fecho::Enter:
                a.Entrada().Focus(r.btnFechar);
                a.Tecla(plat::VK_RETURN);
                break;
            case Fecho::CaixaFechar:
                // Offscreen there is no window manager to own a close box: the close it
                // asks for is made here; tests/display/ResultsClosingTest.cpp closes by
                // the real close box and by Alt+F4 on an X server.
                r.CloseBox();
                plat::DispatchPendingMessages();
                break;
            }
            return true;
        }
        return false;
    }

    bool recusaNoEditor(const Acao& acao) const
    {
        const std::vector<int> efetivos = DiasEfetivos(acao.dias, DiasDoMes(modelo_.linhas[acao.linha].data));
        for (std::size_t i = 0; i < acao.dias.size(); ++i)
            if (efetivos[i] > 0 && Recusado(acao.dias[i].texto))
                return true;
        return false;
    }

    void ConfereGravacao(const Acao& acao, bool fechou)
    {
        std::vector<std::string> esperadas{Confirma};
        bool fecha = false;
        bool escreve = false;
        bool descartadas = false;
        if (acao.respostas[0] == "Não") {
            fecha = true;
        } else if (acao.respostas[0] == "Sim") {
            bool segue = true;
            if (!modelo_.salvas) {
                esperadas.push_back(Brutos);
                segue = acao.respostas[1] == "Sim";
            } else if (modelo_.Diferem()) {
                esperadas.push_back(Alteradas);
                segue = acao.respostas[2] != "Cancelar";
                if (acao.respostas[2] == "Sim") {
                    modelo_.Salva();
                }
                descartadas = acao.respostas[2] == "Não";
            }
            if (segue) {
                // An overwrite refused writes nothing and closes the window.
                if (modelo_.escrito) {
                    esperadas.push_back(Sobrepor);
                    escreve = acao.respostas[3] == "Sim";
                } else {
                    escreve = true;
                }
                if (escreve)
                    esperadas.push_back(Gravada);
                fecha = true;
            }
        }
        if (perguntas_ != esperadas) {
            std::string vistas;
            for (const std::string& p : perguntas_)
                vistas += "[" + p + "] ";
            Falha("the write-back asked " + vistas + "where the model asks " + std::to_string(esperadas.size()) +
                  " questions");
        }
        if (fechou != fecha)
            Falha(fecha ? "the window stayed open" : "the window closed");
        // The changes given up are gone from the table the window opens again with.
        if (descartadas)
            modelo_.VoltaAsSalvas();
        if (escreve) {
            ++escritas_;
            modelo_.escrito = true;
            Falha(teste_.Verifica(modelo_));
            if (teste_.Outras(modelo_) != outras_)
                Falha("the write-back changed a row of another station, of the raw level or outside the period");
        }
    }

    // The marks and values of Resultado against the model's.
    std::string ConfereMarcas()
    {
        plat::TADOQuery q(nullptr);
        q.SetConnection(&teste_.C());
        q.SetSQL("SELECT Data, A2, Gravar, Ocorr2, Observd, A1 FROM Resultado ORDER BY Data");
        q.Open();
        for (const Linha& m : modelo_.linhas) {
            if (q.Eof())
                return "a month gone from Resultado: " + m.data;
            const std::string data = q.FieldByName("Data")->IsNull() ? "" : plat::DateToIso(q.FieldByName("Data")->AsDateTime());
            const std::string a2 = q.FieldByName("A2")->IsNull() ? "" : q.FieldByName("A2")->AsString();
            const bool gravar = !q.FieldByName("Gravar")->IsNull() && q.FieldByName("Gravar")->AsBoolean();
            const plat::TField& o = *q.FieldByName("Ocorr2");
            if (data != m.data)
                return "a row of Resultado that is no month of the model: " + data;
            // The station's value and the first correction's mark are read-only.
            const std::optional<double> observd = teste_.Real(q, "Observd");
            const std::string a1 = q.FieldByName("A1")->IsNull() ? "" : q.FieldByName("A1")->AsString();
            if (observd.has_value() != m.observd.has_value() || (observd && EmDecimos(*observd) != EmDecimos(*m.observd)) ||
                a1 != m.a1)
                return "the read-only value or first mark of " + m.data + " changed";
            if (a2 != m.a2 || gravar != m.gravar || o.IsNull() != !m.ocorr2.has_value() ||
                (m.ocorr2 && std::abs(o.AsFloat() - *m.ocorr2) > 1e-9))
                return "the marks of " + m.data + " are " + a2 + "/" + (gravar ? "1" : "0") + "/" + o.AsString() +
                       ", the model's " + m.a2 + "/" + (m.gravar ? "1" : "0") + "/" +
                       (m.ocorr2 ? std::to_string(*m.ocorr2) : "null");
            q.Next();
        }
        if (!q.Eof())
            return "a row of Resultado beyond the months";
        // The days, total and reconciliation of the station's months in ChuvasTemp.
        plat::TADOQuery t(nullptr);
        t.SetConnection(&teste_.C());
        t.SetSQL("SELECT * FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND compatibilizar = 1");
        t.Open();
        for (; !t.Eof(); t.Next()) {
            const std::string data = plat::DateToIso(t.FieldByName("Data")->AsDateTime());
            const auto m = modelo_.meses.find(data);
            if (m == modelo_.meses.end() || !m->second.compat)
                return "a month reconciled that the model did not: " + data;
            const LinhaMes l = ResultadoUsoAleatorio::LeLinha(t);
            if (l.dias != m->second.temp.dias)
                return "the days of " + data + " in ChuvasTemp are not the model's";
        }
        return {};
    }

    ResultadoUsoAleatorio& teste_;
    TfrmMain& main_;
    Modelo modelo_;
    const Modelo inicial_;
    std::mt19937 gerador_;
    std::uint32_t semente_;
    std::optional<std::vector<Acao>> roteiro_;
    std::string pasta_;
    std::string arquivo_;
    int exportacoes_ = 0;
    std::string outras_;
    int total_ = 0;
    std::vector<int> candidatos_;
    std::vector<Acao> feitas_;
    const Acao* atual_ = nullptr;
    bool fim_ = false;
    bool fechamento_ = false;  // the last action asked the window to close
    bool editorEsperado_ = false;
    bool editorAberto_ = false;
    bool recusandoDia_ = false;
    bool trocandoTipo_ = false;
    int escritas_ = 0;
    std::vector<std::string> perguntas_;
    std::string falha_;
    int* impressos_ = nullptr;
};

// The shortest run that still fails: chunks of actions dropped while the rest fails
// (delta debugging), within a time limit.
std::vector<Acao> Encolhe(std::vector<Acao> acoes, const std::function<bool(const std::vector<Acao>&)>& falha)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    std::size_t partes = 2;
    while (acoes.size() >= 2 && std::chrono::steady_clock::now() < limite) {
        const std::size_t pedaco = (acoes.size() + partes - 1) / partes;
        bool menor = false;
        for (std::size_t i = 0; i < acoes.size() && std::chrono::steady_clock::now() < limite; i += pedaco) {
            std::vector<Acao> resto(acoes.begin(), acoes.begin() + static_cast<std::ptrdiff_t>(i));
            resto.insert(resto.end(), acoes.begin() + static_cast<std::ptrdiff_t>(std::min(i + pedaco, acoes.size())),
                         acoes.end());
            if (falha(resto)) {
                acoes = std::move(resto);
                partes = std::max<std::size_t>(partes - 1, 2);
                menor = true;
                break;
            }
        }
        if (!menor) {
            if (partes >= acoes.size())
                break;
            partes = std::min(acoes.size(), partes * 2);
        }
    }
    return acoes;
}

TEST_P(ResultadoUsoAleatorio, WhatTheWindowWritesBackKeepsTheRulesOfASeriesAndIsWhatTheSavedMarksPredict)
{
    const Processo& p = P();
    // Seeds that once failed stay here, whatever the number of new ones.
    const std::vector<std::uint32_t> todas = testsupport::Seeds({1000, 1001, 1005, 1009, 1024, 20270477, 411723745, 52817333}, 48);
    // A seed goes to the part its value names, so that the replay a failure prints,
    // which runs that seed alone as the fresh run, runs it in the part that printed it.
    std::vector<std::uint32_t> sementes;
    for (const std::uint32_t semente : todas)
        if (static_cast<int>(semente % static_cast<std::uint32_t>(p.fatia)) == GetParam().parte)
            sementes.push_back(semente);
    int impressos = 0;
    TRelatoriosResultado relatorios = reports::RelatoriosResultado();
    relatorios.Relatorio = [&, proprio = relatorios.Relatorio](TRelatorioResultado relatorio) {
        if (relatorio == TRelatorioResultado::SeriesAnalisadas)
            ++impressos;
        if (imprimeDeVerdade)
            proprio(relatorio);
    };
    RegistrarRelatoriosResultado(relatorios);
    // Hundreds of runs post thousands of rows: the base is the test's own copy, and
    // nothing here needs each commit on the disk before the next.
    C().Execute("PRAGMA synchronous = OFF");
    C().Execute("PRAGMA journal_mode = MEMORY");
    testsupport::TScopedTempFolder exportacoes("torvane-aleatorio");
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(p.anoInicial, p.mesInicial), Mes(p.anoFinal, p.mesFinal), [&](TfrmMain& j) {
        // The type first: choosing it correlates the candidates again and empties the supports.
        EscolheTipo(j, p.tipo == engine::tcAnual ? 1 : 0);
        EscolheMedias(j, p.tipo == engine::tcMensalMediasMensais ? 1 : 0);
        Clica(*j.btnAddCorrel);
        ASSERT_GT(j.lbEstApoio->Items().Count(), 0) << "no support added by \"9\"";
        const auto calcula = [&](const std::vector<std::string>& respostas) {
            Roteiro([](TfrmResult&) {}, respostas);
            Clica(*j.btnCalcular);
        };
        if (p.nivel == 2) {
            // The raw series written back as consisted, then analysed at that level.
            calcula({"Sim", "Sim"});
            ASSERT_NE(Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2"), "0");
            servicos.SetNivelConsistencia(2);
        }
        calcula({"Não"});
        ASSERT_EQ(aberturas, p.nivel) << "\"&Calcular\" showed no results";
        for (const char* tabela : {"Resultado", "ChuvasTemp"})
            Valor(std::string("CREATE TABLE Copia") + tabela + " AS SELECT * FROM " + tabela);
        Valor("CREATE TABLE CopiaChuvas AS SELECT * FROM Chuvas WHERE EstacaoCodigo = 194802");
        const Modelo inicial = LeModelo();
        ASSERT_GT(inicial.linhas.size(), 10u);
        EXPECT_EQ(ConfereBruto(), "") << "the raw column against the base";
        const auto roda = [&](std::uint32_t semente, std::optional<std::vector<Acao>> roteiro, std::string& relato) {
            for (const char* sql : {"DELETE FROM Resultado", "INSERT INTO Resultado SELECT * FROM CopiaResultado",
                                    "DELETE FROM ChuvasTemp", "INSERT INTO ChuvasTemp SELECT * FROM CopiaChuvasTemp",
                                    "DELETE FROM Chuvas WHERE EstacaoCodigo = 194802",
                                    "INSERT INTO Chuvas SELECT * FROM CopiaChuvas"})
                C().Execute(sql);
            j.CorrecoesSalvas = false;
            Rodada rodada(*this, j, inicial, semente, std::move(roteiro), exportacoes.Path().string());
            const std::string falha = rodada.Roda(impressos);
            // The processing type chosen again for the next run, as the calculation had it.
            const int tipoEscolhido = p.tipo == engine::tcAnual ? 1 : 0;
            if (j.rgTipoCalculo->ItemIndex() != tipoEscolhido)
                EscolheTipo(j, tipoEscolhido);
            relato = rodada.Relato();
            return std::make_tuple(falha, rodada.Feitas(), rodada.Escritas());
        };
        int escritas = 0;
        for (const std::uint32_t semente : sementes) {
            std::string relato;
            const auto [falha, feitas, vezes] = roda(semente, std::nullopt, relato);
            if (!falha.empty()) {
                std::string ultima = falha, curto = relato;
                const std::vector<Acao> menor = Encolhe(feitas, [&](const std::vector<Acao>& acoes) {
                    std::string r;
                    const auto [f, ignoradas, n] = roda(semente, acoes, r);
                    if (f.empty())
                        return false;
                    ultima = f;
                    curto = r;
                    return true;
                });
                // The other seeds run on, so that one run reports every seed that fails.
                ADD_FAILURE() << falha << "\n" << relato << "\nshortest sequence (" << menor.size()
                              << " actions): " << ultima << "\n" << curto;
                continue;
            }
            escritas += vezes > 0;
        }
        // A share of the runs reach a write-back; a handful of seeds may all miss it.
        if (sementes.size() >= 8) {
            EXPECT_GT(escritas, static_cast<int>(sementes.size()) / 5) << "runs that wrote back";
            EXPECT_GT(impressoesReais, 0) << "a series report printed";
        }
    });
    RegistrarRelatoriosResultado({});
}

std::string NomeDaParte(const ::testing::TestParamInfo<Parte>& info)
{
    return std::string(info.param.processo->nome) + std::to_string(info.param.parte);
}

INSTANTIATE_TEST_SUITE_P(Tipos, ResultadoUsoAleatorio, ::testing::ValuesIn(Partes()), NomeDaParte);

}  // namespace
}  // namespace app::test
