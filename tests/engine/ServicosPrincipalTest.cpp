#include <gtest/gtest.h>

#include "engine/principal/ServicosPrincipal.h"
#include "engine/principal/ServicosPrincipalSimples.h"
#include "platform/rtl/Exceptions.h"

namespace {

// The connections are only compared by address here.
struct Conexoes {
    alignas(8) char escolhida = 0;
    alignas(8) char local = 0;
    plat::TADOConnection* Escolhida() { return reinterpret_cast<plat::TADOConnection*>(&escolhida); }
    plat::TADOConnection* Local() { return reinterpret_cast<plat::TADOConnection*>(&local); }
};

}  // namespace

TEST(ServicosPrincipal, WorkingConnectionIsTheLocalCopyOnlyWithALocalBase)
{
    Conexoes c;
    engine::ServicosPrincipalSimples principal(c.Escolhida(), c.Local());
    EXPECT_FALSE(principal.UsaBaseLocal());
    EXPECT_EQ(principal.NivelConsistencia(), -1);

    EXPECT_THROW(engine::ConexaoTrabalho(), plat::EInvalidOperation);  // no main window yet
    engine::DefinirFPrincipal(&principal);
    EXPECT_EQ(engine::FPrincipal(), &principal);
    EXPECT_EQ(&engine::ConexaoTrabalho(), c.Escolhida());
    principal.SetUsaBaseLocal(true);
    EXPECT_EQ(&engine::ConexaoTrabalho(), c.Local());

    // A local base flagged while the local copy is not open is an error, not a null.
    principal.SetADOConexaoAccess(nullptr);
    EXPECT_THROW(engine::ConexaoTrabalho(), plat::EInvalidOperation);
    engine::DefinirFPrincipal(nullptr);
}

TEST(ServicosPrincipal, SimpleProgressWindowIsOnlyRemembered)
{
    engine::ServicosPrincipalSimples principal;
    principal.MostraProgresso("Importando chuvas...");
    EXPECT_TRUE(principal.ProgressoAberto());
    EXPECT_EQ(principal.LegendaProgresso(), "Importando chuvas...");
    principal.FechaProgresso();
    EXPECT_FALSE(principal.ProgressoAberto());
}
