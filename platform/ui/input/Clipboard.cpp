#include "platform/ui/input/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

std::string TClipboard::AsText() const
{
    Application();
    return FromQ(QGuiApplication::clipboard()->text());
}

void TClipboard::SetAsText(const std::string& text)
{
    Application();
    QGuiApplication::clipboard()->setText(ToQ(text));
}

bool TClipboard::HasText() const
{
    Application();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

void TClipboard::Clear()
{
    Application();
    QGuiApplication::clipboard()->clear();
}

TClipboard& Clipboard()
{
    static TClipboard clipboard;
    return clipboard;
}

}  // namespace plat
