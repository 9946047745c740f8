#pragma once
// The common helpers of the grid library in one include.
#include "grid/support/common/Alignment.h"
#include "grid/support/definitions/CheckBoxValues.h"
#include "grid/support/common/CommonRoutines.h"
#include "grid/support/text/DateTexts.h"
#include "grid/support/text/NumberTexts.h"
#include "grid/support/common/PropCopy.h"
#include "grid/support/common/RegistryPaths.h"
#include "grid/support/text/TextRoutines.h"
#include "grid/support/common/VariantRoutines.h"
#include "grid/support/common/WindowRoutines.h"
