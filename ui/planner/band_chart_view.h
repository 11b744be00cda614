#pragma once

#include <QChartView>
#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

namespace vornell {

// A line from one value to another in a chart's coordinates: a 10-90 % band.
struct Band {
    QPointF from;
    QPointF to;
    QColor colour;
};

// A short text beside a point, in the chart's coordinates.
struct PointLabel {
    QPointF at;
    QString text;
    QColor colour;
};

// A chart view that draws bands and point labels over its plot area. Drawn by the view rather than
// as series of their own, so that a hundred bands do not crowd the legend.
class BandChartView : public QChartView {
    Q_OBJECT

  public:
    using QChartView::QChartView;

    void setBands(std::vector<Band> bands);
    const std::vector<Band>& bands() const { return bands_; }
    void setLabels(std::vector<PointLabel> labels);
    const std::vector<PointLabel>& labels() const { return labels_; }

  protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    // Qt Charts' own press asks the item under the pointer which buttons it takes without
    // looking whether there is one: a press on the view's frame, where no item lies, would
    // bring the program down. Such a press is left to the window: there is nothing to take it.
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::vector<Band> bands_;
    std::vector<PointLabel> labels_;
};

}  // namespace vornell
