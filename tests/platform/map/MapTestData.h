#pragma once
// Small shapefile layers written with shapelib into a temporary folder, the way
// the demo folder "bd" holds basins, rivers and stations.
#include <memory>
#include <string>

#include <QTemporaryDir>

namespace plat {
class MapLayer;
}

namespace maptest {

// Layers (coordinates in map units):
//  "Bacias" (files BACIAS.SHP, Bacias.shx, bacias.DBF; language byte of code page 1252):
//    BACIA 1: square (0,0)-(10,10) with a hole (4,4)-(6,6), NOME "Bacia – Norte"
//    BACIA 2: square (10,0)-(20,10), NOME "Leste"
//    BACIA 3: island (4.5,4.5)-(5.5,5.5) inside the hole of 1, NOME "Ilha"
//  "rios": one line (0,5)-(20,5), NOME "Rio Grande" (UTF-8 .cpg).
//  "estacoes" (.cpg ISO-8859-1): points with CODIGO (integer), NOME (text),
//    ALTITUDE (real, 2 decimals), RESPONSAVE (integer):
//    101 (2,2) "São João" 850.25 resp 1;   102 (3,2) "Itajubá" 12.5 resp 2;
//    103 (2,5) "Pouso Alto" 900 resp 1;    104 (12,8) "Leste-1" blank altitude, resp 5;
//    105 (2,1.5) "Perto" 10 resp 58
// The application object that printing and widgets need, made once for the test program.
void EnsureApplication();

class ShapeFolder {
public:
    ShapeFolder();
    std::string Path() const;
    // A new map layer on the folder's layer name; std::runtime_error when it cannot be read.
    std::shared_ptr<plat::MapLayer> Layer(const std::string& name) const;

private:
    QTemporaryDir dir_;
};

}  // namespace maptest
