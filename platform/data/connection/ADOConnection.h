#pragma once
// The connection of the class library's ADO components. Provider
// "Microsoft.Jet.OLEDB.4.0" opens the SQLite file named by Data Source (never creating
// it); provider "MSDASQL" opens the ODBC data source named by Data Source through
// unixODBC with the user and password of the string. There is never a login prompt.
// Statements are Access SQL and are translated to the backend's dialect.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/sql/NameSpellings.h"
#include "platform/data/dataset/RowSet.h"
#include "platform/rtl/objects/Component.h"

namespace plat {

class TDbBackend;
class TCustomADODataSet;
class TParameters;
class TSqlTranslator;
struct TSqlDialect;
struct TTranslation;

class TADOConnection : public TComponent {
public:
    explicit TADOConnection(TComponent* owner);
    ~TADOConnection() override;

    const std::string& ConnectionString() const { return connectionString_; }
    // Changing it closes an open connection first.
    void SetConnectionString(const std::string& text);
    bool LoginPrompt() const { return false; }
    void SetLoginPrompt(bool) {}  // kept for the callers; no prompt is ever shown

    // EDatabaseError with the reason when the database cannot be opened.
    void Open();
    void Close();  // closes the datasets on this connection too
    bool Connected() const { return backend_ != nullptr; }
    void SetConnected(bool value);

    // Runs an Access SQL statement; answers the rows it changed. EDatabaseError with
    // the database's message when it fails.
    int Execute(const std::string& accessSql);
    // The same with the ":Name" parameters of the text bound to their values.
    int Execute(const std::string& accessSql, const TParameters& parameters);

    // Answers the nesting level (1). Nested transactions are not supported.
    int BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const { return inTransaction_; }

    // For the datasets: the statement translated for this connection's backend.
    const TTranslation& Translate(const std::string& accessSql);
    // Runs an Access SQL select and keeps its rows.
    TRowSet Query(const std::string& accessSql);
    TRowSet Query(const std::string& accessSql, const TParameters& parameters);
    // Gives the columns of rows read for translation the names the statements wrote
    // (for a backend that folds them).
    void RestoreNames(const TTranslation& translation, TRowSet& rows) const;
    // The open backend (EDatabaseError when not connected).
    TDbBackend& Backend();
    const TSqlDialect& Dialect();

    void RegisterDataSet(TCustomADODataSet* dataSet);
    void UnregisterDataSet(TCustomADODataSet* dataSet);

private:
    int ExecuteTranslated(const TTranslation& translation);

    std::string connectionString_;
    std::unique_ptr<TDbBackend> backend_;
    std::unique_ptr<TSqlTranslator> translator_;
    TNameSpellings spellings_;
    bool inTransaction_ = false;
    std::vector<TCustomADODataSet*> dataSets_;
};

// Names of the ODBC data sources the driver manager knows (user and system ones).
std::vector<std::string> ListOdbcDataSources();

}  // namespace plat
