#pragma once
// The printer set-up of a report: printer, copies, orientation and page range. It is
// a modal form, so it runs through the prompter like every dialog; OK checks the
// entries and keeps the dialog open, after a warning, while they are not valid.
#include "platform/report/Printers.h"
#include "platform/ui/core/Forms.h"

namespace plat {

class TButton;
class TComboBox;
class TEdit;
class TLabel;

// What the dialog edits. PrinterIndex -1 is the default printer; page 0 leaves that
// end of the range open.
struct TQRPrinterChoice {
    int PrinterIndex = -1;
    int Copies = 1;
    TPrinterOrientation Orientation = poPortrait;
    int FirstPage = 0;
    int LastPage = 0;
};

class TQRPrinterSetupDialog : public TForm {
public:
    TQRPrinterSetupDialog(TComponent* owner, const TQRPrinterChoice& current);

    // The entries; valid once the dialog closed with OK.
    const TQRPrinterChoice& Choice() const { return choice_; }

    TComboBox* Printer;      // "Impressora padrão", then the installed printers
    TEdit* Copies;
    TComboBox* Orientation;  // "Retrato", "Paisagem"
    TEdit* FirstPage;        // empty: from the first page
    TEdit* LastPage;         // empty: to the last page
    TButton* OkButton;
    TButton* CancelButton;

private:
    TLabel* AddLabel(const std::string& caption, int left, int top);
    bool ReadEntries();

    TQRPrinterChoice choice_;
};

}  // namespace plat
