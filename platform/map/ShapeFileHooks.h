#pragma once
// shapelib file hooks whose open call finds the .shp, .shx, .dbf and .cpg files
// of a layer whatever the case of their names on disk.
#include <shapefil.h>

namespace plat {

SAHooks NoCaseShapeHooks();

}  // namespace plat
