#pragma once
// The ordered containers of the grid library in one include.
#include "grid/support/IntegerLists.h"
#include "grid/support/SetTree.h"
#include "grid/support/TypedSets.h"
