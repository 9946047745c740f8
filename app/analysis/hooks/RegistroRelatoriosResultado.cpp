// The results window's report hooks, empty until the program fills them.
#include "app/analysis/hooks/RegistroRelatoriosResultado.h"

#include "platform/rtl/text/StringList.h"

namespace app {

namespace {

TRelatoriosResultado& relatoriosResultado()
{
    static TRelatoriosResultado relatorios;
    return relatorios;
}

}  // namespace

void RegistrarRelatoriosResultado(TRelatoriosResultado relatorios) { relatoriosResultado() = std::move(relatorios); }

const TRelatoriosResultado& RelatoriosResultado() { return relatoriosResultado(); }

}  // namespace app
