#include "grid/control/dropdown/Combo.h"

namespace grid {

void TtsCombo::Assign(const plat::TPersistent* source)
{
    const auto* combo = dynamic_cast<const TtsCombo*>(source);
    if (combo == nullptr) {
        plat::TPersistent::Assign(source);
        return;
    }
    dropDownStyle_ = combo->dropDownStyle_;
}

}  // namespace grid
