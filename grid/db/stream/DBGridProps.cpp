// The published properties of a bound grid: the control's, the grid control's
// entries as the plain grid publishes them, and the data settings. A form stream
// writes them and a copy takes them by this table, so both follow the same rules:
// Rows is the dataset's count while bound, so it is stored and taken only while
// the grid is unbound (or its form is being read); Cols is stored while bound
// only for columns the application laid out, the rest following the fields.
// The data source goes by name and is found again when the form is read.
// Every setter, the control's too, runs as a step of the grid's form stream,
// so that a stream refused at any property leaves the grid as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DataSource.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

const plat::TPropTable& TtsCustomDBGrid::ClassProps()
{
    using G = TtsCustomDBGrid;
    const auto enumProp = [](std::string name, std::vector<std::string> members, auto get, auto set,
                             std::int64_t def) {
        return plat::EnumProp<G>(
            std::move(name), std::move(members), [get](const G& g) { return static_cast<std::int64_t>((g.*get)()); },
            [set](G& g, std::int64_t v) {
                using Arg = std::decay_t<decltype((g.*get)())>;
                (g.*set)(static_cast<Arg>(v));
            },
            def);
    };
    const auto make = [&] {
        std::vector<plat::TPropInfo> props;
        for (plat::TPropInfo& p : tsGridPropInfos()) {
            if (p.Name == "Rows") {
                p = plat::IntegerProp<G>(
                    "Rows", [](const G& g) { return g.Rows(); },
                    [](G& g, std::int64_t rows) {
                        // A stream's count meets the plain grid's limit, bound or not.
                        if (g.HasState(plat::TComponentStateFlag::Reading))
                            TtsBaseGrid::CheckStreamCount("Rows", rows, TtsBaseGrid::MaxStreamRows);
                        if (!g.DataBound() || g.IsLoadingGrid())
                            g.SetRows(static_cast<int>(rows));
                    });
                p.StoredTest = [](const plat::TObject& o) { return static_cast<const G&>(o).IsRowsStored(); };
            } else if (p.Name == "Cols") {
                p.StoredTest = [](const plat::TObject& o) { return static_cast<const G&>(o).IsColsStored(); };
            }
            props.push_back(std::move(p));
        }
        // In the order a copy needs them: the bookmark type before the selection it may force.
        props.push_back(enumProp("BookmarkCompareType", {"bctDefault", "bctAsString"}, &G::BookmarkCompareType,
                                 &G::SetBookmarkCompareType, bctDefault));
        props.push_back(enumProp("BookmarkType", {"bmtDefault", "bmtNonOrdered"}, &G::BookmarkType,
                                 &G::SetBookmarkType, bmtDefault));
        props.push_back(plat::ClassProp<G>(
            "DataSource", [](const G& g) -> plat::TObject* { return g.GetDataSource(); },
            [](G& g, plat::TObject* source) { g.SetDataSource(dynamic_cast<plat::TDataSource*>(source)); }));
        props.push_back(enumProp("DatasetType", {"dstStandard", "dstBDE"}, &G::DatasetType, &G::SetDatasetType,
                                 dstBDE));
        props.push_back(plat::BoolProp<G>("AutoInsert", &G::AutoInsert, &G::SetAutoInsert, true));
        props.push_back(plat::BoolProp<G>("ConfirmDelete", &G::ConfirmDelete, &G::SetConfirmDelete, true));
        props.push_back(plat::BoolProp<G>("ExactRowCount", &G::ExactRowCount, &G::SetExactRowCount, true));
        props.push_back(enumProp("FieldState", {"fsDefault", "fsCustomized"}, &G::FieldState, &G::SetFieldState,
                                 fsDefault));
        // The mode asked for, not the one a non-ordered bookmark type forces.
        props.push_back(enumProp("RecordSelection", {"rseBookmarkRange", "rseBookmarkSet"},
                                 &G::StoredRecordSelection, &G::SetRecordSelection, rseBookmarkRange));
        props.push_back(plat::BoolProp<G>("UseRecordIds", &G::UseRecordIds, &G::SetUseRecordIds, false));
        return tsFormStreamSteps(std::move(props));
    };
    static const plat::TPropTable table("TtsDBGrid", &plat::TControl::ClassProps(), make());
    return table;
}

}  // namespace grid
