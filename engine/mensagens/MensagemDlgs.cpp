#include "engine/mensagens/MensagemDlgs.h"

#include "engine/mensagens/LayoutMensagem.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/controls/ExtCtrls.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/dialogs/MessageText.h"

namespace engine {

namespace {

constexpr const char* IdiomaDoSistema = "Português";

int IconeDoTipo(TTipoMensagem tipo)
{
    switch (tipo) {
    case tmAviso:
        return plat::IDI_EXCLAMATION;
    case tmErro:
        return plat::IDI_HAND;
    case tmInformacao:
        return plat::IDI_ASTERISK;
    case tmConfirmacao:
        return plat::IDI_QUESTION;
    case tmPersonalizada:
        break;
    }
    return 0;
}

void SetBounds(plat::TControl& controle, const RetanguloMensagem& r)
{
    controle.SetBounds(r.left, r.top, r.width, r.height);
}

}  // namespace

TMessageForm::TMessageForm(plat::TComponent* owner) : plat::TForm(owner) {}

void TMessageForm::AjudaClick(plat::TObject* /*sender*/)
{
    plat::Application().HelpContext(HelpContext());
}

std::unique_ptr<TMessageForm> CriarDialogoMensagem(const std::string& mensagemInteira, TTipoMensagem tipo,
                                                   TBotoesMensagem botoes, const std::string& idioma)
{
    auto form = std::make_unique<TMessageForm>(&plat::Application());
    form->SetBiDiMode(plat::Application().BiDiMode());
    form->SetBorderStyle(plat::bsDialog);
    form->Font().Assign(&plat::Screen().MessageFont());
    plat::TCanvas& canvas = form->Canvas();

    const plat::TSize letras = canvas.TextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EntradaLayoutMensagem entrada;
    entrada.metricas = CalcularMetricas(letras.cx / 52, letras.cy);
    entrada.larguraBotao = LarguraBotoes(botoes, idioma, entrada.metricas.larguraBotao,
                                         [&canvas](const std::string& legenda) { return canvas.TextWidth(legenda); });

    // The message keeps every '&' it holds: it is the analyst's text, not a caption
    // with accelerators.
    // A long value in the message (a typed text, a file's name) is cut with an
    // ellipsis: the window, its buttons with it, stays on the screen.
    const std::string msg = plat::FitMessageText(canvas, mensagemInteira, plat::MessageTextMaxWidth(),
                                                 plat::MessageTextMaxHeight());
    plat::TRect texto = plat::Rect(0, 0, plat::MessageTextMaxWidth(), 0);
    canvas.DrawText(msg, texto, plat::DT_CALCRECT | plat::DT_WORDBREAK | plat::DT_EXPANDTABS | plat::DT_NOPREFIX);
    const int icone = IconeDoTipo(tipo);
    entrada.larguraTexto = texto.Width();
    entrada.alturaTexto = texto.Height();
    entrada.temIcone = icone != 0;
    entrada.botoes = botoes;
    entrada.direitaParaEsquerda = form->BiDiMode() != plat::bdLeftToRight;
    const LayoutMensagem layout = CalcularLayoutMensagem(entrada);

    form->SetClientWidth(layout.larguraCliente);
    form->SetClientHeight(layout.alturaCliente);
    const int larguraTela = plat::Screen().Width();
    const int alturaTela = plat::Screen().Height();
    form->SetBounds(larguraTela / 2 - form->Width() / 2, alturaTela / 2 - form->Height() / 2, form->Width(),
                    form->Height());
    form->SetCaption(tipo == tmPersonalizada ? plat::Application().Title() : LegendaTipo(tipo, idioma));

    if (icone != 0) {
        auto* imagem = new plat::TImage(form.get());
        imagem->SetName("Image");
        imagem->SetParent(form.get());
        imagem->Picture().SetStockIcon(icone);
        SetBounds(*imagem, layout.icone);
    }

    auto* mensagem = new plat::TLabel(form.get());
    mensagem->SetName("Message");
    mensagem->SetParent(form.get());
    mensagem->SetShowAccelChar(false);
    mensagem->SetWordWrap(true);
    mensagem->SetCaption(msg);
    SetBounds(*mensagem, layout.texto);

    const TBotaoMensagem padrao = BotaoPadrao(botoes);
    const TBotaoMensagem cancelar = BotaoCancelar(botoes);
    for (const BotaoNoLayout& b : layout.botoes) {
        auto* botao = new plat::TButton(form.get());
        botao->SetName(NomeBotao(b.botao));
        botao->SetParent(form.get());
        botao->SetCaption(LegendaBotao(b.botao, idioma));
        botao->SetModalResult(ResultadoBotao(b.botao));
        botao->SetDefault(b.botao == padrao);
        botao->SetCancel(b.botao == cancelar);
        SetBounds(*botao, b.limites);
        if (b.botao == bmAjuda) {
            TMessageForm* const dono = form.get();
            botao->OnClick = [dono](plat::TObject* sender) { dono->AjudaClick(sender); };
        }
    }
    return form;
}

int MensagemDlgPosAjuda(const std::string& msg, TTipoMensagem tipo, TBotoesMensagem botoes,
                        const std::string& idioma, const std::string& arquivoAjuda, int x, int y, int helpCtx)
{
    const std::unique_ptr<TMessageForm> form = CriarDialogoMensagem(msg, tipo, botoes, idioma);
    form->SetHelpContext(helpCtx);
    form->SetHelpFile(arquivoAjuda);
    if (x >= 0)
        form->SetLeft(x);
    if (y >= 0)
        form->SetTop(y);
    return form->ShowModal();
}

int MensagemDlg(const std::string& msg, TTipoMensagem tipo, TBotoesMensagem botoes, int helpCtx)
{
    return MensagemDlgPosAjuda(msg, tipo, botoes, IdiomaDoSistema, "", -1, -1, helpCtx);
}

int MensagemDlg2(const std::string& msg, TTipoMensagem tipo, TBotoesMensagem botoes, int helpCtx)
{
    return MensagemDlgPosAjuda(msg, tipo, botoes, IdiomaDoSistema, "", -1, -1, helpCtx);
}

void MostraMensagem(const std::string& msg)
{
    MensagemDlgPosAjuda(msg, tmPersonalizada, {bmOK}, IdiomaDoSistema, "", -1, -1, 0);
}

}  // namespace engine
