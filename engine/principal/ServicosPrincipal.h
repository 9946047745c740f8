#pragma once
// What the engine and the shared helpers use of the main window: its two database
// connections, the two settings it writes before an analysis, and the progress
// window it shows while it imports or exports. The main window implements this;
// tests and the command-line driver use ServicosPrincipalSimples.
#include <string>

namespace plat {
class TADOConnection;
}

namespace engine {

class ServicosPrincipal {
public:
    virtual ~ServicosPrincipal() = default;

    // The database the analyst chose.
    virtual plat::TADOConnection* ADOConnection1() const = 0;
    // The local Access copy "Vazel.mdb"; open only with a local base.
    virtual plat::TADOConnection* ADOConexaoAccess() const = 0;
    // True only for the connection kind that keeps a local copy of the rainfall rows.
    virtual bool UsaBaseLocal() const = 0;
    // 1 raw data ("Bruto"), 2 consisted ("Consistido"), -1 before the main window set it.
    virtual int NivelConsistencia() const = 0;

    // Shows the progress window with its timer running / stops it and frees it.
    virtual void MostraProgresso(const std::string& legenda) = 0;
    virtual void FechaProgresso() = 0;

    // Every working table lives here: the local copy when there is one, else the
    // chosen database.
    plat::TADOConnection* ConexaoTrabalho() const { return UsaBaseLocal() ? ADOConexaoAccess() : ADOConnection1(); }

protected:
    ServicosPrincipal() = default;
    ServicosPrincipal(const ServicosPrincipal&) = default;
    ServicosPrincipal& operator=(const ServicosPrincipal&) = default;
};

// The main window of this run, reached by the engine; null until one is set.
ServicosPrincipal* FPrincipal();
void DefinirFPrincipal(ServicosPrincipal* principal);

// FPrincipal()->ConexaoTrabalho(); plat::EInvalidOperation when there is no main
// window or it holds no such connection, rather than letting a statement run on nothing.
plat::TADOConnection& ConexaoTrabalho();

}  // namespace engine
