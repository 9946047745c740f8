#pragma once
// The pictures of the row bar, of the heading's sort button and of the cell
// buttons, made once and shared by every grid. The row-bar glyphs are black on white, the sort glyphs
// lit and shaded on black, so that copying with a raster operation or a brush
// gives them the background they land on.
#include "platform/ui/graphics/Bitmap.h"

namespace grid {

// The current row: a triangle pointing right (6 x 11).
plat::TBitmap& tsGlyphDotArrowRight();
// The insert row: an eight-armed star (9 x 11).
plat::TBitmap& tsGlyphInsertRow();
// A changed row: a pencil (11 x 11).
plat::TBitmap& tsGlyphChangedRow();
// Sort pictures (12 x 13).
plat::TBitmap& tsGlyphSortUp();
plat::TBitmap& tsGlyphSortDown();
plat::TBitmap& tsGlyphSortBullet();
// Cell buttons: the combo arrow (5 x 5) and the detail dots (7 x 5).
plat::TBitmap& tsGlyphArrowCombo();
plat::TBitmap& tsGlyphButDetail();
// The spin halves' arrows: up and down (7 x 4), left and right (4 x 7).
plat::TBitmap& tsGlyphSpinUp();
plat::TBitmap& tsGlyphSpinDown();
plat::TBitmap& tsGlyphSpinLeft();
plat::TBitmap& tsGlyphSpinRight();

}  // namespace grid
