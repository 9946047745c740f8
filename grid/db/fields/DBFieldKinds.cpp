#include "grid/db/fields/DBFieldKinds.h"

#include <algorithm>

namespace grid {

TtsDBBooleanField::TtsDBBooleanField(TtsCustomDBGrid& grid, TtsCol* col, plat::TField& field)
    : TtsDBField(grid, col, field)
{
    lastDisplayValues_.clear();
    SetDefaultDisplayValues();
}

void TtsDBBooleanField::SetDefaultDisplayValues()
{
    falseText_ = "False";
    trueText_ = "True";
}

void TtsDBBooleanField::UpdateDisplayValues()
{
    const std::string& values = Field().DisplayValues();
    if (values == lastDisplayValues_)
        return;
    lastDisplayValues_ = values;
    if (values.empty()) {
        SetDefaultDisplayValues();
        return;
    }
    // Without a ";" the whole text is the true text and the false text is empty.
    constexpr std::size_t NoSplit = 255;
    const std::size_t found = values.find(';');
    const std::size_t split = found == std::string::npos ? NoSplit : found;
    trueText_ = values.substr(0, split);
    falseText_ = split < values.size() ? values.substr(split + 1, 255) : std::string();
}

}  // namespace grid
