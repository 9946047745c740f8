// Access SQL text translated into each dialect the backends speak; the first byte
// chooses the dialect, the rest is the statement. A text of one statement stays one
// after translation (the ODBC backend refuses a second by reading the translated text),
// whatever the dialect makes of its texts.
#include "fuzz/FuzzTarget.h"
#include "platform/data/sql/OneStatement.h"
#include "platform/data/sql/SqlDialect.h"
#include "platform/data/sql/SqlTokenizer.h"
#include "platform/data/sql/SqlTranslator.h"
#include "platform/rtl/Exceptions.h"

namespace {

// The Access text read by the translator's own tokenizer (bracketed names, dates), of one
// statement and without a character Access SQL gives no meaning to outside texts and
// names ($ @ : `): a server reads a quote or a variable of its own there, which the
// translation passes on and the check then refuses whole, as it must.
bool OneAccessStatement(const std::string& sql)
{
    bool ended = false;
    for (const plat::TSqlToken& token : plat::TokenizeSql(sql)) {
        if (token.Kind == plat::TSqlTokenKind::Space)
            continue;
        if (token.Is('$') || token.Is('@') || token.Is(':') || token.Is('`'))
            return false;
        if (ended && !token.Is(';'))
            return false;
        ended = ended || token.Is(';');
    }
    return true;
}

bool OneStatement(const std::string& sql, plat::TStatementSyntax syntax)
{
    try {
        plat::RequireOneStatement(sql, syntax);
        return true;
    } catch (const plat::EDatabaseError&) {
        return false;
    }
}

}  // namespace

void fuzz::FuzzOne(std::string_view input)
{
    if (input.empty())
        return;
    const bool postgres = (input[0] & 1) != 0;
    const plat::TSqlDialect& dialect = postgres ? plat::PostgresDialect() : plat::SqliteDialect();
    const plat::TStatementSyntax syntax = postgres ? plat::TStatementSyntax::Postgres : plat::TStatementSyntax::Sqlite;
    const std::string sql(input.substr(1));
    const std::string translated = plat::TranslateSql(sql, dialect).Text;
    const bool one = OneStatement(translated, syntax);
    if (OneAccessStatement(sql))
        Check(one, "the translation reads as more than one statement");
    // The cached path keeps a text the second time it comes.
    plat::TSqlTranslator translator(dialect);
    (void)translator.Translate(sql);
    (void)translator.Translate(sql);
}
