#include "platform/ui/core/application/Translations.h"

// One translator, owned by the Qt application, replaced when another language is
// loaded, so that loading twice leaves one set of texts installed.

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

namespace {

QPointer<QTranslator>& Installed()
{
    static QPointer<QTranslator> installed;
    return installed;
}

}  // namespace

void UnloadQtTranslations()
{
    QPointer<QTranslator>& installed = Installed();
    if (!installed)
        return;
    QCoreApplication::removeTranslator(installed);
    delete installed.data();
}

bool LoadQtTranslations(const std::string& language, const std::string& folder)
{
    Application();
    const QString where = folder.empty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ToQ(folder);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + ToQ(language), where))
        return false;
    UnloadQtTranslations();
    translator->setParent(qApp);
    Installed() = translator.release();
    QCoreApplication::installTranslator(Installed());
    return true;
}

}  // namespace plat
