#pragma once
// One INSERT ... SELECT ... ORDER BY of a source table into a temporary table, with the
// source read in parts by rowid range, each on a read-only connection of its own to the
// same SQLite file in a thread of its own: one thread alone cannot scan an agency's
// whole rainfall table as fast as the analysis needs it.
#include <functional>
#include <string>

namespace plat {
class TADOConnection;
}

namespace engine {

struct LeituraParalela {
    // The source table, in the working file's main database.
    std::string Tabela;
    // The one statement the read stands for (Access SQL): INSERT INTO Destino SELECT
    // ... FROM Tabela ... ORDER BY ..., reading the whole table when it runs.
    std::string Unica;
    // The same selection of the rows whose rowids run from de to ate, in rowid order.
    std::function<std::string(long long de, long long ate)> Parte;
    // The temporary table Unica fills, and its ORDER BY over the selected columns by
    // their positions ("1, 3, 2").
    std::string Destino;
    std::string Ordem;
    // A table of fewer rowids is read by the one statement: threads cost more than
    // they save on it.
    long long MinimoLinhas = 0;
};

// Fills Destino with what Unica would put in it, rows and order alike, and answers
// true. False, with Destino and the file as they were, whenever the parts could not
// be read as one statement reads: the source is no SQLite file of the working
// connection, the statement would not read the whole table, another connection holds
// or could commit changes the parts would not see, or any part failed. The caller then
// runs Unica, whose result or error is the statement's own. EDatabaseError only when
// the working connection lost its transaction on the way (SQLite ends a transaction
// after some failures), which no statement run afterwards could put right.
bool PreencherEmParalelo(plat::TADOConnection& conexao, const LeituraParalela& leitura);

// The parts a read is split into: the machine's cores, at least two.
unsigned PartesLeituraParalela();

}  // namespace engine
