// The station map written from a connected database, read back by shapelib and by the
// map control: which stations become points, where, and what their attributes hold.
#include <gtest/gtest.h>

#include <shapefil.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/stationlayer/CrShape.h"
#include "demo/ProgramFolder.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/map/DataConnection.h"
#include "platform/map/DbfTable.h"
#include "platform/map/MapLayer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/core/application/Application.h"
#include "tests/platform/rtl/FileSizeLimit.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The program folder of one test, with its map folder, below a folder whose name holds
// a dot far before the file name; removed with everything in it at the end.
class PastaPrograma {
public:
    explicit PastaPrograma(const std::string& nome)
        : raiz_(fs::temp_directory_path() / ("torvane.shell-" + nome + "-" + std::to_string(::getpid())))
    {
        fs::remove_all(raiz_);
        fs::create_directories(Caminho() / "bd");
        plat::Application().SetProgramFolder(Caminho().string());
    }
    ~PastaPrograma()
    {
        std::error_code erro;
        fs::remove_all(raiz_, erro);
    }
    PastaPrograma(const PastaPrograma&) = delete;
    PastaPrograma& operator=(const PastaPrograma&) = delete;

    fs::path Caminho() const { return raiz_ / "programa-instalado-numa-pasta-com-um-nome-comprido-de-mais-de-64-letras"; }

private:
    fs::path raiz_;
};

void ExecutarSqlite(const fs::path& arquivo, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(arquivo.string().c_str(), &db), SQLITE_OK);
    char* erro = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro);
    const std::string mensagem = erro != nullptr ? erro : "";
    sqlite3_free(erro);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << mensagem;
}

std::vector<std::vector<std::string>> ConsultarSqlite(const fs::path& arquivo, const std::string& sql)
{
    std::vector<std::vector<std::string>> linhas;
    sqlite3* db = nullptr;
    sqlite3_open_v2(arquivo.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(db);
    while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
        std::vector<std::string> linha;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const auto* texto = sqlite3_column_text(stmt, c);
            linha.emplace_back(texto != nullptr ? reinterpret_cast<const char*>(texto) : "");
        }
        linhas.push_back(std::move(linha));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return linhas;
}

struct CampoLido {
    DBFFieldType tipo;
    int largura;
    int decimais;
};

// The layer as shapelib reads it back.
struct CamadaLida {
    int tipo = 0;
    std::vector<std::pair<double, double>> pontos;
    std::map<std::string, CampoLido> campos;
    std::vector<std::map<std::string, std::string>> linhas;
    std::string codePage;
};

CamadaLida LerCamada(const fs::path& pasta)
{
    const std::string base = (pasta / "bd" / MapaEstacoesGerado).string();
    CamadaLida camada;
    const std::unique_ptr<SHPInfo, void (*)(SHPInfo*)> shp(SHPOpen(base.c_str(), "rb"), SHPClose);
    const std::unique_ptr<DBFInfo, void (*)(DBFInfo*)> dbf(DBFOpen((base + ".dbf").c_str(), "rb"), DBFClose);
    if (!shp || !dbf) {
        ADD_FAILURE() << "shapelib cannot open " << base;
        return camada;
    }
    int quantos = 0;
    SHPGetInfo(shp.get(), &quantos, &camada.tipo, nullptr, nullptr);
    EXPECT_EQ(DBFGetRecordCount(dbf.get()), quantos) << "one attribute row per point";
    std::vector<std::string> nomes;
    for (int f = 0; f < DBFGetFieldCount(dbf.get()); ++f) {
        char nome[XBASE_FLDNAME_LEN_READ + 1];
        int largura = 0;
        int decimais = 0;
        const DBFFieldType tipo = DBFGetFieldInfo(dbf.get(), f, nome, &largura, &decimais);
        nomes.emplace_back(nome);
        camada.campos[nome] = {tipo, largura, decimais};
    }
    for (int i = 0; i < quantos; ++i) {
        const std::unique_ptr<SHPObject, void (*)(SHPObject*)> objeto(SHPReadObject(shp.get(), i), SHPDestroyObject);
        EXPECT_EQ(objeto->nVertices, 1);
        camada.pontos.emplace_back(objeto->padfX[0], objeto->padfY[0]);
        std::map<std::string, std::string> linha;
        for (int f = 0; f < static_cast<int>(nomes.size()); ++f)
            linha[nomes[f]] = DBFReadStringAttribute(dbf.get(), i, f);
        camada.linhas.push_back(std::move(linha));
    }
    std::ifstream(base + ".cpg") >> camada.codePage;
    return camada;
}

// Runs the writer as the main window does: the station query on the chosen connection.
std::string LerArquivo(const fs::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

void GravarMapa(const fs::path& banco)
{
    plat::TADOConnection conexao(nullptr);
    conexao.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + banco.string());
    conexao.Open();
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&conexao);
    consulta.SetSQL(SqlMapEstacoes);
    CriaShapeEstacoes(consulta);
    EXPECT_FALSE(consulta.Active());
}

// Every gauge of the demo database that has rainfall rows and coordinates is a point at
// its longitude and latitude; the map control opens the layer and decodes its names.
TEST(CriaShapeEstacoes, DemoGaugesBecomePointsTheMapControlReads)
{
    const PastaPrograma programa("demo");
    const fs::path pasta = programa.Caminho();
    demo::GenerateProgramFolder(pasta, demo::DefaultSeed, *demo::ProfileByName("small"));
    const fs::path banco = pasta / demo::DatabaseFile;
    GravarMapa(banco);

    const auto estacoes = ConsultarSqlite(
        banco,
        "select Codigo, Nome, ResponsavelCodigo, Altitude, Latitude, Longitude, SubBaciaCodigo, RegistroID from Estacao "
        "where TipoEstacao = 2 and Codigo in (select EstacaoCodigo from Chuvas) "
        "and Latitude <> 0 and Longitude <> 0 order by Codigo");
    // The demo register also holds river stations and gauges without coordinates.
    ASSERT_LT(estacoes.size(), ConsultarSqlite(banco, "select Codigo from Estacao where Codigo in "
                                                      "(select EstacaoCodigo from Chuvas)").size());
    ASSERT_LT(estacoes.size(), ConsultarSqlite(banco, "select Codigo from Estacao where TipoEstacao = 2 and "
                                                      "Codigo in (select EstacaoCodigo from Chuvas)").size());

    const CamadaLida camada = LerCamada(pasta);
    EXPECT_EQ(camada.tipo, SHPT_POINT);
    EXPECT_EQ(camada.codePage, "UTF-8");
    ASSERT_EQ(camada.linhas.size(), estacoes.size());
    bool acentos = false;
    for (std::size_t i = 0; i < estacoes.size(); ++i) {
        const auto& estacao = estacoes[i];
        const auto& linha = camada.linhas[i];
        EXPECT_DOUBLE_EQ(camada.pontos[i].first, std::stod(estacao[5])) << estacao[0];
        EXPECT_DOUBLE_EQ(camada.pontos[i].second, std::stod(estacao[4])) << estacao[0];
        EXPECT_EQ(linha.at("CODIGO"), estacao[0]);
        EXPECT_EQ(linha.at("NOME"), estacao[1]);
        EXPECT_EQ(linha.at("RESPONSAVE"), estacao[2]);
        EXPECT_DOUBLE_EQ(std::stod(linha.at("ALTITUDE")), std::stod(estacao[3]));
        EXPECT_EQ(linha.at("SUBBACIA_"), estacao[6]);
        EXPECT_EQ(linha.at("ID"), estacao[7]);
        EXPECT_EQ(linha.at("TIPO_ESTAC"), "2");
        EXPECT_DOUBLE_EQ(std::stod(linha.at("LATITUDE")), std::stod(estacao[4]));
        acentos = acentos || estacao[1].find('\xC3') != std::string::npos;
    }
    EXPECT_TRUE(acentos) << "the demo names carry accents";

    plat::DataConnection mapas;
    mapas.SetDatabase((pasta / "bd").string());
    ASSERT_TRUE(mapas.Connect());
    const auto dados = mapas.FindGeoDataset(MapaEstacoesGerado);
    ASSERT_NE(dados, nullptr);
    plat::Recordset registros = plat::MapLayer(dados).SearchExpression("");
    ASSERT_EQ(registros.RecordCount(), static_cast<int>(estacoes.size()));
    for (std::size_t i = 0; !registros.Eof(); registros.MoveNext(), ++i) {
        EXPECT_EQ(registros.Fields("CODIGO").ValueAsString(), estacoes[i][0]);
        EXPECT_EQ(registros.Fields("NOME").ValueAsString(), estacoes[i][1]) << "decoded as UTF-8";
    }
}

// A register with the cases the query and the coordinates sort out, a currency column, a
// code too long for eight digits and a name longer than the widest text field.
const char* const kRegistro = R"(
CREATE TABLE Estacao (RegistroID INTEGER PRIMARY KEY AUTOINCREMENT, Importado BOOLEAN, BaciaCodigo INTEGER,
  SubBaciaCodigo INTEGER, RioCodigo INTEGER, EstadoCodigo INTEGER, MunicipioCodigo INTEGER,
  ResponsavelCodigo INTEGER, OperadoraCodigo INTEGER, Codigo INTEGER, Nome TEXT, CodigoAdicional TEXT,
  ResponsavelUnidade TEXT, ResponsavelJurisdicao TEXT, OperadoraUnidade TEXT, OperadoraSubUnidade TEXT,
  TipoEstacao INTEGER, Latitude REAL, Longitude REAL, Altitude REAL, AreaDrenagem CURRENCY);
CREATE TABLE Chuvas (EstacaoCodigo INTEGER, Data DATE, Total REAL);
INSERT INTO Estacao (Importado, BaciaCodigo, SubBaciaCodigo, Codigo, Nome, TipoEstacao, Latitude, Longitude,
  Altitude, AreaDrenagem) VALUES
  (1, 4, 41, 100, 'São João del-Rei', 2, -20.5, -43.1, 898.5, 12.5),
  (0, 4, 41, 200, 'Latitude zero', 2, 0, -44.0, 10, NULL),
  (0, 4, 41, 300, 'Sem longitude', 2, -21.0, NULL, 10, NULL),
  (0, 4, 41, 400, 'Rio das Mortes', 1, -21.1, -44.2, 10, NULL),
  (0, 4, 42, 500, 'Sem chuvas', 2, -21.2, -44.3, 10, NULL),
  (0, 4, 42, 123456789, 'NOME_LONGO', 2, -21.3, -44.4, NULL, NULL);
INSERT INTO Chuvas VALUES (100, '1990-01-01', 1), (100, '1990-02-01', 2), (200, '1990-01-01', 1),
  (300, '1990-01-01', 1), (400, '1990-01-01', 1), (123456789, '1990-01-01', 1);
)";

TEST(CriaShapeEstacoes, OnlyGaugesWithRainfallAndCoordinatesEachWithItsValues)
{
    const PastaPrograma programa("registro");
    const fs::path pasta = programa.Caminho();
    const fs::path banco = pasta / "Chuvas.mdb";
    std::string nomeLongo = "a";  // the widest field ends inside a two-byte character
    for (int i = 0; i < 130; ++i)
        nomeLongo += "ã";
    std::string registro = kRegistro;
    registro.replace(registro.find("NOME_LONGO"), 10, nomeLongo);
    ExecutarSqlite(banco, registro);
    GravarMapa(banco);

    const CamadaLida camada = LerCamada(pasta);
    ASSERT_EQ(camada.pontos.size(), 2u) << "latitude 0, no longitude, a river station, no rainfall: left out";
    EXPECT_EQ(camada.pontos[0], std::make_pair(-43.1, -20.5));
    EXPECT_EQ(camada.pontos[1], std::make_pair(-44.4, -21.3));

    EXPECT_EQ(camada.campos.size(), 20u);
    EXPECT_EQ(camada.campos.count("AREA_DRENA"), 0u) << "a currency column has no field";
    EXPECT_EQ(camada.campos.count("BACIA_CODI"), 1u);
    // Integer fields hold any 32-bit value: eleven characters, which shapelib, reading,
    // reports as a double without decimals.
    EXPECT_EQ(camada.campos.at("CODIGO").largura, 11);
    EXPECT_EQ(camada.campos.at("CODIGO").decimais, 0);
    EXPECT_EQ(camada.campos.at("STATUS").tipo, FTInteger);
    EXPECT_EQ(camada.campos.at("NOME").tipo, FTString);
    EXPECT_EQ(camada.campos.at("ALTITUDE").tipo, FTDouble);
    EXPECT_EQ(camada.campos.at("ALTITUDE").decimais, 8);

    const auto& sjdr = camada.linhas[0];
    EXPECT_EQ(sjdr.at("CODIGO"), "100");
    EXPECT_EQ(sjdr.at("NOME"), "São João del-Rei");
    EXPECT_EQ(sjdr.at("STATUS"), "-1") << "True as the class library converts it";
    EXPECT_EQ(sjdr.at("BACIA_CODI"), "4");
    EXPECT_DOUBLE_EQ(std::stod(sjdr.at("ALTITUDE")), 898.5);
    EXPECT_EQ(sjdr.at("RIO_CODIGO"), "0") << "Null written as 0";
    EXPECT_EQ(sjdr.at("CODIGO_ADI"), "");

    const auto& longo = camada.linhas[1];
    EXPECT_EQ(longo.at("CODIGO"), "123456789") << "a nine-digit code is not cut";
    EXPECT_EQ(longo.at("NOME"), nomeLongo.substr(0, 253)) << "cut on a whole character";
    EXPECT_DOUBLE_EQ(std::stod(longo.at("ALTITUDE")), 0.0);

    // The dot in a folder's name is no extension: the table lies beside the shapes.
    std::vector<fs::path> tabelas;
    for (const auto& arquivo : fs::recursive_directory_iterator(pasta.parent_path()))
        if (arquivo.path().extension() == ".dbf")
            tabelas.push_back(arquivo.path());
    EXPECT_EQ(tabelas, std::vector<fs::path>{pasta / "bd" / "mypluvio.dbf"});

    // Written again from a smaller register, the files are replaced.
    ExecutarSqlite(banco, "DELETE FROM Chuvas WHERE EstacaoCodigo = 100;");
    GravarMapa(banco);
    const CamadaLida segunda = LerCamada(pasta);
    ASSERT_EQ(segunda.linhas.size(), 1u);
    EXPECT_EQ(segunda.linhas[0].at("CODIGO"), "123456789");
}

TEST(CriaShapeEstacoes, AWriteThatFailsRaisesAndKeepsThePreviousLayer)
{
    const PastaPrograma programa("cheio");
    const fs::path pasta = programa.Caminho();
    const fs::path banco = pasta / "Chuvas.mdb";
    ExecutarSqlite(banco, kRegistro);
    GravarMapa(banco);
    std::map<std::string, std::string> antes;
    for (const char* extensao : {"shp", "shx", "dbf", "cpg"})
        antes[extensao] = LerArquivo(pasta / "bd" / (std::string("mypluvio.") + extensao));
    ASSERT_GT(antes["dbf"].size(), 1024u);

    {
        const test::FileSizeLimit limite(1024);
        EXPECT_THROW(GravarMapa(banco), plat::EWriteError);
    }
    for (const auto& [extensao, conteudo] : antes)
        EXPECT_EQ(LerArquivo(pasta / "bd" / ("mypluvio." + extensao)), conteudo) << extensao;
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta / "bd"), fs::directory_iterator()), 4);
}

TEST(CriaShapeEstacoes, FailuresRaiseAndCloseTheDataset)
{
    const PastaPrograma programa("falhas");
    const fs::path pasta = programa.Caminho();
    const fs::path banco = pasta / "Chuvas.mdb";
    ExecutarSqlite(banco, kRegistro);
    plat::TADOConnection conexao(nullptr);
    conexao.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + banco.string());
    conexao.Open();
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&conexao);

    // A query that fails leaves any earlier map alone.
    consulta.SetSQL("SELECT Codigo, Latitude, Longitude FROM EstacaoInexistente");
    EXPECT_THROW(CriaShapeEstacoes(consulta), plat::EDatabaseError);
    EXPECT_FALSE(fs::exists(pasta / "bd" / "mypluvio.shp"));

    // Without the map folder nothing can be created.
    fs::remove_all(pasta / "bd");
    consulta.SetSQL(SqlMapEstacoes);
    EXPECT_THROW(CriaShapeEstacoes(consulta), plat::EFCreateError);
    EXPECT_FALSE(consulta.Active());
}

}  // namespace
}  // namespace app
