#pragma once
// A window that asked for a report waits until the report's preview closes, but
// the preview is not modal: meanwhile the window would take commands and could
// be closed, freeing what the report reads. While one of these lives, the window
// is disabled and refuses to close; it gets back what it had when it ends.
#include "platform/ui/core/Forms.h"

namespace app {

class TRelatorioEmCurso {
public:
    explicit TRelatorioEmCurso(plat::TForm& janela);
    ~TRelatorioEmCurso();
    TRelatorioEmCurso(const TRelatorioEmCurso&) = delete;
    TRelatorioEmCurso& operator=(const TRelatorioEmCurso&) = delete;

private:
    plat::TForm& janela_;
    bool habilitada_;
    plat::TCloseQueryEvent aoFechar_;
};

}  // namespace app
