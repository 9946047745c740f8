// Deleting the selected records (Ctrl+Del, or DeleteSelectedRows while bound).
// The records go from the last selected to the first, each reached by its
// bookmark, so a deletion never shifts a record not yet deleted out from under
// the walk; the bookmarks are listed before the first deletion. Only the selected
// records the grid shows go: one the program's filter hid since it was picked is
// never touched, and the question counts only the shown ones. Whatever happens,
// also when the database refuses a deletion, the selection is dropped and the
// dataset's controls are enabled again.
#include <exception>
#include <string>
#include <vector>

#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/selection/DBSelection.h"
#include "grid/db/strategy/GridData.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/dialogs/MessageBox.h"

namespace grid {

using plat::Variant;

namespace {

// The bookmarks of the selected records the dataset shows now, from the last to the
// first, at most `limit` of them (0: all). A selected record a filter hid meanwhile
// is left out: nothing the person cannot see is deleted.
std::vector<std::string> ShownSelectedRecords(TtsDBSelection& selection, const plat::TDataSet& dataSet,
                                              std::size_t limit = 0)
{
    std::vector<std::string> bookmarks;
    Variant key;
    selection.GetLastSelected(key);
    while (!key.IsEmptyOrNull() && !plat::VarToStr(key).empty() && (limit == 0 || bookmarks.size() < limit)) {
        if (const std::string bookmark = plat::VarToStr(key); dataSet.BookmarkNamesRecord(bookmark))
            bookmarks.push_back(bookmark);
        Variant prior;
        selection.GetPriorSelected(key, prior);
        key = prior;
    }
    return bookmarks;
}

}  // namespace

bool TtsCustomDBGrid::DeleteRecords()
{
    plat::TDataSet* dataSet = dataBound_ ? GetDataSet() : nullptr;
    if (!dataActive_ || dataSet == nullptr || !dataSet->CanModify() || GridStatus() != grRowSelect)
        return false;
    std::string message;
    {
        const LayoutLock lock(*this);
        const TtsDatasetPosition position = SaveDatasetPosition();
        bool names = false;
        try {
            TtsBkmPos first;
            recordSelection_->GetFirstPos(first);
            names = !first.Bookmark.empty() || first.Kind != TtsBkmPos::RecordAt;
            if (names) {
                const std::size_t shown = ShownSelectedRecords(*recordSelection_, *dataSet, 2).size();
                names = shown > 0;
                message = shown > 1 ? "Delete all selected records?" : "Delete record?";
            }
        } catch (...) {
            RestoreDatasetPosition(position, true);
            throw;
        }
        RestoreDatasetPosition(position, true);
        if (!names)
            return false;
    }
    if (ConfirmDelete() && plat::MessageBox(message, "Confirm", plat::MB_OKCANCEL | plat::MB_ICONQUESTION) != plat::IDOK)
        return true;
    DeleteSelectedRecords();
    return true;
}

void TtsCustomDBGrid::DeleteSelectedRecords()
{
    plat::TDataSet* dataSet = GetDataSet();
    if (dataSet == nullptr)
        return;
    // Enabling the controls again resyncs the grid, which may fail in its turn: the
    // closing steps run in the open, not from a destructor, and the first failure,
    // of a deletion or of a closing step, reaches the caller as the grid's error
    // once every closing step had its turn.
    std::exception_ptr failure;
    const auto step = [&failure](const auto& run) {
        try {
            run();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    };
    dataSet->DisableControls();
    step([&] {
        // The selected records are listed before the first goes: a deleted record's
        // bookmark no longer has a place in the order, so walking the selection
        // while deleting could come back to a record already gone.
        for (const std::string& bookmark : ShownSelectedRecords(*recordSelection_, *dataSet)) {
            if (dataSet->Bookmark() != bookmark)
                dataSet->SetBookmark(bookmark);
            dataSet->Delete();
        }
    });
    step([&] { recordSelection_->Clear(); });
    step([&] { dataSet->EnableControls(); });
    step([&] {
        ShowCellEditor();
        CurrentCellChanged();
        SelectCurrentRow(false);
        FlushSelectChanged(false);
        NotifyTopLeft(false);
        UpdateGridStatus();
    });
    if (!failure)
        return;
    try {
        std::rethrow_exception(failure);
    } catch (...) {
        RethrowAsGridError();
    }
}

}  // namespace grid
