#pragma once

#include <QChartView>
#include <QColor>
#include <QPointF>
#include <vector>

namespace vornell {

// A line from one value to another in a chart's coordinates: a 10-90 % band.
struct Band {
    QPointF from;
    QPointF to;
    QColor colour;
};

// A chart view that draws bands over its plot area. Drawn by the view rather than as
// series of their own, so that a hundred bands do not crowd the legend.
class BandChartView : public QChartView {
    Q_OBJECT

  public:
    using QChartView::QChartView;

    void setBands(std::vector<Band> bands);
    const std::vector<Band>& bands() const { return bands_; }

  protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

  private:
    std::vector<Band> bands_;
};

}  // namespace vornell
