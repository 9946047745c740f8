// Access SQL text translated into each dialect the backends speak; the first byte
// chooses the dialect, the rest is the statement. A text of one statement stays one
// after translation (the ODBC backend refuses a second by reading the translated text),
// whatever the dialect makes of its texts.
#include "fuzz/FuzzTarget.h"
#include "platform/data/OneStatement.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/SqlTokenizer.h"
#include "platform/data/SqlTranslator.h"
#include "platform/rtl/Exceptions.h"

namespace {

// The Access text read by the translator's own tokenizer (bracketed names, dates).
bool OneAccessStatement(const std::string& sql)
{
    bool ended = false;
    for (const plat::TSqlToken& token : plat::TokenizeSql(sql)) {
        if (token.Kind == plat::TSqlTokenKind::Space)
            continue;
        if (ended && !token.Is(';'))
            return false;
        ended = ended || token.Is(';');
    }
    return true;
}

bool OneStatement(const std::string& sql, bool backslashMayEscape)
{
    try {
        plat::RequireOneStatement(sql, backslashMayEscape);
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
    const plat::TSqlDialect& dialect = (input[0] & 1) != 0 ? plat::PostgresDialect() : plat::SqliteDialect();
    const std::string sql(input.substr(1));
    const std::string translated = plat::TranslateSql(sql, dialect).Text;
    if (OneAccessStatement(sql))
        Check(OneStatement(translated, dialect.BackslashMayEscape), "the translation reads as more than one statement");
    // The cached path keeps a text the second time it comes.
    plat::TSqlTranslator translator(dialect);
    (void)translator.Translate(sql);
    (void)translator.Translate(sql);
}
