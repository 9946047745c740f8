#include "tests/sweep/ConsultaSqlite.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace varredura {

Linhas Consulta(const std::filesystem::path& arquivo, const std::string& sql)
{
    Linhas linhas;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(arquivo.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << arquivo;
        sqlite3_close(db);
        return linhas;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
    } else {
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::vector<Celula> linha;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* texto = sqlite3_column_text(stmt, c);
                linha.push_back(texto == nullptr ? Celula() : Celula(reinterpret_cast<const char*>(texto)));
            }
            linhas.push_back(std::move(linha));
        }
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db) << " in " << sql;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return linhas;
}

std::optional<long> Decimos(const Celula& c)
{
    if (!c || c->empty())
        return std::nullopt;
    return std::lround(std::strtod(c->c_str(), nullptr) * 10.0);
}

std::string EmTexto(long decimos)
{
    const long inteiro = std::labs(decimos) / 10;
    return std::string(decimos < 0 ? "-" : "") + std::to_string(inteiro) + "," + std::to_string(std::labs(decimos) % 10);
}

}  // namespace varredura
