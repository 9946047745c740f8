#include "grid/db/props/DBProxy.h"

#include "grid/control/props/Cell.h"
#include "grid/control/props/DesignRow.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/props/DBPropElements.h"

namespace grid {

template <typename Base, typename Element>
TtsDBProxy<Base, Element>::~TtsDBProxy() = default;

template <typename Base, typename Element>
TtsCustomDBGrid& TtsDBProxy<Base, Element>::DBGrid() const
{
    return *static_cast<TtsCustomDBGrid*>(this->Grid());
}

template <typename Base, typename Element>
bool TtsDBProxy<Base, Element>::Loading() const
{
    return DBGrid().StreamedDataBound();
}

template <typename Base, typename Element>
bool TtsDBProxy<Base, Element>::Live() const
{
    return !Loading() && !DBGrid().ApplyingStoredItems();
}

template <typename Base, typename Element>
Element& TtsDBProxy<Base, Element>::Own() const
{
    if (!ownElement_)
        ownElement_ = MakeOwnElement();
    return *ownElement_;
}

template <typename Base, typename Element>
plat::Variant TtsDBProxy<Base, Element>::ReadProp(TtsPropId id, int kind) const
{
    if (Live())
        return ReadByKey(id, kind);
    Element& own = Own();
    if (id == prFont && Loading()) {
        if (own.Font() == nullptr)
            own.CopyFontLocked(&DBGrid().Font());
        MarkAssigned(prFont);
    }
    return own.GetProp(id, kind);
}

template <typename Base, typename Element>
void TtsDBProxy<Base, Element>::WriteProp(const plat::Variant& value, TtsPropId id, int kind)
{
    if (Loading()) {
        Element& own = Own();
        // A stored font leaves the parent-font flag to its own stored value.
        if (id == prFont) {
            if (const auto* font = TtsPropProxy::ObjectOf<plat::TFont>(value))
                own.CopyFontLocked(font);
        } else {
            own.SetProp(value, id, kind);
        }
        MarkAssigned(id);
        return;
    }
    if (Live() || Assigned(id))
        WriteByKey(value, id, kind);
}

template class TtsDBProxy<TtsDesignRow, TtsDBRowElement>;
template class TtsDBProxy<TtsCell, TtsDBCellElement>;

}  // namespace grid
