#include "ui/planner/band_chart_view.h"

#include <QChart>
#include <QMouseEvent>
#include <QPainter>

namespace vornell {

void BandChartView::setBands(std::vector<Band> bands) {
    bands_ = std::move(bands);
    viewport()->update();
}

void BandChartView::setLabels(std::vector<PointLabel> labels) {
    labels_ = std::move(labels);
    viewport()->update();
}

void BandChartView::mousePressEvent(QMouseEvent* event) {
    if (itemAt(event->position().toPoint()) == nullptr) {
        event->ignore();
        return;
    }
    QChartView::mousePressEvent(event);
}

void BandChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    QChart* c = chart();
    if ((bands_.empty() && labels_.empty()) || c->series().isEmpty()) {
        return;
    }
    // Every series of the chart shares its two axes: any one maps values to places.
    QAbstractSeries* reference = c->series().front();
    painter->save();
    painter->setClipRect(c->mapToScene(c->plotArea()).boundingRect());
    painter->setRenderHint(QPainter::Antialiasing);
    for (const Band& b : bands_) {
        QColor faint = b.colour;
        faint.setAlpha(120);
        QPen pen(faint);
        pen.setWidthF(1.2);
        painter->setPen(pen);
        const QPointF from = c->mapToScene(c->mapToPosition(b.from, reference));
        const QPointF to = c->mapToScene(c->mapToPosition(b.to, reference));
        // A band of no length (every field gave the same figure) would be an empty path, which
        // a PDF reader takes for a malformed drawing; its marker shows the value alone.
        if (from == to) {
            continue;
        }
        painter->drawLine(from, to);
    }
    QFont small = painter->font();
    small.setPixelSize(10);
    small.setBold(true);
    painter->setFont(small);
    for (const PointLabel& l : labels_) {
        // Up and to the right of the marker, clear of it.
        const QPointF p = c->mapToScene(c->mapToPosition(l.at, reference)) + QPointF(6, -5);
        painter->setPen(l.colour.darker(160));
        painter->drawText(p, l.text);
    }
    painter->restore();
}

}  // namespace vornell
