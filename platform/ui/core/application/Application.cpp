#include "platform/ui/core/application/Application.h"

#include <QApplication>
#include <clocale>
#include <QDir>
#include <QFileInfo>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/SystemErrors.h"
#include "platform/ui/dialogs/ErrorText.h"
#include "platform/ui/dialogs/MessageBox.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

namespace {

int g_argc = 1;
char g_name[] = "torvane";
char* g_defaultArgv[] = {g_name, nullptr};
int* g_argcRef = &g_argc;
char** g_argv = g_defaultArgv;

// The last line of defence: an exception thrown through Qt's event dispatch ends
// here instead of terminating the program.
class GuardedQApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            Application().HandleException();
            return false;
        }
    }
};

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace

void TApplication::SetCommandLine(int& argc, char** argv)
{
    g_argcRef = &argc;
    g_argv = argv;
}

TApplication::TApplication() : TComponent(nullptr)
{
    if (QApplication::instance() == nullptr)
        qapp_ = std::make_unique<GuardedQApplication>(*g_argcRef, g_argv);
    // Qt takes the desktop's locale for the C library too. On a Brazilian desktop
    // strtod would then stop at the point the program's own conversions hand it, and
    // printf would write commas into SQL text: numbers stay in the C library's notation,
    // the program's comma is applied by its own formatting.
    std::setlocale(LC_NUMERIC, "C");
    title_ = FromQ(QFileInfo(QString::fromLocal8Bit(g_argv[0])).completeBaseName());
}

TApplication::~TApplication()
{
    // At process exit Qt's own globals may already be gone: the Qt application is
    // left to the operating system unless Shutdown ran before.
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    static_cast<void>(qapp_.release());
}

void TApplication::Shutdown()
{
    // The forms go before the Qt application that their windows need.
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    qapp_.reset();
}

std::string TApplication::ProgramFolder() const
{
    if (!programFolder_.empty())
        return programFolder_;
    return WithSlash(FromQ(QCoreApplication::applicationDirPath()));
}

void TApplication::SetProgramFolder(const std::string& folder) { programFolder_ = WithSlash(folder); }

std::string TApplication::ExeName() const
{
    return ProgramFolder() + FromQ(QFileInfo(QString::fromLocal8Bit(g_argv[0])).fileName());
}

bool TApplication::HelpContext(int) { return true; }

void TApplication::HandleException()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return;
    try {
        std::rethrow_exception(current);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        if (OnException)
            OnException(e);
        else
            ShowException(e);
    } catch (...) {
        const Exception unknown("Erro desconhecido.");
        ShowException(unknown);
    }
}

void TApplication::ShowException(const std::exception& e)
{
    // A failure while showing a failure must not loop or escape.
    if (handling_)
        return;
    handling_ = true;
    try {
        MessageBox(ErrorTextForPerson(e), title_, MB_OK | MB_ICONSTOP);
    } catch (...) {
    }
    handling_ = false;
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

int TApplication::Run() { return QApplication::exec(); }

void TApplication::Terminate() { QCoreApplication::quit(); }

TApplication& Application()
{
    static TApplication app;
    return app;
}

void GuardedCall(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        Application().HandleException();
    }
}

}  // namespace plat
