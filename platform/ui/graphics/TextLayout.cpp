#include "platform/ui/graphics/TextLayout.h"

#include <QStringList>

namespace plat {

namespace {

struct Prefixed {
    QString text;
    int accel = -1;
};

Prefixed StripPrefix(const QString& s, unsigned format)
{
    Prefixed out;
    if (format & DT_NOPREFIX) {
        out.text = s;
        return out;
    }
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&') && i + 1 < s.size()) {
            ++i;
            if (s[i] != QLatin1Char('&'))
                out.accel = static_cast<int>(out.text.size());
        }
        out.text += s[i];
    }
    return out;
}

}  // namespace

int LineWidth(const QFontMetrics& fm, const QString& line, unsigned format)
{
    if (!(format & DT_EXPANDTABS) || !line.contains(QLatin1Char('\t')))
        return fm.horizontalAdvance(line);
    const int tab = 8 * fm.averageCharWidth();
    int x = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype t = line.indexOf(QLatin1Char('\t'), start);
        x += fm.horizontalAdvance(line.mid(start, t < 0 ? -1 : t - start));
        if (t < 0)
            return x;
        x = tab > 0 ? (x / tab + 1) * tab : x;
        start = t + 1;
    }
}

std::vector<LaidOutLine> LayOutText(const QFontMetrics& fm, const QString& text, int width, unsigned format)
{
    std::vector<LaidOutLine> lines;
    auto addLine = [&](const QString& raw) {
        Prefixed p = StripPrefix(raw, format);
        lines.push_back(LaidOutLine{p.text, LineWidth(fm, p.text, format), p.accel});
    };
    QStringList paragraphs;
    if (format & DT_SINGLELINE) {
        QString one = text;
        one.replace(QLatin1String("\r\n"), QLatin1String(" "));
        one.replace(QLatin1Char('\r'), QLatin1Char(' '));
        one.replace(QLatin1Char('\n'), QLatin1Char(' '));
        paragraphs << one;
    } else {
        QString normal = text;
        normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        paragraphs = normal.split(QLatin1Char('\n'));
    }
    for (const QString& para : paragraphs) {
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
            addLine(para);
            continue;
        }
        // Greedy: words while they fit; a line break falls on the blanks between words.
        qsizetype pos = 0;
        const qsizetype n = para.size();
        if (n == 0) {
            addLine(QString());
            continue;
        }
        while (pos < n) {
            qsizetype end = pos;
            qsizetype lastFit = -1;
            while (end < n) {
                qsizetype wordEnd = end;
                while (wordEnd < n && para[wordEnd] == QLatin1Char(' '))
                    ++wordEnd;
                while (wordEnd < n && para[wordEnd] != QLatin1Char(' '))
                    ++wordEnd;
                const QString candidate = StripPrefix(para.mid(pos, wordEnd - pos), format).text;
                if (LineWidth(fm, candidate, format) > width && lastFit >= 0)
                    break;
                lastFit = wordEnd;
                end = wordEnd;
                if (LineWidth(fm, candidate, format) > width)
                    break;
            }
            addLine(para.mid(pos, end - pos));
            pos = end;
            while (pos < n && para[pos] == QLatin1Char(' '))
                ++pos;
        }
    }
    // Trailing blanks of a broken line do not count in its width.
    if (format & DT_WORDBREAK)
        for (LaidOutLine& l : lines) {
            qsizetype e = l.text.size();
            while (e > 0 && l.text[e - 1] == QLatin1Char(' '))
                --e;
            if (e != l.text.size())
                l.width = LineWidth(fm, l.text.left(e), format);
        }
    return lines;
}

}  // namespace plat
