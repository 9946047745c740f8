// The engine's table takes its own inserts, changes and deletes into its keyset
// instead of reading the table again, and still picks up what another connection
// wrote. Random sequences of a calling program's actions on a real SQLite file (a
// move, an insert with or without its key, a change of the name, the value or the
// key, a delete, another connection's write, the cursor's re-read), under the
// primary key's order or an index on the name, with or without a filter, over more
// rows than the keyset numbers at its first fill, so that writes also land past the
// records numbered so far. After every action the records, their count, their order
// and the current record are those a model of the table predicts, read through a
// clone of the table's own cursor and through a keyset read anew from the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/cursor/CursorTable.h"
#include "tests/Seeds.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
using cursortest::TCursorTestFile;
using cursortest::TReader;

namespace {

// More than the first fill numbers (4096), few enough to read whole after each action.
constexpr int kRows = 4400;
constexpr int kActions = 40;

struct TRow {
    int Id = 0;
    std::optional<std::string> Nome;
    std::optional<double> Valor;
};

// The table as the model holds it, and the records the cursor shows of it.
class TModel {
public:
    TModel(bool byName, bool filtered) : byName_(byName), filtered_(filtered) {}

    std::vector<TRow> Rows;

    bool Shown(const TRow& r) const { return !filtered_ || (r.Valor && *r.Valor > 10); }

    // The records shown, in the cursor's order: Null names first, ties by the key.
    std::vector<TRow> Shown() const
    {
        std::vector<TRow> shown;
        for (const TRow& r : Rows)
            if (Shown(r))
                shown.push_back(r);
        std::sort(shown.begin(), shown.end(), [this](const TRow& a, const TRow& b) {
            if (byName_ && a.Nome != b.Nome)
                return !a.Nome || (b.Nome && *a.Nome < *b.Nome);
            return a.Id < b.Id;
        });
        return shown;
    }
    std::vector<int> ShownIds() const
    {
        std::vector<int> ids;
        for (const TRow& r : Shown())
            ids.push_back(r.Id);
        return ids;
    }
    TRow* Find(int id)
    {
        const auto it = std::find_if(Rows.begin(), Rows.end(), [id](const TRow& r) { return r.Id == id; });
        return it == Rows.end() ? nullptr : &*it;
    }
    // The key SQLite gives a row inserted without one.
    int NextId() const
    {
        int highest = 0;
        for (const TRow& r : Rows)
            highest = std::max(highest, r.Id);
        return highest + 1;
    }

private:
    bool byName_;
    bool filtered_;
};

class OwnWritesRun {
public:
    explicit OwnWritesRun(std::uint32_t seed) : seed_(seed), random_(seed)
    {
        byName_ = Pick(2) == 0;
        filtered_ = Pick(2) == 0;
        model_ = TModel(byName_, filtered_);
        file_.Run("CREATE TABLE Serie (Id INTEGER PRIMARY KEY, Nome TEXT(20), Valor REAL)");
        file_.Run("CREATE INDEX SerieNome ON Serie (Nome)");
        file_.Run("BEGIN");
        for (int id = 1; id <= kRows; ++id) {
            // Names of few letters, so that the index order has long runs of ties.
            TRow r{id * 2, Name(), Value()};
            model_.Rows.push_back(r);
            file_.Run("INSERT INTO Serie VALUES (" + std::to_string(r.Id) + ", " + Sql(r.Nome) + ", " + Sql(r.Valor) + ")");
        }
        file_.Run("COMMIT");
        connection_.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file_.FileName());
        connection_.Open();
        Configure(table_);
        table_.Open();
    }

    void Run()
    {
        for (int step = 0; step < kActions; ++step) {
            // Another connection's write shows only at a re-read or an own write,
            // which must then fill the keyset anew.
            const int action = stale_ ? 3 + Pick(4) : Pick(8);
            switch (action) {
            case 0:
            case 1:
                Move();
                break;
            case 2:
                OtherConnectionWrites();
                break;
            case 3:
                Reread();
                break;
            case 4:
                Insert();
                break;
            case 5:
                Change();
                break;
            default:
                Delete();
                break;
            }
            if (::testing::Test::HasFailure())
                return;
            if (!stale_)
                Check();
            if (::testing::Test::HasFailure())
                return;
        }
    }

private:
    int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    std::optional<std::string> Name()
    {
        if (Pick(8) == 0)
            return std::nullopt;
        return std::string(1, static_cast<char>('A' + Pick(6))) + (Pick(2) == 0 ? "" : "x");
    }
    std::optional<double> Value()
    {
        if (Pick(10) == 0)
            return std::nullopt;
        return static_cast<double>(Pick(21));
    }
    static std::string Sql(const std::optional<std::string>& v) { return v ? "'" + *v + "'" : "NULL"; }
    static std::string Sql(const std::optional<double>& v) { return v ? std::to_string(*v) : "NULL"; }

    void Configure(TCursorTable& t)
    {
        t.SetConnection(&connection_);
        t.SetTableName("Serie");
        if (byName_)
            t.SetIndexFieldNames("Nome");
        if (filtered_) {
            t.SetFilter("Valor > 10");
            t.SetFiltered(true);
        }
    }

    std::string Where() const { return "seq " + std::to_string(seed_); }

    int CurrentId() { return table_.FieldByName("Id")->AsInteger(); }

    // A record near the start most of the time, so that the keyset is numbered past
    // it only in part, else anywhere.
    void Move()
    {
        const int count = table_.RecordCount();
        if (count == 0)
            return;
        const int target = Pick(4) != 0 ? 1 + Pick(std::min(count, 300)) : 1 + Pick(count);
        table_.SetRecNo(target);
        trace_ += " move" + std::to_string(target);
    }

    void SetFields(const TRow& r)
    {
        if (r.Nome)
            table_.FieldByName("Nome")->SetAsString(*r.Nome);
        else
            table_.FieldByName("Nome")->Clear();
        if (r.Valor)
            table_.FieldByName("Valor")->SetAsFloat(*r.Valor);
        else
            table_.FieldByName("Valor")->Clear();
    }

    // An Id anywhere among the rows' (which are even), past them, or none at all;
    // now and then one a row holds, which the table refuses.
    std::optional<int> NewKey()
    {
        switch (Pick(6)) {
        case 0:
            return std::nullopt;
        case 1:
            return model_.Rows.empty() ? 1 : model_.Rows[static_cast<std::size_t>(Pick(static_cast<int>(model_.Rows.size())))].Id;
        case 2:
            return 2 * kRows + 1 + Pick(2000);
        default:
            return -50 + Pick(2 * kRows + 100);
        }
    }

    void Insert()
    {
        const std::optional<int> key = NewKey();
        TRow r{key.value_or(model_.NextId()), Name(), Value()};
        const bool refused = key && model_.Find(*key) != nullptr;
        trace_ += " insert" + std::to_string(r.Id) + (refused ? "!" : "");
        if (Pick(2) == 0)
            table_.Append();
        else
            table_.Insert();
        if (key)
            table_.FieldByName("Id")->SetAsInteger(*key);
        SetFields(r);
        if (refused) {
            EXPECT_THROW(table_.Post(), EDatabaseError) << Where() << trace_;
            table_.Cancel();
            return;
        }
        table_.Post();
        model_.Rows.push_back(r);
        stale_ = false;
        ExpectCurrent(r);
    }

    void Change()
    {
        // Nothing to change: the program adds a record instead.
        if (table_.RecordCount() == 0) {
            Insert();
            return;
        }
        TRow* row = model_.Find(CurrentId());
        ASSERT_NE(row, nullptr) << Where() << trace_;
        TRow r = *row;
        const int what = Pick(4);
        table_.Edit();
        if (what == 0) {
            r.Nome = Name();
        } else if (what == 1) {
            r.Valor = Value();
        } else if (what == 2) {
            r.Nome = Name();
            r.Valor = Value();
        } else {
            // A new key, free or not.
            const std::optional<int> key = NewKey();
            r.Id = key.value_or(model_.NextId());
            table_.FieldByName("Id")->SetAsInteger(r.Id);
        }
        SetFields(r);
        const bool refused = r.Id != row->Id && model_.Find(r.Id) != nullptr;
        trace_ += " change" + std::to_string(row->Id) + ">" + std::to_string(r.Id) + Sql(r.Nome) + Sql(r.Valor) +
                  (refused ? "!" : "");
        if (refused) {
            EXPECT_THROW(table_.Post(), EDatabaseError) << Where() << trace_;
            table_.Cancel();
            return;
        }
        const int keyBefore = row->Id;
        table_.Post();
        *row = r;
        stale_ = false;
        // A record whose key changed has another row: where it shows is the table's
        // own choice, the place the old row left.
        if (keyBefore == r.Id)
            ExpectCurrent(r);
    }

    void Delete()
    {
        const int count = table_.RecordCount();
        if (count == 0) {
            EXPECT_THROW(table_.Delete(), EDatabaseError) << Where() << trace_;
            return;
        }
        const int position = table_.RecNo() - 1;
        const bool numberedAnew = stale_;
        const int id = CurrentId();
        trace_ += " delete" + std::to_string(id);
        table_.Delete();
        model_.Rows.erase(std::find_if(model_.Rows.begin(), model_.Rows.end(), [id](const TRow& r) { return r.Id == id; }));
        stale_ = false;
        // The record that followed takes its place; the last one when it was last.
        const std::vector<int> ids = model_.ShownIds();
        ASSERT_EQ(table_.RecordCount(), static_cast<int>(ids.size())) << Where() << trace_;
        if (!ids.empty() && !numberedAnew) {
            const int expected = std::min(position, static_cast<int>(ids.size()) - 1);
            EXPECT_EQ(table_.RecNo(), expected + 1) << Where() << trace_;
            EXPECT_EQ(CurrentId(), ids[static_cast<std::size_t>(expected)]) << Where() << trace_;
        }
    }

    // Another connection inserts, changes or deletes a row other than the current one.
    void OtherConnectionWrites()
    {
        const int current = table_.RecordCount() > 0 ? CurrentId() : 0;
        const int what = Pick(3);
        if (what == 0 || model_.Rows.size() < 2) {
            TRow r{model_.NextId() + Pick(3), Name(), Value()};
            if (Pick(2) == 0) {
                r.Id = -1000 - Pick(1000);
                if (model_.Find(r.Id) != nullptr)
                    r.Id = model_.NextId();
            }
            file_.Run("INSERT INTO Serie VALUES (" + std::to_string(r.Id) + ", " + Sql(r.Nome) + ", " + Sql(r.Valor) + ")");
            model_.Rows.push_back(r);
            trace_ += " other-insert" + std::to_string(r.Id);
        } else {
            TRow* row = nullptr;
            do
                row = &model_.Rows[static_cast<std::size_t>(Pick(static_cast<int>(model_.Rows.size())))];
            while (row->Id == current);
            if (what == 1) {
                row->Nome = Name();
                row->Valor = Value();
                file_.Run("UPDATE Serie SET Nome = " + Sql(row->Nome) + ", Valor = " + Sql(row->Valor) +
                          " WHERE Id = " + std::to_string(row->Id));
                trace_ += " other-change" + std::to_string(row->Id);
            } else {
                const int id = row->Id;
                file_.Run("DELETE FROM Serie WHERE Id = " + std::to_string(id));
                model_.Rows.erase(model_.Rows.begin() + (row - model_.Rows.data()));
                trace_ += " other-delete" + std::to_string(id);
            }
        }
        stale_ = true;
    }

    void Reread()
    {
        trace_ += " reread";
        std::unique_ptr<TEngineCursor> clone;
        DbiCheck(table_.Handle()->Clone(true, false, clone), *table_.Handle());
        DbiCheck(clone->ForceReread(), *clone);
        stale_ = false;
    }

    // A posted record that shows is the current one.
    void ExpectCurrent(const TRow& r)
    {
        if (!model_.Shown(r))
            return;
        const std::vector<int> ids = model_.ShownIds();
        const auto at = std::find(ids.begin(), ids.end(), r.Id);
        ASSERT_NE(at, ids.end());
        EXPECT_EQ(CurrentId(), r.Id) << Where() << trace_;
        EXPECT_EQ(table_.RecNo(), at - ids.begin() + 1) << Where() << trace_;
    }

    static std::vector<int> IdsOf(TEngineCursor& cursor)
    {
        std::unique_ptr<TEngineCursor> clone;
        DbiCheck(cursor.Clone(true, false, clone), cursor);
        TReader reader(*clone);
        std::vector<int> ids;
        std::int32_t seq = 0;
        while (reader.Next() == dbiOk) {
            EXPECT_EQ(reader.Seq(), ++seq);
            ids.push_back(reader.IntField(1));
        }
        return ids;
    }

    void Check()
    {
        const std::vector<TRow> shown = model_.Shown();
        const std::vector<int> ids = model_.ShownIds();
        ASSERT_EQ(table_.RecordCount(), static_cast<int>(ids.size())) << Where() << trace_;
        // The current record is where its key stands, with its values.
        if (!ids.empty()) {
            const int id = CurrentId();
            const auto at = std::find(ids.begin(), ids.end(), id);
            ASSERT_NE(at, ids.end()) << Where() << trace_ << " current " << id;
            EXPECT_EQ(table_.RecNo(), at - ids.begin() + 1) << Where() << trace_;
            const TRow& r = shown[static_cast<std::size_t>(at - ids.begin())];
            EXPECT_EQ(table_.FieldByName("Nome")->IsNull(), !r.Nome) << Where() << trace_;
            EXPECT_EQ(table_.FieldByName("Valor")->IsNull(), !r.Valor) << Where() << trace_;
        }
        // Read whole now and then, so that the numbering past the records reached so
        // far is also taken by later writes.
        if (Pick(8) == 0) {
            EXPECT_EQ(IdsOf(*table_.Handle()), ids) << Where() << trace_;
            TCursorTable again(nullptr);
            Configure(again);
            again.Open();
            EXPECT_EQ(IdsOf(*again.Handle()), ids) << Where() << trace_;
        } else if (!ids.empty()) {
            // A window through the dataset's own cursor, near the start most of the
            // time, else anywhere.
            const int count = static_cast<int>(ids.size());
            const int from = 1 + Pick(Pick(4) != 0 ? std::min(count, 300) : count);
            std::unique_ptr<TEngineCursor> clone;
            DbiCheck(table_.Handle()->Clone(true, false, clone), *table_.Handle());
            ASSERT_EQ(clone->SetToSeqNo(from), dbiOk);
            TReader reader(*clone);
            ASSERT_EQ(reader.Current(), dbiOk);
            for (int seq = from; seq < from + 40 && seq <= static_cast<int>(ids.size()); ++seq) {
                EXPECT_EQ(reader.IntField(1), ids[static_cast<std::size_t>(seq - 1)]) << Where() << trace_ << " at " << seq;
                EXPECT_EQ(reader.Seq(), seq);
                if (reader.Next() != dbiOk)
                    break;
            }
        }
    }

    std::uint32_t seed_;
    std::mt19937 random_;
    TModel model_{false, false};
    bool byName_ = false;
    bool filtered_ = false;
    bool stale_ = false;
    std::string trace_;
    TCursorTestFile file_;
    TADOConnection connection_{nullptr};
    TCursorTable table_{nullptr};
};

}  // namespace

TEST(CursorEngineOwnWrites, RandomWritesKeepTheKeysetAsTheTableReadAnew)
{
    for (const std::uint32_t seed : testsupport::Seeds({}, 6, 7100u)) {
        OwnWritesRun run(seed);
        run.Run();
        if (::testing::Test::HasFailure())
            return;
    }
}
