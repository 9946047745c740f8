#include "engine/calculo/Calculo.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Funcoes.h"
#include "platform/data/connection/ADOCommand.h"
#include "platform/data/connection/DatabaseBusy.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace engine {

namespace {

const char* const kSemDados = "Não existe correlação para este período de dados.";
const char* const kSemApoios = "Nenhuma estação de apoio foi escolhida para o cálculo.";
const char* const kSemTestadas =
    "Nenhuma estação de apoio participa do teste de consistência: marque ao menos uma delas.";

// A source table of fewer rowids is read by the one statement: on idle cores a parallel
// read costs a few milliseconds of threads, connections and sorting, what one thread
// spends scanning some hundred thousand rows.
constexpr long long kMinimoLeituraParalela = 200000;

// How long a calculation waits for another program that writes the file.
constexpr std::chrono::seconds kEsperaPorOutroPrograma{3};

std::string NumeroComoTexto(const std::string& texto)
{
    return texto.empty() ? texto : FormatarValorSQL(plat::StrToFloat(plat::Trim(texto)));
}

}  // namespace

std::string CodigoTexto(const std::string& codigo)
{
    return "0" + plat::IntToStr(plat::StrToInt64(plat::Trim(codigo)));
}

LeituraParalela LeituraCopiaChuvas(const sql::SelecaoCopia& selecao, long long minimoLinhas)
{
    LeituraParalela leitura;
    leitura.Tabela = "Chuvas";
    leitura.Unica = sql::PreencherCopiaChuvas(selecao);
    leitura.Parte = [selecao](long long de, long long ate) { return sql::LerParteCopiaChuvas(selecao, de, ate); };
    leitura.Destino = sql::kCopiaChuvas;
    leitura.Ordem = sql::kOrdemCopiaChuvas;
    leitura.MinimoLinhas = minimoLinhas;
    return leitura;
}

Calculo::Calculo(plat::TADOConnection& conexao, int nivelConsistencia, CalculoMonitor& monitor)
    : conexao_(conexao), nivelConsistencia_(nivelConsistencia), monitor_(monitor)
{
}

Calculo::~Calculo() = default;

void Calculo::AbrirObjetos()
{
    // Views left by an earlier calculation may be gone with its rollback.
    EsquecerVisoes();
    consulta_ = std::make_unique<plat::TADOQuery>(nullptr);
    consulta_->SetConnection(&conexao_);
    consultaAuxiliar_ = std::make_unique<plat::TADOQuery>(nullptr);
    consultaAuxiliar_->SetConnection(&conexao_);
    comando_ = std::make_unique<plat::TADOCommand>(nullptr);
    comando_->SetConnection(&conexao_);
}

void Calculo::FecharObjetos()
{
    if (consulta_)
        consulta_->Close();
    if (consultaAuxiliar_)
        consultaAuxiliar_->Close();
    consulta_.reset();
    consultaAuxiliar_.reset();
}

void Calculo::Executar(const std::string& sql)
{
    comando_->SetCommandText(sql);
    comando_->Execute();
}

void Calculo::ExecutarIgnorandoFalha(const std::string& sql)
{
    try {
        Executar(sql);
    } catch (const plat::Exception&) {
        // Most often the object did not exist. One that is still there was not dropped
        // (a full disk, a file-size limit): its error is the first one and the one to
        // report, which the creation after it would only hide behind "already exists".
        const std::string objeto = sql.substr(sql.find_last_of(' ') + 1);
        try {
            conexao_.Query("SELECT * FROM " + objeto + " WHERE 1 = 0");
        } catch (const plat::Exception&) {
            return;
        }
        throw;
    }
}

Registros Calculo::Abrir(plat::TADOQuery& consulta, const std::string& sql)
{
    consulta.Close();
    consulta.SQL().SetText(sql);
    try {
        consulta.Open();
    } catch (const plat::EDatabaseBusy&) {
        throw;
    } catch (const plat::Exception& erro) {
        monitor_.MostrarErro("Erro de sintaxe na SQL:  " + sql + "\n" + erro.Message());
        throw Interrupcao{};
    }
    Registros registros = LerRegistros(consulta);
    consulta.Close();
    return registros;
}

Registros Calculo::AbrirConsulta(const std::string& sql)
{
    return Abrir(*consulta_, sql);
}

Registros Calculo::AbrirConsultaAuxiliar(const std::string& sql)
{
    return Abrir(*consultaAuxiliar_, sql);
}

void Calculo::Verificar()
{
    if (monitor_.Cancelado())
        throw Interrupcao{};
}

void Calculo::AvancarProgresso(const std::string& texto, int passos)
{
    monitor_.AvancarProgresso(texto, passos);
}

void Calculo::PrepararContexto(const std::string& codigo, plat::TDateTime dataInicial, plat::TDateTime dataFinal)
{
    codigo_ = CodigoTexto(codigo);
    numeroEstacao_ = plat::StrToInt64(codigo_);
    dataInicial_ = dataInicial;
    dataFinal_ = dataFinal;
    contexto_.Codigo = codigo_;
    contexto_.DataInicial = FormatarDataSQL(dataInicial);
    contexto_.DataFinal = FormatarDataSQL(dataFinal);
    contexto_.Nivel = nivelConsistencia_ == 1 ? 1 : 2;
    contexto_.Outro = contexto_.Nivel == 1 ? 2 : 1;
    contexto_.Filtro = FiltroRegistrosValidos("E");
    contexto_.FiltroCB = FiltroRegistrosValidos("CB");
}

void Calculo::PrepararApoios(const std::vector<std::string>& codigos, const std::vector<bool>& testadas)
{
    apoios_.clear();
    std::vector<std::string> textos;
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        Apoio apoio;
        apoio.Codigo = CodigoTexto(codigos[i]);
        apoio.Numero = plat::StrToInt64(apoio.Codigo);
        apoio.Testada = i < testadas.size() && testadas[i];
        // The station under analysis never supports itself.
        if (apoio.Numero == numeroEstacao_)
            continue;
        apoios_.push_back(apoio);
        textos.push_back(apoio.Codigo);
    }
    std::vector<bool> marcas;
    for (const Apoio& apoio : apoios_)
        marcas.push_back(apoio.Testada);
    condicaoApoios_ = sql::CondicaoApoios(textos);
    condicaoTestadas_ = sql::CondicaoTestadas(textos, marcas);
}

bool Calculo::CalcularCorrecoes(const ParametrosCorrecoes& p)
{
    tipo_ = p.Tipo;
    g1_ = NumeroComoTexto(p.G1);
    g2_ = NumeroComoTexto(p.G2);
    g5_ = NumeroComoTexto(p.G5);
    usaG5_ = p.UsaG5;
    limPerCent_ = plat::StrToFloat(plat::Trim(p.LimPerCent));
    limValue_ = plat::StrToFloat(plat::Trim(p.LimValue));
    PrepararContexto(p.Codigo, p.DataInicial, p.DataFinal);

    std::vector<bool> testadas;
    for (std::size_t i = 0; i < p.Apoios.size(); ++i)
        testadas.push_back(i < p.Participantes.size() && plat::SameText(plat::Trim(p.Participantes[i]), "True"));
    PrepararApoios(p.Apoios, testadas);
    if (apoios_.empty()) {
        monitor_.Informar(kSemApoios);
        return false;
    }
    // A lone support takes part in the test whether it was checked or not.
    if (apoios_.size() == 1 && !apoios_.front().Testada) {
        apoios_.front().Testada = true;
        condicaoTestadas_ = sql::CondicaoTestadas({apoios_.front().Codigo}, {true});
    }
    if (std::none_of(apoios_.begin(), apoios_.end(), [](const Apoio& a) { return a.Testada; })) {
        monitor_.Informar(kSemTestadas);
        return false;
    }

    bool concluido = false;
    EsperandoOutroPrograma([&] { concluido = CalcularNumaTransacao(); });
    return concluido;
}

void Calculo::EsperandoOutroPrograma(const std::function<void()>& transacao)
{
    const auto inicio = std::chrono::steady_clock::now();
    for (;;) {
        try {
            transacao();
            return;
        } catch (const plat::EDatabaseBusy&) {
            if (std::chrono::steady_clock::now() - inicio >= kEsperaPorOutroPrograma)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool Calculo::CalcularNumaTransacao()
{
    AbrirObjetos();
    bool emTransacao = false;
    bool concluido = false;
    const auto encerrar = [&] {
        try {
            AvancarProgresso("Finalizando...", 100);
            FecharObjetos();
            RemoverVisoes();
            RemoverCopiaChuvas();
        } catch (...) {
            concluido = false;
        }
        comando_.reset();
        if (emTransacao && concluido) {
            try {
                conexao_.CommitTrans();
            } catch (...) {
                // What could not be kept is undone whole, and the connection is left
                // free for the next calculation.
                concluido = false;
                conexao_.RollbackTrans();
                monitor_.Fechar();
                throw;
            }
        } else if (emTransacao) {
            conexao_.RollbackTrans();
        }
        monitor_.Fechar();
    };
    try {
        // The copy is undone with the transaction when the station has no data, so no
        // table of the working database is touched then.
        conexao_.BeginTrans();
        emTransacao = true;
        if (!CopiarChuvasDaEstacao()) {
            monitor_.Informar(kSemDados);
        } else {
            monitor_.Mostrar();
            concluido = ExecutarPassos();
        }
    } catch (const Interrupcao&) {
        concluido = false;
    } catch (...) {
        concluido = false;
        encerrar();
        throw;
    }
    encerrar();
    return concluido;
}

void Calculo::CopiarChuvas(bool periodo)
{
    std::vector<std::string> codigos{codigo_};
    for (const Apoio& apoio : apoios_)
        codigos.push_back(apoio.Codigo);
    RemoverCopiaChuvas();
    Executar(sql::CriarCopiaChuvas());
    const LeituraParalela leitura = LeituraCopiaChuvas(
        sql::SelecaoCopiaChuvas(contexto_, codigos, tipo_ == tcAnual, periodo), kMinimoLeituraParalela);
    if (!PreencherEmParalelo(conexao_, leitura))
        Executar(leitura.Unica);
    // Made after the rows are in, which is cheaper than keeping it up row by row. The
    // copy holds the analysis' rows alone, so it needs no statistics: every statement
    // that reads it either reads it whole or looks a date up by the whole key.
    Executar(sql::IndexarCopiaChuvas());
}

bool Calculo::CopiarChuvasDaEstacao()
{
    try {
        CopiarChuvas(true);
    } catch (const plat::Exception&) {
        // A source the existence query cannot read is reported as that query always was,
        // and one without the station's rows said so; one that lacks only what the
        // later statements read ends the calculation as they did.
        if (AbrirConsulta(sql::ExisteDadosEstacao(contexto_, false)).Vazio())
            return false;
        throw;
    }
    return !AbrirConsulta(sql::ExisteDadosEstacao(contexto_)).Vazio();
}

void Calculo::RemoverCopiaChuvas()
{
    ExecutarIgnorandoFalha(sql::RemoverCopiaChuvas());
}

bool Calculo::ExecutarPassos()
{
    const bool mensal = tipo_ == tcMensalMediasMensais;
    const int passes = mensal ? 12 : 1;
    const int passo = mensal ? 8 : 10;

    // Every pass fills Chuva anew before reading it: filling it here too was work thrown away.
    if (mensal)
        ObterMaxX();
    else
        maxX_ = 0.0;

    for (int mes = 1; mes <= passes; ++mes) {
        Verificar();
        AvancarProgresso(mensal ? "Calculando as correções de " + NomeDoMes(mes) + "."
                                : std::string("Criando as tabelas para os cálculos."),
                         passo);
        CriarTabelaChuva(condicaoApoios_, tipo_, mes);
        Verificar();
        LerEstatisticasPasso();
        Verificar();
        CriarTabelaResultado(mes);
        Verificar();
        CriarTabelaCorrel(mes);

        for (int correcao = 1; correcao <= 2; ++correcao) {
            Verificar();
            if (!mensal)
                AvancarProgresso("Calculando a " + std::to_string(correcao) + "a. Correção.", 2 * passo);
            const std::string& g = correcao == 1 ? g1_ : g2_;
            CriarVisaoPareado(condicaoApoios_);
            CriarVisaoCorrelacao();
            Verificar();
            // Read once: nothing the correction writes before its estimates changes it.
            const Registros correlacao = AbrirConsulta(sql::CorrelacaoComFatores(g));
            if (correcao == 1)
                InserirCorrelacoesApoios(mes, correlacao);
            else
                AtualizarCorrelacoesSegunda(mes, correlacao);
            Corrigir(correcao, g, correlacao);
            if (correcao == 1)
                PreencherFalhas(mes);
        }

        if (!mensal)
            AvancarProgresso("Atualizando os resultados.", 2 * passo);
        Verificar();
        CriarVisaoPareado(condicaoApoios_);
        CriarVisaoCorrelacao();
        Verificar();
        AtualizarR2(mes);
        Verificar();
        InserirResumoCorrecoes(mes);
    }

    if (mensal) {
        CriarTabelaChuva(condicaoApoios_, tcMensalLongoPeriodo, 1);
        CalcularResumo();
    }
    return true;
}

}  // namespace engine
