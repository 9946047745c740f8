// The check runs on the backend's own text, after translation. Its texts are read with
// quotes doubled and backslashes as plain characters; a PostgreSQL text that holds a
// backslash is written E'...' with each backslash doubled, which reads the same way.
#include "platform/data/OneStatement.h"

#include "platform/data/SqlTokenizer.h"
#include "platform/rtl/Exceptions.h"

namespace plat {

void RefuseSecondStatement(const std::string& sql)
{
    throw EDatabaseError("Mais de uma instrução na SQL [" + sql + "]");
}

void RequireOneStatement(const std::string& sql)
{
    bool ended = false;
    for (const TSqlToken& token : TokenizeSql(sql)) {
        if (token.Kind == TSqlTokenKind::Space)
            continue;
        if (token.Is(';'))
            ended = true;
        else if (ended)
            RefuseSecondStatement(sql);
    }
}

}  // namespace plat
