#include "app/shell/stationlayer/CrShape.h"

#include <shapefil.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"
#include "platform/ui/core/application/Application.h"

namespace app {

namespace {

struct ParCampo {
    const char* Coluna;
    const char* Campo;
};

// Register columns and the attribute fields they become. "BACIA_CODIGO" and
// "TIPO_ESTACAO" exceed the ten characters of a dBASE field name: shapelib keeps
// their first ten ("BACIA_CODI", "TIPO_ESTAC"), which no other field shares.
constexpr std::array<ParCampo, 21> kPares = {{
    {"RegistroID", "ID"},
    {"Importado", "STATUS"},
    {"BaciaCodigo", "BACIA_CODIGO"},
    {"SubBaciaCodigo", "SUBBACIA_"},
    {"RioCodigo", "RIO_CODIGO"},
    {"EstadoCodigo", "ESTADO_COD"},
    {"MunicipioCodigo", "MUNICIPIO_"},
    {"ResponsavelCodigo", "RESPONSAVE"},
    {"OperadoraCodigo", "OPERADORA_"},
    {"Codigo", "CODIGO"},
    {"Nome", "NOME"},
    {"CodigoAdicional", "CODIGO_ADI"},
    {"ResponsavelUnidade", "RESP_UNIDA"},
    {"ResponsavelJurisdicao", "RESP_JURIS"},
    {"OperadoraUnidade", "OPER_UNIDA"},
    {"OperadoraSubUnidade", "OPER_SUBUN"},
    {"TipoEstacao", "TIPO_ESTACAO"},
    {"Latitude", "LATITUDE"},
    {"Longitude", "LONGITUDE"},
    {"Altitude", "ALTITUDE"},
    {"AreaDrenagem", "AREA_DRENA"},
}};

constexpr double kSemCoordenada = -9999.0;

// The widest text a dBASE character field holds.
constexpr int kLarguraTexto = 254;
// A 32-bit integer with its sign.
constexpr int kLarguraInteiro = 11;

struct TipoCampo {
    DBFFieldType Tipo;
    int Largura;
    int Decimais;
};

// Attribute type, width and decimals of a column; none for kinds the table cannot hold
// (currency, large integers, blobs). Every text is a text field, a long one (a memo,
// as some drivers report a database's text columns) cut to the field. Widths are twice the bytes the class library gives
// each kind, except where that would cut values: texts, whose length the database layer
// does not report, take the widest field, and integers the eleven characters any 32-bit
// value needs.
std::optional<TipoCampo> TipoDoCampo(plat::TFieldType tipo)
{
    switch (tipo) {
    case plat::TFieldType::ftString:
    case plat::TFieldType::ftMemo: return TipoCampo{FTString, kLarguraTexto, 0};
    case plat::TFieldType::ftInteger: return TipoCampo{FTInteger, kLarguraInteiro, 0};
    case plat::TFieldType::ftBoolean: return TipoCampo{FTInteger, 2 * 2, 0};
    case plat::TFieldType::ftFloat:
    case plat::TFieldType::ftDateTime: return TipoCampo{FTDouble, 2 * 8, 8};
    default: return std::nullopt;
    }
}

// A text cut to the field's width ends on a whole UTF-8 character.
std::string CabeNoCampo(const std::string& texto, int largura)
{
    const auto limite = static_cast<std::size_t>(largura);
    if (texto.size() <= limite)
        return texto;
    return texto.substr(0, plat::Utf8CharStart(texto, limite));
}

struct FechaShp {
    void operator()(SHPInfo* shp) const { SHPClose(shp); }
};
struct FechaDbf {
    void operator()(DBFInfo* dbf) const { DBFClose(dbf); }
};
struct DestroiObjeto {
    void operator()(SHPObject* objeto) const { SHPDestroyObject(objeto); }
};

// Closes the dataset however the writing ends.
class DadosAbertos {
public:
    explicit DadosAbertos(plat::TDataSet& dados) : dados_(dados) { dados_.Open(); }
    ~DadosAbertos() { dados_.Close(); }
    DadosAbertos(const DadosAbertos&) = delete;
    DadosAbertos& operator=(const DadosAbertos&) = delete;

private:
    plat::TDataSet& dados_;
};

double Coordenada(const plat::TField* campo)
{
    if (campo == nullptr || campo->IsNull())
        return kSemCoordenada;
    const double valor = campo->AsFloat();
    return valor == 0.0 ? kSemCoordenada : valor;
}

[[noreturn]] void FalhaGravacao(const std::string& arquivo)
{
    throw plat::EWriteError("Não foi possível gravar o arquivo \"" + arquivo + "\".");
}

// Writes the value of one field; a value that does not convert to the field's type is
// left out, the rest of the row is still written. shapelib reports integer fields wider
// than nine characters as doubles; without decimals they are written with the same digits.
bool GravaAtributo(DBFHandle dbf, int linha, int campo, const plat::TField& coluna, int largura)
{
    try {
        switch (DBFGetFieldInfo(dbf, campo, nullptr, nullptr, nullptr)) {
        case FTString:
            return DBFWriteStringAttribute(dbf, linha, campo, CabeNoCampo(coluna.AsString(), largura).c_str()) != 0;
        case FTInteger: return DBFWriteIntegerAttribute(dbf, linha, campo, coluna.AsInteger()) != 0;
        case FTDouble: return DBFWriteDoubleAttribute(dbf, linha, campo, coluna.AsFloat()) != 0;
        default: return true;
        }
    } catch (const plat::EConvertError&) {
        return true;
    } catch (const plat::EVariantError&) {
        return true;
    }
}

// The layer is written under a temporary name beside its files, checked whole once
// shapelib has closed them (shapelib reports no failed write or close) and only then
// renamed over the previous layer, file by file; a failure removes the temporary files.
class CamadaTemporaria {
public:
    explicit CamadaTemporaria(std::string destino)
        // shapelib cuts a base name at its last dot, so the temporary name has none.
        : destino_(std::move(destino)), base_(destino_ + "-gravando-" + std::to_string(::getpid()))
    {
        Remove();
    }
    ~CamadaTemporaria() { Remove(); }
    CamadaTemporaria(const CamadaTemporaria&) = delete;
    CamadaTemporaria& operator=(const CamadaTemporaria&) = delete;

    const std::string& Base() const { return base_; }

    // Raises EWriteError, naming the file, when a file is shorter than its header says or
    // holds another number of records than pontos; otherwise puts the files in place.
    void Confirma(int pontos) const
    {
        for (const char* extensao : {"shp", "shx"})
            if (!ShapeInteiro(base_ + "." + extensao))
                FalhaGravacao(destino_ + "." + extensao);
        const std::unique_ptr<SHPInfo, FechaShp> shp(SHPOpen(base_.c_str(), "rb"));
        int lidos = -1;
        if (shp)
            SHPGetInfo(shp.get(), &lidos, nullptr, nullptr, nullptr);
        if (lidos != pontos)
            FalhaGravacao(destino_ + ".shp");
        if (!DbfInteiro(base_ + ".dbf", pontos))
            FalhaGravacao(destino_ + ".dbf");
        if (std::filesystem::file_size(base_ + ".cpg") != std::string("UTF-8").size())
            FalhaGravacao(destino_ + ".cpg");
        for (const char* extensao : kExtensoes)
            if (std::rename((base_ + "." + extensao).c_str(), (destino_ + "." + extensao).c_str()) != 0)
                FalhaGravacao(destino_ + "." + extensao);
    }

private:
    static constexpr std::array<const char*, 4> kExtensoes{"shp", "shx", "dbf", "cpg"};

    void Remove() const
    {
        std::error_code erro;
        for (const char* extensao : kExtensoes)
            std::filesystem::remove(base_ + "." + extensao, erro);
    }

    // A .shp or .shx is as long as the length (16-bit words, big-endian) its header gives.
    static bool ShapeInteiro(const std::string& arquivo)
    {
        std::ifstream entrada(arquivo, std::ios::binary);
        std::array<unsigned char, 28> cabecalho{};
        if (!entrada.read(reinterpret_cast<char*>(cabecalho.data()), cabecalho.size()))
            return false;
        const std::uint64_t palavras = (std::uint64_t{cabecalho[24]} << 24) | (std::uint64_t{cabecalho[25]} << 16) |
                                       (std::uint64_t{cabecalho[26]} << 8) | std::uint64_t{cabecalho[27]};
        std::error_code erro;
        return std::filesystem::file_size(arquivo, erro) == 2 * palavras && !erro;
    }

    // The table holds its header and every record.
    static bool DbfInteiro(const std::string& arquivo, int pontos)
    {
        const std::unique_ptr<DBFInfo, FechaDbf> dbf(DBFOpen(arquivo.c_str(), "rb"));
        if (!dbf || DBFGetRecordCount(dbf.get()) != pontos)
            return false;
        std::error_code erro;
        const auto tamanho = std::filesystem::file_size(arquivo, erro);
        return !erro && tamanho >= static_cast<std::uintmax_t>(dbf->nHeaderLength) +
                                       static_cast<std::uintmax_t>(pontos) * static_cast<std::uintmax_t>(dbf->nRecordLength);
    }

    std::string destino_;
    std::string base_;
};

// Writes the layer's files under base and answers the points written; errors name the
// files of destino, the layer the user knows.
int GravaCamada(plat::TDataSet& Dados, const std::string& base, const std::string& destino)
{
    const std::unique_ptr<SHPInfo, FechaShp> shp(SHPCreate(base.c_str(), SHPT_POINT));
    if (!shp)
        throw plat::EFCreateError("Não foi possível criar o arquivo \"" + destino + ".shp\".");
    // The register's texts are UTF-8; the .cpg beside the table tells readers so.
    const std::string nomeDbf = destino + ".dbf";
    const std::unique_ptr<DBFInfo, FechaDbf> dbf(DBFCreateEx((base + ".dbf").c_str(), "UTF-8"));
    if (!dbf)
        throw plat::EFCreateError("Não foi possível criar o arquivo \"" + nomeDbf + "\".");

    struct Atributo {
        int Campo = -1;
        const plat::TField* Coluna = nullptr;
        int Largura = 0;
    };
    std::array<Atributo, kPares.size()> atributos{};
    const plat::TField* latitude = nullptr;
    const plat::TField* longitude = nullptr;
    for (int i = 0; i < Dados.FieldCount(); ++i) {
        const plat::TField* coluna = Dados.Fields(i);
        const std::string nome = plat::UpperCase(coluna->FieldName());
        if (nome == "LATITUDE")
            latitude = coluna;
        if (nome == "LONGITUDE")
            longitude = coluna;
        for (std::size_t p = 0; p < kPares.size(); ++p) {
            if (plat::UpperCase(kPares[p].Coluna) != nome)
                continue;
            const auto tipo = TipoDoCampo(coluna->DataType());
            if (!tipo)
                break;
            const int campo = DBFAddField(dbf.get(), plat::UpperCase(kPares[p].Campo).c_str(), tipo->Tipo,
                                          tipo->Largura, tipo->Decimais);
            if (campo < 0)
                FalhaGravacao(nomeDbf);
            atributos[p] = {campo, coluna, tipo->Largura};
            break;
        }
    }

    int pontos = 0;
    for (Dados.First(); !Dados.Eof(); Dados.Next()) {
        const double x = Coordenada(longitude);
        const double y = Coordenada(latitude);
        if (x == kSemCoordenada || y == kSemCoordenada)
            continue;
        const std::unique_ptr<SHPObject, DestroiObjeto> ponto(
            SHPCreateSimpleObject(SHPT_POINT, 1, &x, &y, nullptr));
        if (!ponto)
            continue;
        const int linha = SHPWriteObject(shp.get(), -1, ponto.get());
        if (linha < 0)
            FalhaGravacao(destino + ".shp");
        ++pontos;
        for (const Atributo& atributo : atributos)
            if (atributo.Campo >= 0 && !GravaAtributo(dbf.get(), linha, atributo.Campo, *atributo.Coluna, atributo.Largura))
                FalhaGravacao(nomeDbf);
    }
    return pontos;
}

}  // namespace

void CriaShapeEstacoes(plat::TDataSet& Dados)
{
    const DadosAbertos aberto(Dados);
    const std::string destino = plat::Application().ProgramFolder() + "bd/" + MapaEstacoesGerado;
    CamadaTemporaria temporaria(destino);
    temporaria.Confirma(GravaCamada(Dados, temporaria.Base(), destino));
}

}  // namespace app
