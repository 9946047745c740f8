#pragma once
// The text engine of the grid library in one include.
#include "grid/support/text/TextChars.h"
#include "grid/support/text/TextDrawing.h"
#include "grid/support/text/TextLines.h"
