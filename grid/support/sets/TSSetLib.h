#pragma once
// The ordered containers of the grid library in one include.
#include "grid/support/sets/IntegerLists.h"
#include "grid/support/sets/SetTree.h"
#include "grid/support/sets/TypedSets.h"
