// The results window used at random, as an analyst could, against a plain model of
// the marks and of the saved corrections. From each seed a run of 10 to 40 actions
// drives the window through its grid and buttons (keep or unkeep a month by Space on
// its keep cell, type a second correction, reconcile a month's days in the daily
// editor, mark all, unmark all, save, print, close and reopen, write back with each
// answer). After every write-back the station's consisted rows must keep the rules a
// written series keeps and be the rows the model predicts from the marks saved.
//
// The keep cell is reached by the arrow keys and toggled by Space or a click, again
// and again where it stands when the action asks it.
//
// One calculation serves every run: between runs Resultado, ChuvasTemp and the
// station's consisted rows go back to what the calculation left. TORVANE_SEMENTES
// sets the number of random seeds for a longer run; the seeds are dealt to six parts
// that run as tests of their own.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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
#include "engine/TipoCalculo.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/dialogs/Prompter.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/shared/Analista.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

constexpr int Dias = 31;
using Decimos = std::optional<std::int64_t>;  // a value in tenths; none when empty

std::int64_t EmDecimos(double v) { return std::llround(v * 10); }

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

// The model ---------------------------------------------------------------------------

struct LinhaMes {  // a station's month as Chuvas or ChuvasTemp holds it
    std::optional<double> total;
    int status = -1;
    std::array<Decimos, Dias> dias{};
    Decimos maxima;
};

struct MesModelo {
    std::string data;
    std::optional<double> observd;
    std::string a1, a2;
    bool gravar = false;
    std::optional<double> ocorr2;
    bool temBase = false;
    LinhaMes base;
    // ChuvasTemp's row.
    bool existe = false;
    LinhaMes temp;
    bool compat = false;
    bool corrigido = false;
};

bool Corrigida(const std::string& a2) { return a2 == "*" || a2 == "d"; }
bool Mantida(const MesModelo& m) { return m.gravar && Corrigida(m.a2); }
int Estado(const std::string& a2) { return a2 == "d" ? 3 : 2; }

struct Modelo {
    std::vector<MesModelo> meses;
    bool salvas = false;
    bool escrito = false;  // the station has consisted rows of the period

    // The post rules of the corrections grid.
    static void Posta(MesModelo& m)
    {
        if (m.ocorr2.value_or(0) != m.observd.value_or(0) && !Corrigida(m.a2))
            m.a2 = "*";
        if (!Corrigida(m.a2))
            m.gravar = false;
    }

    void Salva()
    {
        for (MesModelo& m : meses) {
            if (m.existe && !m.temBase) {
                m.existe = false;
                m.temp = LinhaMes{};
                m.compat = false;
            } else if (m.existe && !m.compat) {
                m.temp.total = m.base.total;
                m.temp.status = m.base.status;
            }
            m.corrigido = false;
        }
        for (MesModelo& m : meses) {
            if (!Mantida(m))
                continue;
            m.existe = true;
            m.temp.total = m.ocorr2;
            m.temp.status = Estado(m.a2);
            m.corrigido = true;
        }
        salvas = true;
    }

    bool Diferem() const
    {
        for (const MesModelo& m : meses) {
            const bool salva = m.existe && m.corrigido;
            if (salva != Mantida(m))
                return true;
            if (!salva)
                continue;
            if (m.temp.total.has_value() != m.ocorr2.has_value() ||
                (m.ocorr2 && std::abs(*m.temp.total - *m.ocorr2) > 1e-9) || m.temp.status != Estado(m.a2))
                return true;
        }
        return false;
    }

    // What the write-back writes for a month; nothing when it writes no row.
    static std::optional<LinhaMes> Escrita(const MesModelo& m)
    {
        if (m.existe && m.corrigido) {
            LinhaMes l;
            l.total = m.temp.total;
            l.status = m.temp.status;
            std::int64_t soma = 0;
            bool algum = false;
            for (const Decimos& d : m.temp.dias)
                if (d) {
                    soma += *d;
                    algum = true;
                }
            if (m.compat && (!algum || (l.total && soma == EmDecimos(*l.total)))) {
                l.dias = m.temp.dias;
                for (const Decimos& d : l.dias)
                    if (d && (!l.maxima || *d > *l.maxima))
                        l.maxima = d;
                if (!l.maxima)
                    l.maxima = m.temp.maxima;
            }
            return l;
        }
        if (m.temBase)
            return m.base;
        return std::nullopt;
    }
};

// Actions ----------------------------------------------------------------------------------

enum class Tipo { Manter, Digitar, Compatibilizar, MarcarTodas, DesmarcarTodas, Salvar, Imprimir, Reabrir, Gravar };

struct Acao {
    Tipo tipo;
    int mes = 0;            // index into the model's months
    double valor = 0;       // typed second correction
    bool sim = true;        // the answer to the action's own question
    bool clique = false;    // the keep box by a click rather than Space
    std::vector<std::pair<int, std::int64_t>> dias;  // reconciled days (1-31) and values in tenths
    std::array<std::string, 4> respostas;  // write-back: confirm, raw, changed, overwrite
};

std::string Descreve(const Acao& a, const Modelo& modelo)
{
    std::ostringstream s;
    const std::string data = a.mes < static_cast<int>(modelo.meses.size()) ? modelo.meses[a.mes].data : "?";
    switch (a.tipo) {
    case Tipo::Manter: s << "keep box " << data << (a.clique ? " (click)" : " (Space)"); break;
    case Tipo::Digitar: s << "type " << a.valor << " at " << data; break;
    case Tipo::Compatibilizar:
        s << "reconcile " << data << ":";
        for (const auto& [dia, v] : a.dias)
            s << " day " << dia << "=" << v / 10.0;
        break;
    case Tipo::MarcarTodas: s << "mark all " << (a.sim ? "Sim" : "Não"); break;
    case Tipo::DesmarcarTodas: s << "unmark all"; break;
    case Tipo::Salvar: s << "save " << (a.sim ? "Sim" : "Não"); break;
    case Tipo::Imprimir: s << "print the series"; break;
    case Tipo::Reabrir: s << "close (Não) and reopen"; break;
    case Tipo::Gravar:
        s << "write back " << a.respostas[0] << "/" << a.respostas[1] << "/" << a.respostas[2] << "/" << a.respostas[3];
        break;
    }
    return s.str();
}

std::vector<std::uint32_t> Sementes()
{
    // Seeds that once failed stay here, whatever the number of new ones.
    std::vector<std::uint32_t> sementes{1000, 1001, 1005, 1009, 1024};
    int novas = 200;
    if (const char* n = std::getenv("TORVANE_SEMENTES"); n != nullptr && *n != '\0')
        novas = std::max(1, std::atoi(n));
    const std::size_t fixas = sementes.size();
    for (std::uint32_t s = 1000; novas > 0; ++s)
        if (std::find(sementes.begin(), sementes.begin() + static_cast<std::ptrdiff_t>(fixas), s) ==
            sementes.begin() + static_cast<std::ptrdiff_t>(fixas)) {
            sementes.push_back(s);
            --novas;
        }
    return sementes;
}

// The answering of every window the run opens ------------------------------------------------

class Respondente : public plat::Prompter {
public:
    explicit Respondente(std::function<void(plat::TForm&)> responde)
        : responde_(std::move(responde)), anterior_(plat::SetPrompter(this))
    {
    }
    ~Respondente() override { plat::SetPrompter(anterior_); }
    void RunModal(plat::TForm& form) override
    {
        responde_(form);
        if (form.ModalResult() == plat::mrNone)
            form.EndModal(plat::mrCancel);
    }
    std::optional<plat::FileDialogAnswer> ChooseFile(const plat::FileDialogRequest&) override { return std::nullopt; }

private:
    std::function<void(plat::TForm&)> responde_;
    plat::Prompter* anterior_;
};

class ResultadoUsoAleatorio : public ResultadoAnaliseTest {
public:
    plat::TADOConnection& C() { return Conexao(); }

    // The months of Resultado with the station's row in the base, read once.
    Modelo LeModelo()
    {
        Modelo m;
        plat::TADOQuery r(nullptr);
        r.SetConnection(&C());
        r.SetSQL("SELECT Data, Observd, A1, A2, Gravar, Ocorr2 FROM Resultado ORDER BY Data");
        r.Open();
        for (; !r.Eof(); r.Next()) {
            MesModelo mes;
            mes.data = plat::DateToIso(r.FieldByName("Data")->AsDateTime());
            const auto real = [&](const char* c) {
                return r.FieldByName(c)->IsNull() ? std::optional<double>() : r.FieldByName(c)->AsFloat();
            };
            mes.observd = real("Observd");
            mes.ocorr2 = real("Ocorr2");
            mes.a1 = r.FieldByName("A1")->IsNull() ? "" : r.FieldByName("A1")->AsString();
            mes.a2 = r.FieldByName("A2")->IsNull() ? "" : r.FieldByName("A2")->AsString();
            mes.gravar = !r.FieldByName("Gravar")->IsNull() && r.FieldByName("Gravar")->AsBoolean();
            m.meses.push_back(mes);
        }
        plat::TADOQuery b(nullptr);
        b.SetConnection(&C());
        b.SetSQL("SELECT * FROM ChuvasTemp WHERE EstacaoCodigo = 194802");
        b.Open();
        for (; !b.Eof(); b.Next()) {
            const std::string data = plat::DateToIso(b.FieldByName("Data")->AsDateTime());
            for (MesModelo& mes : m.meses)
                if (mes.data == data) {
                    mes.temBase = mes.existe = true;
                    mes.base = mes.temp = LeLinha(b);
                }
        }
        return m;
    }

    static LinhaMes LeLinha(plat::TDataSet& d)
    {
        LinhaMes l;
        const plat::TField& total = *d.FieldByName("Total");
        l.total = total.IsNull() ? std::optional<double>() : total.AsFloat();
        l.status = d.FieldByName("TotalStatus")->IsNull() ? -1 : d.FieldByName("TotalStatus")->AsInteger();
        for (int dia = 1; dia <= Dias; ++dia) {
            const plat::TField& f = *d.FieldByName("Chuva" + plat::FormatFloat("00", dia));
            if (!f.IsNull())
                l.dias[dia - 1] = EmDecimos(f.AsFloat());
        }
        if (!d.FieldByName("Maxima")->IsNull())
            l.maxima = EmDecimos(d.FieldByName("Maxima")->AsFloat());
        return l;
    }

    // The rules every write-back keeps, and the rows the model predicts; the first
    // broken rule, or empty.
    std::string Verifica(const Modelo& modelo)
    {
        plat::TADOQuery q(nullptr);
        q.SetConnection(&C());
        q.SetSQL("SELECT * FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 ORDER BY Data");
        q.Open();
        const std::string primeira = modelo.meses.front().data;
        const std::string ultima = modelo.meses.back().data;
        std::map<std::string, LinhaMes> escritas;
        std::map<int, std::pair<double, int>> anos;  // year: sum of totals, months with one
        std::vector<std::pair<std::string, double>> anuais;
        for (; !q.Eof(); q.Next()) {
            if (q.FieldByName("Data")->IsNull())
                return "a row without a date";
            const std::string data = plat::DateToIso(q.FieldByName("Data")->AsDateTime());
            if (data < primeira || data > ultima)
                return "a row outside the period: " + data;
            if (escritas.count(data) > 0)
                return "two rows for " + data;
            const LinhaMes l = LeLinha(q);
            escritas[data] = l;
            const auto negativo = [](const Decimos& d) { return d && *d < 0; };
            if ((l.total && *l.total < 0) || negativo(l.maxima) || std::any_of(l.dias.begin(), l.dias.end(), negativo))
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
            if (!q.FieldByName("TotalAnual")->IsNull())
                anuais.emplace_back(data, q.FieldByName("TotalAnual")->AsFloat());
        }
        for (const auto& [data, anual] : anuais) {
            const auto& ano = anos[std::stoi(data.substr(0, 4))];
            if (ano.second != 12 || EmDecimos(anual) != EmDecimos(ano.first))
                return "an annual total that is not the sum of its months in " + data;
        }
        for (const MesModelo& m : modelo.meses) {
            const std::optional<LinhaMes> esperada = Modelo::Escrita(m);
            const auto escrita = escritas.find(m.data);
            if (!esperada) {
                if (escrita != escritas.end())
                    return "a row the model does not write: " + m.data;
                continue;
            }
            if (escrita == escritas.end())
                return "no row for the month " + m.data;
            const LinhaMes& e = *esperada;
            const LinhaMes& w = escrita->second;
            if (e.status != w.status)
                return "the status of " + m.data + " does not follow the mark saved: " + std::to_string(w.status) +
                       " for " + std::to_string(e.status);
            if (e.total.has_value() != w.total.has_value() || (e.total && EmDecimos(*e.total) != EmDecimos(*w.total)))
                return "the total of " + m.data + " is not the one saved";
            if (e.dias != w.dias)
                return "the days of " + m.data + " are not the model's";
            if (e.maxima && e.maxima != w.maxima)
                return "the maximum of " + m.data + " is not the model's";
        }
        return {};
    }
};

// One run -------------------------------------------------------------------------------------

class Rodada {
public:
    Rodada(ResultadoUsoAleatorio& teste, TfrmMain& main, Modelo modelo, std::uint32_t semente, plat::FakeClock& relogio)
        : teste_(teste), main_(main), modelo_(std::move(modelo)), gerador_(semente), semente_(semente), relogio_(relogio)
    {
        total_ = std::uniform_int_distribution<int>(10, 40)(gerador_);
        for (int i = 0; i < static_cast<int>(modelo_.meses.size()); ++i)
            if (modelo_.meses[i].data < "1990-07-01")
                candidatos_.push_back(i);
    }

    // Runs the actions, reopening the window as they close it; the first broken rule.
    std::string Roda(int& impressos)
    {
        impressos_ = &impressos;
        const Respondente respondente([this](plat::TForm& form) { Responde(form); });
        for (int aberturas = 0; static_cast<int>(feitas_.size()) < total_ && falha_.empty() && aberturas < 60;
             ++aberturas) {
            fim_ = false;
            main_.btnResultadosClick(&main_);
            // The window's run ended: the close it was asked for went through.
            Conclui(true);
        }
        return falha_;
    }

    int Escritas() const { return escritas_; }

    std::string Relato() const
    {
        std::ostringstream s;
        s << "seed " << semente_ << ", actions:";
        for (std::size_t i = 0; i < feitas_.size(); ++i)
            s << "\n  " << i + 1 << ". " << Descreve(feitas_[i], modelo_);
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
        perguntas_.push_back(texto);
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
            botao = a != nullptr && a->tipo == Tipo::Compatibilizar ? "Sim" : "Não";
        else if ((texto == MarcarTodas || texto == Salvar) && a != nullptr)
            botao = a->sim ? "Sim" : "Não";
        else if (texto == Salvas)
            botao = "OK";
        else if (texto.rfind(DiaAlterado, 0) == 0 || texto == TotalNovo)
            botao = "Sim";
        if (botao.empty()) {
            Falha("an unexpected message: " + texto);
            plat::PressCloseBox()(form);
            return;
        }
        plat::ClickButton(botao)(form);
    }

    void Editor(TfrmDiario& editor)
    {
        if (atual_ == nullptr || atual_->tipo != Tipo::Compatibilizar) {
            Falha("the daily editor opened unasked");
            editor.btnCancelarClick(&editor);
            return;
        }
        plat::InputSimulator entrada(&relogio_);
        for (const auto& [dia, valor] : atual_->dias) {
            plat::TDBEdit* caixa = editor.DBEditDia(dia);
            entrada.Focus(caixa);
            caixa->SelectAll();
            entrada.Type(caixa, plat::StringReplaceAll(plat::FormatFloat("0.0", valor / 10.0, '.', 0), ".",
                                                       std::string(1, plat::FormatSettings().DecimalSeparator)));
        }
        entrada.Click(editor.btnRecalcular, 5, 5);
        entrada.Click(editor.btnGravar, 5, 5);
    }

    // The window is run again after a close it cancelled, or for the first time.
    void Janela(TfrmResult& r)
    {
        Conclui(false);
        if (fim_) {
            Falha("the window stayed open at the end of the run");
            return;
        }
        Analista a(r, &relogio_);
        while (static_cast<int>(feitas_.size()) < total_ && falha_.empty()) {
            feitas_.push_back(Sorteia());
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
        if (acao.tipo == Tipo::Reabrir) {
            if (!fechou)
                Falha("the window stayed open after Não");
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

    Acao Sorteia()
    {
        Acao a{};
        const Tipo tipos[] = {Tipo::Manter,  Tipo::Digitar,  Tipo::Compatibilizar, Tipo::MarcarTodas, Tipo::DesmarcarTodas,
                              Tipo::Salvar,  Tipo::Imprimir, Tipo::Reabrir,        Tipo::Gravar};
        std::discrete_distribution<int> peso({28, 17, 10, 8, 5, 16, 3, 2, 8});
        a.tipo = tipos[peso(gerador_)];
        a.mes = candidatos_[Sorteia(0, static_cast<int>(candidatos_.size()) - 1)];
        a.sim = Sorteia(0, 3) > 0;
        a.clique = Sorteia(0, 1) == 1;
        if (a.tipo == Tipo::Digitar) {
            const MesModelo& m = modelo_.meses[a.mes];
            a.valor = std::stod(plat::FormatFloat(
                "0.0", m.observd && Sorteia(0, 3) == 0 ? *m.observd : Sorteia(0, 4000) / 10.0, '.', 0));
            // A value other than the one there, so that the row is posted.
            if (m.ocorr2 && std::abs(*m.ocorr2 - a.valor) < 1e-9)
                a.valor = std::stod(plat::FormatFloat("0.0", a.valor + 0.1, '.', 0));
        }
        if (a.tipo == Tipo::Compatibilizar) {
            std::vector<int> aptos;
            for (int i : candidatos_) {
                const MesModelo& m = modelo_.meses[i];
                if (Corrigida(m.a2) && m.temBase && m.existe &&
                    std::any_of(m.temp.dias.begin(), m.temp.dias.end(), [](const Decimos& d) { return d.has_value(); }))
                    aptos.push_back(i);
            }
            if (aptos.empty()) {
                a.tipo = Tipo::Manter;
            } else {
                a.mes = aptos[Sorteia(0, static_cast<int>(aptos.size()) - 1)];
                const MesModelo& m = modelo_.meses[a.mes];
                std::vector<int> comChuva;
                for (int d = 1; d <= Dias; ++d)
                    if (m.temp.dias[d - 1])
                        comChuva.push_back(d);
                const int n = std::min<int>(Sorteia(1, 2), static_cast<int>(comChuva.size()));
                std::shuffle(comChuva.begin(), comChuva.end(), gerador_);
                for (int i = 0; i < n; ++i) {
                    std::int64_t v = Sorteia(0, 2000);
                    if (v == *m.temp.dias[comChuva[i] - 1])
                        ++v;
                    a.dias.emplace_back(comChuva[i], v);
                }
            }
        }
        if (a.tipo == Tipo::Gravar) {
            a.respostas[0] = Um<std::string>({"Sim", "Não", "Cancelar"}, {6, 2, 2});
            a.respostas[1] = Um<std::string>({"Sim", "Não"}, {7, 3});
            a.respostas[2] = Um<std::string>({"Sim", "Não", "Cancelar"}, {1, 1, 1});
            a.respostas[3] = Um<std::string>({"Sim", "Não"}, {8, 2});
        }
        return a;
    }

    // The keep cell of the current row: Space, or a click on it.
    static void Alterna(TfrmResult& r, Analista& a, bool clique)
    {
        a.VaiParaColuna(TfrmResult::colGravar);
        if (!clique) {
            a.Espaco();
            return;
        }
        grid::TtsCustomDBGrid& g = *r.dbgResultado;
        const plat::TRect celula = g.CellBounds(g.DBCol(TfrmResult::colGravar)->DisplayCol(), g.Row());
        a.Clica(g, (celula.Left + celula.Right) / 2, (celula.Top + celula.Bottom) / 2);
    }

    bool Vai(Analista& a, const MesModelo& m)
    {
        if (a.VaiParaData(m.data))
            return true;
        Falha("the keys do not reach the row of " + m.data);
        return false;
    }

    // One action on the window and on the model; true when the window closed.
    bool Executa(TfrmResult& r, Analista& a, const Acao& acao)
    {
        MesModelo& m = modelo_.meses[acao.mes];
        perguntas_.clear();
        switch (acao.tipo) {
        case Tipo::Manter:
            if (!Vai(a, m))
                return false;
            Alterna(r, a, acao.clique);
            if (Corrigida(m.a2)) {
                m.gravar = !m.gravar;
                Modelo::Posta(m);
            }
            return false;
        case Tipo::Digitar: {
            if (!Vai(a, m))
                return false;
            a.VaiParaColuna(TfrmResult::colOcorr2);
            r.dbgResultado->CurrentCell().SelectAll();
            a.Digita(plat::FormatFloat("0.0", acao.valor, '.', 0));
            a.Tecla(plat::VK_DOWN);
            m.ocorr2 = acao.valor;
            Modelo::Posta(m);
            return false;
        }
        case Tipo::Compatibilizar: {
            if (!Vai(a, m))
                return false;
            if (m.gravar) {
                Alterna(r, a, false);
                m.gravar = false;
                Modelo::Posta(m);
            }
            Alterna(r, a, false);
            m.gravar = true;
            Modelo::Posta(m);
            for (const auto& [dia, valor] : acao.dias)
                m.temp.dias[dia - 1] = valor;
            if (!acao.dias.empty()) {
                std::int64_t soma = 0;
                for (const Decimos& d : m.temp.dias)
                    soma += d.value_or(0);
                if (!m.temp.total || soma != EmDecimos(*m.temp.total)) {
                    m.temp.total = soma / 10.0;
                    m.ocorr2 = soma / 10.0;
                    Modelo::Posta(m);
                }
            }
            m.compat = true;
            return false;
        }
        case Tipo::MarcarTodas:
            a.Clica(*r.btnMarcarTodas);
            if (acao.sim)
                for (MesModelo& x : modelo_.meses)
                    if (!x.a1.empty() || Corrigida(x.a2)) {
                        x.gravar = true;
                        Modelo::Posta(x);
                    }
            return false;
        case Tipo::DesmarcarTodas:
            a.Clica(*r.btnDesmarcarTodas);
            for (MesModelo& x : modelo_.meses)
                if (x.gravar) {
                    x.gravar = false;
                    Modelo::Posta(x);
                }
            return false;
        case Tipo::Salvar:
            a.Clica(*r.btnSalvarCorrecoes);
            if (acao.sim)
                modelo_.Salva();
            return false;
        case Tipo::Imprimir: {
            const int antes = *impressos_;
            a.Clica(*r.btnRelatorio);
            a.Clica(*r.pnlSeries, 5, 5);
            if (*impressos_ != antes + 1)
                Falha("the series report was not asked for");
            return false;
        }
        case Tipo::Reabrir:
        case Tipo::Gravar:
            a.Clica(*r.btnFechar);
            return true;
        }
        return false;
    }

    void ConfereGravacao(const Acao& acao, bool fechou)
    {
        std::vector<std::string> esperadas{Confirma};
        bool fecha = false;
        bool escreve = false;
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
                if (acao.respostas[2] == "Sim")
                    modelo_.Salva();
            }
            if (segue) {
                // An overwrite refused writes nothing and keeps the window open.
                if (modelo_.escrito) {
                    esperadas.push_back(Sobrepor);
                    escreve = acao.respostas[3] == "Sim";
                } else {
                    escreve = true;
                }
                fecha = escreve;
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
        if (escreve) {
            ++escritas_;
            modelo_.escrito = true;
            Falha(teste_.Verifica(modelo_));
        }
    }

    // The marks and values of Resultado against the model's.
    std::string ConfereMarcas()
    {
        plat::TADOQuery q(nullptr);
        q.SetConnection(&teste_.C());
        q.SetSQL("SELECT Data, A2, Gravar, Ocorr2 FROM Resultado ORDER BY Data");
        q.Open();
        for (const MesModelo& m : modelo_.meses) {
            if (q.Eof())
                return "a month gone from Resultado: " + m.data;
            const std::string data = q.FieldByName("Data")->IsNull() ? "" : plat::DateToIso(q.FieldByName("Data")->AsDateTime());
            const std::string a2 = q.FieldByName("A2")->IsNull() ? "" : q.FieldByName("A2")->AsString();
            const bool gravar = !q.FieldByName("Gravar")->IsNull() && q.FieldByName("Gravar")->AsBoolean();
            const plat::TField& o = *q.FieldByName("Ocorr2");
            if (data != m.data)
                return "a row of Resultado that is no month of the model: " + data;
            if (a2 != m.a2 || gravar != m.gravar || o.IsNull() != !m.ocorr2.has_value() ||
                (m.ocorr2 && std::abs(o.AsFloat() - *m.ocorr2) > 1e-9))
                return "the marks of " + m.data + " are " + a2 + "/" + (gravar ? "1" : "0") + "/" + o.AsString() +
                       ", the model's " + m.a2 + "/" + (m.gravar ? "1" : "0") + "/" +
                       (m.ocorr2 ? std::to_string(*m.ocorr2) : "null");
            q.Next();
        }
        if (!q.Eof())
            return "a row of Resultado beyond the months";
        return {};
    }

    ResultadoUsoAleatorio& teste_;
    TfrmMain& main_;
    Modelo modelo_;
    std::mt19937 gerador_;
    std::uint32_t semente_;
    plat::FakeClock& relogio_;
    int total_ = 0;
    std::vector<int> candidatos_;
    std::vector<Acao> feitas_;
    const Acao* atual_ = nullptr;
    bool fim_ = false;
    bool fechamento_ = false;  // the last action asked the window to close
    int escritas_ = 0;
    std::vector<std::string> perguntas_;
    std::string falha_;
    int* impressos_ = nullptr;
};

// The runs are dealt to parts that ctest runs side by side: one process drives one
// window at a time, and the runs of all the seeds in one would take minutes.
constexpr int kPartes = 6;

class ResultadoUsoAleatorioParte : public ResultadoUsoAleatorio, public ::testing::WithParamInterface<int> {};

TEST_P(ResultadoUsoAleatorioParte, WhatTheWindowWritesBackKeepsTheRulesOfASeriesAndIsWhatTheSavedMarksPredict)
{
    std::vector<std::uint32_t> sementes;
    const std::vector<std::uint32_t> todas = Sementes();
    for (std::size_t i = 0; i < todas.size(); ++i)
        if (static_cast<int>(i % kPartes) == GetParam())
            sementes.push_back(todas[i]);
    int impressos = 0;
    TRelatoriosResultado relatorios;
    relatorios.Relatorio = [&](TRelatorioResultado relatorio) {
        if (relatorio == TRelatorioResultado::SeriesAnalisadas)
            ++impressos;
    };
    RegistrarRelatoriosResultado(relatorios);
    // Hundreds of runs post thousands of rows: the base is the test's own copy, and
    // nothing here needs each commit on the disk before the next.
    C().Execute("PRAGMA synchronous = OFF");
    C().Execute("PRAGMA journal_mode = MEMORY");
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {}, {"Não"});
        for (const char* tabela : {"Resultado", "ChuvasTemp"})
            Valor(std::string("CREATE TABLE Copia") + tabela + " AS SELECT * FROM " + tabela);
        const Modelo inicial = LeModelo();
        ASSERT_GT(inicial.meses.size(), 100u);
        int escritas = 0;
        for (const std::uint32_t semente : sementes) {
            for (const char* sql : {"DELETE FROM Resultado", "INSERT INTO Resultado SELECT * FROM CopiaResultado",
                                    "DELETE FROM ChuvasTemp", "INSERT INTO ChuvasTemp SELECT * FROM CopiaChuvasTemp",
                                    "DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2"})
                C().Execute(sql);
            j.CorrecoesSalvas = false;
            Rodada rodada(*this, j, inicial, semente, relogio);
            const std::string falha = rodada.Roda(impressos);
            ASSERT_EQ(falha, "") << rodada.Relato();
            escritas += rodada.Escritas() > 0;
        }
        // A share of the runs reach a write-back; a handful of seeds may all miss it.
        if (sementes.size() >= 8) {
            EXPECT_GT(escritas, static_cast<int>(sementes.size()) / 4) << "runs that wrote back";
        }
    });
    RegistrarRelatoriosResultado({});
}

INSTANTIATE_TEST_SUITE_P(Partes, ResultadoUsoAleatorioParte, ::testing::Range(0, kPartes));

}  // namespace
}  // namespace app::test
