#pragma once
// The common helpers of the grid library in one include.
#include "grid/support/Alignment.h"
#include "grid/support/CheckBoxValues.h"
#include "grid/support/CommonRoutines.h"
#include "grid/support/DateTexts.h"
#include "grid/support/NumberTexts.h"
#include "grid/support/PropCopy.h"
#include "grid/support/RegistryPaths.h"
#include "grid/support/TextRoutines.h"
#include "grid/support/VariantRoutines.h"
#include "grid/support/WindowRoutines.h"
