#pragma once
// The base report: the page, the page header with the system's name, the title and
// the producer, the page footer with the date and page number, and an empty detail
// band that each report fills. A report runs in mode 1 (preview, into the open
// preview window) or 2 (print) through Executar, which every report overrides.
#include <string>

#include "platform/report/QuickRep.h"
#include "platform/ui/graphics/Cursors.h"

namespace plat {
class TQRBand;
class TQRLabel;
class TQRSysData;
}  // namespace plat

namespace plat {
class TQRShape;
}

namespace reports {

// A horizontal line across the page's width on band, owned by the band's report.
plat::TQRShape* NovaLinha(plat::TQRBand& banda, const std::string& nome, int top);

class TRepDados : public plat::TQuickRep {
public:
    explicit TRepDados(plat::TComponent* owner);

    // 1 preview, 2 print; set by Gerar just before Executar runs.
    int Modo = 0;

    // Runs the report with the platform's current printer and orientation, whatever
    // the form was designed with.
    void Gerar(bool Visualizar);
    void Visualizar() { Gerar(true); }
    void Imprimir() { Gerar(false); }
    virtual void Executar() = 0;

    // Hands the generated pages to the open preview window; reports with their own
    // preview handler call it first.
    void QuickRepPreview(plat::TObject* Sender);
    void QuickRepStartPage(plat::TObject* Sender);
    void QuickRepEndPage(plat::TObject* Sender);

    plat::TQRBand* qrbCabecalhoPag;
    plat::TQRLabel* qrlSistema;
    plat::TQRLabel* qrlTitulo;
    plat::TQRLabel* qrlProdutor;
    plat::TQRBand* qrbRodapePag;
    plat::TQRSysData* qrsDataHora;
    plat::TQRSysData* qrsNumPag;
    plat::TQRBand* qrbDados;

protected:
    // The plain run: the preview in mode 1, the print in mode 2, nothing otherwise.
    void ExecutarConformeModo();
    // Tells the analyst the file the pages went to when there was no printer.
    static void AvisaArquivoImpresso(const std::string& pdf);

private:
    plat::TCursor CursorAnterior = plat::crDefault;
};

}  // namespace reports
