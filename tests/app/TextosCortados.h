#pragma once
// What of a window's texts a person cannot read whole: a caption wider than its
// control, a wrapped label taller than its box, a read-only edit or a closed combo
// whose text runs past its field, and a control that stands partly outside the
// control holding it (a label in a group box too narrow for it is cut by the box,
// however wide the label itself is). Each text is measured with the font its
// widget draws it in, so the answer is the same offscreen and on a real display
// with the same fonts.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <climits>
#include <string>
#include <vector>

namespace testsupport {

namespace textos {

inline QString Limpo(const QString& texto)
{
    QString t = texto;
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

// The text a combo shows closed: a lookup box paints its own, kept as a property.
inline QString TextoDoCombo(const QComboBox& combo)
{
    const QVariant proprio = combo.property("plat.lookupText");
    return proprio.isValid() ? proprio.toString() : combo.currentText();
}

// The area inside a container where its children are seen whole.
inline QRect Interior(const QWidget& pai)
{
    if (const auto* grupo = qobject_cast<const QGroupBox*>(&pai)) {
        QStyleOptionGroupBox opcao;
        opcao.initFrom(grupo);
        opcao.text = grupo->title();
        opcao.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect moldura =
            grupo->style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxFrame, grupo);
        return moldura.isValid() ? moldura.adjusted(1, 1, -1, -1) : pai.rect();
    }
    return pai.rect();
}

}  // namespace textos

// The texts of janela's widgets a person cannot read whole, one line each:
// "text (needs N, has M)" or "text (outside its container)".
inline std::vector<std::string> TextosCortados(QWidget& janela)
{
    std::vector<std::string> cortados;
    auto anota = [&](const QString& texto, int precisa, int tem) {
        if (!texto.trimmed().isEmpty() && precisa > tem)
            cortados.push_back(texto.toStdString() + " (needs " + std::to_string(precisa) + ", has " +
                               std::to_string(tem) + ")");
    };
    auto dentro = [&](const QString& texto, QWidget& w) {
        QWidget* pai = w.parentWidget();
        if (texto.trimmed().isEmpty() || pai == nullptr || w.isWindow() || !w.isVisibleTo(pai))
            return;
        if (!textos::Interior(*pai).contains(w.geometry()))
            cortados.push_back(texto.toStdString() + " (outside its container " + pai->objectName().toStdString() +
                               ")");
    };
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        const QFontMetrics fm(w->font());
        if (auto* caixa = qobject_cast<QCheckBox*>(w)) {
            anota(caixa->text(), caixa->sizeHint().width(), caixa->width());
            dentro(caixa->text(), *w);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            anota(radio->text(), radio->sizeHint().width(), radio->width());
            dentro(radio->text(), *w);
        } else if (auto* botao = qobject_cast<QPushButton*>(w)) {
            anota(botao->text(), fm.horizontalAdvance(textos::Limpo(botao->text())) + 6, botao->width());
            dentro(botao->text(), *w);
        } else if (auto* rotulo = qobject_cast<QLabel*>(w); rotulo != nullptr && rotulo->pixmap().isNull()) {
            const QString texto = rotulo->text();
            if (rotulo->wordWrap()) {
                const QRect caixa = fm.boundingRect(QRect(0, 0, rotulo->width(), INT_MAX), Qt::TextWordWrap, texto);
                anota(texto, caixa.width(), rotulo->width());
                anota(texto, caixa.height(), rotulo->height());
            } else {
                anota(texto, fm.horizontalAdvance(texto), rotulo->width());
            }
            dentro(texto, *w);
        } else if (auto* grupo = qobject_cast<QGroupBox*>(w); grupo != nullptr && !grupo->title().isEmpty()) {
            anota(grupo->title(), fm.horizontalAdvance(textos::Limpo(grupo->title())) + 16, grupo->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && !combo->isEditable()) {
            QStyleOptionComboBox opcao;
            opcao.initFrom(combo);
            const QRect campo =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, combo);
            const QString texto = textos::TextoDoCombo(*combo);
            anota(texto, fm.horizontalAdvance(texto), campo.width());
        } else if (auto* edicao = qobject_cast<QLineEdit*>(w); edicao != nullptr && edicao->isReadOnly()) {
            // The frame and the text's margins take about three pixels a side.
            anota(edicao->text(), fm.horizontalAdvance(edicao->text()) + 6, edicao->width());
        }
    }
    return cortados;
}

}  // namespace testsupport
