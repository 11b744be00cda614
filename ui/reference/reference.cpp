/*
 * Shows a trainee's run beside two crews' runs of the same field, as three maps, a table of
 * figures, a legend and notes. The constructor builds the labels, the headers and a table without
 * values. load() then plays both crews and, once both have finished, has the cells filled and the
 * maps drawn; both steps dereference the stored crew runs, so they can't come earlier. The maps go
 * into one window-sized image that paintEvent() copies out, so a repaint never has to draw a run
 * again.
 */
#include "ui/reference/reference.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <thread>

#include "core/debrief/figures.h"
#include "core/debrief/swept.h"
#include "core/engine/result_texts.h"
#include "core/field/field_code.h"
#include "ui/debrief/debrief_map.h"
#include "ui/debrief/layout.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/language.h"

namespace vornell {

namespace {

// Where the three maps stand: each the debrief's map and march arrow, under its caption.
constexpr int kPanelLeft = 8;
// Each panel is 200 wide with a gap of 8: the lefts are 8, 216 and 424, and the third ends at 624,
// short of the table at 640.
constexpr int kPanelStep = 208;
constexpr int kPanelWidth = 200;
constexpr int kCaptionTop = 4;
constexpr int kMapTop = 26;
// In the debrief picture's logical coordinates, before any pixel ratio. From kMapTop the cut
// reaches down to 582, which leaves 22 pixels for the scale label.
constexpr QRect kMapCrop{0, 0, kPanelWidth, 556};
// The table, the legend and the notes at the right.
constexpr int kRightLeft = 640;
constexpr int kRightWidth = kReferenceWidth - kRightLeft - 8;
// The table has no scroll bars, so its rows must fit: a header of 26 and nine rows of 26 take 260
// of the 262 pixels.
constexpr QRect kTablePlace{kRightLeft, 8, kRightWidth, 262};
constexpr int kLegendTopHere = 282;

constexpr std::array<const char*, 3> kColumns{
    QT_TRANSLATE_NOOP("vornell::Reference", "You"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Typical crew"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Perfect crew")};

// The same names atop the table's narrow columns, where a translation may need a shorter word.
struct ColumnHead {
    // Both strings go to tr(): the comment is what tells the narrow header's translation from the
    // caption's, as the source text is the same.
    const char* source;
    const char* comment;
};
constexpr std::array<ColumnHead, 3> kColumnHeads{{
    QT_TRANSLATE_NOOP3("vornell::Reference", "You", "the table's narrow column"),
    QT_TRANSLATE_NOOP3("vornell::Reference", "Typical crew", "the table's narrow column"),
    QT_TRANSLATE_NOOP3("vornell::Reference", "Perfect crew", "the table's narrow column"),
}};

// The legend's captions, in the order of the debrief's legend marks (LegendKey).
constexpr std::array<const char*, kLegendRows> kLegend{{
    QT_TRANSLATE_NOOP("vornell::Reference", "Strip ground nobody saw"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Strip ground the run never reached"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Ground within someone's sight"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Edges of the strip and its lanes"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Each member's track in its colour"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Where one stood still"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Found inside the strip"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Found outside the strip"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Missed though seen, Spray never checked"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Missed though seen, Spray checked"),
    QT_TRANSLATE_NOOP("vornell::Reference", "Missed never seen"),
}};
// Too many captions fail to compile by themselves, but too few would leave null pointers at the
// end, which this catches.
static_assert(kLegend.back() != nullptr, "a caption for every mark of the legend");

// A run's figures as the table shows them.
CrewFigures figuresOf(const Results& results, const RunLog& log) {
    // All three runs pass through here, so the columns are worked out alike and can be compared.
    return {.found = results.foundPercent,
            .results = resultTexts(results),
            .debrief = debriefSummary(log)};
}

}  // namespace

// Sprayer and line movement are taken from the organisation's facts; only team size and sight
// distance come from the record.
Selection selectionPlayed(Organisation o, const SimulationState& s) {
    return {.vehicle = o == Organisation::Vehicles,
            .team = s.teamSize,
            .sprayer = factsOf(o).dedicatedSprayer,
            .cont = factsOf(o).lineMovesOn,
            .sight = s.sightDistance};
}

// The model gets one row for each figure of both lists at once. The trainee's run is kept whole,
// because load() and the drawing read it later.
Reference::Reference(TraineeRun trainee)
    : trainee_(std::move(trainee)),
      model_(new QStandardItemModel(
          static_cast<int>(std::size(kComparedResults) + std::size(kDebriefFigures)),
          static_cast<int>(kColumns.size()), this)) {
    setupWindow(*this, QStringLiteral("Reference"), tr("Reference crews"), colour::windowFace);
    setFixedSize(kReferenceWidth, kReferenceHeight);
    setAttribute(Qt::WA_StaticContents);
    const std::array<const char*, 3> captionNames{"lblYou", "lblTypical", "lblPerfect"};
    for (int i = 0; i < 3; ++i) {
        addLabel(this, QString::fromLatin1(captionNames[i]), tr(kColumns[i]),
                 {kPanelLeft + i * kPanelStep, kCaptionTop, kPanelWidth, 20}, {.bold = true});
        // The label is itself the scale bar: its width is 200 times kMapScale, so it follows a
        // change of the map's scale.
        addLabel(this, QStringLiteral("lblScale%1").arg(i + 1), QStringLiteral("100 m"),
                 {kPanelLeft + i * kPanelStep + static_cast<int>(kMapOrigin.x()),
                  kMapTop + kMapCrop.height() + 2, static_cast<int>(200 * kMapScale), 17},
                 {.back = Qt::black, .text = Qt::white});
    }
    for (int c = 0; c < static_cast<int>(kColumns.size()); ++c) {
        model_->setHorizontalHeaderItem(
            c, new QStandardItem(tr(kColumnHeads[c].source, kColumnHeads[c].comment)));
    }
    // One counter runs through both lists. fillTable() goes through them in the same order, or the
    // values would stand beside the wrong captions.
    int row = 0;
    for (const Figure& f : kComparedResults) {
        // The captions belong to the translation context "vornell::Figures"; a plain tr() would
        // look them up under this class.
        model_->setVerticalHeaderItem(
            row++, new QStandardItem(QCoreApplication::translate("vornell::Figures", f.caption)));
    }
    for (const DebriefFigure& f : kDebriefFigures) {
        model_->setVerticalHeaderItem(
            row++, new QStandardItem(QCoreApplication::translate("vornell::Figures", f.caption)));
    }
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("tblCompare"));
    view_->setAccessibleName(tr("Your run beside the reference crews'"));
    // A view doesn't own its model; the window does, as the model's parent.
    view_->setModel(model_);
    view_->setGeometry(kTablePlace);
    view_->setFont(uiFont(8));
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(26);
    view_->horizontalHeader()->setFixedHeight(26);
    constexpr int kValueWidth = 74;
    // 432 - 3 * 74 - 2 leaves 208 pixels for the row captions, so captions and columns together
    // stay within the table's width.
    view_->verticalHeader()->setFixedWidth(kRightWidth - 3 * kValueWidth - 2);
    for (int c = 0; c < 3; ++c) {
        view_->setColumnWidth(c, kValueWidth);
    }
    const Look plain{.back = colour::windowFace, .align = Qt::AlignLeft | Qt::AlignVCenter};
    for (int k = 0; k < kLegendRows; ++k) {
        addLabel(this, QStringLiteral("lblKey%1").arg(k + 1), tr(kLegend[k]),
                 {kRightLeft + 36, kLegendTopHere + k * kLegendRowHeight, kRightWidth - 36,
                  kLegendRowHeight - 2},
                 plain);
    }
    const int codeTop = kLegendTopHere + kLegendRows * kLegendRowHeight + 8;
    addLabel(this, "lblCode", tr("Field code"), {kRightLeft, codeTop, 97, 22}, {.bold = true});
    txtCode_ = addTextBox(this, "txtCode", QString::fromStdString(encodeFieldCode(trainee_.seed)),
                          {kRightLeft + 104, codeTop, 97, 22}, {.points = 9.75, .bold = true});
    // Read-only and not disabled, so that the code can still be selected and copied.
    txtCode_->setReadOnly(true);
    txtCode_->setAccessibleName(tr("Field code"));
    const Selection& chosen = trainee_.selection;
    const QString sight =
        chosen.sight > 0 ? tr("%1 m").arg(QLocale().toString(chosen.sight)) : tr("not set");
    // Both texts go in by one arg() call, so a percent sign within the first can't be taken for a
    // place marker.
    addLabel(
        this, QStringLiteral("lblOrganisation"),
        tr("%1; sight %2").arg(organisationNameShown(organisationFor(chosen), chosen.team), sight),
        {kRightLeft, codeTop + 28, kRightWidth, 20}, plain);
    addLabel(this, "lblNote",
             tr("Both crews play your field with your organisation, team and sight, to the end of "
                "your run (or of the strip, if that comes later), acting only through the controls "
                "you have and seeing only what you saw. The typical crew is a crew that is paying "
                "attention, not an expert. The perfect crew is a greedy attentive crew under the "
                "screens' rules, not a proven best."),
             {kRightLeft, codeTop + 52, kRightWidth, kReferenceHeight - codeTop - 56}, plain);
}

// Blocks its caller until both crews have played: the typical one on a second thread, the perfect
// one on the calling thread. It touches widgets, so it belongs on the GUI thread.
void Reference::load() {
    {
        // The thread joins where the block closes, also if the other run throws, so crews_[0] is
        // complete before fillTable() reads it. Each thread stores into its own element.
        std::jthread typical([this] {
            crews_[0] =
                playCrewRun(trainee_.seed, trainee_.selection, CrewKind::Typical, trainee_.ticks);
        });
        crews_[1] =
            playCrewRun(trainee_.seed, trainee_.selection, CrewKind::Perfect, trainee_.ticks);
    }
    fillTable();
    drawMaps();
    update();
    emit crewsPlayed();
}

std::optional<int> Reference::foundPercent(CrewKind kind) const {
    const std::optional<CrewRun>& run = crewRun(kind);
    return run ? run->results.foundPercent : std::nullopt;
}

// Uses the same index as crewRun(): 0 for typical, 1 for perfect.
const std::optional<CrewFigures>& Reference::crewFigures(CrewKind kind) const {
    return crewFigures_[kind == CrewKind::Typical ? 0 : 1];
}

void Reference::fillTable() {
    for (std::size_t i = 0; i < crews_.size(); ++i) {
        // Kept as a member so that crewFigures() returns exactly what the table shows.
        crewFigures_[i] = figuresOf(crews_[i]->results, crews_[i]->log);
    }
    // The order must match kColumns: trainee, typical, perfect.
    const std::array<CrewFigures, 3> figures{figuresOf(trainee_.results, trainee_.log),
                                             *crewFigures_[0], *crewFigures_[1]};
    for (int c = 0; c < 3; ++c) {
        int row = 0;
        const auto put = [&](const QString& text) {
            auto* item = new QStandardItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            // The model takes the item over and deletes the one it replaces, so filling the table
            // again leaks nothing.
            model_->setItem(row++, c, item);
        };
        for (const Figure& f : kComparedResults) {
            put(numberInLocale(figures[c].results.*f.text));
        }
        for (const DebriefFigure& f : kDebriefFigures) {
            put(figures[c].debrief.*f.text);
        }
    }
}

// Each run's map is the debrief's, cut to the map and its march arrow; the legend's marks
// are the debrief's own, from the trainee's map.
void Reference::drawMaps() {
    // The image is made in physical pixels but painted in logical ones: at a ratio of 1.5 it is
    // 1620 by 906 pixels. The ratio must be set before the painter opens on it.
    const double dpr = devicePixelRatioF();
    maps_ = QImage((QSizeF(kReferenceWidth, kReferenceHeight) * dpr).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
    maps_.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels; transparent ones let the window's background through
    // between the maps.
    maps_.fill(Qt::transparent);
    QPainter painter(&maps_);
    const std::array<const RunLog*, 3> logs{&trainee_.log, &crews_[0]->log, &crews_[1]->log};
    QImage traineePicture;
    for (int i = 0; i < 3; ++i) {
        const QImage picture = debriefPicture(*logs[i], sweptRects(*logs[i]), dpr);
        // The target is in logical units, the source in the picture's pixels: at a ratio of 1.5,
        // 300 by 834 pixels fill 200 by 556.
        painter.drawImage(
            QRectF(kPanelLeft + i * kPanelStep, kMapTop, kMapCrop.width(), kMapCrop.height()),
            picture, QRectF(QPointF(kMapCrop.topLeft()) * dpr, QSizeF(kMapCrop.size()) * dpr));
        if (i == 0) {
            traineePicture = picture;
        }
    }
    for (int k = 0; k < kLegendRows; ++k) {
        // Row k here must stand level with caption k, which the constructor places by the same top
        // and row height.
        const QRect mark = legendMarkPlace(k);
        painter.drawImage(
            QRectF(kRightLeft, kLegendTopHere + k * kLegendRowHeight, mark.width(), mark.height()),
            traineePicture, QRectF(QPointF(mark.topLeft()) * dpr, QSizeF(mark.size()) * dpr));
    }
}

void Reference::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    // Until load() has run the image is null and this draws nothing.
    painter.drawImage(QPoint(0, 0), maps_);
}

}  // namespace vornell
