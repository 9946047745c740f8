// Bounding labels by their neighbours. A label's line is its height on its band;
// a control aligned to the band (a centred title) keeps its own rule.
#include "reports/shared/RotulosNaLinha.h"

#include <algorithm>

#include "platform/report/QRBand.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QuickRep.h"

namespace reports {

namespace {

const int kFolga = 4;

bool MesmaLinha(const plat::TQRPrintable& a, const plat::TQRPrintable& b)
{
    return a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

// A left-aligned label's text begins at its left; that is where a text before it
// must stop. A right-aligned or centred box starts its text somewhere inside it,
// and a line is drawn under any text, so neither bounds its neighbour.
bool ComecaNaEsquerda(const plat::TQRPrintable& c)
{
    return dynamic_cast<const plat::TQRCustomLabel*>(&c) != nullptr && !c.AlignToBand() &&
           c.Alignment() == plat::taLeftJustify;
}

void LimitarNaBanda(plat::TQRBand& banda)
{
    for (int i = 0; i < banda.ControlCount(); ++i) {
        auto* rotulo = dynamic_cast<plat::TQRCustomLabel*>(banda.Controls(i));
        if (rotulo == nullptr || !rotulo->AutoSize() || !ComecaNaEsquerda(*rotulo))
            continue;
        int fim = -1;
        for (int k = 0; k < banda.ControlCount(); ++k) {
            const plat::TQRPrintable& vizinho = *banda.Controls(k);
            if (&vizinho == rotulo || !ComecaNaEsquerda(vizinho) || vizinho.Left() <= rotulo->Left() ||
                !MesmaLinha(*rotulo, vizinho))
                continue;
            fim = fim < 0 ? vizinho.Left() - kFolga : std::min(fim, vizinho.Left() - kFolga);
        }
        // The last label of its line keeps its whole text.
        if (fim < 0)
            continue;
        rotulo->SetAutoSize(false);
        rotulo->SetWidth(std::max(0, fim - rotulo->Left()));
    }
}

}  // namespace

void LimitarRotulosAoVizinho(plat::TQuickRep& relatorio)
{
    for (int b = 0; b < relatorio.BandCount(); ++b)
        LimitarNaBanda(*relatorio.Bands(b));
}

}  // namespace reports
