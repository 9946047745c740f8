#include "platform/chart/ChartBuilder.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "platform/chart/BarSeries.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

namespace {

// The range the visible points span.
struct Span {
    double Low = std::numeric_limits<double>::infinity();
    double High = -std::numeric_limits<double>::infinity();
    void Add(double v)
    {
        Low = std::min(Low, v);
        High = std::max(High, v);
    }
    bool Empty() const { return Low > High; }
};

struct Mark {
    QAbstractSeries* Series;
    QPointF At;
    QString Text;
    bool Bold;
};

// Keeps the marks' texts beside their points as the plot area moves.
class MarksLayer : public QObject {
public:
    MarksLayer(QChart* chart, std::vector<Mark> marks) : QObject(chart), chart_(chart)
    {
        for (Mark& mark : marks) {
            auto* item = new QGraphicsSimpleTextItem(mark.Text, chart);
            QFont font = item->font();
            font.setBold(mark.Bold);
            item->setFont(font);
            item->setZValue(100);
            items_.emplace_back(std::move(mark), item);
        }
        connect(chart, &QChart::plotAreaChanged, this, [this] { Place(); });
    }

    // Each text centred over its point; a text that would print over one placed
    // before it (wide values on narrow bars) goes up a line at a time until it
    // stands clear, so every value stays readable.
    void Place()
    {
        std::vector<QRectF> placed;
        for (auto& [mark, item] : items_) {
            const QPointF at = chart_->mapToPosition(mark.At, mark.Series);
            const QRectF box = item->boundingRect();
            const QRectF first(at.x() - box.width() / 2, at.y() - box.height() - 3, box.width(), box.height());
            QRectF where = first;
            const bool visible = chart_->plotArea().adjusted(-1, -1, 1, 1).contains(at);
            for (std::size_t guard = 0; visible && guard <= placed.size(); ++guard) {
                const auto over = std::find_if(placed.begin(), placed.end(), [&](const QRectF& other) {
                    return other.adjusted(-2, 0, 2, 0).intersects(where);
                });
                if (over == placed.end())
                    break;
                where.moveBottom(over->top() - 1);
            }
            // Never off the chart: there the text stays where it was.
            if (where.top() < chart_->rect().top())
                where = first;
            item->setPos(where.topLeft());
            item->setVisible(visible);
            if (visible)
                placed.push_back(where);
        }
    }

private:
    QChart* chart_;
    std::vector<std::pair<Mark, QGraphicsSimpleTextItem*>> items_;
};

// Pointers drawn whole at the plot's edges, as the chart library draws them: Qt
// clips a series to the plot area, so each value axis is widened at both ends by a
// pointer's radius in its own units once the plot's size is known. The ticks stay
// where the program put them (anchored at the range's own start).
class PointerRoom : public QObject {
public:
    PointerRoom(QChart* chart, double radius) : QObject(chart), chart_(chart), radius_(radius)
    {
        for (QAbstractAxis* axis : chart->axes())
            if (auto* values = qobject_cast<QValueAxis*>(axis)) {
                const bool categories = qobject_cast<QCategoryAxis*>(axis) != nullptr;
                if (!categories && values->tickType() != QValueAxis::TicksDynamic && values->tickCount() > 1) {
                    values->setTickAnchor(values->min());
                    values->setTickInterval((values->max() - values->min()) / (values->tickCount() - 1));
                    values->setTickType(QValueAxis::TicksDynamic);
                }
                axes_.push_back({values, nullptr, values->min(), values->max()});
            } else if (auto* dates = qobject_cast<QDateTimeAxis*>(axis)) {
                axes_.push_back({nullptr, dates, static_cast<double>(dates->min().toMSecsSinceEpoch()),
                                 static_cast<double>(dates->max().toMSecsSinceEpoch())});
            }
        connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) { Widen(area); });
    }

private:
    struct Range {
        QValueAxis* axis;
        QDateTimeAxis* dates;
        double low;
        double high;
    };

    void Widen(const QRectF& area)
    {
        for (const Range& r : axes_) {
            const QAbstractAxis* axis = r.axis != nullptr ? static_cast<QAbstractAxis*>(r.axis) : r.dates;
            const double pixels = axis->orientation() == Qt::Horizontal ? area.width() : area.height();
            if (pixels <= 2 * radius_ || !(r.high > r.low))
                continue;
            // The pixels of the widened range hold the program's range less the two radii.
            const double perPixel = (r.high - r.low) / (pixels - 2 * radius_);
            const double low = r.low - radius_ * perPixel;
            const double high = r.high + radius_ * perPixel;
            if (r.axis != nullptr)
                r.axis->setRange(low, high);
            else
                r.dates->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(low)),
                                  QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(high)));
        }
    }

    QChart* chart_;
    double radius_;
    std::vector<Range> axes_;
};

QString MarkText(const TChartSeries& series, const TChartPoint& point)
{
    if (series.Marks().Style() == smsLabel && !point.Label.empty())
        return ToQ(point.Label);
    return ToQ(FormatFloat(series.ValueFormat(), point.Y));
}

// Digits after the decimal point that a number format asks for.
int Decimals(const std::string& format)
{
    const auto point = format.find('.');
    if (point == std::string::npos)
        return 0;
    int count = 0;
    for (std::size_t i = point + 1; i < format.size() && (format[i] == '0' || format[i] == '#'); ++i)
        ++count;
    return count;
}

QString AxisLabel(const TChartAxis& axis, double value)
{
    return ToQ(FormatFloat(axis.AxisValuesFormat().empty() ? "0.###" : axis.AxisValuesFormat(), value));
}

// The platform's date format letters in Qt's: "m" is the month.
QString QtDateFormat(const std::string& format)
{
    QString qt = ToQ(format.empty() ? "dd/mm/yyyy" : format);
    qt.replace('m', 'M');
    return qt;
}

// A date as Qt's axis reads it: milliseconds of the same local calendar time, so
// that the labels show the day the program gave whatever the time zone.
double DateToAxis(double days)
{
    const double whole = std::floor(days);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    const QTime time = QTime(0, 0).addMSecs(static_cast<int>(std::lround((days - whole) * 86400000.0)));
    return static_cast<double>(QDateTime(date, time).toMSecsSinceEpoch());
}

// Makes equal texts distinct without changing how they read: a category axis
// keeps only the first of equal names.
QStringList Distinct(const QStringList& labels)
{
    QStringList out;
    std::map<QString, int> seen;
    for (const QString& label : labels) {
        const int n = seen[label]++;
        out << label + QString(n, QChar(0x200B));
    }
    return out;
}

void ApplyCommon(QAbstractAxis* qaxis, const TChartAxis& axis, const QFont& font)
{
    qaxis->setLabelsFont(font);
    qaxis->setTitleFont(font);
    if (axis.Title().Visible() && !axis.Title().Text().empty())
        qaxis->setTitleText(ToQ(axis.Title().Text()));
    qaxis->setLabelsVisible(axis.Labels());
    qaxis->setLabelsAngle(-axis.LabelsAngle());
    qaxis->setReverse(axis.Inverted());
    qaxis->setGridLineVisible(axis.GridVisible());
}

// The range of a value axis: the program's when not automatic, else the data's.
void ApplyRange(QValueAxis* qaxis, const TChartAxis& axis, Span data, bool fromZero, bool nice, bool roomAbove = false)
{
    double low = axis.Minimum();
    double high = axis.Maximum();
    if (axis.Automatic()) {
        if (data.Empty()) {
            data.Add(0);
            data.Add(1);
        }
        if (fromZero) {
            data.Add(0);
        }
        low = data.Low;
        high = data.High;
        if (low == high) {
            low -= 1;
            high += 1;
        }
        if (roomAbove)  // marks above the highest point stay inside the plot
            high += (high - low) * 0.1;
    }
    if (!(high > low))
        high = low + 1;
    qaxis->setRange(low, high);
    if (axis.Increment() > 0) {
        qaxis->setTickType(QValueAxis::TicksDynamic);
        qaxis->setTickAnchor(low);
        qaxis->setTickInterval(axis.Increment());
    } else if (axis.Automatic() && nice) {
        qaxis->applyNiceNumbers();
    }
    if (!axis.AxisValuesFormat().empty())
        qaxis->setLabelFormat(QString("%.%1f").arg(Decimals(axis.AxisValuesFormat())));
}

void HideLegendMarker(QChart& chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart.legend()->markers(series))
        marker->setVisible(false);
}

class Builder {
public:
    explicit Builder(const TCustomChart& source) : source_(source), chart_(std::make_unique<QChart>())
    {
        font_ = ToQFont(source.Font());
    }

    std::unique_ptr<QChart> Build()
    {
        Frame();
        for (int i = 0; i < source_.SeriesCount(); ++i) {
            TChartSeries* series = source_.Series(i);
            if (!series->Active())
                continue;
            if (auto* bar = dynamic_cast<const TBarSeries*>(series))
                bars_.push_back(bar);
            else if (auto* line = dynamic_cast<const TCustomLineSeries*>(series))
                lines_.push_back(line);
        }
        left_ = new QValueAxis;
        chart_->addAxis(left_, Qt::AlignLeft);
        ApplyCommon(left_, source_.LeftAxis(), font_);
        if (!bars_.empty())
            BuildBars();
        else
            BuildLines();
        ApplyRange(left_, source_.LeftAxis(), ySpan_, !bars_.empty(), true, !marks_.empty());
        if (pointerRadius_ > 0)
            new PointerRoom(chart_.get(), pointerRadius_ + 1);
        auto* marks = new MarksLayer(chart_.get(), std::move(marks_));
        marks->Place();
        return std::move(chart_);
    }

private:
    void Frame()
    {
        chart_->setAnimationOptions(QChart::NoAnimation);
        chart_->setBackgroundRoundness(0);
        chart_->setDropShadowEnabled(false);
        chart_->setBackgroundBrush(ToQColor(source_.Color()));
        chart_->setPlotAreaBackgroundBrush(Qt::white);
        chart_->setPlotAreaBackgroundVisible(true);
        chart_->setMargins(QMargins(4, 4, 4, 4));
        QLocale locale(QLocale::Portuguese, QLocale::Brazil);
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        chart_->setLocale(locale);
        chart_->setLocalizeNumbers(true);
        if (source_.Title().Visible() && !source_.Title().Text().empty()) {
            chart_->setTitle(ToQ(source_.Title().Text()));
            QFont bold = font_;
            bold.setBold(true);
            chart_->setTitleFont(bold);
        }
        chart_->legend()->setVisible(source_.Legend().Visible());
        chart_->legend()->setAlignment(Qt::AlignRight);
        chart_->legend()->setFont(font_);
    }

    int First() const { return source_.FirstPointIndex(); }
    int Last(const TChartSeries& series) const { return source_.LastPointIndex(series.Count()); }

    void BuildBars()
    {
        int slotCount = 0;
        for (const TBarSeries* bar : bars_)
            slotCount = std::max(slotCount, Last(*bar) - First());
        if (source_.MaxPointsPerPage() > 0 && !source_.ScaleLastPage())
            slotCount = source_.MaxPointsPerPage();
        QStringList categories;
        for (int slot = 0; slot < slotCount; ++slot) {
            QString label;
            for (const TBarSeries* bar : bars_) {
                const int index = First() + slot;
                if (index < bar->Count()) {
                    const TChartPoint& point = bar->Points(index);
                    label = point.Label.empty() ? AxisLabel(source_.BottomAxis(), point.X) : ToQ(point.Label);
                    break;
                }
            }
            categories << label;
        }
        auto* series = new QBarSeries;
        for (const TBarSeries* bar : bars_) {
            auto* set = new QBarSet(ToQ(bar->LegendText()));
            set->setColor(ToQColor(bar->SeriesColor()));
            set->setBorderColor(Qt::black);
            for (int slot = 0; slot < slotCount; ++slot) {
                const int index = First() + slot;
                const bool drawn = index < bar->Count() && !bar->IsNull(index);
                const double value = drawn ? bar->YValue(index) : 0.0;
                set->append(value);
                if (drawn) {
                    ySpan_.Add(value);
                    if (bar->Marks().Visible())
                        marks_.push_back({series, QPointF(slot, value), MarkText(*bar, bar->Points(index)),
                                          bar->Marks().Bold()});
                }
            }
            series->append(set);
        }
        chart_->addSeries(series);
        auto* bottom = new QBarCategoryAxis;
        bottom->append(Distinct(categories));
        chart_->addAxis(bottom, Qt::AlignBottom);
        ApplyCommon(bottom, source_.BottomAxis(), font_);
        series->attachAxis(bottom);
        series->attachAxis(left_);
    }

    enum class BottomKind { Value, Date, Text };

    BottomKind ChooseBottom() const
    {
        for (const TCustomLineSeries* line : lines_)
            if (line->XValues().DateTime())
                return BottomKind::Date;
        const TAxisLabelStyle style = source_.BottomAxis().LabelStyle();
        if (style == talText)
            return BottomKind::Text;
        if (style == talAuto)
            for (const TCustomLineSeries* line : lines_)
                for (int i = First(); i < Last(*line); ++i)
                    if (!line->XLabel(i).empty())
                        return BottomKind::Text;
        return BottomKind::Value;
    }

    void BuildLines()
    {
        const BottomKind kind = ChooseBottom();
        const auto toAxis = [kind](double x) { return kind == BottomKind::Date ? DateToAxis(x) : x; };
        std::vector<QAbstractSeries*> made;
        std::map<double, QString> labels;  // the first label at each x
        for (const TCustomLineSeries* line : lines_) {
            const QColor color = ToQColor(line->SeriesColor());
            std::vector<QAbstractSeries*> parts;
            if (line->LinePen().Visible()) {
                QLineSeries* segment = nullptr;
                for (int i = First(); i < Last(*line); ++i) {
                    const TChartPoint& point = line->Points(i);
                    if (point.Null) {
                        segment = nullptr;  // a null point breaks the line
                        continue;
                    }
                    if (segment == nullptr) {
                        segment = new QLineSeries;
                        QPen pen(color, line->LinePen().Width());
                        pen.setCapStyle(line->LinePen().EndStyle() == esFlat ? Qt::FlatCap : Qt::SquareCap);
                        segment->setPen(pen);
                        parts.push_back(segment);
                    }
                    segment->append(toAxis(point.X), point.Y);
                }
            }
            const auto* withPointer = dynamic_cast<const TLineSeries*>(line);
            if (withPointer != nullptr && withPointer->Pointer().Visible())
                parts.push_back(Pointers(*withPointer, toAxis));
            if (parts.empty()) {
                auto* empty = new QLineSeries;  // the legend still lists the series
                empty->setPen(QPen(color, line->LinePen().Width()));
                parts.push_back(empty);
            }
            for (int i = First(); i < Last(*line); ++i) {
                const TChartPoint& point = line->Points(i);
                xSpan_.Add(point.X);
                if (!point.Null)
                    ySpan_.Add(point.Y);
                labels.emplace(point.X, point.Label.empty() ? AxisLabel(source_.BottomAxis(), point.X)
                                                            : ToQ(point.Label));
                if (!point.Null && line->Marks().Visible() && i % line->Marks().DrawEvery() == 0)
                    marks_.push_back({parts.front(), QPointF(toAxis(point.X), point.Y), MarkText(*line, point),
                                      line->Marks().Bold()});
            }
            for (QAbstractSeries* part : parts) {
                part->setName(ToQ(line->LegendText()));
                chart_->addSeries(part);
                if (part != parts.front())
                    HideLegendMarker(*chart_, part);
                made.push_back(part);
            }
        }
        QAbstractAxis* bottom = BottomAxis(kind, labels);
        for (QAbstractSeries* part : made) {
            part->attachAxis(bottom);
            part->attachAxis(left_);
        }
    }

    template <typename ToAxis>
    QScatterSeries* Pointers(const TLineSeries& line, ToAxis toAxis)
    {
        const TSeriesPointer& pointer = line.Pointer();
        auto* dots = new QScatterSeries;
        dots->setMarkerShape(pointer.Style() == psCircle ? QScatterSeries::MarkerShapeCircle
                                                         : QScatterSeries::MarkerShapeRectangle);
        dots->setMarkerSize(2 * std::max(pointer.HorizSize(), pointer.VertSize()) + 1);
        pointerRadius_ = std::max(pointerRadius_, dots->markerSize() / 2);
        dots->setColor(ToQColor(line.SeriesColor()));
        dots->setPen(pointer.Pen().Visible() ? QPen(Qt::black, pointer.Pen().Width()) : QPen(Qt::NoPen));
        for (int i = First(); i < Last(line); ++i) {
            const TChartPoint& point = line.Points(i);
            if (point.Null)
                continue;
            dots->append(toAxis(point.X), point.Y);
            if (line.ValueColor(i) != line.SeriesColor())
                dots->setPointConfiguration(dots->count() - 1, QXYSeries::PointConfiguration::Color,
                                            ToQColor(line.ValueColor(i)));
        }
        return dots;
    }

    QAbstractAxis* BottomAxis(BottomKind kind, const std::map<double, QString>& labels)
    {
        const TChartAxis& axis = source_.BottomAxis();
        QAbstractAxis* made = nullptr;
        if (kind == BottomKind::Date) {
            auto* dates = new QDateTimeAxis;
            dates->setFormat(QtDateFormat(axis.DateTimeFormat()));
            double low = axis.Minimum(), high = axis.Maximum();
            if (axis.Automatic()) {
                low = xSpan_.Empty() ? 0 : xSpan_.Low;
                high = xSpan_.Empty() ? 1 : xSpan_.High;
            }
            if (!(high > low)) {
                low -= 15;
                high += 15;
            }
            dates->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(DateToAxis(low))),
                            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(DateToAxis(high))));
            const int perLabel = axis.LabelsAngle() != 0 ? 40 : 80;
            // No more labels than months, so that no month shows twice.
            const int months = static_cast<int>((high - low) / 30.0) + 1;
            dates->setTickCount(std::clamp(std::min(source_.Width() / perLabel, months), 2, 60));
            made = dates;
        } else if (kind == BottomKind::Text) {
            auto* texts = new QCategoryAxis;
            texts->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            ApplyRange(texts, axis, xSpan_, false, false);
            QStringList names;
            for (const auto& entry : labels)
                names << entry.second;
            names = Distinct(names);
            int n = 0;
            for (const auto& entry : labels)
                texts->append(names[n++], entry.first);
            made = texts;
        } else {
            auto* values = new QValueAxis;
            ApplyRange(values, axis, xSpan_, false, true);
            made = values;
        }
        chart_->addAxis(made, Qt::AlignBottom);
        ApplyCommon(made, axis, font_);
        return made;
    }

    const TCustomChart& source_;
    std::unique_ptr<QChart> chart_;
    QFont font_;
    QValueAxis* left_ = nullptr;
    std::vector<const TBarSeries*> bars_;
    std::vector<const TCustomLineSeries*> lines_;
    Span xSpan_;
    Span ySpan_;
    std::vector<Mark> marks_;
    double pointerRadius_ = 0;  // the largest pointer's, in pixels
};

}  // namespace

std::unique_ptr<QChart> BuildChart(const TCustomChart& chart)
{
    return Builder(chart).Build();
}

QImage RenderChart(const TCustomChart& chart, QSize size)
{
    QGraphicsScene scene;
    QChart* built = BuildChart(chart).release();
    scene.addItem(built);  // the scene owns the chart from here
    built->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    // Qt lays a chart out on posted layout requests: run them before drawing, and
    // only them. A chart is drawn from inside other handlers (a copy chosen in a
    // pop-up menu runs while the menu is still handling the key or click that chose
    // it), and every posted event would also run the closed menu's own deletion
    // under it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace plat
