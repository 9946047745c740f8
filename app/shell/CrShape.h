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

// Opens Dados, writes mypluvio.shp, .shx, .dbf and .cpg (replacing them) and closes Dados.
// Raises when a file cannot be created or written; errors of the dataset go on as raised.
void CriaShapeEstacoes(plat::TDataSet& Dados);

}  // namespace app
