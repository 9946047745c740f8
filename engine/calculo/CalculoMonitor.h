#pragma once
// What the calculation needs of whoever runs it: progress, the cancel request and the
// messages. The calculation window implements it; the driver and the tests do without
// a window.
#include <string>

namespace engine {

class CalculoMonitor {
public:
    virtual ~CalculoMonitor() = default;

    // The calculation starts its visible part (the station has data).
    virtual void Mostrar() {}
    // Shows texto and advances the bar by passos, never beyond 100.
    virtual void AvancarProgresso(const std::string& texto, int passos) = 0;
    // Lets pending work run and answers whether the analyst asked to stop.
    virtual bool Cancelado() = 0;
    // An information message with an OK button.
    virtual void Informar(const std::string& texto) = 0;
    // A failure the analyst must see (a query that could not be opened).
    virtual void MostrarErro(const std::string& texto) = 0;
    // The calculation ended, whatever its outcome.
    virtual void Fechar() {}
};

}  // namespace engine
