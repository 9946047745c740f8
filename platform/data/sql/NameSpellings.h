#pragma once
// Gives result columns back the spelling the statements wrote. A server that folds
// unquoted names answers "estacaocodigo" for EstacaoCodigo; what the program prints
// or shows must not depend on the backend, so a column takes the name its select
// list writes, else the name the CREATE TABLE or CREATE VIEW of its table wrote on
// this connection, else the name as the statement writes it anywhere else. A name
// known none of these ways stays as the server answered it.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/dataset/RowSet.h"

namespace plat {

struct TTranslation;

class TNameSpellings {
public:
    // Keeps the column names of a table or view the statement creates.
    void Remember(const TTranslation& translation);
    void Restore(const TTranslation& translation, TRowSet& rows) const;

private:
    // Lower-case table or view name -> its columns as created.
    std::unordered_map<std::string, std::vector<std::string>> created_;
};

}  // namespace plat
