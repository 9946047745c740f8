#include "platform/ui/dialogs/Prompter.h"

#include <QApplication>
#include <QEventLoop>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "platform/ui/core/Forms.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/dialogs/MessageBox.h"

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

// Qt's own file dialog, whatever the desktop offers, so that its name field is
// what the person typed. A save names one file by all that was typed: Qt's
// dialog would read double quotes as a list of names ("a" "b") and save under a
// piece of the name, and it refuses a name too long for the disk without a
// word. A name that cannot be saved under is refused with the reason, and the
// dialog stays open on it.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, const QString& caption, std::string defaultExt)
        : QFileDialog(parent, caption), defaultExt_(std::move(defaultExt))
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
    }

    // The file chosen, once accepted.
    QString Chosen() const
    {
        return acceptMode() == AcceptSave || selectedFiles().isEmpty() ? chosen_ : selectedFiles().constFirst();
    }

protected:
    void accept() override
    {
        const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() != AcceptSave || field == nullptr) {
            QFileDialog::accept();
            return;
        }
        const QString typed = field->text();
        if (typed.isEmpty())
            return;
        const QString path = directory().absoluteFilePath(typed);
        // A folder typed is opened, as Qt's dialog does.
        if (QFileInfo(path).isDir()) {
            QFileDialog::accept();
            return;
        }
        const std::string problem = SaveFileNameProblem(FromQ(path), defaultExt_);
        if (!problem.empty()) {
            MessageBox(problem, FromQ(windowTitle()), MB_OK | MB_ICONWARNING);
            return;
        }
        chosen_ = path;
        QDialog::accept();
    }

private:
    std::string defaultExt_;
    QString chosen_;
};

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
        // The window stays modal and shown: a refused close runs the loop again, and
        // the form hides it and drops its modality when its run ends.
        if (window)
            form.SetModalEndHook(nullptr);
    }

    std::optional<FileDialogAnswer> ChooseFile(const FileDialogRequest& request) override
    {
        const QString defaultTitle = request.save ? QStringLiteral("Salvar como") : QStringLiteral("Abrir");
        FileDialog dialog(QApplication::activeWindow(), request.title.empty() ? defaultTitle : ToQ(request.title),
                          request.defaultExt);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The platform's save dialog asks before overwriting only when told to,
        // and adds the default extension itself, after the dialog closed.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        const QStringList filters = NameFilters(request.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            dialog.selectNameFilter(filters.at(StartFilterIndex(request) - 1));
        }
        if (!request.initialDir.empty())
            dialog.setDirectory(ToQ(request.initialDir));
        // A name with wildcards only filters, as in the platform's dialog.
        const QString name = ToQ(request.fileName);
        if (!name.isEmpty() && !name.contains(u'*') && !name.contains(u'?'))
            dialog.selectFile(name);
        if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty())
            return std::nullopt;
        const auto chosenFilter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
        return FileDialogAnswer{FromQ(dialog.Chosen()), chosenFilter >= 0 ? chosenFilter + 1 : StartFilterIndex(request)};
    }
};

Prompter* g_prompter = nullptr;

}  // namespace

int FilterCount(const std::string& filter)
{
    const auto parts = std::count(filter.begin(), filter.end(), '|') + 1;
    return static_cast<int>(parts / 2);
}

int StartFilterIndex(const FileDialogRequest& request)
{
    const int count = FilterCount(request.filter);
    if (count == 0)
        return 0;
    return request.filterIndex >= 1 && request.filterIndex <= count ? request.filterIndex : 1;
}

Prompter& WindowSystemPrompter()
{
    static WindowPrompter windowPrompter;
    return windowPrompter;
}

Prompter& CurrentPrompter()
{
    return g_prompter != nullptr ? *g_prompter : WindowSystemPrompter();
}

Prompter* SetPrompter(Prompter* prompter)
{
    Prompter* previous = g_prompter;
    g_prompter = prompter;
    return previous;
}

}  // namespace plat
