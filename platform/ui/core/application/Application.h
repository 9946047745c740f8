#pragma once
// The application object: owns the Qt application, the title, the program folder
// and the default exception handler. Whatever escapes an event handler is caught
// here, its message shown through the prompter with the title as caption, and the
// program goes on; EAbort shows nothing.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/rtl/objects/Component.h"

class QApplication;

namespace plat {

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

class TForm;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Hands the real command line to Qt; must come before the first use of
    // Application(). The system reads no arguments itself.
    static void SetCommandLine(int& argc, char** argv);

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // The folder of the executable, with a trailing '/'. Tests set it.
    std::string ProgramFolder() const;
    void SetProgramFolder(const std::string& folder);
    std::string ExeName() const;

    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode mode) { biDiMode_ = mode; }

    // Help is not delivered with the system: the request is accepted and ignored.
    bool HelpContext(int context);

    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Called inside a catch block: shows what is being handled (or hands it to
    // OnException when assigned).
    void HandleException();
    void ShowException(const std::exception& e);
    std::function<void(const std::exception&)> OnException;

    // Frees the forms and the Qt application; the program's main calls it last.
    void Shutdown();

    void ProcessMessages();
    int Run();
    void Terminate();

private:
    std::string title_;
    std::string programFolder_;
    TBiDiMode biDiMode_ = bdLeftToRight;
    TForm* mainForm_ = nullptr;
    std::unique_ptr<QApplication> qapp_;
    bool handling_ = false;
};

TApplication& Application();

// Runs an event handler the way the class library's message loop did: what it
// throws goes to the application's handler.
void GuardedCall(const std::function<void()>& handler);

}  // namespace plat
