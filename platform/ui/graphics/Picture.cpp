#include "platform/ui/graphics/Picture.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QStyle>

#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

QImage StockIcon(int id)
{
    Application();
    QStyle::StandardPixmap which = QStyle::SP_MessageBoxInformation;
    switch (id) {
    case IDI_HAND: which = QStyle::SP_MessageBoxCritical; break;
    case IDI_QUESTION: which = QStyle::SP_MessageBoxQuestion; break;
    case IDI_EXCLAMATION: which = QStyle::SP_MessageBoxWarning; break;
    case IDI_ASTERISK: which = QStyle::SP_MessageBoxInformation; break;
    default: which = QStyle::SP_DesktopIcon; break;
    }
    QImage image = QApplication::style()->standardIcon(which).pixmap(32, 32).toImage();
    if (image.isNull() || image.width() != 32) {
        QImage blank(32, 32, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        if (!image.isNull())
            return image.scaled(32, 32);
        return blank;
    }
    return image;
}

void TPicture::LoadFromFile(const std::string& fileName)
{
    const QString path = ToQ(fileName);
    const std::string ext = LowerCase(ExtractFileExt(fileName));
    if (ext != ".bmp" && ext != ".jpg" && ext != ".jpeg" && ext != ".ico")
        throw EInvalidGraphic("Extensão de arquivo de imagem desconhecida (" + ext + ").");
    if (!QFileInfo(path).isFile())
        throw EFOpenError("Não foi possível abrir o arquivo \"" + fileName + "\". Arquivo ou pasta inexistente.");
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic("Imagem inválida: " + fileName);
    image_ = std::move(image);
    stockIcon_ = 0;
    Changed();
}

void TPicture::SetStockIcon(int id)
{
    image_ = StockIcon(id);
    stockIcon_ = id;
    Changed();
}

void TPicture::SetImage(const QImage& image)
{
    image_ = image;
    stockIcon_ = 0;
    Changed();
}

void TPicture::Clear()
{
    image_ = QImage();
    stockIcon_ = 0;
    Changed();
}

void TPicture::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TPicture*>(source);
    if (other == nullptr) {
        if (source == nullptr) {
            Clear();
            return;
        }
        TPersistent::Assign(source);
        return;
    }
    image_ = other->image_;
    stockIcon_ = other->stockIcon_;
    Changed();
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange(this);
}

}  // namespace plat
