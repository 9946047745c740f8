// The list travels as a nested root component of the component filer; it is
// read into a list of the grid's own kind that belongs to nobody, and only a
// whole list replaces the item's. While it is read it stands among the grid
// owner's components, so that the components it names (a list on data names its
// data source) are found there as the grid's own references are.
#include "grid/control/props/ComboStream.h"

#include <memory>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"

namespace grid {

void tsDeclareComboEntry(plat::TFiler& filer, TtsBaseGrid& grid, TtsCombo* own, bool comboButton,
                         const std::function<TtsCombo&()>& makeCombo)
{
    TtsBaseGrid* owner = &grid;
    filer.DefineBinaryProperty(
        "Combo",
        [owner, makeCombo](plat::TStream& stream) {
            std::unique_ptr<TtsBaseGrid> fresh = owner->CreateComboGrid();
            fresh->SetParentGrid(owner);
            fresh->SetVisible(false);
            struct Among {
                plat::TComponent* scope;
                TtsBaseGrid& list;
                ~Among()
                {
                    if (scope != nullptr)
                        scope->RemoveComponent(&list);
                }
            } among{owner->Owner(), *fresh};
            if (among.scope != nullptr)
                among.scope->InsertComponent(fresh.get());
            try {
                plat::TReader reader(stream);
                reader.ReadRootComponent(fresh.get());
            } catch (const std::exception& e) {
                throw plat::EReadError(std::string("Erro ao ler Combo: ") + e.what());
            }
            TtsCombo& combo = makeCombo();
            combo.ComboGrid()->ResetToDefaults();
            combo.AssignList(*fresh);
            combo.ComboGrid()->SetName("");
        },
        [own](plat::TStream& stream) {
            plat::TWriter writer(stream);
            writer.WriteRootComponent(*own->ComboGrid());
        },
        own != nullptr && comboButton);
}

}  // namespace grid
