// Start-up and the database connection of the main window: the ini file beside
// the program, the four connection types, the station-map question after every
// connection, and the dialog loop of the menu. A connection that fails says so once
// (a database that opens but is no rainfall base, by the tables it lacks) and leaves the window connected to what it had before the attempt (unconnected
// at start-up); after every successful one the map's layers are made again, so the
// map never looks up a station layer it no longer holds.
#include "app/shell/mainwindow/Principal.h"

#include <vector>

#include "app/shell/connection/ConexaoBanco.h"
#include "app/shell/shared/ArquivoIni.h"
#include "app/shell/stationlayer/CrShape.h"
#include "app/shell/connection/FrmConectarBanco.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/connection/DbBackend.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/map/TMap.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/controls/ToolButton.h"

namespace app {

namespace {

const char* const SecaoConexao = "ConectBD";

}  // namespace

// Start-up --------------------------------------------------------------------------

void TFPrincipal::FormCreate(plat::TObject*)
{
    plat::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    {
        const plat::TIniFile ini(ArquivoIni());
        const std::string nome = ini.ReadString(SecaoConexao, "Nome", "");
        if (!nome.empty()) {
            if (!ConectaBanco(nome, "", "", ini.ReadInteger(SecaoConexao, "Tipo", 0)))
                GravaConexao("", 0);
        } else {
            // The demo base beside the program; nothing is written, whatever happens.
            ConectaBanco(plat::Application().ProgramFolder() + "Vazel.mdb", "", "", 0);
        }
    }
    if (Conectado() && !adoqEstacoes->Active()) {
        adoqEstacoes->Open();
        AjustaColunasTabela();
    }
    RefreshMap1();
    if (CheckBox[1]->Checked())
        CheckBox1Click(CheckBox[1]);
    else
        CheckBox[1]->SetChecked(true);  // runs the entity filter
}

void TFPrincipal::FormShow(plat::TObject*)
{
    if (const auto bacias = Camada("bacias"))
        Map1->SetExtent(bacias->Extent());
}

bool TFPrincipal::Conectado() const { return adoConnection1_->Connected(); }

// Connection ------------------------------------------------------------------------

namespace {

// The tables the window reads from a rainfall base, with the words that name them
// to the analyst.
struct TabelaNecessaria {
    const char* nome;
    const char* descricao;
};
constexpr TabelaNecessaria TabelasNecessarias[] = {{"Estacao", "estações"},
                                                   {"Chuvas", "chuvas"},
                                                   {"Entidade", "entidades"},
                                                   {"Municipio", "municípios"}};

// Opens a connection string on a connection of its own and closes it again: what
// cannot open fails here, before the working connection is touched. Answers the
// tables of a rainfall base that the database lacks (none for a rainfall base).
std::vector<TabelaNecessaria> ProvaConexao(const std::string& texto)
{
    plat::TADOConnection prova(nullptr);
    prova.SetConnectionString(texto);
    prova.SetLoginPrompt(false);
    prova.Open();
    std::vector<TabelaNecessaria> faltam;
    for (const TabelaNecessaria& tabela : TabelasNecessarias)
        if (prova.Backend().TableColumns(tabela.nome).empty())
            faltam.push_back(tabela);
    prova.Close();
    return faltam;
}

// "O arquivo "X" não tem a tabela de estações (Estacao)." and the like, every
// missing table named.
std::string TextoTabelasQueFaltam(const std::string& nome, int tipo, const std::vector<TabelaNecessaria>& faltam)
{
    std::string lista;
    for (std::size_t i = 0; i < faltam.size(); ++i) {
        if (i > 0)
            lista += i + 1 == faltam.size() ? " e " : ", ";
        lista += std::string(i == 0 ? "" : "de ") + faltam[i].descricao + " (" + faltam[i].nome + ")";
    }
    const std::string onde = tipo == tcArquivoAccess ? "O arquivo \"" + nome + "\"" : "A fonte de dados \"" + nome + "\"";
    return onde + " não é um banco de dados de chuvas: não tem " + (faltam.size() == 1 ? "a tabela de " : "as tabelas de ") +
           lista + ".";
}

}  // namespace

// What the window was connected to before an attempt, so a failed one can put it back.
struct TFPrincipal::ConexaoAnterior {
    std::string texto;
    std::string textoLocal;
    bool conectado;
    bool localConectado;
    bool usaBaseLocal;
    bool usaMapaGerado;
    bool estacoesAbertas;
};

void TFPrincipal::RestauraConexao(const ConexaoAnterior& anterior)
{
    try {
        adoConnection1_->Close();
        adoConexaoAccess_->Close();
        adoConnection1_->SetConnectionString(anterior.texto);
        adoConexaoAccess_->SetConnectionString(anterior.textoLocal);
        if (anterior.localConectado)
            adoConexaoAccess_->Open();
        if (anterior.conectado)
            adoConnection1_->Open();
        if (anterior.estacoesAbertas)
            adoqEstacoes->Open();
    } catch (const std::exception&) {
        // What opened a moment ago no longer does: the window stays unconnected.
    }
    usaBaseLocal_ = anterior.usaBaseLocal;
    if (usaMapaGerado_ != anterior.usaMapaGerado) {
        DefineMapaGerado(anterior.usaMapaGerado);
        RecriaCamadas();
    }
}

bool TFPrincipal::ConectaBanco(const std::string& Nome, const std::string& Conta, const std::string& Senha, int Tipo)
{
    const ConexaoAnterior anterior{adoConnection1_->ConnectionString(), adoConexaoAccess_->ConnectionString(),
                                   Conectado(),     adoConexaoAccess_->Connected(),
                                   usaBaseLocal_,   usaMapaGerado_,
                                   adoqEstacoes->Active()};
    try {
        const std::string texto = TextoConexao(Tipo, Nome, Conta, Senha);
        // A database that opens but holds no rainfall base is refused before
        // anything is asked or changed, saying what it lacks; the window keeps its base.
        if (const std::vector<TabelaNecessaria> faltam = ProvaConexao(texto); !faltam.empty()) {
            plat::Screen().SetCursor(plat::crDefault);
            engine::MostraMensagem(TextoTabelasQueFaltam(Nome, Tipo, faltam));
            return false;
        }
        usaBaseLocal_ = false;
        if (TipoUsaBaseLocal(Tipo)) {
            usaBaseLocal_ = true;
            adoConexaoAccess_->Close();
            adoConexaoAccess_->SetConnectionString(TextoConexaoLocal(plat::Application().ProgramFolder()));
            adoConexaoAccess_->SetLoginPrompt(false);
            adoConexaoAccess_->Open();
        }
        adoConnection1_->Close();
        adoConnection1_->SetConnectionString(texto);
        adoConnection1_->SetLoginPrompt(false);
        adoConnection1_->Open();
        DefineMapaGerado(false);
        if (engine::MensagemDlg("Utilizar o mapa da estações que corresponde ao banco da dados de chuvas " + Nome + " ?",
                                engine::tmConfirmacao, {engine::bmSim, engine::bmNao}, 0) == plat::mrYes) {
            try {
                Map1->Layers().Clear();
                CriaShapeEstacoes(*adoqMapEstacoes);
                DefineMapaGerado(true);
                RefreshMap1();
            } catch (const std::exception&) {
                DefineMapaGerado(false);
                plat::Screen().SetCursor(plat::crDefault);
                engine::MostraMensagem("Erro na criação do mapa de estações.");
            }
        }
        adoConnection1_->Close();
        adoConnection1_->Open();
        if (adoqEstacoes->Active())
            adoqEstacoes->Close();
        adoqEstacoes->Open();
        btMapa->SetDown(true);
    } catch (const std::exception&) {
        RestauraConexao(anterior);
        plat::Screen().SetCursor(plat::crDefault);
        engine::MostraMensagem("Banco de Dados não encontrado ou Tipo de Banco de Dados inválido.");
        return false;
    }
    // Whatever the answer, the layers match the station layer the window now names.
    RecriaCamadas();
    AjustaColunasTabela();
    return true;
}

void TFPrincipal::GravaConexao(const std::string& Nome, int Tipo)
{
    plat::TIniFile ini(ArquivoIni());
    ini.WriteString(SecaoConexao, "Nome", Nome);
    ini.WriteInteger(SecaoConexao, "Tipo", Tipo);
}

void TFPrincipal::Conectar2Click(plat::TObject*)
{
    if (importando_)
        return;
    std::string nome;
    int tipo = 0;
    {
        const plat::TIniFile ini(ArquivoIni());
        nome = ini.ReadString(SecaoConexao, "Nome", "");
        tipo = ini.ReadInteger(SecaoConexao, "Tipo", 0);
    }
    if (nome.empty())
        nome = plat::Application().ProgramFolder() + "Vazel.mdb";
    std::string conta;
    std::string senha;
    while (ConectarBancoDeDados(tipo, nome, conta, senha) == plat::mrOk) {
        if (ConectaBanco(nome, conta, senha, tipo)) {
            plat::Screen().SetCursor(plat::crHourGlass);
            GravaConexao(nome, tipo);
            if (!adoqEstacoes->Active())
                adoqEstacoes->Open();
            break;
        }
    }
    nivelVisao_ = nvPais;
    BtCampoDeVisaoClick(this);
    plat::Screen().SetCursor(plat::crDefault);
}

void TFPrincipal::DefineMapaGerado(bool usa) { usaMapaGerado_ = usa; }

std::string TFPrincipal::CamadaDeEstacoes() const { return usaMapaGerado_ ? MapaEstacoesGerado : CamadaEstacoes; }

}  // namespace app
