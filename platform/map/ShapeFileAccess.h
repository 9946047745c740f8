#pragma once
// Opening shapefiles through shapelib with file names matched without regard to
// case: a layer named "bacias" opens "Bacias.SHP" with "BACIAS.dbf" beside it.
#include <string>
#include <vector>

#include "platform/map/MapGeometry.h"

namespace plat {

// The existing file whose name equals fileName in folder, ignoring case; empty when none.
std::string FindFileNoCase(const std::string& folder, const std::string& fileName);

// The shapes of a .shp file in record order (a null shape for a deleted record).
// EInOutError when the file cannot be opened.
std::vector<MapShape> ReadShapes(const std::string& shpPath);

}  // namespace plat
