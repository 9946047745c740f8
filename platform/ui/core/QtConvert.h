#pragma once
// Conversions between the platform's values and Qt's. Used only inside platform/ui.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>

#include "platform/ui/graphics/Font.h"
#include "platform/ui/graphics/Graphics.h"
#include "platform/ui/core/Types.h"

namespace plat {

inline QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The DejaVu family that stands in for a face name of the platform.
QString MapFontFamily(const std::string& name);
QFont ToQFont(const TFont& font);

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline TRect FromQRect(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }

}  // namespace plat
