#include "platform/ui/Prompter.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>

#include "platform/ui/Forms.h"
#include "platform/ui/QtConvert.h"

namespace plat {

namespace {

// "Description|*.a;*.b|..." as Qt's name filters "Description (*.a *.b)"; a
// description that already ends with its patterns is kept as it is.
QStringList NameFilters(const std::string& filter)
{
    const QStringList parts = ToQ(filter).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString suffix = "(" + patterns + ")";
        out << (parts[i].trimmed().endsWith(suffix) ? parts[i] : parts[i] + " " + suffix);
    }
    return out;
}

// Shows the form as an application-modal window and spins an event loop until
// the form has a modal result.
class WindowPrompter : public Prompter {
public:
    void RunModal(TForm& form) override
    {
        QPointer<QWidget> window = form.Widget();
        QEventLoop loop;
        form.SetModalEndHook([&loop] { loop.quit(); });
        // A window that goes away ends its modal run too.
        QObject::connect(window.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        window->raise();
        window->activateWindow();
        if (form.ModalResult() == mrNone)
            loop.exec(QEventLoop::DialogExec);
        if (!window)
            return;
        form.SetModalEndHook(nullptr);
        window->setWindowModality(Qt::NonModal);
    }

    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override
    {
        QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Abrir"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QStringList filters = NameFilters(request.filter);
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
        // A name with wildcards only filters, as in the platform's dialog.
        const QString name = ToQ(request.fileName);
        if (!name.isEmpty() && !name.contains(u'*') && !name.contains(u'?'))
            dialog.selectFile(name);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return FromQ(dialog.selectedFiles().constFirst());
    }
};

Prompter* g_prompter = nullptr;

}  // namespace

Prompter& CurrentPrompter()
{
    static WindowPrompter windowPrompter;
    return g_prompter != nullptr ? *g_prompter : windowPrompter;
}

Prompter* SetPrompter(Prompter* prompter)
{
    Prompter* previous = g_prompter;
    g_prompter = prompter;
    return previous;
}

}  // namespace plat
