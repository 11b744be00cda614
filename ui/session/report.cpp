#include "ui/session/report.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "ui/debrief/debrief.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/language.h"

namespace vornell {

namespace {

// The page is laid out in points: the writer's resolution is set to 72 dots per inch.
constexpr int kPointsPerInch = 72;
constexpr double kMarginMm = 15.0;

QFont reportFont(double points, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Writes down the page, one block under the other.
class Page {
  public:
    Page(QPainter& p, double width) : p_(p), width_(width) {}

    double y() const { return y_; }
    void skip(double points) { y_ += points; }

    // One line of text, cut to the page's width.
    void line(const QString& text, const QFont& font) {
        p_.setFont(font);
        const QFontMetricsF m(font, p_.device());
        const QString shown = m.elidedText(text, Qt::ElideRight, width_);
        p_.drawText(QPointF(0, y_ + m.ascent()), shown);
        y_ += m.height() * 1.25;
    }

    // A text wrapped over as many lines as it needs, the page's width wide.
    void paragraph(const QString& text, const QFont& font) {
        p_.setFont(font);
        const QRectF room(0, y_, width_, 1000);
        const QRectF used = p_.boundingRect(room, Qt::TextWordWrap, text);
        p_.drawText(room, Qt::TextWordWrap, text);
        y_ += used.height() + 4;
    }

    // A caption and its value on one line.
    void field(const QString& caption, const QString& value) {
        const QFont bold = reportFont(10, true);
        p_.setFont(bold);
        const QFontMetricsF m(bold, p_.device());
        p_.drawText(QPointF(0, y_ + m.ascent()), caption);
        p_.setFont(reportFont(10));
        const QFontMetricsF plain(reportFont(10), p_.device());
        const double x = kFieldValueX;
        p_.drawText(QPointF(x, y_ + m.ascent()),
                    plain.elidedText(value, Qt::ElideRight, width_ - x));
        y_ += m.height() * 1.3;
    }

    // Rows of cells under a header row, in a ruled table. A row with fewer cells than the
    // header has its last cell span the columns left, shaded: what it says stands for all
    // of them.
    void table(const QStringList& header, const std::vector<QStringList>& rows,
               const std::vector<double>& widths) {
        const double rowHeight = 15;
        const auto rowAt = [&](const QStringList& cells, bool bold) {
            double x = 0;
            p_.setFont(reportFont(9.5, bold));
            for (qsizetype c = 0; c < cells.size(); ++c) {
                const bool spans = c == cells.size() - 1 && cells.size() < header.size();
                double w = widths[static_cast<std::size_t>(c)];
                for (qsizetype rest = c + 1; spans && rest < header.size(); ++rest) {
                    w += widths[static_cast<std::size_t>(rest)];
                }
                const QRectF cell(x, y_, w, rowHeight);
                if (spans) {
                    p_.fillRect(cell, QColor(238, 238, 238));
                }
                p_.setPen(QPen(QColor(150, 150, 150), 0.5));
                p_.drawRect(cell);
                p_.setPen(spans ? QColor(90, 90, 90) : QColor(Qt::black));
                const Qt::Alignment align =
                    c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
                p_.drawText(cell.adjusted(4, 0, -4, 0), static_cast<int>(align), cells[c]);
                x += w;
            }
            y_ += rowHeight;
        };
        p_.fillRect(QRectF(0, y_, sum(widths), rowHeight), QColor(224, 224, 224));
        rowAt(header, true);
        for (const QStringList& r : rows) {
            rowAt(r, false);
        }
    }

  private:
    static constexpr double kFieldValueX = 110;

    static double sum(const std::vector<double>& v) {
        double s = 0;
        for (double x : v) {
            s += x;
        }
        return s;
    }

    QPainter& p_;
    double width_;
    double y_ = 0;
};

// The debrief as its window shows it, drawn by the window itself into the page so that its
// captions and figures stay text.
void drawDebrief(QPainter& p, const RunRecord& run, double top, double width) {
    Debrief debrief(*run.log);
    debrief.load();
    debrief.showFieldCode(run.fieldCode);
    // The window's own buttons do nothing on paper.
    for (QAbstractButton* button : debrief.findChildren<QAbstractButton*>()) {
        button->hide();
    }
    const double scale = width / kClientWidth;
    p.save();
    p.translate(0, top);
    p.scale(scale, scale);
    debrief.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    p.restore();
    p.setPen(QPen(QColor(150, 150, 150), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, top, width, kClientHeight * scale));
}

}  // namespace

bool writeReport(QIODevice& out, const RunRecord& run, const QString& trainee,
                 const QDateTime& made, QString& reason) {
    QPdfWriter pdf(&out);
    pdf.setResolution(kPointsPerInch);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                  QPageLayout::Millimeter));
    pdf.setCreator(QStringLiteral("Vornell"));
    pdf.setTitle(
        QCoreApplication::translate("vornell::Report", "Vornell search record, field %1, run %2")
            .arg(run.fieldCode)
            .arg(run.number));
    QPainter p;
    if (!p.begin(&pdf)) {
        reason = QCoreApplication::translate("vornell::Report",
                                             "the PDF writer could not start the page");
        return false;
    }
    const double width = pdf.width();
    Page page(p, width);
    page.line(QCoreApplication::translate("vornell::Report", "Vornell search record"),
              reportFont(16, true));
    page.skip(4);
    // A name typed with line breaks still reads on one line of the page.
    page.field(QCoreApplication::translate("vornell::Report", "Trainee"), trainee.simplified());
    page.field(QCoreApplication::translate("vornell::Report", "Run"),
               QCoreApplication::translate("vornell::Report", "%1, finished %2")
                   .arg(run.number)
                   .arg(QLocale().toString(run.finished, QStringLiteral("d MMMM yyyy, HH:mm"))));
    page.field(QCoreApplication::translate("vornell::Report", "Report made"),
               QLocale().toString(made, QStringLiteral("d MMMM yyyy, HH:mm")));
    page.field(QCoreApplication::translate("vornell::Report", "Field code"), run.fieldCode);
    page.field(QCoreApplication::translate("vornell::Report", "Organisation"),
               organisationNameShown(run.organisation, run.team));
    page.field(QCoreApplication::translate("vornell::Report", "Sight"), sightText(run));
    // Sure is the rules' way and says nothing; a field preset is named, since its figures
    // stand beside the field's rather than the rules'.
    if (run.detection != Detection::Sure) {
        page.field(QCoreApplication::translate("vornell::Report", "Detection"),
                   detectionNameShown(run.detection));
    }
    if (anyAidUsed(run.aids)) {
        page.field(QCoreApplication::translate("vornell::Report", "Aids used"),
                   aidsUsedShown(run.aids));
    }
    page.field(QCoreApplication::translate("vornell::Report", "Strip reached %"),
               QLocale().toString(run.reachedPercent));
    const QString shortRun = shortRunText(run.reachedPercent, run.results);
    if (!shortRun.isEmpty()) {
        page.paragraph(shortRun, reportFont(10));
    }
    page.skip(8);

    // Beside the run, the crews' figures as their window showed them: every one it compares,
    // and for the others one shaded cell that says so.
    const bool reference = run.typicalCrew && run.perfectCrew;
    QStringList header{QCoreApplication::translate("vornell::Report", "Results"),
                       QCoreApplication::translate("vornell::Report", "This run")};
    std::vector<double> widths{250, 80};
    if (reference) {
        header << QCoreApplication::translate("vornell::Report", "Typical crew")
               << QCoreApplication::translate("vornell::Report", "Perfect crew");
        widths.push_back(85);
        widths.push_back(85);
    }
    std::vector<QStringList> rows;
    const ResultTexts results = resultTexts(run.results);
    for (const Figure& f : kResultFigures) {
        QStringList row{QCoreApplication::translate("vornell::Figures", f.caption).simplified(),
                        numberInLocale(results.*f.text)};
        if (reference) {
            if (comparedWithCrews(f.text)) {
                row << numberInLocale(run.typicalCrew->results.*f.text)
                    << numberInLocale(run.perfectCrew->results.*f.text);
            } else {
                row << QCoreApplication::translate("vornell::Report", "not compared");
            }
        }
        rows.push_back(row);
    }
    if (reference) {
        for (const DebriefFigure& f : kDebriefFigures) {
            rows.push_back({QCoreApplication::translate("vornell::Figures", f.caption),
                            run.debrief.*f.text, run.typicalCrew->debrief.*f.text,
                            run.perfectCrew->debrief.*f.text});
        }
    }
    page.table(header, rows, widths);
    page.skip(14);

    if (run.log) {
        page.line(QCoreApplication::translate("vornell::Report", "Debrief"), reportFont(12, true));
        page.skip(2);
        drawDebrief(p, run, page.y(), width);
    }
    if (!p.end()) {
        reason = QCoreApplication::translate("vornell::Report",
                                             "the PDF writer could not finish the page");
        return false;
    }
    return true;
}

}  // namespace vornell
