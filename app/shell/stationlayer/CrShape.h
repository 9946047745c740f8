#pragma once
// The station map generated from the connected rainfall database: every station of the
// source dataset that has coordinates becomes a point of the shapefile "mypluvio" in the
// map folder "bd" beside the program, with its register columns as attributes.
#include <string>

namespace plat {
class TDataSet;
}

namespace app {

// Base name of the generated station layer.
inline const std::string MapaEstacoesGerado = "mypluvio";

// The text of the main window's source of the station map: every rain gauge
// (TipoEstacao 2) that has rainfall rows, by code.
inline const std::string SqlMapEstacoes =
    "SELECT  RegistroID, Importado, BaciaCodigo, SubBaciaCodigo, RioCodigo,\n"
    "    EstadoCodigo, MunicipioCodigo, ResponsavelCodigo,\n"
    "    OperadoraCodigo, Codigo, Nome, CodigoAdicional,\n"
    "    ResponsavelUnidade, ResponsavelJurisdicao, OperadoraUnidade,\n"
    "    OperadoraSubUnidade, TipoEstacao, Latitude, Longitude,\n"
    "    Altitude, AreaDrenagem FROM Estacao \n"
    "WHERE  Codigo in (select distinct estacaocodigo from chuvas) and TipoEstacao = 2 \n"
    "ORDER BY Codigo";

// Opens Dados, writes mypluvio.shp, .shx, .dbf and .cpg (replacing them) and closes Dados.
// Raises when a file cannot be created or written; errors of the dataset go on as raised.
void CriaShapeEstacoes(plat::TDataSet& Dados);

}  // namespace app
