#pragma once
// Pictures of the analysis windows for a person to look at (screenshots/ beside the
// test), checked by their pixels. Offscreen the window paints itself into the
// picture; on a real X server (Xvfb) the screen is grabbed.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/core/Controls.h"
#include "tests/app/Fotografa.h"

namespace app::test {

// Pixels of img inside area darker than a light background.
inline int Escuros(const QImage& img, const QRect& area)
{
    int n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(img.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(img.width() - 1, area.right()); ++x)
            n += qGray(img.pixel(x, y)) < 100;
    return n;
}

using testsupport::Fotografa;

// Where a control stands in its window's picture.
inline QRect Area(QWidget& janela, plat::TControl& controle)
{
    QWidget* w = controle.Widget();
    return {w->mapTo(&janela, QPoint(0, 0)), w->size()};
}

// Saves the picture as screenshots/<nome>-<platform>.png and answers the file's name.
inline std::string Salva(const QImage& foto, const std::string& nome)
{
    std::filesystem::create_directories("screenshots");
    const std::string arquivo = "screenshots/" + nome + "-" + QGuiApplication::platformName().toStdString() + ".png";
    EXPECT_TRUE(foto.save(QString::fromStdString(arquivo))) << arquivo;
    return arquivo;
}

}  // namespace app::test
