#include "platform/data/connection/ADOConnection.h"

#include <algorithm>

#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/connection/ConnectionString.h"
#include "platform/data/connection/DbBackend.h"
#include "platform/data/connection/OdbcBackend.h"
#include "platform/data/sql/Parameters.h"
#include "platform/data/sql/SqlDialect.h"
#include "platform/data/sql/SqlTranslator.h"
#include "platform/data/connection/SqliteBackend.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

bool StartsWithText(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

}  // namespace

TADOConnection::TADOConnection(TComponent* owner) : TComponent(owner) {}

TADOConnection::~TADOConnection()
{
    for (TCustomADODataSet* dataSet : std::vector<TCustomADODataSet*>(dataSets_))
        dataSet->ConnectionDestroyed();
    dataSets_.clear();
    Close();
}

void TADOConnection::SetConnectionString(const std::string& text)
{
    if (text == connectionString_)
        return;
    Close();
    connectionString_ = text;
}

void TADOConnection::SetConnected(bool value)
{
    if (value)
        Open();
    else
        Close();
}

void TADOConnection::Open()
{
    if (Connected())
        return;
    const TConnectionString parts(connectionString_);
    const std::string provider = parts.Provider();
    std::unique_ptr<TDbBackend> backend;
    if (provider.empty() || StartsWithText(provider, "Microsoft.Jet.OLEDB"))
        backend = std::make_unique<TSqliteBackend>(parts.DataSource());
    else if (StartsWithText(provider, "MSDASQL"))
        backend = std::make_unique<TOdbcBackend>(parts.DataSource(), parts.UserId(), parts.Password());
    else
        throw EDatabaseError("Provedor não suportado: \"" + provider + "\"");
    translator_ = std::make_unique<TSqlTranslator>(backend->Dialect());
    backend_ = std::move(backend);
}

void TADOConnection::Close()
{
    if (!Connected())
        return;
    for (TCustomADODataSet* dataSet : std::vector<TCustomADODataSet*>(dataSets_))
        dataSet->ConnectionClosing();
    if (inTransaction_) {
        try {
            backend_->Rollback();
        } catch (const EDatabaseError&) {
            // The connection goes away; what was not committed is lost either way.
        }
        inTransaction_ = false;
    }
    backend_.reset();
    translator_.reset();
    spellings_ = TNameSpellings();
}

TDbBackend& TADOConnection::Backend()
{
    if (!backend_)
        throw EDatabaseError("A conexão com o banco de dados não está aberta.");
    return *backend_;
}

const TSqlDialect& TADOConnection::Dialect()
{
    return Backend().Dialect();
}

const TTranslation& TADOConnection::Translate(const std::string& accessSql)
{
    Backend();
    return translator_->Translate(accessSql);
}

int TADOConnection::Execute(const std::string& accessSql)
{
    return ExecuteTranslated(Translate(accessSql));
}

int TADOConnection::Execute(const std::string& accessSql, const TParameters& parameters)
{
    const TBoundSql bound = BindParameters(accessSql);
    const std::vector<Variant> values = parameters.ValuesFor(bound.Names);
    return Backend().ExecuteBound(Translate(bound.Text).Text, values);
}

int TADOConnection::ExecuteTranslated(const TTranslation& translation)
{
    TDbBackend& backend = Backend();
    spellings_.Remember(translation);
    if (!translation.InsertSelectTable.empty()) {
        // Access fills the columns a SELECT * does not reach with Null; SQLite wants them named.
        const std::string select = translation.Text.substr(translation.InsertSelectOffset);
        const std::vector<std::string> columns = backend.TableColumns(translation.InsertSelectTable);
        const int supplied = backend.ResultColumnCount(select);
        if (supplied > 0 && static_cast<std::size_t>(supplied) < columns.size()) {
            std::string list;
            for (int i = 0; i < supplied; ++i)
                list += (i == 0 ? "\"" : ", \"") + StringReplaceAll(columns[static_cast<std::size_t>(i)], "\"", "\"\"") + "\"";
            return backend.Execute(translation.Text.substr(0, translation.InsertSelectOffset) + "(" + list + ") " + select);
        }
    }
    return backend.Execute(translation.Text);
}

TRowSet TADOConnection::Query(const std::string& accessSql)
{
    const TTranslation& translation = Translate(accessSql);
    TRowSet rows = Backend().Query(translation.Text);
    RestoreNames(translation, rows);
    return rows;
}

void TADOConnection::RestoreNames(const TTranslation& translation, TRowSet& rows) const
{
    if (backend_ && backend_->Dialect().FoldsNames)
        spellings_.Restore(translation, rows);
}

TRowSet TADOConnection::Query(const std::string& accessSql, const TParameters& parameters)
{
    const TBoundSql bound = BindParameters(accessSql);
    const std::vector<Variant> values = parameters.ValuesFor(bound.Names);
    const TTranslation& translation = Translate(bound.Text);
    TRowSet rows = Backend().QueryBound(translation.Text, values);
    RestoreNames(translation, rows);
    return rows;
}

int TADOConnection::BeginTrans()
{
    if (inTransaction_)
        throw EDatabaseError("Já existe uma transação em andamento.");
    Backend().BeginTransaction();
    inTransaction_ = true;
    return 1;
}

void TADOConnection::CommitTrans()
{
    if (!inTransaction_)
        throw EDatabaseError("Não há transação em andamento.");
    Backend().Commit();
    inTransaction_ = false;
}

void TADOConnection::RollbackTrans()
{
    if (!inTransaction_)
        throw EDatabaseError("Não há transação em andamento.");
    inTransaction_ = false;
    Backend().Rollback();
}

void TADOConnection::RegisterDataSet(TCustomADODataSet* dataSet)
{
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end())
        dataSets_.push_back(dataSet);
}

void TADOConnection::UnregisterDataSet(TCustomADODataSet* dataSet)
{
    std::erase(dataSets_, dataSet);
}

}  // namespace plat
