#pragma once
// The preview window: shows the pages of one report run with zoom, page navigation,
// printer set-up and printing. It is not modal, yet Visualizar returns only when the
// window has been closed (the report's preview waits while the window shows its
// pages). Choosing the printer set-up closes it and tells the requester to build a
// new window and run the report again.
#include <memory>
#include <string>

#include "platform/ui/core/Forms.h"

namespace plat {
class TAction;
class TActionList;
class TMainMenu;
class TMenuItem;
class TQRPreview;
class TStatusBar;
class TToolBar;
class TToolButton;
}  // namespace plat

namespace reports {

class TRepDados;

class TRepVisualizar : public plat::TForm {
public:
    explicit TRepVisualizar(plat::TComponent* owner);
    ~TRepVisualizar() override;

    // The report shown; not owned (the requester frees it).
    TRepDados* Relatorio = nullptr;
    // Set when the analyst chose the printer set-up: the requester builds the report again.
    bool Reconfigurar() const { return *reconfigurar_; }
    void SetReconfigurar(bool valor) { *reconfigurar_ = valor; }

    // Shows the window with the report's pages; returns, once the window has been
    // closed (and freed), whether the analyst chose the printer set-up.
    bool Visualizar(TRepDados* relatorio);

    void FormCreate(plat::TObject* Sender);
    void FormClose(plat::TObject* Sender, plat::TCloseAction& Action);
    void FormDestroy(plat::TObject* Sender);
    void FormKeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState Shift);
    void acZoomPagInteiraExecute(plat::TObject* Sender);
    void acZoom100Execute(plat::TObject* Sender);
    void acZoomLargJanelaExecute(plat::TObject* Sender);
    void acPrimPagExecute(plat::TObject* Sender);
    void acPagAntExecute(plat::TObject* Sender);
    void acProxPagExecute(plat::TObject* Sender);
    void acUltPagExecute(plat::TObject* Sender);
    void acConfigurarImpressaoExecute(plat::TObject* Sender);
    void acImprimirExecute(plat::TObject* Sender);
    void acFecharExecute(plat::TObject* Sender);
    void acBarraFerramentasExecute(plat::TObject* Sender);
    void acBarraStatusExecute(plat::TObject* Sender);
    void acNenhumExecute(plat::TObject* Sender);

    plat::TActionList* alAcoes;
    plat::TAction* acZoomPagInteira;
    plat::TAction* acZoom100;
    plat::TAction* acZoomLargJanela;
    plat::TAction* acPrimPag;
    plat::TAction* acPagAnt;
    plat::TAction* acProxPag;
    plat::TAction* acUltPag;
    plat::TAction* acConfigurarImpressao;
    plat::TAction* acImprimir;
    plat::TAction* acFechar;
    plat::TAction* acBarraFerramentas;
    plat::TAction* acBarraStatus;
    plat::TAction* acContexto;
    plat::TAction* acConteudo;
    plat::TAction* acSobre;
    plat::TAction* acIntroducao;
    plat::TAction* acSuporte;
    plat::TAction* acWeb;

    plat::TMainMenu* mmPrincipal;
    plat::TMenuItem* miPagina;
    plat::TMenuItem* miExibir;
    plat::TMenuItem* miAjuda;

    plat::TToolBar* tlbBarraFerramentas;
    plat::TToolButton* tbZoomPagInteira;
    plat::TToolButton* tbZoom100;
    plat::TToolButton* tbZoomLargJanela;
    plat::TToolButton* tbPrimPag;
    plat::TToolButton* tbPagAnt;
    plat::TToolButton* tbProxPag;
    plat::TToolButton* tbUltPag;
    plat::TToolButton* tbConfigurarImpressao;
    plat::TToolButton* tbImprimir;
    plat::TToolButton* tbAjuda;
    plat::TToolButton* tbFechar;

    plat::TStatusBar* stbBarraStatus;
    plat::TQRPreview* qrpPag;

private:
    void AtualizarStatus();

    // Outlives the window, so Visualizar can answer after the window freed itself.
    std::shared_ptr<bool> reconfigurar_ = std::make_shared<bool>(false);
};

// The preview window that is open; set by the requester, cleared by the window
// when it is destroyed.
extern TRepVisualizar* RepVisualizar;

}  // namespace reports
