#pragma once
// The calculation's monitor for a run without windows: messages go to standard error,
// progress is not shown and nothing cancels.
#include <ostream>

#include "engine/calculo/CalculoMonitor.h"

namespace tools {

class MonitorTerminal : public engine::CalculoMonitor {
public:
    explicit MonitorTerminal(std::ostream& erros) : erros_(erros) {}
    void AvancarProgresso(const std::string&, int) override {}
    bool Cancelado() override { return false; }
    void Informar(const std::string& texto) override { erros_ << texto << '\n'; }
    void MostrarErro(const std::string& texto) override { erros_ << texto << '\n'; }

private:
    std::ostream& erros_;
};

}  // namespace tools
