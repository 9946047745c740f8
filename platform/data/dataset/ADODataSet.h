#pragma once
// The ADO datasets over a connection: queries with Access SQL text and tables by name.
// Open reads every row into a static snapshot. Edits, appends and deletes are written
// back to the one base table the snapshot comes from, by its primary key or row id;
// a snapshot of a join, a grouping, a union or a view cannot be written back and says so.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/dataset/DataSet.h"
#include "platform/data/sql/Parameters.h"
#include "platform/data/sql/SqlLines.h"

namespace plat {

class TADOConnection;

class TCustomADODataSet : public TDataSet {
public:
    explicit TCustomADODataSet(TComponent* owner);
    ~TCustomADODataSet() override;

    TADOConnection* Connection() const { return connection_; }
    void SetConnection(TADOConnection* connection);

    // Orders the snapshot by fields: "RegistroID", "EstacaoCodigo, Data DESC" ("" keeps the read order).
    const std::string& Sort() const { return sort_; }
    void SetSort(const std::string& sort);

    // Reads the rows again, keeping the current record when it is still there.
    void Requery();

    // Called by the connection when it closes or goes away.
    void ConnectionClosing();
    void ConnectionDestroyed();

protected:
    // The Access SQL select the snapshot is read with.
    virtual std::string SelectText() const = 0;
    // The values of the ":Name" parameters of the select; none for a dataset without.
    virtual const TParameters* SelectParameters() const { return nullptr; }
    TRowSet LoadRows() override;
    std::string SortOrder() const override { return sort_; }
    void WriteRecord(std::vector<Variant>& record, const std::vector<Variant>* oldValues) override;
    void ReadBackAssignedKey(std::vector<Variant>& record) const;
    void RefuseEmptyKey(const std::vector<Variant>& record, const std::vector<Variant>* oldValues) const;
    // Raises, touching nothing, when the row the record's key names is gone or is
    // not the row it was read from; action names the write ("gravar", "excluir").
    void RefuseChangedRow(const std::vector<Variant>& read, const char* action) const;
    void DeleteRecord(const std::vector<Variant>& record) override;
    void CheckCanModify() const override;
    TRecordIdentity RecordIdentity() const override { return identity_; }
    void Notification(TComponent* component, TOperation operation) override;
    TADOConnection& CheckConnection() const;

private:
    // One write-back statement with its values, in the order of its "?" marks.
    struct TBoundWrite {
        std::string Sql;
        std::vector<Variant> Values;
        std::vector<bool> Blobs;
        void Add(const Variant& value, bool blob)
        {
            Values.push_back(value);
            Blobs.push_back(blob);
        }
    };
    // Appends the condition naming the row of values, its key values bound.
    void KeyCondition(const std::vector<Variant>& values, TBoundWrite& write) const;
    int Run(const TBoundWrite& write) const;
    bool IsBlobColumn(std::size_t column) const;

    TADOConnection* connection_ = nullptr;
    std::string sort_;
    std::string updateTable_;          // base table rows are written back to ("" = read-only)
    std::vector<int> keyColumns_;      // column indexes identifying a row
    std::string updateRefusal_;        // why the snapshot cannot be written back
    TRecordIdentity identity_;         // what names a record of the last read, written back or not
};

class TADOQuery : public TCustomADODataSet {
public:
    explicit TADOQuery(TComponent* owner);

    TSqlLines& SQL() { return sql_; }
    const TSqlLines& SQL() const { return sql_; }
    void SetSQL(const std::string& text) { sql_.SetText(text); }
    // The ":Name" parameters of the text, made again whenever the text changes (a
    // name that stays keeps its type and value).
    TParameters& Parameters() { return parameters_; }
    const TParameters& Parameters() const { return parameters_; }

    // Runs the text as a statement that returns no rows; answers the rows it changed.
    int ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    // A query read through a cursor that keeps no record numbers (a server's
    // forward cursor) is not sequenced: its records are reached by moving only.
    bool IsSequenced() const override { return sequenced_; }
    void SetSequenced(bool sequenced) { sequenced_ = sequenced; }

protected:
    std::string SelectText() const override { return sql_.Text(); }
    const TParameters* SelectParameters() const override { return parameters_.Count() > 0 ? &parameters_ : nullptr; }

private:
    TSqlLines sql_;
    TParameters parameters_;
    int rowsAffected_ = 0;
    bool sequenced_ = true;
};

class TADOTable : public TCustomADODataSet {
public:
    explicit TADOTable(TComponent* owner);

    const std::string& TableName() const { return tableName_; }
    void SetTableName(const std::string& name);

protected:
    std::string SelectText() const override;

private:
    std::string tableName_;
};

}  // namespace plat
