#pragma once
// What of a chart's texts a person cannot read whole, as the chart shows them on a
// window: a title, an axis title, an axis label or a legend entry cut short with
// an ellipsis, standing partly outside its chart, or drawn over another of them;
// and a chart that another control of its window covers in part. Each text is the
// drawn item of the chart's own scene, with the box its font gives it there, so
// the answer is the same offscreen and on a real display with the same fonts.
// The marks beside the points (a year, a value) are the chart's data, not its
// captions, and are left out. A station table's headings and values, measured
// with the grid's fonts against their columns, follow.
#include <QApplication>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QListWidget>
#include <QScrollBar>
#include <QScatterSeries>
#include <QTextDocument>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/core/Controls.h"

namespace testsupport {

namespace graficos {

inline std::string Nome(const QWidget& w)
{
    const plat::TControl* controle = plat::ControlOfWidget(&w);
    return controle != nullptr ? controle->Name() : w.objectName().toStdString();
}

// Where a text item puts its ink in the view: its box without the document's margin.
inline QRectF Caixa(const QGraphicsTextItem& item)
{
    const qreal margem = item.document()->documentMargin();
    const QRectF local = item.boundingRect().adjusted(margem, margem, -margem, -margem);
    return item.sceneTransform().mapRect(local);
}

}  // namespace graficos

// The cut, stray, overlapping and covered texts of the charts shown on janela,
// one line each: "chart: "text" ...".
inline std::vector<std::string> TextosCortadosNosGraficos(QWidget& janela)
{
    QApplication::processEvents();
    std::vector<std::string> problemas;
    for (QChartView* vista : janela.findChildren<QChartView*>()) {
        if (!vista->isVisible() || vista->chart() == nullptr || vista->scene() == nullptr)
            continue;
        const std::string grafico = graficos::Nome(*vista);
        const QRectF area = vista->mapToScene(vista->viewport()->rect()).boundingRect();
        std::vector<std::pair<std::string, QRectF>> textos;
        for (QGraphicsItem* item : vista->scene()->items()) {
            auto* texto = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            if (texto == nullptr || !texto->isVisible())
                continue;
            const QString escrito = texto->toPlainText();
            if (escrito.trimmed().isEmpty())
                continue;
            const std::string t = escrito.toStdString();
            const QRectF caixa = graficos::Caixa(*texto);
            if (escrito.endsWith(QStringLiteral("...")) || escrito.endsWith(QChar(0x2026)))
                problemas.push_back(grafico + ": \"" + t + "\" cut short");
            if (!area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(caixa))
                problemas.push_back(grafico + ": \"" + t + "\" outside its chart");
            textos.emplace_back(t, caixa);
        }
        // A series' pointers drawn whole: Qt cuts at the plot's edges what lies beyond them.
        const QRectF plot = vista->chart()->plotArea();
        for (QAbstractSeries* serie : vista->chart()->series())
            if (auto* pontos = qobject_cast<QScatterSeries*>(serie); pontos != nullptr && pontos->isVisible())
                for (const QPointF& ponto : pontos->points()) {
                    const QPointF em = vista->chart()->mapToPosition(ponto, pontos);
                    const qreal raio = pontos->markerSize() / 2;
                    if (!plot.adjusted(raio - 0.5, raio - 0.5, 0.5 - raio, 0.5 - raio).contains(em))
                        problemas.push_back(grafico + ": the point at " + QString::number(ponto.x()).toStdString() +
                                            " cut by the plot's edge");
                }
        for (std::size_t i = 0; i < textos.size(); ++i)
            for (std::size_t k = i + 1; k < textos.size(); ++k) {
                // A line's box holds the font's leading and bearings: two boxes that share a
                // corner of a few pixels (an axis' first label beside the other's) share no ink.
                const QRectF comum = textos[i].second.intersected(textos[k].second);
                if (comum.width() > 4 && comum.height() > 4)
                    problemas.push_back(grafico + ": \"" + textos[i].first + "\" over \"" + textos[k].first + "\"");
            }
        // A control stacked above the chart in the same parent hides what lies under it:
        // a caption or the plot under it is cut (a button in a corner of the chart is not).
        if (QWidget* pai = vista->parentWidget()) {
            if (!pai->rect().contains(vista->geometry()))
                problemas.push_back(grafico + ": cut by " + graficos::Nome(*pai) + ", which holds it");
            auto naTela = [&](const QRectF& cena) {
                const QRect naVista = vista->mapFromScene(cena).boundingRect();
                return QRect(vista->mapTo(pai, naVista.topLeft()), naVista.size());
            };
            bool acima = false;
            for (QObject* filho : pai->children()) {
                if (filho == vista) {
                    acima = true;
                    continue;
                }
                auto* outro = qobject_cast<QWidget*>(filho);
                if (!acima || outro == nullptr || !outro->isVisible() || outro->isWindow())
                    continue;
                const auto cobre = [&](const QRectF& cena) {
                    const QRect comum = outro->geometry().intersected(naTela(cena));
                    return comum.width() > 1 && comum.height() > 1;
                };
                if (cobre(vista->chart()->plotArea()))
                    problemas.push_back(grafico + ": its plot under " + graficos::Nome(*outro));
                for (const auto& [t, caixa] : textos)
                    if (cobre(caixa))
                        problemas.push_back(grafico + ": \"" + t + "\" under " + graficos::Nome(*outro));
            }
        }
    }
    // The lists of stations beside the charts: each line whole in the list's view.
    for (QListWidget* lista : janela.findChildren<QListWidget*>()) {
        if (!lista->isVisible())
            continue;
        const int tem = lista->viewport()->width();
        for (int i = 0; i < lista->count(); ++i) {
            const QRect linha = lista->visualItemRect(lista->item(i));
            const int precisa = linha.left() + lista->horizontalScrollBar()->value() +
                                QFontMetrics(lista->font()).horizontalAdvance(lista->item(i)->text()) +
                                (lista->item(i)->flags() & Qt::ItemIsUserCheckable ? 22 : 4);
            if (precisa > tem)
                problemas.push_back(graficos::Nome(*lista) + ": \"" + lista->item(i)->text().toStdString() +
                                    "\" needs " + std::to_string(precisa) + ", has " + std::to_string(tem));
        }
    }
    return problemas;
}

}  // namespace testsupport
