#pragma once
// Random sequences of what a person or a calling program does to a bound grid over a
// real SQLite file, followed step by step by a plain model of the table: an ordered
// map of the records by rowid, the order the dataset shows them in, the current
// record and the edit under way (what was written into fields, what still stands in
// the cell's editor). After every step the file must hold exactly the model's records,
// the grid's window must show a run of the model's visible records in the dataset's
// order, and the grid's current row must be the dataset's record and the model's.
// Typed names are unique tokens, so a value typed into one record and found in another
// breaks the first rule. A value the field or the table refuses brings a message,
// which the person answers on its dialog; any other message breaks a rule.
//
// The actions are numbers, read modulo what they choose among, so a random generator
// and a fuzzer's bytes drive the same runner. The model predicts every move of the
// current record from the rules alone, never from what the grid shows: a key moves on
// from the record left where its post put it (or from the record that took the place
// of one the filter hid), a click lands on the record its row showed, a delete goes on
// to the record after the run deleted, a requery keeps the record number, a refresh
// gives a record that went the place of the one after it. While another connection's
// change waits for an edit to end, the window shows the records as last read (rows read
// on pass by those deleted since) or, after a refresh, as they are, and the current row
// stays on the record edited. Nothing here
// depends on the test framework: the runner answers the first broken rule as text, the
// actions that led to it included, or nothing.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/selection/DBSelection.h"
#include "grid/db/strategy/GridData.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/application/SystemMetrics.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "platform/ui/input/Clipboard.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid::testing {

// ---- The set-up ----------------------------------------------------------------------------

// Composite: a key of two columns, a text and a year, on a table of more columns
// than the grid's width shows.
enum class TKeyKind { Integer, Text, RowId, Composite };

struct TEditSetup {
    TKeyKind Key;
    bool Cursor;  // the cursor-buffering strategy over the engine's table, else the standard one
    int Records = 8;            // the table's records at the start: 8 fill the window and a half
    bool OtherFilters = false;  // the filter switches among two conditions, else only the first
    bool ColMoving = true;      // a column's heading dragged moves the column, else it selects columns
};

inline std::string SetupName(const TEditSetup& s)
{
    const char* key = s.Key == TKeyKind::Integer     ? "integer key"
                      : s.Key == TKeyKind::Text      ? "text key"
                      : s.Key == TKeyKind::Composite ? "key of two columns, eight columns"
                                                     : "rowid";
    return std::string(key) + (s.Cursor ? ", cursor strategy" : ", standard strategy") + ", " +
           std::to_string(s.Records) + " records" + (s.OtherFilters ? ", two filters" : "") +
           (s.ColMoving ? "" : ", columns fixed");
}

// The set-ups a run goes through: the engine's table needs a primary key.
inline std::vector<TEditSetup> EditSetups()
{
    return {{TKeyKind::Integer, false}, {TKeyKind::Text, false}, {TKeyKind::RowId, false},
            {TKeyKind::Integer, true},  {TKeyKind::Text, true},  {TKeyKind::Composite, false},
            {TKeyKind::Composite, true}};
}

// ---- The actions ---------------------------------------------------------------------------

enum class TActionKind : std::uint8_t {
    TypeAndDown,   // type into a cell of the current record, leave it by Down
    TypeAndUp,     // ... by Up
    TypeAndTab,    // ... by Tab, staying in the record
    TypeAndClick,  // ... by a click on another row
    TypeOnly,      // type and leave the text in the editor
    Esc,
    Insert,             // Ins
    AppendByDown,       // Ctrl+End, then Down past the last record
    DeleteCurrent,      // the current record selected by the program, Ctrl+Del
    DeleteRange,        // a run of records selected by the program, Ctrl+Del
    Sort,               // the program changes the order
    Filter,             // the program switches the filter
    Requery,            // the program reads the records again
    CloseOpen,          // the program closes and opens the dataset
    OtherInsert,        // another connection inserts, the grid refreshed
    OtherUpdate,        // another connection changes a record, the grid refreshed
    OtherDelete,        // another connection deletes a record, the grid refreshed
    BarThenType,        // the scroll bar pages down, then a person types and leaves by Down
    // The kinds above are the ones the sequences kept as fixed cases were drawn from.
    PageKey,            // PgDn, PgUp, Ctrl+Home or Ctrl+End
    Wheel,              // a notch of the mouse wheel, down or up
    BarByMouse,         // the scroll bar's arrows or its page area, pressed and let go
    RowBarDelete,       // a click on a row's bar, maybe a Shift+click on another's, Ctrl+Del, confirmed
    // The kinds above are the ones the sequences kept from base 20270501 on were drawn from.
    TypeInPlace,        // F2 on the name, typed on after the name the cell shows
    TypeWithEditKeys,   // a name typed with a slip mended by Backspace, Left and typing on
    CellKeys,           // a name typed, then Home, Delete, a letter, Right, a letter and End in the cell
    TypeAndEnter,       // type into a cell, leave it by Enter: on to the next column, or the next record
    Paste,              // a name or a value copied elsewhere, put into a cell by Ctrl+V
    NotANumber,         // letters typed into the value, the cell left: the message answered, then mended
    DuplicateKey,       // another record's key typed into the key, the row left: the message answered, Esc
    EmptyKey,           // the key of a record emptied, or a new record given none, the row left
    RowBarCtrlClicks,   // a click on a row's bar, Ctrl+clicks on others', Ctrl+Del, answered
    RowBarDrag,         // a drag along the row bar, maybe back or across its start, Ctrl+Del, answered
    DoubleClickCell,    // a double click in a cell, then typing
    DoubleClickRowBar,  // a double click on a row's bar, Ctrl+Del, answered
    // The kinds above are the ones the sequences kept from base 20261214 on with every kind were drawn from.
    RowBarPickHideDelete,  // a click and Ctrl+clicks on the row bar, the program's filter hiding a run, Ctrl+Del
    // The kinds above are the ones the sequences kept from base 31415001 on were drawn from.
    CtrlZ,                 // maybe a cell typed into, then Ctrl+Z
    CutAndPaste,           // a name cut by Ctrl+X, another typed in its place, Down, the cut name pasted by Ctrl+V
    FocusAway,             // maybe a cell typed into, the focus taken by another control and given back
    FormCloses,            // maybe a cell typed into, the grid's form closed and opened again
    RowBarDragPastEdge,    // a press on a row's bar held below or above the rows while the window scrolls, Ctrl+Del
    // The kinds above are the ones the sequences kept from base 61803001 on were drawn from.
    HeadingClick,          // maybe a cell typed into, a click on a heading (plain, Shift, Ctrl), then a cell clicked
    HeadingDrag,           // a heading clicked, pressed again and dragged onto another's, then a cell clicked
    ShiftKeys,             // maybe a cell typed into, then Shift+Up, Shift+Down, Shift+PgUp or Shift+PgDn
    ShiftHomeEnd,          // Shift+Home or Shift+End in the name, then a name typed
    ShiftClickBar,         // a click or a Shift+click on a row's bar, maybe Ctrl+clicks, Shift+clicks, Ctrl+Del
    ShiftClickCell,        // maybe a cell typed into, then a Shift+click on a cell of another row
    // The kinds above are the ones the sequences kept with the headings and Shift were drawn from.
    TypeFar,               // a note typed into the wide table's last column but one, the row left by Down or a click
    Count
};
constexpr int ClassicKindCount = static_cast<int>(TActionKind::PageKey);
constexpr int RowBarKindCount = static_cast<int>(TActionKind::TypeInPlace);
constexpr int EditKeysKindCount = static_cast<int>(TActionKind::TypeWithEditKeys) + 1;
// The keys inside the cell and the values a field or the table refuses.
inline const std::vector<TActionKind>& CellAndRefusalKinds()
{
    static const std::vector<TActionKind> kinds{TActionKind::CellKeys,   TActionKind::TypeAndEnter,
                                                TActionKind::Paste,      TActionKind::NotANumber,
                                                TActionKind::DuplicateKey, TActionKind::EmptyKey};
    return kinds;
}
constexpr int MouseKindCount = static_cast<int>(TActionKind::DoubleClickRowBar) + 1;
// The mouse's Ctrl+clicks, drags and double clicks on the row bar and in a cell.
inline const std::vector<TActionKind>& MouseKinds()
{
    static const std::vector<TActionKind> kinds{TActionKind::RowBarCtrlClicks, TActionKind::RowBarDrag,
                                                TActionKind::DoubleClickCell, TActionKind::DoubleClickRowBar};
    return kinds;
}
constexpr int AllKindCount = static_cast<int>(TActionKind::Count);
// The kinds there were when the sequences kept up to base 20400001 failed.
constexpr int RowBarFilterKindCount = static_cast<int>(TActionKind::RowBarPickHideDelete);
// ... and up to base 31415001.
constexpr int HiddenRunKindCount = static_cast<int>(TActionKind::RowBarPickHideDelete) + 1;
// ... and up to base 61803001.
constexpr int FocusAndDragKindCount = static_cast<int>(TActionKind::RowBarDragPastEdge) + 1;
// ... and with the headings, Shift and the key of two columns.
constexpr int HeadingAndShiftKindCount = static_cast<int>(TActionKind::ShiftClickCell) + 1;
// ... and with the note typed far right.
constexpr int WideNoteKindCount = static_cast<int>(TActionKind::TypeFar) + 1;

struct TEditAction {
    TActionKind Kind = TActionKind::Esc;
    int A = 0;  // which column, row, record or value, read modulo what there is
    int B = 0;
};

inline const char* ActionName(TActionKind kind)
{
    static const char* const names[] = {"type+Down", "type+Up",  "type+Tab",   "type+click", "type",
                                        "Esc",       "Ins",      "append",     "Ctrl+Del",   "Ctrl+Del range",
                                        "sort",      "filter",   "Requery",    "Close+Open", "other insert",
                                        "other update", "other delete", "bar+type", "page key", "wheel",
                                        "bar by mouse", "row bar+Ctrl+Del", "F2+type", "type+Backspace+Left",
                                        "type+Home+Delete+Right+End", "type+Enter", "Ctrl+V", "letters in the value",
                                        "duplicate key", "empty key",
                                        "row bar+Ctrl+clicks+Ctrl+Del", "row bar drag+Ctrl+Del",
                                        "double click+type", "row bar double click+Ctrl+Del",
                                        "row bar+Ctrl+clicks+filter+Ctrl+Del", "Ctrl+Z", "Ctrl+X+type+Down+Ctrl+V",
                                        "focus away and back", "form closed and opened",
                                        "row bar drag past the edge+Ctrl+Del", "heading click+cell click",
                                        "heading drag+cell click", "Shift+arrow or page key",
                                        "Shift+Home or Shift+End+type", "row bar Shift+clicks+Ctrl+Del",
                                        "type+Shift+click", "type far right+Down or click"};
    static_assert(sizeof(names) / sizeof(names[0]) == static_cast<std::size_t>(TActionKind::Count));
    return names[static_cast<int>(kind)];
}

inline std::string Describe(const std::vector<TEditAction>& actions)
{
    std::string text;
    for (std::size_t i = 0; i < actions.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(i + 1) + ":" + ActionName(actions[i].Kind) + "(" +
                std::to_string(actions[i].A) + "," + std::to_string(actions[i].B) + ")";
    return text;
}

// Actions drawn from the kinds given, typing twice as often as the rest.
inline std::vector<TEditAction> RandomActions(std::mt19937& rng, int count, const std::vector<TActionKind>& kinds)
{
    std::vector<TActionKind> weighted;
    for (const TActionKind kind : kinds) {
        weighted.push_back(kind);
        if (kind <= TActionKind::TypeOnly)
            weighted.push_back(kind);
    }
    std::vector<TEditAction> actions;
    std::uniform_int_distribution<std::size_t> pick(0, weighted.size() - 1);
    std::uniform_int_distribution<int> number(0, 999);
    for (int i = 0; i < count; ++i) {
        const TActionKind kind = weighted[pick(rng)];
        const int a = number(rng);
        actions.push_back({kind, a, number(rng)});
    }
    return actions;
}

// Every kind of action, or only the first ones, which a kept sequence was drawn from.
inline std::vector<TActionKind> AllKinds(int count = AllKindCount)
{
    std::vector<TActionKind> kinds;
    for (int k = 0; k < count; ++k)
        kinds.push_back(static_cast<TActionKind>(k));
    return kinds;
}

// Three bytes an action: its kind among those given, then A and B.
inline std::vector<TEditAction> ActionsFromBytes(const std::string& bytes, const std::vector<TActionKind>& kinds)
{
    std::vector<TEditAction> actions;
    for (std::size_t i = 0; i + 2 < bytes.size() && actions.size() < 80; i += 3)
        actions.push_back({kinds[static_cast<unsigned char>(bytes[i]) % kinds.size()],
                           static_cast<unsigned char>(bytes[i + 1]), static_cast<unsigned char>(bytes[i + 2])});
    return actions;
}

// ---- The model -----------------------------------------------------------------------------

struct TModelRecord {
    std::string Key;  // the visible key ("" for a table keyed by its rowid), or its first column
    std::string Key2;  // the key's second column as text, where it has two; else ""

    std::optional<std::string> Nome;
    std::optional<double> Valor;
    std::optional<std::string> Obs;  // the wide table's note typed into, far right
};

inline std::string RecordText(const TModelRecord& r)
{
    std::ostringstream out;
    out << r.Key << (r.Key2.empty() ? "" : "/" + r.Key2) << "|" << (r.Nome ? *r.Nome : "-") << "|";
    if (r.Valor)
        out << *r.Valor;
    else
        out << "-";
    if (r.Obs)
        out << "|" << *r.Obs;
    return out.str();
}

inline bool operator==(const TModelRecord& a, const TModelRecord& b)
{
    return a.Key == b.Key && a.Key2 == b.Key2 && a.Nome == b.Nome && a.Valor == b.Valor && a.Obs == b.Obs;
}

// ---- The scene and its runner ----------------------------------------------------------------

// The bound grid, five whole rows high, only its vertical bar shown.
class TEditGrid : public TtsCustomDBGrid {
public:
    static constexpr int Rows = 5;
    TEditGrid() : TtsCustomDBGrid(nullptr)
    {
        SetGridScrollBars(ssVertical);
        SetBounds(0, 0, 420, 200);
        SetClientHeight(FixedAreaHeight() + Rows * DefaultRowHeight());
    }
    bool EditorShownNow() const { return CellEditorShown(); }
    // Both bars, for a table wider than the grid: the rows stay as many.
    void ShowBothBars()
    {
        SetGridScrollBars(ssBoth);
        SetClientHeight(FixedAreaHeight() + Rows * DefaultRowHeight() + HorzScrollBarHeight());
    }
};

class TRandomEditRun {
public:
    static constexpr std::int64_t NewRecord = -1;  // the record being inserted
    static constexpr std::int64_t NoRecord = 0;

    TRandomEditRun(const std::string& fileName, TEditSetup setup, plat::FakeClock& clock)
        : file_(fileName), setup_(setup), clock_(clock), sim_(&clock)
    {
    }
    ~TRandomEditRun()
    {
        if (grid_)
            grid_->SetDataSourceProp(nullptr);
    }

    // Runs the actions; "" when every rule held after every one of them.
    std::string Run(const std::vector<TEditAction>& actions)
    {
        try {
            if (std::string failure = Build(); !failure.empty())
                return "set-up: " + failure;
            if (std::string failure = Check(); !failure.empty())
                return "before any action: " + failure;
            for (std::size_t i = 0; i < actions.size(); ++i) {
                step_ = i;
                std::string failure = Apply(actions[i]);
                if (std::getenv("TORVANE_EDIT_TRACE") != nullptr)
                    Trace(actions[i]);
                if (failure.empty())
                    failure = Check();
                if (!failure.empty())
                    return "after action " + std::to_string(i + 1) + " (" + ActionName(actions[i].Kind) + "): " +
                           failure;
            }
        } catch (const plat::Exception& e) {
            return "after action " + std::to_string(step_ + 1) + ": raised " + e.Message();
        } catch (const std::exception& e) {
            return "after action " + std::to_string(step_ + 1) + ": the model failed: " + e.what();
        }
        return "";
    }

private:
    // What the dataset and the grid hold after an action, for TORVANE_EDIT_TRACE.
    void Trace(const TEditAction& a)
    {
        const auto fields = Data().Active() && !Data().IsEmpty() ? FieldsRecord() : std::nullopt;
        std::fprintf(stderr, "%s(%d,%d): state %d, fields %s, row %d top %d col %d, editor '%s', model current %s\n",
                     ActionName(a.Kind), a.A, a.B, static_cast<int>(Data().State()),
                     fields ? RecordText(*fields).c_str() : "-", grid_->Row(), grid_->TopRow(), grid_->CurrentDataCol(),
                     plat::VarToStr(grid_->CurrentCell().GetEditValue()).c_str(), std::to_string(current_).c_str());
        for (int r = 1; r <= grid_->GridData().GetRecordCount(); ++r) {
            const auto shown = RowRecord(r);
            std::fprintf(stderr, "      row %d: %s\n", r, shown ? RecordText(*shown).c_str() : "new");
        }
    }

    // ---- Building ----------------------------------------------------------------------------

    std::string KeyName() const
    {
        return setup_.Key == TKeyKind::Text ? "Cod" : setup_.Key == TKeyKind::Composite ? "Serie" : "Id";
    }
    // The key's columns in the order of the primary key, as a sort names them.
    std::string KeyNames(const std::string& direction = "") const
    {
        return Composite() ? "Serie" + direction + ", Ano" + direction : KeyName() + direction;
    }
    bool HasKeyField() const { return setup_.Key != TKeyKind::RowId; }
    bool Composite() const { return setup_.Key == TKeyKind::Composite; }
    int NomeCol() const { return Composite() ? 3 : HasKeyField() ? 2 : 1; }
    int ValorCol() const { return NomeCol() + 1; }
    // The wide table's four notes after the value; the third is typed into.
    int ColumnCount() const { return Composite() ? 8 : ValorCol(); }
    int ObsCol() const { return Composite() ? 7 : 0; }
    // Where the model has data column col shown, 1 for the first column after the row bar.
    int ShownAt(int col) const
    {
        return static_cast<int>(std::find(columns_.begin(), columns_.end(), col) - columns_.begin()) + 1;
    }
    // The columns as the table gives them, before any was moved. The dataset opened
    // again (closed and opened, read again, the engine's table on another index)
    // lays them out afresh, one to a field in the fields' order, as the grid's
    // form made them: no column was moved in the form.
    void ColumnsAsDesigned()
    {
        columns_.clear();
        for (int col = 1; col <= ColumnCount(); ++col)
            columns_.push_back(col);
    }

    std::string Build()
    {
        std::remove(file_.c_str());
        std::string ddl;
        switch (setup_.Key) {
        case TKeyKind::Integer: ddl = "CREATE TABLE T (Id INTEGER PRIMARY KEY, Nome VARCHAR(20), Valor DOUBLE)"; break;
        case TKeyKind::Text: ddl = "CREATE TABLE T (Cod VARCHAR(10) PRIMARY KEY, Nome VARCHAR(20), Valor DOUBLE)"; break;
        case TKeyKind::RowId: ddl = "CREATE TABLE T (Nome VARCHAR(20), Valor DOUBLE)"; break;
        case TKeyKind::Composite:
            ddl = "CREATE TABLE T (Serie VARCHAR(10), Ano INTEGER, Nome VARCHAR(20), Valor DOUBLE, Obs1 VARCHAR(12), "
                  "Obs2 VARCHAR(12), Obs3 VARCHAR(12), Obs4 VARCHAR(12), PRIMARY KEY (Serie, Ano))";
            break;
        }
        if (std::string failure = Exec(ddl); !failure.empty())
            return failure;
        for (int i = 1; i <= setup_.Records; ++i) {
            const std::int64_t rowid = 10 * i;
            TModelRecord r{KeyFor(rowid, "k" + std::to_string(100 + 10 * i)), "", "r" + std::to_string(i), 12.5 * i,
                           std::nullopt};
            // Two records to a series, told apart by the year alone.
            if (Composite()) {
                r.Key = "s" + std::to_string((i + 1) / 2);
                r.Key2 = std::to_string(1990 + i);
            }
            if (std::string failure = InsertOnFile(rowid, r); !failure.empty())
                return failure;
            records_[rowid] = r;
        }
        connection_ = std::make_unique<plat::TADOConnection>(nullptr);
        connection_->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file_);
        connection_->Open();
        if (setup_.Cursor) {
            auto table = std::make_unique<plat::TCursorTable>(nullptr);
            table->SetConnection(connection_.get());
            table->SetTableName("T");
            cursorTable_ = table.get();
            data_ = std::move(table);
        } else {
            auto table = std::make_unique<plat::TADOTable>(nullptr);
            table->SetConnection(connection_.get());
            table->SetTableName("T");
            adoTable_ = table.get();
            data_ = std::move(table);
        }
        data_->SetName("tabT");
        ApplySortSpec();
        source_ = std::make_unique<plat::TDataSource>(nullptr);
        source_->SetDataSet(data_.get());
        other_ = std::make_unique<plat::TEdit>(nullptr);
        MakeGrid();
        data_->Open();
        if (grid_->IsStandardDataset() == setup_.Cursor)
            return "the grid is not on the strategy asked for";
        sim_.Focus(grid_.get());
        ResetOrder();
        current_ = FirstVisible();
        return "";
    }

    // The grid as its form makes it. A drag held past the edge scrolls a record
    // each 200 ms, so a drag's length is a matter of the clock alone.
    void MakeGrid()
    {
        grid_ = std::make_unique<TEditGrid>();
        grid_->SetName("dbgT");
        if (!setup_.Cursor)
            grid_->SetDatasetType(dstStandard);
        grid_->SetGridMode(gmEdit);
        grid_->SetAlwaysShowEditor(true);
        grid_->SetConfirmDelete(false);
        grid_->SetScrollSpeed(spLow);
        grid_->SetColMoving(setup_.ColMoving);
        if (Composite())
            grid_->ShowBothBars();
        grid_->SetDataSourceProp(source_.get());
        ColumnsAsDesigned();
    }

    std::string KeyFor(std::int64_t rowid, const std::string& text) const
    {
        switch (setup_.Key) {
        case TKeyKind::Integer: return std::to_string(rowid);
        case TKeyKind::Text:
        case TKeyKind::Composite: return text;
        case TKeyKind::RowId: return "";
        }
        return "";
    }

    // ---- The file, as another connection reads and writes it -----------------------------------

    std::string Exec(const std::string& sql, const std::vector<std::optional<std::string>>& texts = {})
    {
        sqlite3* db = nullptr;
        if (sqlite3_open(file_.c_str(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            return "cannot open the file";
        }
        sqlite3_busy_timeout(db, 2000);
        // The runs are many; what another user writes need not reach the disk.
        sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        std::string failure;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            failure = sqlite3_errmsg(db);
        } else {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (texts[i])
                    sqlite3_bind_text(statement, static_cast<int>(i + 1), texts[i]->c_str(), -1, SQLITE_TRANSIENT);
                else
                    sqlite3_bind_null(statement, static_cast<int>(i + 1));
            }
            if (sqlite3_step(statement) != SQLITE_DONE)
                failure = sqlite3_errmsg(db);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return failure.empty() ? "" : sql + ": " + failure;
    }

    static std::optional<std::string> Text(const std::optional<double>& v)
    {
        if (!v)
            return std::nullopt;
        std::ostringstream out;
        out << *v;
        return out.str();
    }

    std::string InsertOnFile(std::int64_t rowid, const TModelRecord& r)
    {
        switch (setup_.Key) {
        case TKeyKind::Integer:
            return Exec("INSERT INTO T (Id, Nome, Valor) VALUES (" + std::to_string(rowid) + ", ?, ?)", {r.Nome, Text(r.Valor)});
        case TKeyKind::Text:
            return Exec("INSERT INTO T (rowid, Cod, Nome, Valor) VALUES (" + std::to_string(rowid) + ", ?, ?, ?)",
                        {r.Key, r.Nome, Text(r.Valor)});
        case TKeyKind::RowId:
            return Exec("INSERT INTO T (rowid, Nome, Valor) VALUES (" + std::to_string(rowid) + ", ?, ?)", {r.Nome, Text(r.Valor)});
        case TKeyKind::Composite:
            return Exec("INSERT INTO T (rowid, Serie, Ano, Nome, Valor) VALUES (" + std::to_string(rowid) + ", ?, ?, ?, ?)",
                        {r.Key, r.Key2, r.Nome, Text(r.Valor)});
        }
        return "";
    }

    std::map<std::int64_t, TModelRecord> FileRecords(std::string& failure)
    {
        std::map<std::int64_t, TModelRecord> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            failure = "cannot read the file";
            return rows;
        }
        const std::string sql = std::string("SELECT rowid, ") + (HasKeyField() ? KeyName() : "''") + ", Nome, Valor, " +
                                (Composite() ? "Ano, Obs3" : "'', NULL") + " FROM T";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                TModelRecord r;
                const auto text = [&](int c) -> std::optional<std::string> {
                    if (sqlite3_column_type(statement, c) == SQLITE_NULL)
                        return std::nullopt;
                    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
                };
                r.Key = text(1).value_or("<null>");
                r.Nome = text(2);
                if (sqlite3_column_type(statement, 3) != SQLITE_NULL)
                    r.Valor = sqlite3_column_double(statement, 3);
                if (Composite())
                    r.Key2 = text(4).value_or("<null>");
                r.Obs = text(5);
                rows[sqlite3_column_int64(statement, 0)] = r;
            }
        } else {
            failure = sqlite3_errmsg(db);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    // ---- The dataset's order -----------------------------------------------------------------

    // 0: by the key (the rowid table by name), 1: the same descending (the engine's
    // table has no descending index: by value, then key), 2: by value descending.
    void ApplySortSpec()
    {
        if (cursorTable_ != nullptr) {
            cursorTable_->SetIndexFieldNames(sort_ == 0 ? "" : Composite() ? "Valor;Serie;Ano" : "Valor;" + KeyName());
            return;
        }
        const std::string key = HasKeyField() ? KeyNames() : "Nome";
        adoTable_->SetSort(sort_ == 0 ? key : sort_ == 1 ? (HasKeyField() ? KeyNames(" DESC") : key + " DESC") : "Valor DESC");
    }

    static int CompareNullable(const std::optional<double>& a, const std::optional<double>& b)
    {
        if (!a || !b)
            return !a && !b ? 0 : (!a ? -1 : 1);
        return *a < *b ? -1 : *a > *b ? 1 : 0;
    }
    static int CompareNullable(const std::optional<std::string>& a, const std::optional<std::string>& b)
    {
        if (!a || !b)
            return !a && !b ? 0 : (!a ? -1 : 1);
        return a->compare(*b) < 0 ? -1 : a->compare(*b) > 0 ? 1 : 0;
    }
    int CompareKeys(std::int64_t a, std::int64_t b) const
    {
        if (setup_.Key == TKeyKind::Text || Composite()) {
            const TModelRecord& x = records_.at(a);
            const TModelRecord& y = records_.at(b);
            if (const int c = x.Key.compare(y.Key); c != 0)
                return c < 0 ? -1 : 1;
            if (!Composite())
                return 0;
            const long long m = std::atoll(x.Key2.c_str());
            const long long n = std::atoll(y.Key2.c_str());
            return m < n ? -1 : m > n ? 1 : 0;
        }
        return a < b ? -1 : a > b ? 1 : 0;
    }
    // Whether record a comes before record b in the order now asked for.
    bool Before(std::int64_t a, std::int64_t b) const
    {
        const TModelRecord& x = records_.at(a);
        const TModelRecord& y = records_.at(b);
        if (setup_.Cursor) {
            if (sort_ != 0) {
                if (const int c = CompareNullable(x.Valor, y.Valor); c != 0)
                    return c < 0;
            }
            return CompareKeys(a, b) < 0;
        }
        int c = 0;
        if (sort_ == 2)
            c = -CompareNullable(x.Valor, y.Valor);
        else if (HasKeyField())
            c = CompareKeys(a, b);
        else
            c = CompareNullable(x.Nome, y.Nome);
        return (sort_ == 1 ? -c : c) < 0;
    }
    // The records read again: in rowid order, sorted as asked (a stable sort, as the
    // dataset's).
    void ResetOrder()
    {
        order_.clear();
        for (const auto& [rowid, r] : records_)
            order_.push_back(rowid);
        std::stable_sort(order_.begin(), order_.end(), [this](std::int64_t a, std::int64_t b) { return Before(a, b); });
    }
    // Whether the filter takes a record (an empty value fails every condition).
    bool Passes(const TModelRecord& r) const
    {
        if (filter_ != 3)
            return PassesCondition(r, filter_);
        // "<>" holds for a Null: a record without the value stays.
        const std::optional<std::string> value = Composite()     ? std::optional<std::string>(r.Key2)
                                                 : HasKeyField() ? std::optional<std::string>(r.Key)
                                                                 : r.Nome;
        return PassesCondition(r, hiddenBase_) && (!value || !hiddenValues_.contains(*value));
    }
    static bool PassesCondition(const TModelRecord& r, int filter)
    {
        return filter == 0 || (r.Valor && (filter == 1 ? *r.Valor >= 50 : *r.Valor < 40));
    }
    // The filter the program switches to: off, or on with the first condition, or
    // with the other when the set-up takes both.
    int NextFilter(int b) const { return filter_ != 0 ? 0 : setup_.OtherFilters ? 1 + b % 2 : 1; }
    void SwitchFilter(int next)
    {
        filter_ = next;
        if (filter_ == 3)
            Data().SetFilter(HiddenFilter());
        else if (filter_ != 0)
            Data().SetFilter(Condition(filter_));
        Data().SetFiltered(filter_ != 0);
        current_ = FirstVisible();
    }
    static std::string Condition(int filter) { return filter == 1 ? "Valor >= 50" : "Valor < 40"; }
    // The filter that hides the records of hiddenValues_ by their key, or by their name
    // where the rowid is the key, beside the condition that held before.
    std::string HiddenFilter() const
    {
        std::string filter = hiddenBase_ != 0 ? "(" + Condition(hiddenBase_) + ")" : "";
        for (const std::string& value : hiddenValues_)
            filter += (filter.empty() ? "" : " AND ") + (Composite() ? "Ano" : HasKeyField() ? KeyName() : std::string("Nome")) +
                      " <> " + (setup_.Key == TKeyKind::Integer || Composite() ? value : "'" + value + "'");
        return filter;
    }
    bool Visible(std::int64_t rowid) const
    {
        const TModelRecord& r = records_.at(rowid);
        return Passes(r);
    }
    // The records the dataset shows, in its order; the engine's table keeps its
    // order itself.
    std::vector<std::int64_t> VisibleOrder()
    {
        if (setup_.Cursor)
            ResetOrder();
        std::vector<std::int64_t> shown;
        for (const std::int64_t rowid : order_)
            if (Visible(rowid))
                shown.push_back(rowid);
        return shown;
    }
    std::int64_t FirstVisible()
    {
        const auto shown = VisibleOrder();
        return shown.empty() ? NoRecord : shown.front();
    }
    std::int64_t LastVisible()
    {
        const auto shown = VisibleOrder();
        return shown.empty() ? NoRecord : shown.back();
    }
    int IndexOf(std::int64_t rowid)
    {
        const auto shown = VisibleOrder();
        const auto at = std::find(shown.begin(), shown.end(), rowid);
        return at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
    }
    // The visible record that stands where a hidden one stood: the first that followed
    // it in the order before it was hidden, else the last. The engine's order is the
    // one its post read the record in, not the one its new values would give it.
    std::int64_t InPlaceOf(std::int64_t hidden, const std::vector<std::int64_t>& orderBefore)
    {
        const auto shown = VisibleOrder();
        const auto at = std::find(orderBefore.begin(), orderBefore.end(), hidden);
        for (auto i = at; i != orderBefore.end(); ++i)
            if (std::find(shown.begin(), shown.end(), *i) != shown.end())
                return *i;
        return shown.empty() ? NoRecord : shown.back();
    }
    // The records the engine's table showed when it last read them, in its order then.
    std::vector<std::int64_t> ReadVisibleOrder() const { return VisibleOf(read_, readOrder_); }
    std::vector<std::int64_t> VisibleOf(const std::map<std::int64_t, TModelRecord>& records,
                                               const std::vector<std::int64_t>& order) const
    {
        std::vector<std::int64_t> shown;
        for (const std::int64_t rowid : order)
            if (Passes(records.at(rowid)))
                shown.push_back(rowid);
        return shown;
    }
    // The records of an order with the new record's row where it was opened.
    std::vector<std::int64_t> WithNewRecord(std::vector<std::int64_t> order) const
    {
        if (pending_.Active && pending_.IsNew && setup_.Cursor && pending_.Before != NoRecord) {
            // The engine's window keeps an insert's row after the record that came
            // before it when it was opened, whatever others inserted after that
            // record meanwhile; where that record went, the row keeps its place:
            // before the first record that followed it then and still shows.
            auto at = order.begin();
            if (pending_.After != NoRecord) {
                at = std::find(order.begin(), order.end(), pending_.After);
                if (at != order.end()) {
                    ++at;
                } else {
                    auto next = std::find(pending_.Opened.begin(), pending_.Opened.end(), pending_.After);
                    while (next != pending_.Opened.end() &&
                           (at = std::find(order.begin(), order.end(), *next)) == order.end())
                        ++next;
                }
            }
            order.insert(at, NewRecord);
            return order;
        }
        if (pending_.Active && pending_.IsNew) {
            // An append stands after the record that was last when it began, other
            // users' records since read after it.
            auto at = std::find(order.begin(), order.end(), pending_.Before);
            if (pending_.Before == NoRecord) {
                at = std::find(order.begin(), order.end(), pending_.From);
                at = at == order.end() ? at : std::next(at);
            }
            order.insert(at, NewRecord);
        }
        return order;
    }
    // The dataset's order before the edit under way is posted: a new record stands
    // where it was opened, under the rowid its post will give it. While another
    // connection's change waits, the order is the one the table was last read in,
    // which the dataset goes on in when the post hides the record.
    std::vector<std::int64_t> OrderBeforePost()
    {
        // The engine read only the records its filter took then: one that another
        // connection's change brought into the filter since followed nothing.
        std::vector<std::int64_t> order = stale_ ? ReadVisibleOrder() : OrderNow();
        if (pending_.Active && pending_.IsNew) {
            const auto at = pending_.Before == NoRecord ? order.end()
                                                        : std::find(order.begin(), order.end(), pending_.Before);
            order.insert(at, NextRowid());
        }
        return order;
    }
    // The dataset's order now, the hidden records included.
    std::vector<std::int64_t> OrderNow()
    {
        VisibleOrder();
        return order_;
    }
    std::int64_t NextRowid() const { return records_.empty() ? 1 : records_.rbegin()->first + 1; }

    // ---- The edit under way ------------------------------------------------------------------

    struct TPending {
        bool Active = false;     // the dataset is in edit or insert
        bool IsNew = false;      // an insert (Ins, or an append when Before is NoRecord)
        std::int64_t Target = NoRecord;
        std::int64_t Before = NoRecord;  // an insert: the record it stands before
        std::int64_t From = NoRecord;    // an append: the record it began from, the last then
        std::int64_t After = NoRecord;   // an insert: the record before it then (none: it came first)
        std::vector<std::int64_t> Opened;  // and the records shown then, in their order
        std::map<int, std::string> Written;  // column -> text written into the field
        std::optional<std::pair<int, std::string>> Editor;  // typed, still in the cell
        // A column whose cell's edit ended with the editor left on it (the focus
        // left the grid): its text written, the caret after it, nothing selected.
        std::optional<int> CaretAfter;
    };

    // What typing in column col goes on after: the text typed there, or written
    // with the caret left after it; nothing where the cell shows its value selected.
    std::string TypedOn(int col) const
    {
        if (pending_.Editor && pending_.Editor->first == col)
            return pending_.Editor->second;
        if (pending_.CaretAfter == col && pending_.Written.contains(col))
            return pending_.Written.at(col);
        return "";
    }

    // The editor takes no more of a name than its field holds.
    static constexpr std::size_t NomeLength = 20;
    static constexpr std::size_t ObsLength = 12;
    std::string Fitted(int col, const std::string& text) const
    {
        const std::size_t length = col == NomeCol() ? NomeLength : col == ObsCol() ? ObsLength : text.size();
        return text.size() > length ? text.substr(0, length) : text;
    }

    bool Typed() const { return pending_.Active && (!pending_.Written.empty() || pending_.Editor); }

    // The record as the post writes it.
    TModelRecord Merged()
    {
        TModelRecord r = pending_.IsNew ? TModelRecord{} : records_.at(pending_.Target);
        std::map<int, std::string> all = pending_.Written;
        if (pending_.Editor)
            all[pending_.Editor->first] = pending_.Editor->second;
        for (const auto& [col, text] : all) {
            if (col == NomeCol())
                r.Nome = text;
            else if (col == ValorCol())
                r.Valor = std::stod(text);
            else if (col == 2 && Composite())
                r.Key2 = text.empty() ? "<null>" : text;
            else if (col == ObsCol())
                r.Obs = text;
            else
                r.Key = text;
        }
        return r;
    }

    // The edit posted (anything typed) or dropped (nothing typed); answers the posted
    // record, NoRecord when none.
    std::int64_t Settle()
    {
        if (!pending_.Active)
            return NoRecord;
        std::int64_t posted = NoRecord;
        if (Typed()) {
            TModelRecord r = Merged();
            if (pending_.IsNew) {
                posted = NextRowid();
                if (setup_.Key == TKeyKind::Integer)
                    r.Key = std::to_string(posted);
                records_[posted] = r;
                // The snapshot keeps the new record where it was inserted.
                const auto at = pending_.Before == NoRecord ? order_.end()
                                                            : std::find(order_.begin(), order_.end(), pending_.Before);
                order_.insert(at, posted);
            } else {
                posted = pending_.Target;
                records_[posted] = r;
            }
        }
        pending_ = TPending{};
        stale_ = false;
        return posted;
    }

    // The program's operations post an edit under way first (or let an untouched one
    // go) and stay on the record: the posted one, or where a dropped insert stood.
    void SettleForProgram()
    {
        const bool wasNew = pending_.Active && pending_.IsNew;
        const std::int64_t before = pending_.Before;
        const std::vector<std::int64_t> orderBefore = OrderBeforePost();
        const std::int64_t posted = Settle();
        if (posted != NoRecord) {
            // A post the filter hides leaves the dataset on the record after it in
            // the order the post read it in.
            current_ = IndexOf(posted) >= 0 ? posted : InPlaceOf(posted, orderBefore);
        } else if (wasNew) {
            // A new record let go returns to the record it stood before, or to the
            // one that took that record's place (another connection deleted it, or
            // changed it so the filter hides it), or for an append to the last.
            current_ = before == NoRecord       ? LastVisible()
                       : IndexOf(before) >= 0 ? before
                                              : InPlaceOf(before, orderBefore);
        }
    }

    // ---- Reading the grid --------------------------------------------------------------------

    plat::TDataSet& Data() { return *data_; }

    std::optional<TModelRecord> FieldsRecord()
    {
        TModelRecord r;
        if (HasKeyField()) {
            plat::TField* key = Data().FieldByName(KeyName());
            r.Key = key->IsNull() ? "<null>" : key->AsString();
        }
        if (Composite()) {
            plat::TField* year = Data().FieldByName("Ano");
            r.Key2 = year->IsNull() ? "<null>" : year->AsString();
            plat::TField* note = Data().FieldByName("Obs3");
            if (!note->IsNull())
                r.Obs = note->AsString();
        }
        plat::TField* nome = Data().FieldByName("Nome");
        plat::TField* valor = Data().FieldByName("Valor");
        if (!nome->IsNull())
            r.Nome = nome->AsString();
        if (!valor->IsNull())
            r.Valor = valor->AsFloat();
        return r;
    }

    // What window row r shows: its record, or none for the row of a record being inserted.
    std::optional<TModelRecord> RowRecord(int r)
    {
        TtsGridData& data = grid_->GridData();
        if (data.GetRowBookmark(r).empty())
            return std::nullopt;
        const TtsActiveRowGuard guard(data);
        data.SetActiveRecord(r);
        return FieldsRecord();
    }

    std::int64_t RowidOf(const TModelRecord& shown)
    {
        for (const auto& [rowid, r] : records_)
            if (r == shown)
                return rowid;
        return NoRecord;
    }

    // The record a window not read again since another connection's change shows:
    // one of the records as the dataset last read them, named by its key (the rowid
    // table by its values then).
    std::int64_t RowidOfRead(const TModelRecord& shown)
    {
        for (const auto& [rowid, r] : read_)
            if (HasKeyField() ? r.Key == shown.Key && r.Key2 == shown.Key2 : r == shown)
                return rowid;
        return NoRecord;
    }

    // The model's record that the grid's current row shows; NewRecord for the row of
    // a record being inserted, NoRecord when the row shows none of the model's.
    std::int64_t GridCurrent()
    {
        const int row = grid_->Row();
        if (row < 1 || row > grid_->GridData().GetRecordCount()) {
            // The engine's window may leave the current record out of sight (a
            // refresh reads the window from the first record): the dataset's record.
            if (setup_.Cursor && !pending_.Active) {
                const auto fields = FieldsRecord();
                return fields ? RowidOf(*fields) : NoRecord;
            }
            // ... the record being edited too, which its key names.
            if (setup_.Cursor && pending_.Active && !pending_.IsNew &&
                Data().State() == plat::TDataSetState::dsEdit) {
                const auto fields = FieldsRecord();
                for (const auto& [rowid, r] : records_)
                    if (fields && r.Key == fields->Key && r.Key2 == fields->Key2)
                        return rowid;
                return NoRecord;
            }
            if (setup_.Cursor && pending_.Active && pending_.IsNew && row < 1 &&
                Data().State() == plat::TDataSetState::dsInsert)
                return NewRecord;
            return NoRecord;
        }
        if (pending_.Active && pending_.IsNew && grid_->GridData().GetRowBookmark(row).empty())
            return NewRecord;
        if (pending_.Active && !pending_.IsNew && grid_->GridData().GetRowBookmark(row) == Data().Bookmark())
            return pending_.Target;
        const auto shown = RowRecord(row);
        return shown ? RowidOf(*shown) : NoRecord;
    }

    std::string Shown(std::int64_t rowid)
    {
        if (rowid == NewRecord)
            return "the new record";
        if (rowid == NoRecord)
            return "no record";
        return RecordText(records_.contains(rowid) ? records_.at(rowid) : read_.at(rowid));
    }

    // ---- The rules -----------------------------------------------------------------------------

    // The rules; messages beyond the questions answered (or asked) are failures.
    std::string Check(std::size_t asked = 0)
    {
        plat::DispatchPendingMessages();
        if (prompter_.Shown().size() > std::max(asked, answered_))
            return "a message was shown: " + prompter_.Shown().back().Text();
        std::string failure;
        const auto onFile = FileRecords(failure);
        if (!failure.empty())
            return failure;
        if (onFile.size() != records_.size() ||
            !std::equal(onFile.begin(), onFile.end(), records_.begin(),
                        [](const auto& a, const auto& b) { return a.first == b.first && a.second == b.second; })) {
            std::string text = "the file holds";
            for (const auto& [rowid, r] : onFile)
                text += " " + std::to_string(rowid) + ":" + RecordText(r);
            text += "; the model";
            for (const auto& [rowid, r] : records_)
                text += " " + std::to_string(rowid) + ":" + RecordText(r);
            return text;
        }
        if (!Data().Active())
            return "the dataset is closed";
        if (grid_->Cols() != ColumnCount())
            return "the grid has " + std::to_string(grid_->Cols()) + " columns";
        for (int at = 1; at <= ColumnCount(); ++at)
            if (grid_->DataColOf(at) != columns_[static_cast<std::size_t>(at - 1)])
                return "the grid shows column " + std::to_string(grid_->DataColOf(at)) + " at " + std::to_string(at) +
                       ", the model column " + std::to_string(columns_[static_cast<std::size_t>(at - 1)]);
        if (selected_.empty() && grid_->RecordSelection().HasSelection())
            return "records are selected, the model's none";
        const bool editing = Data().State() == plat::TDataSetState::dsEdit || Data().State() == plat::TDataSetState::dsInsert;
        if (editing != pending_.Active)
            return std::string("the dataset is ") + (editing ? "" : "not ") + "editing";
        if (pending_.Active && pending_.IsNew != (Data().State() == plat::TDataSetState::dsInsert))
            return "the dataset's edit is not the model's kind";
        // The window: a run of the visible records, a new record's row where it was
        // opened. While another connection's change waits for the edit to end, the
        // window shows the records as the table last read them, or, after a refresh
        // the program asked for, as they are now.
        TtsGridData& data = grid_->GridData();
        const int rows = data.GetRecordCount();
        std::vector<std::int64_t> window;
        for (int r = 1; r <= rows; ++r) {
            if (data.GetRowBookmark(r).empty()) {
                window.push_back(NewRecord);
                continue;
            }
            const auto shown = RowRecord(r);
            std::int64_t rowid = shown ? RowidOf(*shown) : NoRecord;
            if (rowid == NoRecord && shown && stale_)
                for (const auto* records : {&read_, &refreshed_})
                    for (const auto& [id, record] : *records)
                        if (record == *shown)
                            rowid = id;
            // The record being edited shows what was written into its fields.
            if (pending_.Active && !pending_.IsNew && data.GetRowBookmark(r) == Data().Bookmark())
                rowid = pending_.Target;
            if (rowid == NoRecord)
                return "window row " + std::to_string(r) + " shows " + (shown ? RecordText(*shown) : "?") +
                       ", no record of the model";
            window.push_back(rowid);
        }
        std::vector<std::vector<std::int64_t>> orders{WithNewRecord(VisibleOrder())};
        if (stale_)
            orders.push_back(WithNewRecord(ReadVisibleOrder()));
        if (stale_ && !refreshedOrder_.empty())
            orders.push_back(WithNewRecord(VisibleOf(refreshed_, refreshedOrder_)));
        // The engine reads on, meanwhile, through the records as it last took them,
        // and a record another connection deleted since cannot be read: the rows read
        // pass it by, those that showed it before keep it.
        for (std::size_t i = 1, stale = orders.size(); i < stale; ++i) {
            std::vector<std::int64_t> readOn;
            for (const std::int64_t id : orders[i])
                if (id == NewRecord || records_.contains(id) ||
                    std::find(window.begin(), window.end(), id) != window.end())
                    readOn.push_back(id);
            orders.push_back(readOn);
        }
        bool inOrder = false;
        for (const auto& expected : orders) {
            const bool full = static_cast<int>(window.size()) >=
                              std::min<int>(static_cast<int>(expected.size()), TEditGrid::Rows);
            inOrder = inOrder || (full && (window.empty() ? expected.empty()
                                                          : std::search(expected.begin(), expected.end(), window.begin(),
                                                                        window.end()) != expected.end()));
        }
        if (!inOrder) {
            std::string text = "the window shows";
            for (const std::int64_t id : window)
                text += " " + Shown(id);
            text += "; the dataset's order is";
            for (const std::int64_t id : orders.front())
                text += " " + Shown(id);
            return text;
        }
        // The current record.
        const std::int64_t current = GridCurrent();
        if (current != current_)
            return "the grid's current record is " + Shown(current) + ", the model's " + Shown(current_);
        if (current_ > 0 && !pending_.Active) {
            const auto fields = FieldsRecord();
            if (!fields || !(*fields == records_.at(current_)))
                return "the dataset stands on " + (fields ? RecordText(*fields) : "?") + ", not on the current record";
        }
        return "";
    }

    // ---- Acting ------------------------------------------------------------------------------

    void Paint()
    {
        grid_->Invalidate();
        grid_->Update();
    }
    plat::TWinControl* Target()
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : grid_.get();
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        Paint();
        sim_.PressKey(Target(), vk, shift);
        plat::DispatchPendingMessages();
    }
    void TypeText(const std::string& text)
    {
        Paint();
        sim_.Type(Target(), text);
        plat::DispatchPendingMessages();
    }
    void ClickRow(int displayRow, plat::TShiftState shift = 0) { ClickCell(NomeCol(), displayRow, shift); }
    void ClickCell(int col, int displayRow, plat::TShiftState shift = 0)
    {
        BringIntoView(ShownAt(col));
        // A person's clicks are actions apart, never one double click.
        clock_.Advance(2000);
        Paint();
        const plat::TRect r = grid_->CellRect(ShownAt(col), displayRow);
        sim_.Click(grid_.get(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, plat::mbLeft, shift);
        plat::DispatchPendingMessages();
    }

    // The column shown at place at brought whole into view by the arrows of the
    // horizontal bar, as a person scrolls to a column before clicking it; the view
    // alone moves.
    void BringIntoView(int at)
    {
        for (int guard = 0; guard <= ColumnCount(); ++guard) {
            int code = -1;
            if (at < grid_->LeftCol())
                code = plat::SB_LINELEFT;
            else if (at >= grid_->LeftCol() + grid_->VisibleColCount())
                code = plat::SB_LINERIGHT;
            if (code < 0)
                return;
            Paint();
            sim_.Scroll(grid_.get(), plat::SB_HORZ, code);
            sim_.Scroll(grid_.get(), plat::SB_HORZ, plat::SB_ENDSCROLL);
            plat::DispatchPendingMessages();
        }
    }

    // Goes to column col of the current record by Tab and Shift+Tab, as a person does.
    // Leaving a cell writes what its editor holds into its field.
    void ToColumn(int col)
    {
        for (int guard = 0; guard <= ColumnCount() && grid_->CurrentDataCol() != col; ++guard) {
            const int from = grid_->CurrentDataCol();
            Press(plat::VK_TAB, ShownAt(from) < ShownAt(col) ? 0 : plat::ssShift);
            pending_.CaretAfter.reset();

            if (pending_.Editor && pending_.Editor->first == from) {
                pending_.Written[from] = pending_.Editor->second;
                pending_.Editor.reset();
            }
        }
    }

    // The typing part of the typing actions: a column of the current record, a fresh
    // token. A new record of the text-keyed table gets its key first. Pasted, the
    // token comes from the clipboard by Ctrl+V, as copied from another program.
    bool TypeInto(const TEditAction& a, bool paste = false, int only = 0)
    {
        if (current_ == NoRecord && !pending_.Active)
            return false;
        int col = only != 0 ? only : a.A % 2 == 0 ? NomeCol() : ValorCol();
        std::string text = col == NomeCol()  ? (paste ? "p" : "t") + std::to_string(++tokens_)
                           : col == ObsCol() ? "o" + std::to_string(++tokens_)
                                             : std::to_string(a.B % 100);
        // A new record gets what tells it apart first: its key (both its columns,
        // the series a name no record has), or its name where the rowid is the key.
        if (Composite()) {
            // Both columns of the key first, the series a name no record has, then
            // the cell asked for: Esc there takes back that cell alone, and the
            // record keeps a whole key.
            for (int key = FirstMissing(); key != 0; key = FirstMissing()) {
                ToColumn(key);
                if (grid_->CurrentDataCol() != key)
                    return false;
                const std::string value = key == 1 ? "n" + std::to_string(100 + ++tokens_) : std::to_string(2100 + ++tokens_);
                TypeText(value);
                EditorHolds(key, value);
            }
        } else if (const int first = FirstMissing(); first != 0) {
            col = first;
            text = Composite() && first == 2 ? std::to_string(2100 + ++tokens_)
                                             : (first == 1 ? "n" : "t") + std::to_string(100 + ++tokens_);
        }
        ToColumn(col);
        if (grid_->CurrentDataCol() != col)
            return false;
        // A cell reached by the keys or a click shows its value selected, and what is
        // typed takes its place; typed on, the editor holds the caret after the text
        // typed before, and what is typed now goes after it.
        const std::string before = TypedOn(col);
        if (paste) {
            plat::Clipboard().SetAsText(text);
            clipboard_ = text;
            Press('V', plat::ssCtrl);
            // A paste the field's size cannot take whole is not taken at all.
            if (col == NomeCol() && before.size() + text.size() > NomeLength)
                text.clear();
        } else {
            TypeText(text);
        }
        EditorHolds(col, Fitted(col, before + text));
        return true;
    }

    // What the cell's editor holds once a person typed in it: the record in edit.
    void EditorHolds(int col, const std::string& text)
    {
        if (!pending_.Active) {
            pending_.Active = true;
            pending_.Target = current_;
        }
        pending_.Editor = std::make_pair(col, text);
        pending_.CaretAfter.reset();
    }

    // Whether the current cell shows in the window: the keys that act inside the
    // cell's editor are pressed on a cell the person sees.
    bool CellInSight() const
    {
        const int row = grid_->Row();
        return row >= std::max(1, grid_->TopRow()) && row < grid_->TopRow() + TEditGrid::Rows;
    }

    // The name of a record that is no new one, reached by Tab or Shift+Tab.
    bool ToOwnName()
    {
        if ((current_ == NoRecord && !pending_.Active) || (pending_.Active && pending_.IsNew))
            return false;
        ToColumn(NomeCol());
        return grid_->CurrentDataCol() == NomeCol();
    }

    // A row move by a key or a click: the edit is posted (or let go), then the grid
    // moves from the record. Answers whether the model can tell where it lands.
    void AfterRowMove(std::int64_t from, int step, bool appendsPastEnd = true)
    {
        const bool wasNew = pending_.Active && pending_.IsNew;
        const std::int64_t before = pending_.Before;
        const std::vector<std::int64_t> orderBefore = OrderBeforePost();
        const std::int64_t posted = Settle();
        const auto shown = VisibleOrder();
        if (wasNew && posted == NoRecord) {
            // Leaving a new record untouched drops it and is all Down does; Up goes
            // on from the record the insert stood before, and stays on the last
            // record for an append.
            const int at = before != NoRecord ? IndexOf(before) : -1;
            if (at < 0)
                current_ = LastVisible();
            else
                current_ = shown[static_cast<std::size_t>(step < 0 ? std::max(0, at - 1) : at)];
            return;
        }
        const std::int64_t origin = posted != NoRecord ? posted : from;
        // The key moves on from the record left, where the dataset's order now puts
        // it; one its post hid gives its row to the record after it (or the last),
        // and the key moves on from that one.
        int index = IndexOf(origin);
        if (index < 0 && !shown.empty()) {
            const std::int64_t inPlace = InPlaceOf(origin, orderBefore);
            index = IndexOf(inPlace);
        }
        int target = index + step;
        if (!appendsPastEnd)
            target = std::clamp(target, 0, static_cast<int>(shown.size()) - 1);
        if (target < 0) {
            current_ = shown.empty() ? NoRecord : shown[static_cast<std::size_t>(std::max(0, index))];
        } else if (target >= static_cast<int>(shown.size())) {
            // Down past the last record appends.
            current_ = NewRecord;
            pending_.Active = true;
            pending_.IsNew = true;
            pending_.Before = NoRecord;
            pending_.From = shown.empty() ? NoRecord : shown.back();
        } else {
            current_ = shown[static_cast<std::size_t>(target)];
        }
    }

    std::string Apply(const TEditAction& a)
    {
        switch (a.Kind) {
        case TActionKind::TypeAndDown:
        case TActionKind::TypeAndUp:
        case TActionKind::BarThenType: {
            if (a.Kind == TActionKind::BarThenType) {
                if (!setup_.Cursor)
                    SettleForProgram();  // the standard strategy's bar moves the dataset
                grid_->Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_PAGEDOWN, 0));
                plat::DispatchPendingMessages();
                // The standard strategy's bar moves the dataset by the rows in view; the
                // engine's window scrolls under the current record.
                if (!setup_.Cursor && current_ > 0) {
                    const auto shown = VisibleOrder();
                    current_ = shown[static_cast<std::size_t>(
                        std::min(IndexOf(current_) + TEditGrid::Rows, static_cast<int>(shown.size()) - 1))];
                }
                if (std::string failure = Check(); !failure.empty())
                    return "after the bar: " + failure;
            }
            const std::int64_t from = current_;
            if (!TypeInto(a))
                return "";
            const int step = a.Kind == TActionKind::TypeAndUp ? -1 : 1;
            Press(step < 0 ? plat::VK_UP : plat::VK_DOWN);
            AfterRowMove(from, step);
            return "";
        }
        case TActionKind::TypeAndTab: {
            if (!TypeInto(a))
                return "";
            if (ShownAt(grid_->CurrentDataCol()) == ColumnCount())
                Press(plat::VK_TAB, plat::ssShift);
            else
                Press(plat::VK_TAB);
            pending_.Written[pending_.Editor->first] = pending_.Editor->second;
            pending_.Editor.reset();
            return "";
        }
        case TActionKind::TypeOnly:
            TypeInto(a);
            return "";
        case TActionKind::TypeAndClick:
            return TypeAndClick(a, 0);
        case TActionKind::Esc:
            Press(plat::VK_ESCAPE);
            return Escaped();
        case TActionKind::Insert: {
            if (pending_.Active && pending_.IsNew)
                return "";
            VisibleOrder();
            const std::vector<std::int64_t> orderBefore = order_;
            Press(plat::VK_INSERT);
            const std::int64_t posted = Settle();
            if (posted != NoRecord && IndexOf(posted) < 0)
                current_ = InPlaceOf(posted, orderBefore);  // a filter hid it
            pending_.Active = true;
            pending_.IsNew = true;
            pending_.Before = current_ > 0 ? current_ : NoRecord;
            pending_.Opened = VisibleOrder();
            if (const int at = IndexOf(current_); at > 0)
                pending_.After = pending_.Opened[static_cast<std::size_t>(at - 1)];
            current_ = NewRecord;
            return "";
        }
        case TActionKind::AppendByDown: {
            if (pending_.Active)
                return "";
            if (VisibleOrder().empty())
                return "";
            // Ctrl+End goes to the last column first, then to the last record.
            Press(plat::VK_END, plat::ssCtrl);
            Press(plat::VK_END, plat::ssCtrl);
            Press(plat::VK_DOWN);
            pending_.From = LastVisible();
            current_ = NewRecord;
            pending_.Active = true;
            pending_.IsNew = true;
            pending_.Before = NoRecord;
            return "";
        }
        case TActionKind::DeleteCurrent:
        case TActionKind::DeleteRange: {
            if (pending_.Active || current_ <= 0)
                return "";
            const auto shown = VisibleOrder();
            const int at = IndexOf(current_);
            const int last = a.Kind == TActionKind::DeleteCurrent
                                 ? at
                                 : std::min(static_cast<int>(shown.size()) - 1, at + a.B % 3);
            const std::string first = Data().Bookmark();
            std::string lastMark = first;
            if (last > at) {
                const int field = Data().FieldByName("Nome")->Index();
                (void)field;
                std::string next;
                for (int i = at; i < last; ++i) {
                    grid_->GridData().GetNextBookmark(lastMark, next);
                    lastMark = next;
                }
            }
            grid_->RecordSelection().SetBookmarkRangeSelected(first, lastMark, true);
            Paint();
            Press(plat::VK_DELETE, plat::ssCtrl);
            Deleted(shown, at, last);
            return "";
        }
        case TActionKind::Sort:
            SettleForProgram();
            sort_ = setup_.Cursor ? 1 - sort_ : (sort_ + 1 + a.A % 2) % 3;
            ApplySortSpec();
            if (setup_.Cursor)
                ColumnsAsDesigned();  // the engine's table opens again on its new index
            ResetOrderAfterSort();
            current_ = FirstVisible();
            return "";
        case TActionKind::Filter:
            SettleForProgram();
            SwitchFilter(NextFilter(a.B));
            return "";
        case TActionKind::Requery: {
            // The record number kept is the posted record's, in the order the post
            // read the table in, another connection's changes included. A new record
            // let go is not read back: the number is the one of the record it returns
            // to as the table was last read.
            const bool unread = stale_ && pending_.Active && pending_.IsNew && !Typed();
            const std::int64_t before = pending_.Before;
            const std::vector<std::int64_t> readShown = ReadVisibleOrder();
            SettleForProgram();
            int recNo = IndexOf(current_) + 1;
            if (unread) {
                const auto at = std::find(readShown.begin(), readShown.end(), before);
                recNo = at == readShown.end() ? static_cast<int>(readShown.size())
                                              : static_cast<int>(at - readShown.begin()) + 1;
            }
            if (adoTable_ != nullptr)
                adoTable_->Requery();
            else
                cursorTable_->Requery();
            ColumnsAsDesigned();
            ResetOrder();
            FollowRecNo(recNo);
            return "";
        }
        case TActionKind::CloseOpen:
            // Closing drops an edit under way, as the class library's Close does.
            pending_ = TPending{};
            stale_ = false;  // opening reads the table as it is now
            Data().Close();
            Data().Open();
            ColumnsAsDesigned();
            ResetOrder();
            current_ = FirstVisible();
            return "";
        case TActionKind::OtherInsert:
        case TActionKind::OtherUpdate:
        case TActionKind::OtherDelete:
            return OtherConnection(a);
        case TActionKind::RowBarDelete:
            return RowBarDelete(a);
        case TActionKind::TypeInPlace:
            return TypeInPlace();
        case TActionKind::TypeWithEditKeys:
            return TypeWithEditKeys();
        case TActionKind::CellKeys:
            return CellKeys();
        case TActionKind::TypeAndEnter:
            return TypeAndEnter(a);
        case TActionKind::Paste: {
            const std::int64_t from = current_;
            if (!TypeInto(a, true))
                return "";
            // Pasted into the name, left there; into the value, the row left by Down.
            if (grid_->CurrentDataCol() == ValorCol()) {
                Press(plat::VK_DOWN);
                AfterRowMove(from, 1);
            }
            return "";
        }
        case TActionKind::NotANumber:
            return NotANumber(a);
        case TActionKind::DuplicateKey:
            return DuplicateKey(a);
        case TActionKind::EmptyKey:
            return EmptyKey(a);
        case TActionKind::RowBarCtrlClicks:
            return RowBarCtrlClicks(a);
        case TActionKind::RowBarDrag:
            return RowBarDrag(a);
        case TActionKind::DoubleClickCell:
            return DoubleClickCell(a);
        case TActionKind::DoubleClickRowBar:
            return DoubleClickRowBar(a);
        case TActionKind::RowBarPickHideDelete:
            return RowBarPickHideDelete(a);
        case TActionKind::CtrlZ:
            if ((a.B / 100) % 2 == 0)
                TypeInto(a);
            Press('Z', plat::ssCtrl);
            return Escaped();
        case TActionKind::CutAndPaste:
            return CutAndPaste(a);
        case TActionKind::FocusAway:
            return FocusAway(a);
        case TActionKind::FormCloses:
            return FormCloses(a);
        case TActionKind::RowBarDragPastEdge:
            return RowBarDragPastEdge(a);
        case TActionKind::HeadingClick:
            return HeadingClick(a);
        case TActionKind::HeadingDrag:
            return HeadingDrag(a);
        case TActionKind::ShiftKeys:
            return ShiftKeys(a);
        case TActionKind::ShiftHomeEnd:
            return ShiftHomeEnd(a);
        case TActionKind::ShiftClickBar:
            return ShiftClickBar(a);
        case TActionKind::ShiftClickCell:
            return TypeAndClick(a, plat::ssShift);
        case TActionKind::TypeFar: {
            // The wide table's note, reached by Tab as the grid scrolls right to it
            // (elsewhere the value, the last column); the row left by Down, or by a
            // click on another row's name, brought back into view by the bar first.
            const int col = Composite() ? ObsCol() : ValorCol();
            if (a.B % 2 == 1)
                return TypeAndClick(a, 0, col);
            const std::int64_t from = current_;
            if (!TypeInto(a, false, col))
                return "";
            Press(plat::VK_DOWN);
            AfterRowMove(from, 1);
            return "";
        }
        case TActionKind::PageKey: {
            // Each leaves the record (posting what was typed) and moves the dataset:
            // by the rows in view, or to the first or the last record; none appends.
            static const std::uint16_t keys[] = {plat::VK_NEXT, plat::VK_PRIOR, plat::VK_HOME, plat::VK_END};
            const int which = a.A % 4;
            const int far = 1 << 20;
            const int steps[] = {TEditGrid::Rows, -TEditGrid::Rows, -far, far};
            const std::int64_t from = current_;
            if (pending_.Active && pending_.IsNew && !Typed())
                return "";  // an untouched new record: Down and Up have their own rules
            // Ctrl+Home and Ctrl+End first take the editor's caret to its text's end,
            // when it is not there and the text is not all selected; the grid has the next.
            Press(keys[which], which >= 2 ? plat::ssCtrl : 0);
            if (which >= 2)
                Press(keys[which], plat::ssCtrl);
            if (from == NoRecord && !pending_.Active)
                return "";
            AfterRowMove(from, steps[which], false);
            return "";
        }
        case TActionKind::Wheel:
        case TActionKind::BarByMouse: {
            // The wheel scrolls as many lines as the window system's setting asks, the
            // bar by a line or a page; the standard strategy's bar moves the dataset
            // (posting first), the engine's window scrolls under the current record.
            if (pending_.Active && pending_.IsNew && !Typed())
                return "";
            const bool down = a.B % 2 == 0;
            int lines = 1;
            if (a.Kind == TActionKind::Wheel) {
                lines = std::min(plat::WheelScrollLines(), TEditGrid::Rows);
                Paint();
                sim_.Wheel(grid_.get(), down ? -plat::WHEEL_DELTA : plat::WHEEL_DELTA, 60, 60);
            } else {
                const bool page = a.A % 2 == 0;
                lines = page ? TEditGrid::Rows : 1;
                const int code = page ? (down ? plat::SB_PAGEDOWN : plat::SB_PAGEUP)
                                      : (down ? plat::SB_LINEDOWN : plat::SB_LINEUP);
                Paint();
                sim_.Scroll(grid_.get(), plat::SB_VERT, code);
                sim_.Scroll(grid_.get(), plat::SB_VERT, plat::SB_ENDSCROLL);
            }
            plat::DispatchPendingMessages();
            if (setup_.Cursor || (current_ == NoRecord && !pending_.Active))
                return "";
            AfterRowMove(current_, down ? lines : -lines, false);
            return "";
        }
        case TActionKind::Count: break;
        }
        return "";
    }

    // Typing, then a click on another row's name (with Shift: no cell range was ever
    // begun, so the press is a plain click on the cell).
    std::string TypeAndClick(const TEditAction& a, plat::TShiftState shift, int col = 0)
    {
        const int visible = std::min(grid_->VisibleRowCount(), grid_->GridData().GetRecordCount());
        if (visible < 2 || !TypeInto(a, false, col))
            return "";
        const int row = grid_->TopRow() + a.B % visible;
        if (row == grid_->Row())
            return "";
        const auto target = RowRecord(row);
        // A window not read again since another connection's change shows the
        // record's old values: its key still names it.
        // A window read again to bring the record typed into back into view shows
        // the records as they are now.
        std::int64_t targetId = !target ? NewRecord : stale_ ? RowidOfRead(*target) : RowidOf(*target);
        if (target && targetId == NoRecord && stale_)
            targetId = RowidOf(*target);
        ClickRow(row, shift);
        Settle();
        // The click lands on the record its row showed, wherever the post moved
        // the window; one another connection deleted meanwhile, or changed so the
        // filter hides it now the table is read again, leaves the row pressed to
        // the record the window read again shows there, or to the last row's, as
        // a current record that went does.
        if (targetId == NewRecord || targetId == NoRecord)
            return "the row clicked shows no record of the model";
        if (IndexOf(targetId) >= 0) {
            current_ = targetId;
        } else if (VisibleOrder().empty()) {
            current_ = NoRecord;  // the post and the record pressed both hidden: none shows
        } else {
            const auto there = RowRecord(std::min(row, grid_->GridData().GetRecordCount()));
            current_ = there ? RowidOf(*there) : NoRecord;
            if (current_ == NoRecord || IndexOf(current_) < 0)
                return "the row pressed shows no visible record after the post";
        }
        return "";
    }

    // Esc undoes the cell being typed in when another cell of the row was done
    // already; otherwise it cancels the record (an insert goes away).
    std::string Escaped()
    {
        if (pending_.Editor && !pending_.Written.empty()) {
            // The cell shows again what it held when its edit began.
            const int col = pending_.Editor->first;
            pending_.Editor.reset();
            if (pending_.Written.contains(col) && grid_->CurrentDataCol() == col && CellInSight())
                return EditorShows(col, pending_.Written.at(col));
        } else if (pending_.Active) {
            const bool wasNew = pending_.IsNew;
            const std::int64_t before = pending_.Before;
            const std::int64_t start = pending_.From;
            pending_ = TPending{};
            // The dataset goes back to the record the new one began from: the one
            // it stood before, or for an append the last one then, which another
            // user's records may since have followed.
            // One the filter hides now (another user changed it) gives its place
            // to the record after it, as a bookmark of a hidden record does.
            if (wasNew) {
                // ... or, while another connection's change waits, in the order the
                // table was last read in, the records it since deleted included.
                const std::vector<std::int64_t> order = stale_ ? readOrder_ : OrderNow();
                const bool known = std::find(order.begin(), order.end(), before) != order.end();
                current_ = before != NoRecord && IndexOf(before) >= 0 ? before
                           : before != NoRecord && known             ? InPlaceOf(before, order)
                           : start != NoRecord && IndexOf(start) >= 0 ? start
                                                                      : LastVisible();
            }
            // The refresh another connection's change waited for, now the edit is over.
            if (stale_) {
                stale_ = false;
                return Refreshed(readOrder_);
            }
        }
        return "";
    }

    // F2 on the name of the current record puts the caret after the text the cell
    // shows (the name typed in it, written into its field or the record's own),
    // and what is typed goes after it. A new record has its own rules for its
    // first column.
    std::string TypeInPlace()
    {
        if (!ToOwnName() || !CellInSight())
            return "";
        const int col = NomeCol();
        std::string shown;
        if (pending_.Editor && pending_.Editor->first == col)
            shown = pending_.Editor->second;
        else if (pending_.Active && pending_.Written.contains(col))
            shown = pending_.Written.at(col);
        else
            shown = records_.at(current_).Nome.value_or("");
        Press(plat::VK_F2);
        const std::string text = "t" + std::to_string(++tokens_);
        TypeText(text);
        EditorHolds(col, Fitted(col, shown + text));
        return "";
    }

    // A name typed with a stray letter at its end, taken back by Backspace, then the
    // caret moved a character left by Left and a letter typed there: "t12" comes out
    // "t1q2"; End takes the caret back after it. The keys act inside the editor; the
    // name goes where typing goes (over the value a cell reached shows, on after what
    // was typed in it).
    std::string TypeWithEditKeys()
    {
        if (!ToOwnName())
            return "";
        const int col = NomeCol();
        const std::string number = std::to_string(tokens_ + 1);
        const std::string before = TypedOn(col);
        // The stray letter must fit in the field for Backspace to take it back.
        if (before.size() + number.size() + 2 > NomeLength)
            return "";
        ++tokens_;
        TypeText("t" + number + "z");
        Press(plat::VK_BACK);
        Press(plat::VK_LEFT);
        TypeText("q");
        Press(plat::VK_END);
        const std::string text = "t" + number.substr(0, number.size() - 1) + "q" + number.back();
        EditorHolds(col, before + text);
        return "";
    }

    // A name typed, then mended inside the cell: Home, Delete takes its first
    // letter, "d" typed there, Right, "e" typed, End: "t12" comes out "d1e2". Typed
    // on after a name, the keys act on the whole text the editor holds.
    std::string CellKeys()
    {
        if (!ToOwnName() || !CellInSight())
            return "";
        const int col = NomeCol();
        const std::string before = TypedOn(col);
        const std::string number = std::to_string(tokens_ + 1);
        // The letter typed after Right must fit in the field too.
        if (before.size() + number.size() + 2 > NomeLength)
            return "";
        ++tokens_;
        TypeText("t" + number);
        Press(plat::VK_HOME);
        Press(plat::VK_DELETE);
        TypeText("d");
        Press(plat::VK_RIGHT);
        TypeText("e");
        Press(plat::VK_END);
        std::string text = "d" + (before + "t" + number).substr(1);
        text.insert(2, "e");
        EditorHolds(col, text);
        return "";
    }

    // Typing, then Enter: before the last column Enter goes on to the next one, as
    // Tab does, writing what was typed into its field; from the last it leaves the
    // row (posting it) for the next record's first column, and from the last
    // record appends one, as Down does.
    std::string TypeAndEnter(const TEditAction& a)
    {
        const std::int64_t from = current_;
        if (!TypeInto(a))
            return "";
        const int col = grid_->CurrentDataCol();
        Press(plat::VK_RETURN);
        if (ShownAt(col) != ColumnCount()) {
            pending_.Written[col] = pending_.Editor->second;
            pending_.Editor.reset();
            return "";
        }
        AfterRowMove(from, 1);
        return "";
    }

    // A key the person presses that makes the program refuse with a message, which
    // the person answers by Enter on its dialog; the failure when no message, or
    // more than one, came, or the one shown does not say what was refused.
    std::string PressAnsweringMessage(std::uint16_t vk, plat::TShiftState shift, const std::string& says)
    {
        const std::size_t asked = prompter_.Shown().size();
        prompter_.Answer(plat::PressEnter());
        Press(vk, shift);
        if (prompter_.Shown().size() != asked + 1)
            return std::to_string(prompter_.Shown().size() - asked) + " messages were shown, not one";
        answered_ = asked + 1;
        if (prompter_.Shown().back().Text().find(says) == std::string::npos)
            return "the message \"" + prompter_.Shown().back().Text() + "\" does not say \"" + says + "\"";
        return "";
    }

    // After a refusal: the current cell where it was, its editor holding the text.
    std::string EditorShows(int col, const std::string& text)
    {
        if (grid_->CurrentDataCol() != col)
            return "the current cell went to column " + std::to_string(grid_->CurrentDataCol()) + " from " +
                   std::to_string(col);
        const std::string shown = plat::VarToStr(grid_->CurrentCell().GetEditValue());
        if (shown != text)
            return "the editor holds \"" + shown + "\", not \"" + text + "\"";
        return "";
    }

    // Whether a new record still waits for what tells it apart (its key, or its
    // name where the rowid is the key), which the typing actions give first.
    bool NewWithoutFirst() const { return FirstMissing() != 0; }
    // The first column of those that tell a new record apart that it still waits
    // for; 0 for none (or no new record).
    int FirstMissing() const
    {
        if (!pending_.Active || !pending_.IsNew)
            return 0;
        std::vector<int> first;
        if (setup_.Key == TKeyKind::Text)
            first = {1};
        else if (Composite())
            first = {1, 2};
        else if (setup_.Key == TKeyKind::RowId)
            first = {NomeCol()};
        for (const int col : first)
            if (!pending_.Written.contains(col) && !(pending_.Editor && pending_.Editor->first == col))
                return col;
        return 0;
    }

    // Letters typed into the value, a slip of the hand: leaving the cell (Down, or
    // Shift+Tab to the name) writes them into the number field, which refuses them.
    // The message answered, the record stays in edit with the letters in the
    // editor, the current cell where it was and the file as it was. The person then
    // mends it: Backspace over the letters, digits typed and the cell left again the
    // same way; or Esc.
    std::string NotANumber(const TEditAction& a)
    {
        if ((current_ == NoRecord && !pending_.Active) || NewWithoutFirst())
            return "";
        const int col = ValorCol();
        ToColumn(col);
        if (grid_->CurrentDataCol() != col)
            return "";
        const std::string before = TypedOn(col);
        const std::string letters = "x" + std::to_string(++tokens_);
        TypeText(letters);
        EditorHolds(col, before + letters);
        const std::int64_t from = current_;
        const bool down = a.B % 2 == 0;
        // Shift+Tab, or Tab where the value is the first column shown: within the row.
        const std::uint16_t key = down ? plat::VK_DOWN : plat::VK_TAB;
        const plat::TShiftState shift = down || ShownAt(col) == 1 ? 0 : plat::ssShift;
        if (std::string failure = PressAnsweringMessage(key, shift, "não é um número válido"); !failure.empty())
            return failure;
        if (std::string failure = Check(); !failure.empty())
            return "after the message: " + failure;
        if (std::string failure = EditorShows(col, before + letters); !failure.empty())
            return "after the message: " + failure;
        if (a.A % 2 == 1) {
            Press(plat::VK_ESCAPE);
            return Escaped();
        }
        for (std::size_t i = 0; i < letters.size(); ++i)
            Press(plat::VK_BACK);
        const std::string digits = std::to_string(a.A % 100);
        TypeText(digits);
        EditorHolds(col, before + digits);
        Press(key, shift);
        if (down) {
            AfterRowMove(from, 1);
        } else {
            pending_.Written[col] = before + digits;
            pending_.Editor.reset();
        }
        return "";
    }

    // Another record's key typed into the key of the current record (or of a new
    // one, as its first value): the row left by Down, the table refuses the post as
    // it holds the key already. The message answered, the record stays in edit with
    // the key written into its field and shown in the cell, the current cell on it
    // and the file as it was; Esc then takes the record back. With a key of two
    // columns, another record's series typed into the series alone: refused only
    // where a record has that series and the year already, else the key changes
    // and the post goes through, the record taking its place in the key's order.
    std::string DuplicateKey(const TEditAction& a)
    {
        if (!HasKeyField() || (current_ == NoRecord && !pending_.Active))
            return "";
        // An integer key is the rowid: a new record's own is the table's to give.
        if (pending_.Active && pending_.IsNew && (setup_.Key != TKeyKind::Text || !NewWithoutFirst()))
            return "";
        const bool seriesOnly = Composite() && a.A % 2 == 0;
        const int last = Composite() && !seriesOnly ? 2 : 1;
        for (int col = 1; col <= last; ++col)
            if ((pending_.Editor && pending_.Editor->first == col) || pending_.CaretAfter == col ||
                (Composite() && pending_.Active && pending_.Written.contains(col)))
                return "";  // typing would go on after the key typed
        std::vector<std::int64_t> others;
        for (const std::int64_t rowid : VisibleOrder())
            if (rowid != current_)
                others.push_back(rowid);
        if (others.empty())
            return "";
        const TModelRecord& other = records_.at(others[static_cast<std::size_t>(a.B) % others.size()]);
        const std::string key = other.Key;
        const std::string year = other.Key2;
        const std::int64_t from = current_;
        ToColumn(1);
        if (grid_->CurrentDataCol() != 1)
            return "";
        TypeText(key);
        EditorHolds(1, key);
        if (Composite() && !seriesOnly) {
            ToColumn(2);
            if (grid_->CurrentDataCol() != 2)
                return "the year of the key is out of reach";
            TypeText(year);
            EditorHolds(2, year);
        }
        bool taken = true;
        if (seriesOnly) {
            const std::string own = pending_.Active && pending_.Written.contains(2) ? pending_.Written.at(2)
                                                                                    : records_.at(current_).Key2;
            taken = std::any_of(records_.begin(), records_.end(), [&](const auto& r) {
                return r.first != current_ && r.second.Key == key && r.second.Key2 == own;
            });
        }
        if (!taken) {
            Press(plat::VK_DOWN);
            AfterRowMove(from, 1);
            return "";
        }
        const int col = pending_.Editor->first;
        if (std::string failure = PressAnsweringMessage(plat::VK_DOWN, 0, "já existe um registro"); !failure.empty())
            return failure;
        // The key's cell was ended, its text written into the field, before the post.
        pending_.Written[col] = pending_.Editor->second;
        pending_.Editor.reset();
        if (std::string failure = Check(); !failure.empty())
            return "after the message: " + failure;
        if (std::string failure = EditorShows(col, pending_.Written.at(col)); !failure.empty())
            return "after the message: " + failure;
        Press(plat::VK_ESCAPE);
        return Escaped();
    }

    // A record left without a key: a new record of the text-keyed table given only
    // a name, or the key of a record deleted from its cell (Delete takes the value
    // the cell shows selected), the row left by Down. The table refuses it; the
    // message answered, the record stays in edit and the file as it was; Esc then
    // takes the record back.
    std::string EmptyKey(const TEditAction& a)
    {
        if (!HasKeyField() || (current_ == NoRecord && !pending_.Active))
            return "";
        // With a key of two columns, either of them emptied.
        const int keyCol = Composite() ? 1 + a.A % 2 : 1;
        if (pending_.Active && pending_.IsNew) {
            if ((setup_.Key != TKeyKind::Text && !Composite()) || !NewWithoutFirst())
                return "";
            ToColumn(NomeCol());
            if (grid_->CurrentDataCol() != NomeCol())
                return "";
            const std::string name = "t" + std::to_string(++tokens_);
            TypeText(name);
            EditorHolds(NomeCol(), name);
        } else {
            if (pending_.Active &&
                (pending_.Written.contains(keyCol) || (pending_.Editor && pending_.Editor->first == keyCol)))
                return "";
            ToColumn(keyCol);
            if (grid_->CurrentDataCol() != keyCol || !CellInSight())
                return "";
            Press(plat::VK_DELETE);
            EditorHolds(keyCol, "");
        }
        const int col = grid_->CurrentDataCol();
        if (std::string failure = PressAnsweringMessage(plat::VK_DOWN, 0, "é necessário um valor"); !failure.empty())
            return failure;
        if (pending_.Editor) {
            pending_.Written[pending_.Editor->first] = pending_.Editor->second;
            pending_.Editor.reset();
        }
        if (std::string failure = Check(); !failure.empty())
            return "after the message: " + failure;
        if (grid_->CurrentDataCol() != col)
            return "after the message: the current cell left column " + std::to_string(col);
        Press(plat::VK_ESCAPE);
        return Escaped();
    }

    // The records window row row shows, as the model names them; NewRecord for the
    // row of a record being inserted.
    std::int64_t RowRecordId(int row)
    {
        const auto shown = RowRecord(row);
        return !shown ? NewRecord : stale_ ? RowidOfRead(*shown) : RowidOf(*shown);
    }
    // The rows a person can press on: whole rows of the window that show records.
    int PressableRows() { return std::min(TEditGrid::Rows, grid_->GridData().GetRecordCount()); }
    // Whether the post of the edit under way leaves the records the dataset shows
    // where they are: the record edited stays visible and keeps its place.
    bool PostKeepsTheOrder()
    {
        if (!Typed())
            return true;
        const auto before = VisibleOrder();
        const TModelRecord saved = records_.at(pending_.Target);
        records_[pending_.Target] = Merged();
        const bool kept = VisibleOrder() == before;
        records_[pending_.Target] = saved;
        if (setup_.Cursor)
            ResetOrder();
        return kept;
    }
    // The row of the bar a person presses, the n-th of the window's, and its record;
    // none with fewer rows than asked for. The press posts an edit under way first;
    // where the post would move the records, or a new record is under way, or
    // another connection's change waits, the clicks on a cell take that road.
    std::optional<std::pair<int, std::int64_t>> BarRow(int n, int rowsAtLeast = 1)
    {
        const int visible = PressableRows();
        if (visible < rowsAtLeast || !grid_->RowBarOn())
            return std::nullopt;
        if (pending_.Active && (pending_.IsNew || stale_ || !PostKeepsTheOrder()))
            return std::nullopt;
        const int row = grid_->TopRow() + n % visible;
        const std::int64_t id = RowRecordId(row);
        if (id <= 0)
            return std::nullopt;
        return std::make_pair(row, id);
    }
    // The middle of a row's bar cell.
    plat::TPoint BarPoint(int row)
    {
        const plat::TRect r = grid_->CellRect(0, row);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void PressBar(int row, plat::TShiftState shift)
    {
        clock_.Advance(2000);  // apart from the last click, never a double click
        Paint();
        const plat::TPoint at = BarPoint(row);
        sim_.Click(grid_.get(), at.X, at.Y, plat::mbLeft, shift);
        plat::DispatchPendingMessages();
    }
    // The window a press at a point of the grid lands on: the cell's editor where it
    // covers the point, else the grid; and the point in it.
    std::pair<plat::TWinControl*, plat::TPoint> WindowAt(plat::TPoint at)
    {
        for (int i = 0; i < grid_->ControlCount(); ++i) {
            auto* child = dynamic_cast<plat::TWinControl*>(grid_->Controls(i));
            if (child == nullptr || !child->Visible())
                continue;
            const plat::TRect r = child->BoundsRect();
            if (at.X >= r.Left && at.X < r.Right && at.Y >= r.Top && at.Y < r.Bottom)
                return {child, {at.X - r.Left, at.Y - r.Top}};
        }
        return {grid_.get(), at};
    }
    // The program keeps the records selected by range or as a set of bookmarks for
    // the time of one action of the mouse (the store is empty then; choosing a
    // mode empties it), then goes back to ranges for the actions that select by
    // the program.
    class TSelectionModeFor {
    public:
        TSelectionModeFor(TtsCustomDBGrid& grid, bool asSet) : grid_(grid)
        {
            grid_.SetRecordSelection(asSet ? rseBookmarkSet : rseBookmarkRange);
        }
        ~TSelectionModeFor() { grid_.SetRecordSelection(rseBookmarkRange); }
        TSelectionModeFor(const TSelectionModeFor&) = delete;
        TSelectionModeFor& operator=(const TSelectionModeFor&) = delete;

    private:
        TtsCustomDBGrid& grid_;
    };

    // The window's records selected exactly as the model's, the rules held.
    std::string CheckSelection(std::size_t asked = 0)
    {
        if (std::string failure = Check(asked); !failure.empty())
            return failure;
        TtsGridData& data = grid_->GridData();
        for (int r = 1; r <= data.GetRecordCount(); ++r) {
            const std::string mark = data.GetRowBookmark(r);
            if (mark.empty())
                continue;
            const std::int64_t id = RowRecordId(r);
            const bool selected = grid_->GetRowSelectedByKey(plat::Variant(mark));
            if (selected != selected_.contains(id))
                return "window row " + std::to_string(r) + " (" + Shown(id) + ") is " + (selected ? "" : "not ") +
                       "selected, in the model " + (selected_.contains(id) ? "" : "not ");
        }
        return "";
    }

    // A person selects records on the row bar, a click and maybe a Shift+click on
    // another row, and deletes them by Ctrl+Del, answering the question.
    std::string RowBarDelete(const TEditAction& a)
    {
        const int visible = PressableRows();
        // (After an edit: the row bar's press would post it first, which the
        // clicks on a cell already take.)
        if (visible < 1 || !grid_->RowBarOn() || pending_.Active)
            return "";
        const int first = grid_->TopRow() + a.A % visible;
        const int last = a.B % 3 == 1 ? grid_->TopRow() + (a.B / 3) % visible : first;
        const std::int64_t from = RowRecordId(first);
        const std::int64_t to = RowRecordId(last);
        if (from <= 0 || to <= 0)
            return "";
        PressBar(first, 0);
        current_ = from;
        selected_ = {from};
        // A Shift+click moves the current record to the row clicked by putting the
        // dataset's position back there, which only the standard strategy does.
        if (last != first) {
            PressBar(last, plat::ssShift);
            if (!setup_.Cursor)
                current_ = to;
            const auto shown = VisibleOrder();
            const int lo = std::min(IndexOf(from), IndexOf(to));
            const int hi = std::max(IndexOf(from), IndexOf(to));
            for (int i = lo; i <= hi; ++i)
                selected_.insert(shown[static_cast<std::size_t>(i)]);
        }
        if (std::string failure = CheckSelection(); !failure.empty())
            return "after the selection: " + failure;
        return DeleteSelected(a.A % 2 == 1 ? TAnswer::CancelThenOk : TAnswer::Ok);
    }

    // A click on a row's bar, then Ctrl+clicks on rows' bars, each adding its
    // record to the selection or taking it out and making it the current record;
    // Ctrl+Del then deletes what stays selected.
    std::string RowBarCtrlClicks(const TEditAction& a)
    {
        const auto pressed = BarRow(a.A);
        if (!pressed)
            return "";
        const TSelectionModeFor mode(*grid_, (a.A / 10) % 2 == 1);
        const int visible = PressableRows();
        if (std::string failure = ClickBarAlone(*pressed); !failure.empty())
            return failure;
        if (std::string failure = CtrlClickBars(a.B / 3, 1 + a.B % 3, visible); !failure.empty())
            return failure;
        auto answer = static_cast<TAnswer>(a.A % 3);
        if (answer == TAnswer::CancelThenOk && (a.B / 5) % 2 == 1 && FilterKeepsASelectedRecord(NextFilter(a.B)))
            answer = TAnswer::CancelThenFilter;
        return DeleteSelected(answer, a.B);
    }

    // A click on a row's bar, the edit under way posted first: its record alone
    // selected and current. With no row selected a Shift+click does the same.
    std::string ClickBarAlone(const std::pair<int, std::int64_t>& pressed, plat::TShiftState shift = 0)
    {
        PressBar(pressed.first, shift);
        Settle();
        current_ = pressed.second;
        anchor_ = pressed.second;
        selected_ = {pressed.second};
        if (std::string failure = CheckSelection(); !failure.empty())
            return "after the click: " + failure;
        return "";
    }
    // A Ctrl+click on a row's bar: its record added to the selection, or taken out,
    // and current either way.
    std::string CtrlClickBar(int row)
    {
        const std::int64_t id = RowRecordId(row);
        if (id <= 0)
            return "";
        PressBar(row, plat::ssCtrl);
        if (!selected_.erase(id))
            selected_.insert(id);
        current_ = id;
        anchor_ = id;
        if (std::string failure = CheckSelection(); !failure.empty())
            return "after a Ctrl+click on window row " + std::to_string(row) + ": " + failure;
        return "";
    }

    // Ctrl+clicks on the bars of rows drawn from which, one after another.
    std::string CtrlClickBars(int which, int clicks, int visible)
    {
        for (int i = 0; i < clicks; ++i) {
            which = (which * 7 + 3) % 1000;
            if (std::string failure = CtrlClickBar(grid_->TopRow() + which % visible); !failure.empty())
                return failure;
        }
        return "";
    }

    // Whether the filter the program would switch to hides only records, and leaves
    // some selected record shown: a filter put off would show records inside the
    // selected runs, and a selection all hidden leaves Ctrl+Del nothing to ask.
    bool FilterKeepsASelectedRecord(int next)
    {
        if (filter_ != 0 || next == 0)
            return false;
        const int now = filter_;
        filter_ = next;
        const bool kept = std::any_of(selected_.begin(), selected_.end(), [this](std::int64_t id) { return Visible(id); });
        filter_ = now;
        return kept;
    }

    // The button held down on a row's bar and the pointer dragged along the bar to
    // another row, row by row, maybe on back toward the row pressed or across it:
    // the records from the one pressed to the one under the pointer are selected,
    // and no others. With the standard strategy each step away from the row pressed
    // makes the record under the pointer current, and a step back onto that row
    // leaves the current record where it was; with the engine's the current record
    // stays on the one pressed. Ctrl+Del then.
    std::string RowBarDrag(const TEditAction& a)
    {
        const auto pressed = BarRow(a.A, 2);
        if (!pressed)
            return "";
        const TSelectionModeFor mode(*grid_, (a.A / 10) % 2 == 1);
        const auto [anchor, from] = *pressed;
        const int visible = PressableRows();
        const int top = grid_->TopRow();
        std::vector<int> legs{top + a.B % visible};
        if ((a.B / visible) % 2 == 0)
            legs.push_back(top + (a.B / (2 * visible)) % visible);
        const int x = BarPoint(anchor).X;
        if (std::string failure = HoldBar(anchor, from); !failure.empty())
            return failure;
        int at = anchor;
        int movedTo = anchor;  // the last row a step away from the row pressed reached
        for (const int leg : legs) {
            while (at != leg) {
                at += leg > at ? 1 : -1;
                Paint();
                sim_.MouseMove(grid_.get(), x, BarPoint(at).Y, plat::ssLeft);
                plat::DispatchPendingMessages();
                if (at != anchor)
                    movedTo = at;
            }
        }
        const std::int64_t movedToId = RowRecordId(movedTo);
        sim_.MouseUp(grid_.get(), x, BarPoint(at).Y);
        plat::DispatchPendingMessages();
        const std::int64_t to = RowRecordId(at);
        const auto shown = VisibleOrder();
        const int lo = std::min(IndexOf(from), IndexOf(to));
        const int hi = std::max(IndexOf(from), IndexOf(to));
        if (lo < 0)
            return "the drag ended on no record of the model";
        for (int i = lo; i <= hi; ++i)
            selected_.insert(shown[static_cast<std::size_t>(i)]);
        if (!setup_.Cursor)
            current_ = movedToId;
        if (std::string failure = CheckSelection(); !failure.empty())
            return "after the drag to window row " + std::to_string(at) + ": " + failure;
        return DeleteSelected(static_cast<TAnswer>(a.A % 3), a.B);
    }

    // The button pressed on a row's bar and held, the edit under way posted first:
    // the row's record alone selected and current.
    std::string HoldBar(int row, std::int64_t id)
    {
        clock_.Advance(2000);
        Paint();
        sim_.MouseDown(grid_.get(), BarPoint(row).X, BarPoint(row).Y);
        plat::DispatchPendingMessages();
        Settle();
        current_ = id;
        selected_ = {id};
        if (std::string failure = CheckSelection(); !failure.empty())
            return "after the press: " + failure;
        return "";
    }

    // A double click on a row's bar: its first press selects the row's record alone
    // and makes it current; the second, on no cell that edits, does no more.
    std::string DoubleClickRowBar(const TEditAction& a)
    {
        const auto pressed = BarRow(a.A);
        if (!pressed)
            return "";
        const TSelectionModeFor mode(*grid_, (a.A / 10) % 2 == 1);
        const auto [row, id] = *pressed;
        clock_.Advance(2000);
        Paint();
        const plat::TPoint at = BarPoint(row);
        sim_.DoubleClick(grid_.get(), at.X, at.Y);
        plat::DispatchPendingMessages();
        Settle();
        current_ = id;
        selected_ = {id};
        if (std::string failure = CheckSelection(); !failure.empty())
            return "after the double click: " + failure;
        return DeleteSelected(static_cast<TAnswer>(a.B % 3), a.A);
    }

    // A click on a row's bar and Ctrl+clicks on others', as above, and half the time
    // a Ctrl+click on a record selected, which takes it out and leaves it current;
    // then the program's filter hides one run of the selection whole (records
    // selected side by side in the order shown), now and then with the record after
    // it, beside the condition it filtered by, and Ctrl+Del answered by OK deletes the
    // selected records the grid still shows. With none shown it asks nothing and
    // deletes nothing, and a click in another row's cell takes the selection away.
    std::string RowBarPickHideDelete(const TEditAction& a)
    {
        const auto pressed = BarRow(a.A, 2);
        if (!pressed)
            return "";
        const TSelectionModeFor mode(*grid_, (a.A / 10) % 2 == 1);
        const int visible = PressableRows();
        if (std::string failure = ClickBarAlone(*pressed); !failure.empty())
            return failure;
        if (std::string failure = CtrlClickBars(a.B, 1 + a.B % 4, visible); !failure.empty())
            return failure;
        if ((a.A / 20) % 2 == 0) {
            std::vector<int> rows;
            for (int r = grid_->TopRow(); r < grid_->TopRow() + visible; ++r)
                if (selected_.contains(RowRecordId(r)))
                    rows.push_back(r);
            if (!rows.empty())
                if (std::string failure = CtrlClickBar(rows[static_cast<std::size_t>(a.A / 40) % rows.size()]);
                    !failure.empty())
                    return failure;
        }
        // The runs of the selection in the order shown; one of them hidden.
        const auto shown = VisibleOrder();
        std::vector<std::vector<std::int64_t>> runs;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!selected_.contains(shown[i]))
                continue;
            if (i == 0 || !selected_.contains(shown[i - 1]))
                runs.emplace_back();
            runs.back().push_back(shown[i]);
        }
        const std::set<std::int64_t> picked = selected_;
        std::set<std::string> hide = filter_ == 3 ? hiddenValues_ : std::set<std::string>{};
        if (!runs.empty()) {
            std::vector<std::int64_t> hidden = runs[static_cast<std::size_t>(a.B / 4) % runs.size()];
            const auto after = std::find(shown.begin(), shown.end(), hidden.back()) + 1;
            if ((a.B / 8) % 3 == 0 && after != shown.end())
                hidden.push_back(*after);
            for (const std::int64_t id : hidden) {
                const TModelRecord& r = records_.at(id);
                if (Composite())
                    hide.insert(r.Key2);
                else if (HasKeyField())
                    hide.insert(r.Key);
                else if (r.Nome)
                    hide.insert(*r.Nome);
            }
        }
        if (hide.empty())
            hide.insert(setup_.Key == TKeyKind::Integer || Composite() ? "0" : "-");  // a value no record holds
        SettleForProgram();
        const int filterBefore = filter_;
        const int baseBefore = hiddenBase_;
        const std::set<std::string> hiddenBefore = hiddenValues_;
        // The same filter given again changes nothing, and the dataset stays where it is.
        if (filter_ != 3 || hide != hiddenValues_) {
            if (filter_ != 3)
                hiddenBase_ = filter_;
            hiddenValues_ = hide;
            SwitchFilter(3);
        }
        std::set<std::int64_t> shownSelected;
        for (const std::int64_t id : selected_)
            if (Visible(id))
                shownSelected.insert(id);
        selected_ = shownSelected;
        if (!selected_.empty()) {
            if (std::string failure = CheckSelection(); !failure.empty())
                return "after the filter: " + failure;
            return DeleteSelected(TAnswer::Ok);
        }
        const std::size_t asked = prompter_.Shown().size();
        Press(plat::VK_DELETE, plat::ssCtrl);
        if (prompter_.Shown().size() != asked)
            return "Ctrl+Del with no selected record shown asked \"" + prompter_.Shown().back().Text() + "\"";
        if (picked.empty())
            return "";
        const int rows = PressableRows();
        const int clicked = grid_->TopRow() + a.B % std::max(1, rows);
        const std::int64_t id = rows > 1 && clicked != grid_->Row() ? RowRecordId(clicked) : NoRecord;
        if (id > 0) {
            ClickRow(clicked);
            current_ = id;
            return "";
        }
        // No other row to click: the program gives the filter back as it was, and the
        // records picked show selected again, a run of those then shown with nothing
        // between them; Ctrl+Del answered by OK deletes them.
        hiddenValues_ = hiddenBefore;
        hiddenBase_ = baseBefore;
        SwitchFilter(filterBefore);
        for (const std::int64_t picks : picked)
            if (Visible(picks))
                selected_.insert(picks);
        if (std::string failure = CheckSelection(); !failure.empty())
            return "after the condition came back: " + failure;
        return DeleteSelected(TAnswer::Ok);
    }

    // A double click in a cell, each press landing on the window under the pointer
    // (the cell's editor where it shows): the first moves the current cell there as
    // a click does, posting what was typed in another record; the second leaves
    // the cell's whole text selected, so what is typed next replaces it.
    std::string DoubleClickCell(const TEditAction& a)
    {
        const int visible = std::min(grid_->VisibleRowCount(), grid_->GridData().GetRecordCount());
        if (visible < 1 || stale_ || (pending_.Active && pending_.IsNew))
            return "";
        const int row = grid_->TopRow() + a.B % visible;
        const int col = a.A % 2 == 0 ? NomeCol() : ValorCol();
        const std::int64_t id = RowRecordId(row);
        if (id <= 0)
            return "";
        const bool sameRecord = row == grid_->Row();
        BringIntoView(ShownAt(col));
        clock_.Advance(2000);
        Paint();
        const plat::TRect r = grid_->CellRect(ShownAt(col), row);
        const plat::TPoint point{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        for (int press = 0; press < 2; ++press) {
            if (press == 1)
                clock_.Advance(100);
            const auto [window, at] = WindowAt(point);
            sim_.Click(window, at.X, at.Y);
            plat::DispatchPendingMessages();
        }
        if (sameRecord) {
            // Another cell of the record: leaving the cell writes its editor's text.
            if (pending_.Editor && pending_.Editor->first != col) {
                pending_.Written[pending_.Editor->first] = pending_.Editor->second;
                pending_.Editor.reset();
            }
        } else {
            Settle();
            if (IndexOf(id) < 0)
                return "the record double-clicked went";
            current_ = id;
        }
        if (grid_->CurrentDataCol() != col)
            return "the double click left the current cell in column " + std::to_string(grid_->CurrentDataCol()) +
                   ", not in " + std::to_string(col);
        if (std::string failure = Check(); !failure.empty())
            return "after the double click: " + failure;
        const std::string text = col == NomeCol() ? "t" + std::to_string(++tokens_) : std::to_string(a.B % 100);
        TypeText(text);
        if (!pending_.Active) {
            pending_.Active = true;
            pending_.Target = current_;
        }
        pending_.Editor = std::make_pair(col, Fitted(col, text));
        return "";
    }

    // How a person answers the question of Ctrl+Del: OK at once; Cancel (nothing
    // goes, the selection stays), then Ctrl+Del again and OK; or Cancel, then a
    // click in a cell of another row, which takes the selection away; or Cancel,
    // then the program filters some selected records out, then Ctrl+Del and OK,
    // which deletes the selected records shown and never a hidden one.
    enum class TAnswer { Ok, CancelThenOk, CancelThenClick, CancelThenFilter };

    // Ctrl+Del over the records the model holds selected, answered as asked; the
    // click after Cancel goes to the row-th of the window's rows. The records go
    // from the last selected to the first, the dataset going on to the record after
    // each, and the selection is cleared.
    std::string DeleteSelected(TAnswer answer, int row = 0)
    {
        if (selected_.empty())
            return "";
        const auto shown = VisibleOrder();
        std::vector<int> at;
        for (const std::int64_t id : selected_)
            at.push_back(IndexOf(id));
        std::sort(at.begin(), at.end());
        if (at.front() < 0)
            return "a selected record is not shown";
        const std::string question = at.size() == 1 ? "Delete record?" : "Delete all selected records?";
        grid_->SetConfirmDelete(true);
        const std::size_t asked = prompter_.Shown().size();
        if (answer != TAnswer::Ok) {
            prompter_.Answer(plat::PressEscape());
            Press(plat::VK_DELETE, plat::ssCtrl);
            if (std::string failure = CheckSelection(asked + 1); !failure.empty())
                return "after Cancel: " + failure;
        }
        if (answer == TAnswer::CancelThenFilter) {
            grid_->SetConfirmDelete(false);
            SettleForProgram();
            SwitchFilter(NextFilter(row));
            std::set<std::int64_t> shownSelected;
            for (const std::int64_t id : selected_)
                if (Visible(id))
                    shownSelected.insert(id);
            selected_ = shownSelected;
            answered_ = asked + 1;
            if (std::string failure = CheckSelection(asked + 1); !failure.empty())
                return "after the filter: " + failure;
            return DeleteSelected(TAnswer::Ok);
        }
        if (answer == TAnswer::CancelThenClick) {
            grid_->SetConfirmDelete(false);
            const int visible = PressableRows();
            const int clicked = grid_->TopRow() + row % std::max(1, visible);
            const std::int64_t id = visible > 1 && clicked != grid_->Row() ? RowRecordId(clicked) : NoRecord;
            answered_ = asked + 1;
            if (id <= 0)
                return DeleteSelected(TAnswer::Ok);
            ClickRow(clicked);
            selected_.clear();
            current_ = id;
            return "";
        }
        prompter_.Answer(plat::PressEnter());
        Press(plat::VK_DELETE, plat::ssCtrl);
        grid_->SetConfirmDelete(false);
        const std::size_t expected = asked + (answer == TAnswer::CancelThenOk ? 2 : 1);
        if (prompter_.Shown().size() != expected)
            return "Ctrl+Del asked " + std::to_string(prompter_.Shown().size() - asked) + " times";
        for (std::size_t i = asked; i < expected; ++i)
            if (prompter_.Shown()[i].Text() != question)
                return "Ctrl+Del asked \"" + prompter_.Shown()[i].Text() + "\", not \"" + question + "\"";
        answered_ = expected;
        selected_.clear();
        Deleted(shown, at);
        return "";
    }

    // The name of the current record cut by Ctrl+X (a name reached shows selected,
    // so the whole of it goes to the clipboard; one typed on has nothing selected,
    // and an empty one gives nothing, so the clipboard keeps what it held), a new
    // name typed in its place and the row left by Down; on the record reached, the
    // clipboard's text put into the name by Ctrl+V over its value, shown selected.
    std::string CutAndPaste(const TEditAction& a)
    {
        if (!ToOwnName() || !CellInSight())
            return "";
        const int col = NomeCol();
        const bool typedHere = (pending_.Editor && pending_.Editor->first == col) || pending_.CaretAfter == col;
        const std::string before = TypedOn(col);
        const std::string shown = typedHere                                        ? ""
                                  : pending_.Active && pending_.Written.contains(col) ? pending_.Written.at(col)
                                                                                     : records_.at(current_).Nome.value_or("");
        Press('X', plat::ssCtrl);
        if (!shown.empty())
            clipboard_ = shown;
        const std::string token = "t" + std::to_string(++tokens_);
        TypeText(token);
        EditorHolds(col, Fitted(col, before + token));
        if (std::string failure = EditorShows(col, Fitted(col, before + token)); !failure.empty())
            return "after Ctrl+X and typing: " + failure;
        const std::int64_t from = current_;
        Press(plat::VK_DOWN);
        AfterRowMove(from, 1);
        if (std::string failure = Check(); !failure.empty())
            return "after Down: " + failure;
        // Only a name cut here is pasted: one the clipboard kept from before may stand
        // in a record still, and the rowid table tells its records apart by their values.
        if (shown.empty() || current_ <= 0 || pending_.Active || !CellInSight() || (a.B % 3) == 0)
            return "";
        if (!ToOwnName())
            return "";
        Press('V', plat::ssCtrl);
        EditorHolds(col, Fitted(col, *clipboard_));
        return "";
    }

    // The focus taken by another control of the form (a click on it, or another
    // window), then given back to the control that had it: leaving the grid ends
    // the cell's edit, writing what was typed into its field, and leaves the record
    // in edit; the text stays in the cell, and typing goes on after it.
    std::string FocusAway(const TEditAction& a)
    {
        if ((a.B / 100) % 2 == 0)
            TypeInto(a);
        plat::TWinControl* had = plat::GetFocus();
        sim_.Focus(other_.get());
        plat::DispatchPendingMessages();
        if (pending_.Editor) {
            pending_.Written[pending_.Editor->first] = pending_.Editor->second;
            pending_.CaretAfter = pending_.Editor->first;
            pending_.Editor.reset();
        }
        if (std::string failure = Check(); !failure.empty())
            return "with the focus away: " + failure;
        sim_.Focus(had != nullptr ? had : grid_.get());
        plat::DispatchPendingMessages();
        const int col = grid_->CurrentDataCol();
        if (pending_.CaretAfter == col) {
            const std::string text = pending_.Written.at(col);
            if (std::string failure = EditorShows(col, text); !failure.empty())
                return "with the focus back: " + failure;
            if (CellInSight() && (a.B % 2) == 0) {
                const std::string more = col == NomeCol() ? "u" + std::to_string(++tokens_) : std::to_string(a.B % 10);
                TypeText(more);
                EditorHolds(col, Fitted(col, text + more));
            }
        }
        return "";
    }

    // The form that holds the grid closed, an edit under way or not, and opened
    // again: the grid goes with the form and the dataset is closed, which drops the
    // edit as the class library's Close does; nothing is written, and the form
    // opened again shows the table from its first record, nothing selected.
    std::string FormCloses(const TEditAction& a)
    {
        if ((a.B / 100) % 2 == 0)
            TypeInto(a);
        grid_.reset();
        Data().Close();
        pending_ = TPending{};
        stale_ = false;
        selected_.clear();
        MakeGrid();
        waitLeft_ = false;
        Data().Open();
        sim_.Focus(grid_.get());
        ResetOrder();
        current_ = FirstVisible();
        return "";
    }

    // A press on a row's bar, then the pointer held below the rows (or above them,
    // over the headings) with the button down: at once the selection reaches the
    // edge row, then the window scrolls a record each 200 ms and the selection
    // grows by that record, until the button is let go or the records end. A wait
    // the release cut short leaves its start behind, and the next drag's first wait
    // goes on from it, long over by then: that drag scrolls a record at once. With
    // the standard strategy the record at the drag's end is current, with the
    // engine's the record pressed stays current. Ctrl+Del then, answered.
    std::string RowBarDragPastEdge(const TEditAction& a)
    {
        const auto pressed = BarRow(a.A);
        if (!pressed)
            return "";
        const TSelectionModeFor mode(*grid_, (a.A / 10) % 2 == 1);
        const auto [anchor, from] = *pressed;
        const bool down = a.B % 2 == 0;
        const int steps = (a.B / 2) % 4;
        const int x = BarPoint(anchor).X;
        if (std::string failure = HoldBar(anchor, from); !failure.empty())
            return failure;
        const auto shown = VisibleOrder();
        const int top = IndexOf(RowRecordId(grid_->TopRow()));
        const int bottom = IndexOf(RowRecordId(grid_->TopRow() + PressableRows() - 1));
        const int at = IndexOf(from);
        if (top < 0 || bottom < 0 || at < 0)
            return "the window shows no run of the model's records";
        // The waits over before the release, each a record scrolled in while there is
        // one; the one after the records end ends the loop, none left waiting.
        const int scrolls = steps + (waitLeft_ ? 1 : 0);
        const int room = down ? static_cast<int>(shown.size()) - 1 - bottom : top;
        const int end = down ? bottom + std::min(scrolls, room) : top - std::min(scrolls, room);
        waitLeft_ = scrolls <= room;
        const int y = down ? grid_->ClientHeight() + 10 : grid_->FixedAreaHeight() / 2;
        // The button comes up in the middle of the wait for the next step.
        auto released = std::make_shared<bool>(false);
        auto timer = std::make_shared<int>(0);
        *timer = clock_.StartTimer(static_cast<unsigned>(200 * steps + 100), [this, timer, released, x, y] {
            clock_.StopTimer(*timer);
            *released = true;
            sim_.QueueMouseUp(grid_.get(), x, y);
        });
        Paint();
        sim_.MouseMove(grid_.get(), x, y, plat::ssLeft);
        if (!*released) {
            // The records ended before the wait did: the loop stopped, the button is
            // let go where the pointer is.
            clock_.StopTimer(*timer);
            sim_.MouseUp(grid_.get(), x, y);
        }
        plat::DispatchPendingMessages();
        for (int i = std::min(at, end); i <= std::max(at, end); ++i)
            selected_.insert(shown[static_cast<std::size_t>(i)]);
        if (!setup_.Cursor)
            current_ = shown[static_cast<std::size_t>(end)];
        if (std::string failure = CheckSelection(); !failure.empty())
            return std::string("after the drag held ") + (down ? "below" : "above") + " the rows for " +
                   std::to_string(steps) + " steps: " + failure;
        return DeleteSelected(static_cast<TAnswer>(a.A % 3), a.B);
    }

    // ---- The headings and Shift ----------------------------------------------------------

    // The middle of the heading of the column shown at place at.
    plat::TPoint HeadingPoint(int at)
    {
        const plat::TRect r = grid_->CellRect(at, 0);
        // A heading cut by the grid's edge is pressed on the part in view.
        return {std::min((r.Left + r.Right) / 2, (r.Left + grid_->ClientWidth()) / 2), (r.Top + r.Bottom) / 2};
    }
    void ClickHeading(int at, plat::TShiftState shift)
    {
        BringIntoView(at);
        clock_.Advance(2000);  // apart from the last click, never a double click
        Paint();
        const plat::TPoint p = HeadingPoint(at);
        sim_.Click(grid_.get(), p.X, p.Y, plat::mbLeft, shift);
        plat::DispatchPendingMessages();
    }

    // A press on a heading, with no column selected: whatever the keys held, its
    // column alone is selected and becomes current in the current row. The press
    // ends the edit under way first, as leaving the row does (what was typed is
    // posted, a record nothing was typed into cancelled), and takes a selection of
    // records away. Nothing sorts: the grid's heading click only tells the form,
    // which leaves the order as it is.
    std::string HeadingPressed(int at, plat::TShiftState shift)
    {
        const int col = columns_[static_cast<std::size_t>(at - 1)];
        ClickHeading(at, shift);
        // A record nothing was typed into is cancelled, as Esc cancels it: the
        // dataset goes back where it began, and the engine's table is read anew for
        // another connection's change that waited.
        if (Typed())
            SettleForProgram();
        else if (std::string failure = Escaped(); !failure.empty())
            return failure;
        selected_.clear();
        if (grid_->CurrentDataCol() != col)
            return "the click on the heading of column " + std::to_string(col) + " left column " +
                   std::to_string(grid_->CurrentDataCol()) + " current" +
                   (grid_->GridStatus() == grColSelect ? "" : ", no column selected");
        if (grid_->GridStatus() != grColSelect)
            return "the click on a heading selected no column";
        return Check();
    }

    // The columns selected on the headings let go as a person does: a click in a
    // cell of another column, in a row that shows a record, goes there as any click
    // (the record clicked current, its cell's value selected); with no such row, a click on
    // the current column's heading (that column alone selected; moved onto itself,
    // it stays) and a Ctrl+click on it, which takes it out.
    std::string LeaveColumnSelection(const TEditAction& a, int col)
    {
        const int rows = PressableRows();
        std::int64_t id = NoRecord;
        int row = 0;
        if (rows > 0) {
            row = grid_->TopRow() + (a.B / 10) % rows;
            id = RowRecordId(row);
        }
        if (id > 0) {
            // In a column other than the current one: a press on the current cell
            // would go on into its editor, the caret where it landed.
            const int others = ColumnCount() - 1;
            col = columns_[static_cast<std::size_t>(ShownAt(col) + (a.B / 3) % others) % columns_.size()];
            ClickCell(col, row);
            current_ = id;
        } else {
            ClickHeading(ShownAt(col), 0);
            ClickHeading(ShownAt(col), plat::ssCtrl);
        }
        if (grid_->GridStatus() != grNormal)
            return "columns stay selected";
        if (grid_->CurrentDataCol() != col)
            return "column " + std::to_string(grid_->CurrentDataCol()) + " is current, not " + std::to_string(col);
        return "";
    }

    // Maybe a cell typed into, then a click on a heading, plain, with Shift or with
    // Ctrl; then the column selection let go.
    std::string HeadingClick(const TEditAction& a)
    {
        if ((a.B / 100) % 2 == 0)
            TypeInto(a);
        static const plat::TShiftState keys[] = {0, plat::ssShift, plat::ssCtrl};
        const int at = 1 + a.A % ColumnCount();
        if (std::string failure = HeadingPressed(at, keys[(a.A / 10) % 3]); !failure.empty())
            return "after the click on the heading: " + failure;
        return LeaveColumnSelection(a, columns_[static_cast<std::size_t>(at - 1)]);
    }

    // Maybe a cell typed into, a click on a heading, then a press on it again held
    // and let go over another heading. Where the grid moves columns, the press on
    // the selected column starts a move, and the release puts the column at the
    // place let go on, the columns between shifting by one; the moved column
    // stays current. Where it does not, the press selects that column alone and
    // the drag selects the columns up to the one under the pointer, the column
    // pressed current. Then the column selection let go.
    std::string HeadingDrag(const TEditAction& a)
    {
        if ((a.B / 100) % 2 == 0)
            TypeInto(a);
        const int from = 1 + a.A % ColumnCount();
        int to = 1 + (a.A / 10) % ColumnCount();
        const int col = columns_[static_cast<std::size_t>(from - 1)];
        if (std::string failure = HeadingPressed(from, 0); !failure.empty())
            return "after the click on the heading: " + failure;
        clock_.Advance(2000);
        Paint();
        const plat::TPoint start = HeadingPoint(from);
        // The pointer let go over a heading in view: a column out of view is reached
        // by the drag's own scrolling, which this leaves to the bar.
        to = std::clamp(to, grid_->LeftCol(), grid_->LeftCol() + grid_->VisibleColCount() - 1);
        const plat::TPoint end = HeadingPoint(to);
        sim_.MouseDown(grid_.get(), start.X, start.Y);
        plat::DispatchPendingMessages();
        Paint();
        sim_.MouseMove(grid_.get(), end.X, end.Y, plat::ssLeft);
        plat::DispatchPendingMessages();
        sim_.MouseUp(grid_.get(), end.X, end.Y);
        plat::DispatchPendingMessages();
        if (setup_.ColMoving) {
            columns_.erase(columns_.begin() + (from - 1));
            columns_.insert(columns_.begin() + (to - 1), col);
        }
        if (grid_->CurrentDataCol() != col)
            return "after the heading's drag column " + std::to_string(grid_->CurrentDataCol()) +
                   " is current, not " + std::to_string(col);
        if (std::string failure = Check(); !failure.empty())
            return "after the heading's drag: " + failure;
        return LeaveColumnSelection(a, col);
    }

    // Maybe a cell typed into, then Shift with Up, Down, Page Up or Page Down: the
    // cell's one-line editor leaves them to the grid, and the grid's keys with
    // Shift held mean nothing there. The record, the edit and the text stay.
    std::string ShiftKeys(const TEditAction& a)
    {
        if ((a.B / 100) % 2 == 0)
            TypeInto(a);
        static const std::uint16_t keys[] = {plat::VK_UP, plat::VK_DOWN, plat::VK_PRIOR, plat::VK_NEXT};
        Press(keys[a.A % 4], plat::ssShift);
        if (pending_.Editor)
            if (std::string failure = EditorShows(pending_.Editor->first, pending_.Editor->second); !failure.empty())
                return "after the key: " + failure;
        return "";
    }

    // The name reached (a new record given what tells it apart first), then
    // Shift+Home or Shift+End and a name typed. With the caret after text typed,
    // Shift+Home selects all of it back to the start, and typing replaces it; Shift+End
    // selects nothing. With the value a cell reached shows all selected, the caret
    // stands at its start: Shift+Home keeps it all selected, and typing replaces it;
    // Shift+End takes the caret to the end, the selection's end it stood on following
    // it, so nothing stays selected and typing goes after the value.
    std::string ShiftHomeEnd(const TEditAction& a)
    {
        if (current_ == NoRecord && !pending_.Active)
            return "";
        if (NewWithoutFirst())
            TypeInto(a);
        const int col = NomeCol();
        ToColumn(col);
        if (grid_->CurrentDataCol() != col || !CellInSight())
            return "";
        const bool caretAfter = (pending_.Editor && pending_.Editor->first == col) || pending_.CaretAfter == col;
        const std::string shown = caretAfter                                          ? TypedOn(col)
                                  : pending_.Active && pending_.Written.contains(col) ? pending_.Written.at(col)
                                  : pending_.Active && pending_.IsNew                 ? ""
                                                                     : records_.at(current_).Nome.value_or("");
        const bool home = a.B % 2 == 0;
        Press(home ? plat::VK_HOME : plat::VK_END, plat::ssShift);
        const std::string token = "t" + std::to_string(++tokens_);
        TypeText(token);
        EditorHolds(col, Fitted(col, home ? token : shown + token));
        if (std::string failure = EditorShows(col, pending_.Editor->second); !failure.empty())
            return std::string("after ") + (home ? "Shift+Home" : "Shift+End") + " and typing: " + failure;
        return "";
    }

    // A click on a row's bar, or a Shift+click (with no row selected, the same: its
    // record alone selected, current and the anchor), maybe Ctrl+clicks on others',
    // then one or two Shift+clicks. The anchor is the record of the row last clicked
    // or Ctrl+clicked. A Shift+click while the anchor is selected selects exactly the
    // records from it to the row clicked; with the standard strategy that record
    // becomes current (the engine's keeps the current record). While the anchor is
    // not selected (a Ctrl+click took it out), a Shift+click takes every record out
    // of the selection and makes the row clicked current. Ctrl+Del then deletes what
    // stays selected, answered.
    std::string ShiftClickBar(const TEditAction& a)
    {
        const auto pressed = BarRow(a.A);
        if (!pressed)
            return "";
        const TSelectionModeFor mode(*grid_, (a.A / 10) % 2 == 1);
        const int visible = PressableRows();
        const plat::TShiftState first = a.B % 2 == 1 && selected_.empty() ? plat::ssShift : 0;
        if (std::string failure = ClickBarAlone(*pressed, first); !failure.empty())
            return failure;
        if (std::string failure = CtrlClickBars(a.B / 7, (a.B / 2) % 3, visible); !failure.empty())
            return failure;
        const int shiftClicks = 1 + (a.B / 6) % 2;
        int which = a.A / 20;
        for (int i = 0; i < shiftClicks; ++i) {
            which = (which * 7 + 5) % 1000;
            const int row = grid_->TopRow() + which % visible;
            const std::int64_t id = RowRecordId(row);
            if (id <= 0)
                return "the row Shift+clicked shows no record of the model";
            PressBar(row, plat::ssShift);
            if (selected_.empty()) {
                selected_ = {id};
                current_ = id;
                anchor_ = id;
            } else if (selected_.contains(anchor_)) {
                const auto shown = VisibleOrder();
                const int lo = std::min(IndexOf(anchor_), IndexOf(id));
                const int hi = std::max(IndexOf(anchor_), IndexOf(id));
                if (lo < 0)
                    return "the anchor is not shown";
                selected_.clear();
                for (int at = lo; at <= hi; ++at)
                    selected_.insert(shown[static_cast<std::size_t>(at)]);
                if (!setup_.Cursor)
                    current_ = id;
            } else {
                selected_.clear();
                current_ = id;
            }
            if (std::string failure = CheckSelection(); !failure.empty())
                return "after a Shift+click on window row " + std::to_string(row) + ": " + failure;
        }
        return DeleteSelected(static_cast<TAnswer>(a.A % 3), a.B);
    }

    // The run lo..hi of the records shown deleted.
    void Deleted(const std::vector<std::int64_t>& shown, int lo, int hi)
    {
        std::vector<int> at;
        for (int i = lo; i <= hi; ++i)
            at.push_back(i);
        Deleted(shown, at);
    }
    // The records shown at the places given (in order) deleted. They go from the
    // last to the first, the dataset going on to the record after each: after the
    // first of them, the first record after it that stays, or the one before it
    // when none stays after it.
    void Deleted(const std::vector<std::int64_t>& shown, const std::vector<int>& at)
    {
        for (const int i : at) {
            records_.erase(shown[static_cast<std::size_t>(i)]);
            order_.erase(std::find(order_.begin(), order_.end(), shown[static_cast<std::size_t>(i)]));
        }
        const int lo = at.front();
        current_ = lo > 0 ? shown[static_cast<std::size_t>(lo - 1)] : NoRecord;
        for (int i = lo + 1; i < static_cast<int>(shown.size()); ++i)
            if (std::find(at.begin(), at.end(), i) == at.end()) {
                current_ = shown[static_cast<std::size_t>(i)];
                break;
            }
    }

    // A requery keeps the record number: the record now standing there is current.
    void FollowRecNo(int recNo)
    {
        const auto shown = VisibleOrder();
        if (shown.empty()) {
            current_ = NoRecord;
        } else if (recNo < 1) {
            current_ = shown.front();
        } else {
            current_ = shown[static_cast<std::size_t>(std::min(recNo, static_cast<int>(shown.size())) - 1)];
        }
    }

    void ResetOrderAfterSort()
    {
        if (setup_.Cursor) {
            ResetOrder();
            return;
        }
        std::stable_sort(order_.begin(), order_.end(), [this](std::int64_t a, std::int64_t b) { return Before(a, b); });
    }

    // Another user changes the file; the grid reads it again as its strategy lets it:
    // the snapshot by a requery (which posts an edit under way first), the engine's
    // table by a refresh of the grid.
    std::string OtherConnection(const TEditAction& a)
    {
        // The snapshot is read again by a requery, which posts what is typed: the
        // program posts it first, so the record number it keeps is the snapshot's.
        int recNo = 0;
        if (adoTable_ != nullptr) {
            SettleForProgram();
            Data().CheckBrowseMode();
            recNo = IndexOf(current_) + 1;
        }
        // The engine's table under an edit is read again only when the edit ends:
        // what it last read stays in the window meanwhile.
        if (setup_.Cursor && pending_.Active && !stale_) {
            read_ = records_;
            readOrder_ = OrderNow();
            refreshedOrder_.clear();
        }
        const std::vector<std::int64_t> orderBefore = OrderNow();
        std::vector<std::int64_t> others;
        for (const auto& [rowid, r] : records_)
            if (!(pending_.Active && !pending_.IsNew && rowid == pending_.Target))
                others.push_back(rowid);
        std::string failure;
        if (a.Kind == TActionKind::OtherInsert) {
            std::int64_t rowid = NextRowid();
            if (setup_.Key == TKeyKind::Integer) {
                // Between two records when there is room.
                const std::int64_t wanted = 1 + a.A % (NextRowid() + 5);
                if (!records_.contains(wanted))
                    rowid = wanted;
            }
            TModelRecord r{KeyFor(rowid, "m" + std::to_string(100 + a.A % 800)), "", "o" + std::to_string(++tokens_),
                           static_cast<double>(a.B % 100), std::nullopt};
            // Another user's record of a series of its own, or of one the table has.
            if (Composite()) {
                r.Key = a.B % 3 == 0 && !records_.empty() ? records_.begin()->second.Key : r.Key;
                r.Key2 = std::to_string(1800 + tokens_);
            }
            if (setup_.Key == TKeyKind::Text)
                for (const auto& [id, existing] : records_)
                    if (existing.Key == r.Key)
                        r.Key += "x" + std::to_string(tokens_);
            failure = InsertOnFile(rowid, r);
            records_[rowid] = r;
            order_.push_back(rowid);
        } else if (others.empty()) {
            return "";
        } else {
            const std::int64_t rowid = others[static_cast<std::size_t>(a.A) % others.size()];
            if (a.Kind == TActionKind::OtherUpdate) {
                failure = Exec("UPDATE T SET Valor = " + std::to_string(a.B % 100) + " WHERE rowid = " + std::to_string(rowid));
                records_[rowid].Valor = a.B % 100;
            } else {
                failure = Exec("DELETE FROM T WHERE rowid = " + std::to_string(rowid));
                order_.erase(std::find(order_.begin(), order_.end(), rowid));
                records_.erase(rowid);
            }
        }
        if (!failure.empty())
            return failure;
        if (adoTable_ != nullptr) {
            adoTable_->Requery();
            ColumnsAsDesigned();
            ResetOrder();
            FollowRecNo(recNo);
        } else if (pending_.Active) {
            // The engine's table is read again when the edit is posted; a refresh of
            // the grid the program asks for meanwhile keeps the edit on its row, and
            // a window read again before the post (the record typed into brought back
            // into view) shows the table as that refresh found it, which a later
            // change leaves behind.
            stale_ = true;
            if ((a.A + a.B) % 2 == 0) {
                grid_->Refresh(false);
                refreshed_ = records_;
                refreshedOrder_ = OrderNow();
            }
        } else {
            return Refreshed(orderBefore);
        }
        return "";
    }

    // The engine's table read again by a refresh of the grid. A current record that
    // went (another connection deleted it, or changed it so the filter hides it)
    // gives its place to the record that moved into its row: the one after it, or
    // the last; a table that had none shows its first.
    std::string Refreshed(const std::vector<std::int64_t>& orderBefore)
    {
        grid_->Refresh(false);
        ResetOrder();
        const auto shown = VisibleOrder();
        if (shown.empty())
            current_ = NoRecord;
        else if (current_ <= 0)
            current_ = shown.front();
        else if (IndexOf(current_) < 0)
            current_ = InPlaceOf(current_, orderBefore);
        return "";
    }

    std::string file_;
    TEditSetup setup_;
    plat::FakeClock& clock_;
    plat::InputSimulator sim_;
    plat::ScriptedPrompter prompter_;
    std::unique_ptr<plat::TADOConnection> connection_;
    std::unique_ptr<plat::TCustomADODataSet> data_;
    plat::TADOTable* adoTable_ = nullptr;
    plat::TCursorTable* cursorTable_ = nullptr;
    std::unique_ptr<plat::TDataSource> source_;
    std::unique_ptr<TEditGrid> grid_;
    std::unique_ptr<plat::TEdit> other_;  // another control of the form, which the focus may go to

    std::map<std::int64_t, TModelRecord> records_;
    std::vector<std::int64_t> order_;
    std::int64_t current_ = NoRecord;
    TPending pending_;
    int sort_ = 0;
    int filter_ = 0;  // 0 none, 1 "Valor >= 50", 2 "Valor < 40", 3 the records of hiddenValues_ hidden
    int hiddenBase_ = 0;  // with filter 3: the condition that held before it, 0 to 2
    // Their keys, their names where the rowid is the key, their years where the key has two columns.
    std::set<std::string> hiddenValues_;
    std::size_t answered_ = 0;  // the questions the person answered
    std::set<std::int64_t> selected_;  // the records a person selected on the row bar
    bool stale_ = false;  // another connection changed the engine's table during an edit
    std::map<std::int64_t, TModelRecord> read_;  // the records as the engine's table last read them
    std::vector<std::int64_t> readOrder_;        // and their order then
    // The records and their order as a refresh during the edit found them.
    std::map<std::int64_t, TModelRecord> refreshed_;
    std::vector<std::int64_t> refreshedOrder_;
    int tokens_ = 0;
    std::optional<std::string> clipboard_;  // what the person last put on the clipboard
    bool waitLeft_ = false;  // a drag's wait for its next scroll was cut short by the release
    std::vector<int> columns_;  // the data columns in the order the grid shows them
    std::int64_t anchor_ = NoRecord;  // the record of the row last clicked or Ctrl+clicked on the row bar
    std::size_t step_ = 0;
};

}  // namespace grid::testing
