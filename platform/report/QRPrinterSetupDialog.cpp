#include "platform/report/QRPrinterSetupDialog.h"

#include <charconv>
#include <optional>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/MessageBox.h"
#include "platform/ui/controls/StdCtrls.h"

namespace plat {

namespace {

const char* const kCaption = "Configurar impressão";

std::string PageText(int page) { return page > 0 ? std::to_string(page) : std::string(); }

// A whole number in [min, max] made of digits only (blanks around it allowed).
std::optional<int> ReadNumber(std::string text, int min, int max)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' || value < min || value > max)
        return std::nullopt;
    return value;
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

TQRPrinterSetupDialog::TQRPrinterSetupDialog(TComponent* owner, const TQRPrinterChoice& current)
    : TForm(owner), choice_(current)
{
    SetName("QRPrinterSetupDialog");
    SetCaption(kCaption);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(300);
    SetClientHeight(170);

    AddLabel("&Impressora:", 12, 14);
    Printer = new TComboBox(this);
    Printer->SetName("cbImpressora");
    Printer->SetParent(this);
    Printer->SetStyle(csDropDownList);
    Printer->SetBounds(90, 10, 198, 21);
    Printer->Items().Add("Impressora padrão");
    for (const std::string& name : plat::Printer().Printers())
        Printer->Items().Add(name);
    Printer->SetItemIndex(current.PrinterIndex + 1 < Printer->Items().Count() ? current.PrinterIndex + 1 : 0);

    AddLabel("&Cópias:", 12, 44);
    Copies = new TEdit(this);
    Copies->SetName("edtCopias");
    Copies->SetParent(this);
    Copies->SetBounds(90, 40, 50, 21);
    Copies->SetText(std::to_string(current.Copies));

    AddLabel("&Orientação:", 12, 74);
    Orientation = new TComboBox(this);
    Orientation->SetName("cbOrientacao");
    Orientation->SetParent(this);
    Orientation->SetStyle(csDropDownList);
    Orientation->SetBounds(90, 70, 120, 21);
    Orientation->Items().Add("Retrato");
    Orientation->Items().Add("Paisagem");
    Orientation->SetItemIndex(current.Orientation == poLandscape ? 1 : 0);

    AddLabel("&Páginas de:", 12, 104);
    FirstPage = new TEdit(this);
    FirstPage->SetName("edtDe");
    FirstPage->SetParent(this);
    FirstPage->SetBounds(90, 100, 50, 21);
    FirstPage->SetText(PageText(current.FirstPage));
    AddLabel("até:", 150, 104);
    LastPage = new TEdit(this);
    LastPage->SetName("edtAte");
    LastPage->SetParent(this);
    LastPage->SetBounds(180, 100, 50, 21);
    LastPage->SetText(PageText(current.LastPage));

    OkButton = new TButton(this);
    OkButton->SetName("btnOk");
    OkButton->SetParent(this);
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    OkButton->SetBounds(132, 135, 75, 25);
    // Closes only with valid entries.
    OkButton->OnClick = [this](TObject*) {
        if (ReadEntries())
            SetModalResult(mrOk);
    };
    CancelButton = new TButton(this);
    CancelButton->SetName("btnCancelar");
    CancelButton->SetParent(this);
    CancelButton->SetCaption("Cancelar");
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);
    CancelButton->SetBounds(213, 135, 75, 25);
}

TLabel* TQRPrinterSetupDialog::AddLabel(const std::string& caption, int left, int top)
{
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

bool TQRPrinterSetupDialog::ReadEntries()
{
    const std::optional<int> copies = ReadNumber(Copies->Text(), 1, 999);
    if (!copies) {
        MessageBox("Informe um número de cópias de 1 a 999.", kCaption, MB_OK | MB_ICONWARNING);
        return false;
    }
    const std::optional<int> first = Blank(FirstPage->Text()) ? std::optional<int>(0) : ReadNumber(FirstPage->Text(), 1, 99999);
    const std::optional<int> last = Blank(LastPage->Text()) ? std::optional<int>(0) : ReadNumber(LastPage->Text(), 1, 99999);
    if (!first || !last || (*first > 0 && *last > 0 && *first > *last)) {
        MessageBox("Informe as páginas como números a partir de 1, a primeira não maior que a última.", kCaption,
                   MB_OK | MB_ICONWARNING);
        return false;
    }
    choice_.PrinterIndex = Printer->ItemIndex() - 1;
    choice_.Copies = *copies;
    choice_.Orientation = Orientation->ItemIndex() == 1 ? poLandscape : poPortrait;
    choice_.FirstPage = *first;
    choice_.LastPage = *last;
    return true;
}

}  // namespace plat
