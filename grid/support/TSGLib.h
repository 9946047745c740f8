#pragma once
// The text engine of the grid library in one include.
#include "grid/support/TextChars.h"
#include "grid/support/TextDrawing.h"
#include "grid/support/TextLines.h"
