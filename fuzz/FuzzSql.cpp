// Access SQL text translated into each dialect the backends speak; the first byte
// chooses the dialect, the rest is the statement.
#include "fuzz/FuzzTarget.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/SqlTranslator.h"

void fuzz::FuzzOne(std::string_view input)
{
    if (input.empty())
        return;
    const plat::TSqlDialect& dialect = (input[0] & 1) != 0 ? plat::PostgresDialect() : plat::SqliteDialect();
    const std::string sql(input.substr(1));
    (void)plat::TranslateSql(sql, dialect);
    // The cached path keeps a text the second time it comes.
    plat::TSqlTranslator translator(dialect);
    (void)translator.Translate(sql);
    (void)translator.Translate(sql);
}
