// The set-up window of an analysis and the station map on the demo data loaded into
// PostgreSQL: with every working table on the server (an ODBC data source without a
// local base), and with the station's details from the server and the working
// tables in the local base (connection type 2), the window shows, correlates,
// calculates and drops what it does on the demo file alone: the station's details,
// the candidates correlated into Apoios, the support list, Resultado of each
// processing type, and the map's hint with the month's total at both levels.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ServerTest.h"
#include "TextoAnalise.h"
#include "app/analysis/stationmap/Mapa.h"
#include "engine/principal/ServicosPrincipal.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/map/TMap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace pgtest {
namespace {

using app::TFMapa;
using app::TfrmMain;

// Where the window's statements run.
enum class Onde { Arquivo, Servidor, BaseLocal };

const char* const TabelasDeTrabalho[] = {"Correl", "Chuva", "Resultado", "Apoios"};


std::string Dica(TFMapa& mapa, const std::string& codigo)
{
    const auto estacoes = mapa.Map1->Layers().Item(mapa.CamadaEstacoes);
    const plat::Recordset r = estacoes->SearchExpression("CODIGO = " + codigo);
    if (r.Eof())
        return "sem ponto " + codigo;
    double px = 0, py = 0;
    mapa.Map1->FromMapPoint(r.Shape().AsPoint(), px, py);
    mapa.Map1MouseMove(mapa.Map1, 0, 0, static_cast<int>(px + 0.5), static_cast<int>(py + 0.5));
    return mapa.Map1->Hint();
}

class AnaliseOnServer : public app::test::JanelaAnaliseTest {
protected:
    void SetUp() override
    {
        const std::string motivo = PrepareDemoServer();
        if (!motivo.empty())
            GTEST_SKIP() << motivo;
        servidor_ = std::make_unique<plat::TADOConnection>(nullptr);
        servidor_->SetConnectionString(ConnectionString());
        servidor_->Open();
    }

    void Conecta(Onde onde)
    {
        servicos.SetADOConnection1(onde == Onde::Arquivo ? &Conexao() : servidor_.get());
        servicos.SetADOConexaoAccess(onde == Onde::BaseLocal ? &Conexao() : nullptr);
        servicos.SetUsaBaseLocal(onde == Onde::BaseLocal);
        servicos.SetNivelConsistencia(1);
    }

    void NosDois(const std::string& sql)
    {
        servidor_->Execute(sql);
        Conexao().Execute(sql);
    }

    // The working tables the working connection still holds.
    static std::string TabelasPresentes()
    {
        std::string presentes;
        for (const char* tabela : TabelasDeTrabalho) {
            plat::TADOQuery consulta(nullptr);
            consulta.SetConnection(&engine::ConexaoTrabalho());
            consulta.SetSQL(std::string("SELECT count(*) FROM ") + tabela);
            try {
                consulta.Open();
                presentes += std::string(tabela) + " ";
            } catch (const plat::Exception&) {
                // Dropped.
            }
        }
        return presentes;
    }

    // The whole road of an analysis of 194802 over the candidates, as the window shows it.
    std::string Analise(Onde onde)
    {
        Conecta(onde);
        std::ostringstream t;
        TfrmMain janela(nullptr);
        Roda(janela, 194802, "194701,194801,194803,204801,204802,214901", Mes(1989, 1), Mes(2000, 12),
             [&](TfrmMain& j) {
                 t << EstacaoEmAnalise(j);
                 // Monthly on the long period, on monthly means, then yearly.
                 for (const int tipo : {0, 1, 2}) {
                     if (tipo == 2) {
                         j.rgTipoCalculo->SetItemIndex(1);
                     } else {
                         j.cbTipoCalculo->SetItemIndex(tipo);
                         j.btnCorrelacaoClick(&j);
                     }
                     // Other parameters, with and without the band factor.
                     if (tipo == 1) {
                         j.G1->SetText("1,5");
                         j.G2->SetText("1,4");
                         j.cbG5->SetChecked(false);
                         j.cbG5Click(&j);
                     } else if (tipo == 2) {
                         j.cbG5->SetChecked(true);
                         j.cbG5Click(&j);
                         j.G5->SetText("0,3");
                         j.MinPerCent->SetText("20");
                         j.LimValue->SetText("5");
                     }
                     t << "tipo " << j.TipoCalculo << " " << j.G1->Text() << " " << j.G2->Text() << " " << j.G5->Text()
                       << "\n" << Grade(j) << Calcula(j);
                 }
                 t << "presentes " << TabelasPresentes() << "\n";
                 noArquivo_[static_cast<int>(onde)] =
                     Sqlite(Banco(), "SELECT count(*) FROM sqlite_master WHERE name IN ('Apoios', 'Resultado')");
                 // The hint at the analysed level and at the other one, over months with and without rows.
                 app::test::ResultadosDuble resultados;
                 app::AbrirMapaDosResultados(j, &j, resultados);
                 TFMapa* mapa = app::FMapa();
                 EXPECT_NE(mapa, nullptr);
                 if (mapa == nullptr)
                     return;
                 for (const int nivel : {1, 2}) {
                     servicos.SetNivelConsistencia(nivel);
                     for (const plat::TDateTime mes : {Mes(1990, 3), Mes(1995, 7), Mes(2005, 1)}) {
                         resultados.data = mes;
                         t << "dica " << nivel << " " << plat::DateToIso(mes) << "\n";
                         t << Dica(*mapa, "194802") << "\n";
                         for (int i = 0; i < j.Apoios->Count(); ++i)
                             t << Dica(*mapa, std::to_string(std::stoi(j.Apoios->Strings(i)))) << "\n";
                     }
                 }
                 app::FecharMapa();
             });
        t << "depois " << TabelasPresentes() << "\n";
        return t.str();
    }

    std::unique_ptr<plat::TADOConnection> servidor_;
    // By where the statements ran: how many of Apoios and Resultado the demo file
    // held while the window was open.
    std::string noArquivo_[3];
};

TEST_F(AnaliseOnServer, TheSetUpWindowAndTheMapShowOnTheServerWhatTheyShowOnTheDemoFile)
{
    // A quote in the station's name and in its entity's acronym, on both.
    NosDois("UPDATE Estacao SET Nome = " + plat::SqlQuote("Pau d'Alho") + " WHERE Codigo = 194802");
    NosDois("UPDATE Entidade SET Sigla = " + plat::SqlQuote("D'ÁGUA") +
            " WHERE Codigo IN (SELECT ResponsavelCodigo FROM Estacao WHERE Codigo = 194802)");
    // A month of the station and of a support made distinct at each level.
    NosDois("UPDATE Chuvas SET Total = 123.45 WHERE EstacaoCodigo = 194802 AND Data = '1990-03-01' AND "
            "NivelConsistencia = 1");
    NosDois("UPDATE Chuvas SET Total = 77.04 WHERE EstacaoCodigo = 214901 AND Data = '1990-03-01' AND "
            "NivelConsistencia = 2");
    // A consisted row of the station; a consisted row of a support that is removed,
    // which the hint must pass over for the raw one.
    const std::string colunas =
        "INSERT INTO Chuvas (EstacaoCodigo, NivelConsistencia, Data, Total, Importado, Temporario, Removido, "
        "ImportadoRepetido) VALUES ";
    NosDois(colunas + "(194802, 2, '1990-03-01', 55.55, 0, 0, 0, 0)");
    NosDois(colunas + "(194701, 2, '1995-07-01', 999, 0, 0, 1, 0)");
    const std::string noArquivo = Analise(Onde::Arquivo);
    const std::string noServidor = Analise(Onde::Servidor);
    EXPECT_EQ(noServidor, noArquivo);
    const std::string comBaseLocal = Analise(Onde::BaseLocal);
    EXPECT_EQ(comBaseLocal, noArquivo);
    // The working tables were on the server only when there was no local base.
    EXPECT_EQ(noArquivo_[static_cast<int>(Onde::Arquivo)], "2");
    EXPECT_EQ(noArquivo_[static_cast<int>(Onde::Servidor)], "0");
    EXPECT_EQ(noArquivo_[static_cast<int>(Onde::BaseLocal)], "2");
    // What the comparison stands on.
    EXPECT_NE(noArquivo.find("\ntipo 0 1,3 1,2 0,5\n"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find("\ntipo 1 1,5 1,4 \n"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find("\ntipo 2 1,5 1,4 0,3\n"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find("Estação em análise: 0194802 - Pau d'Alho\n"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find("|D'ÁGUA|"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find("resultados 1 participantes True,True,True,False,False,False"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find("presentes Correl Chuva Resultado Apoios \n"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find("\ndepois \n"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find(" - TOTAL MENSAL:123,5\n"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find(" - TOTAL MENSAL:77,0\n"), std::string::npos) << noArquivo;
    EXPECT_NE(noArquivo.find(" - TOTAL MENSAL:55,6\n"), std::string::npos) << noArquivo;
    EXPECT_EQ(noArquivo.find(" - TOTAL MENSAL:999"), std::string::npos) << noArquivo;
    EXPECT_GT(std::count(noArquivo.begin(), noArquivo.end(), '\n'), 400) << noArquivo;
}

}  // namespace
}  // namespace pgtest
