#pragma once
// The system's own message dialog, built at run time with Brazilian Portuguese
// (or Spanish) captions: an optional stock icon, the word-wrapped message and a
// row of buttons, shown modally at the centre of the screen. Every window talks
// to the analyst through MensagemDlg, MensagemDlg2 and MostraMensagem.
#include <memory>
#include <string>

#include "engine/mensagens/MensagemTipos.h"
#include "platform/ui/core/Forms.h"

namespace engine {

// Holds, as child components, the image "Image" (when the type has an icon), the
// label "Message" and one button per kind, named after the kind ("Yes", "Help", ...).
class TMessageForm : public plat::TForm {
public:
    explicit TMessageForm(plat::TComponent* owner);

    // The Help button: hands the dialog's help context to the application.
    void AjudaClick(plat::TObject* sender);
};

// Builds the dialog, not yet shown, owned by the application until the caller frees it.
std::unique_ptr<TMessageForm> CriarDialogoMensagem(const std::string& msg, TTipoMensagem tipo,
                                                   TBotoesMensagem botoes, const std::string& idioma);

// Shows the dialog modally and returns the modal result of the button that closed
// it (2 for the close box). X >= 0 sets the left edge, Y >= 0 the top edge; with
// both negative the dialog stands at the centre of the screen.
int MensagemDlgPosAjuda(const std::string& msg, TTipoMensagem tipo, TBotoesMensagem botoes,
                        const std::string& idioma, const std::string& arquivoAjuda, int x, int y, int helpCtx);

// In Portuguese, centred.
int MensagemDlg(const std::string& msg, TTipoMensagem tipo, TBotoesMensagem botoes, int helpCtx);
int MensagemDlg2(const std::string& msg, TTipoMensagem tipo, TBotoesMensagem botoes, int helpCtx);
// The application's title as caption, no icon, only OK.
void MostraMensagem(const std::string& msg);

}  // namespace engine
