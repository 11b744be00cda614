/*
 * Shows how a run went, from its RunLog: rows of figures with notes on what they mean, and a map
 * with its legend. The constructor makes the controls and settles the list of rows, nine under the
 * rules and ten under a field preset. Then load works out the swept ground, fills the value boxes
 * and renders the map into a picture, which paintEvent only copies to the window. Boxes and texts
 * are matched by position alone, so the row order in the constructor and in load must stay the
 * same. The field code and the two notes come from the caller through the show methods, apart from
 * load.
 */
#include "ui/debrief/debrief.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "core/debrief/figures.h"
#include "core/debrief/swept.h"
#include "ui/debrief/debrief_map.h"
#include "ui/debrief/layout.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/frame.h"

namespace vornell {

namespace {

// One figure of the debrief: its caption, the names of its controls, and the line that
// says what it means.
struct FigureRow {
    // Captions and notes are only marked for translation in the tables; the constructor looks them
    // up with tr, so they follow the language in use when the window is made.
    const char* caption;
    // This and the next two names go to the controls untranslated, so they are the same in every
    // language.
    const char* label;
    const char* box;
    const char* noteName;
    const char* note;
};

// The order is that of the texts listed in load, and kMissedSeenRow and kMissedUnseenRow count
// into it: a row moved here must be moved in all of them. A row too few would still compile and
// leave null pointers at the end.
constexpr std::array<FigureRow, kFigureRows> kFigureRowTexts{{
    {QT_TRANSLATE_NOOP("vornell::Debrief", "Strip swept"), "lblSwept", "txtSwept", "lblSweptNote",
     QT_TRANSLATE_NOOP(
         "vornell::Debrief",
         "How much of the strip's 1000 m came within someone's sight square. Orange on the map: "
         "gaps the line left; hatched: ground the run never reached.")},
    {QT_TRANSLATE_NOOP("vornell::Debrief", "Patches in the strip"), "lblInStrip", "txtInStrip",
     "lblInStripNote",
     QT_TRANSLATE_NOOP(
         "vornell::Debrief",
         "Patches lying in the strip the line set out to search, as on the results.")},
    {QT_TRANSLATE_NOOP("vornell::Debrief", "Found in the strip"), "lblFoundIn", "txtFoundIn",
     "lblFoundInNote",
     QT_TRANSLATE_NOOP("vornell::Debrief", "Of those, the patches found and sprayed.")},
    {QT_TRANSLATE_NOOP("vornell::Debrief", "Strip patches found"), "lblStripShare", "txtStripShare",
     "lblStripShareNote",
     QT_TRANSLATE_NOOP(
         "vornell::Debrief",
         "The share of the strip's patches that were found and sprayed, as on the results.")},
    {QT_TRANSLATE_NOOP("vornell::Debrief", "Missed though seen"), "lblMissedSeen", "txtMissedSeen",
     "lblMissedSeenNote",
     QT_TRANSLATE_NOOP("vornell::Debrief",
                       "Strip patches that came into someone's sight but were never sprayed.")},
    {QT_TRANSLATE_NOOP("vornell::Debrief", "  of which Spray checked"), "lblMissedAsked",
     "txtMissedAsked", "lblMissedAskedNote",
     QT_TRANSLATE_NOOP(
         "vornell::Debrief",
         "A Spray box was checked while it showed, but it was out of that one's reach or they "
         "(or the sprayer) were busy. The rest: Spray never checked.")},
    {QT_TRANSLATE_NOOP("vornell::Debrief", "Missed never seen"), "lblMissedUnseen",
     "txtMissedUnseen", "lblMissedUnseenNote",
     QT_TRANSLATE_NOOP(
         "vornell::Debrief",
         "Strip patches that never came into anyone's sight: they lay where the line left gaps.")},
    {QT_TRANSLATE_NOOP("vornell::Debrief", "Found outside the strip"), "lblFoundOut", "txtFoundOut",
     "lblFoundOutNote",
     QT_TRANSLATE_NOOP(
         "vornell::Debrief",
         "Patches sprayed beyond the strip's edges, where the line had drifted, as on the "
         "results.")},
    {QT_TRANSLATE_NOOP("vornell::Debrief", "Found of those seen"), "lblSeenShare", "txtSeenShare",
     "lblSeenShareNote",
     QT_TRANSLATE_NOOP(
         "vornell::Debrief",
         "Of every patch that came into someone's sight, in the strip or not, the share that "
         "was sprayed.")},
}};

// Under a field preset a patch in sight shows only once noticed: the missed patches that
// showed are "noticed", and those in sight that never showed have a row of their own,
// before the ones never in sight.
constexpr FigureRow kNoticedNotSprayed{
    QT_TRANSLATE_NOOP("vornell::Debrief", "Noticed, not sprayed"), "lblMissedSeen", "txtMissedSeen",
    "lblMissedSeenNote",
    QT_TRANSLATE_NOOP("vornell::Debrief",
                      "Strip patches someone noticed, so that they showed as dots, but that were "
                      "never sprayed.")};
// Has no counterpart under the rules, where lying in a sight square is enough to be seen. It is
// therefore inserted as a tenth row, whereas the one above replaces a row.
constexpr FigureRow kInSightNotNoticed{
    QT_TRANSLATE_NOOP("vornell::Debrief", "In sight, not noticed"), "lblMissedUnnoticed",
    "txtMissedUnnoticed", "lblMissedUnnoticedNote",
    QT_TRANSLATE_NOOP("vornell::Debrief",
                      "Strip patches that lay in someone's sight square but were never noticed, "
                      "so never showed: the field's chance of missing them.")};
// Both count from 0 in the nine-row table: 4 is "Missed though seen" and 6 is "Missed never seen".
// The insertion happens at 6, so the new row becomes row 6 and "Missed never seen" moves to 7.
constexpr int kMissedSeenRow = 4;
constexpr int kMissedUnseenRow = 6;
// The rows a field preset's ten figures take, in the room of the rules' nine.
constexpr int kFieldFigureRowHeight = 35;

// The row's index is cast to LegendKey in the constructor, so the table needs one entry for each
// key, in the order of the keys.
struct LegendRow {
    const char* name;
    const char* text;
};

// The legend's captions, in the order of LegendKey. The tracks' and the stands' captions
// depend on who walked the line and are set at the load.
constexpr std::array<LegendRow, kLegendRows> kLegendCaptions{{
    {"lblKeyGap",
     QT_TRANSLATE_NOOP("vornell::Debrief",
                       "Strip ground the line passed that never came within anyone's sight")},
    {"lblKeyUnreached",
     QT_TRANSLATE_NOOP("vornell::Debrief", "Strip ground the run never reached: it ended before")},
    {"lblKeySwept",
     QT_TRANSLATE_NOOP("vornell::Debrief", "Ground that came within someone's sight square")},
    {"lblKeyLanes",
     QT_TRANSLATE_NOOP("vornell::Debrief", "Edges of the search strip and of each lane")},
    {"lblKeyTracks", ""},
    {"lblKeyStands", ""},
    {"lblKeyFoundIn", QT_TRANSLATE_NOOP("vornell::Debrief", "Found and sprayed inside the strip")},
    {"lblKeyFoundOut",
     QT_TRANSLATE_NOOP("vornell::Debrief", "Found and sprayed outside the strip")},
    {"lblKeyMissedSeen",
     QT_TRANSLATE_NOOP("vornell::Debrief",
                       "Missed though seen: in someone's sight, Spray never checked")},
    {"lblKeyMissedAsked",
     QT_TRANSLATE_NOOP("vornell::Debrief",
                       "Missed though seen: Spray checked, out of reach or busy")},
    {"lblKeyMissedUnseen",
     QT_TRANSLATE_NOOP("vornell::Debrief",
                       "Missed never seen: never in anyone's sight (corners only: off the strip)")},
}};

// The legend's captions that a field preset words otherwise.
QString fieldLegendCaption(LegendKey key) {
    // Just the captions about missed patches change, since under a preset being in sight and being
    // noticed are two things. For other keys the result is empty, which the constructor takes as a
    // sign to keep the usual caption.
    switch (key) {
        case LegendKey::MissedSeen:
            return Debrief::tr("Noticed, not sprayed: it showed, Spray never checked");
        case LegendKey::MissedSeenAsked:
            return Debrief::tr("Noticed, not sprayed: Spray checked, out of reach or busy");
        case LegendKey::MissedUnseen:
            return Debrief::tr(
                "Missed never seen (corners only: off the strip); dotted: in sight, not noticed");
        default:
            break;
    }
    return {};
}

// A figure row's place under a field preset: ten rows in the height of nine.
QRect fieldRowPlace(QRect place, int row) {
    // The place comes in laid out for the taller rows, so each row moves up by the height saved in
    // all the rows above it: row 0 stays, row 1 moves by one difference and row 9 by nine.
    const int up = row * (kFigureRowHeight - kFieldFigureRowHeight);
    place.translate(0, -up);
    // Keeps 2 pixels free between rows: anything taller than 33 is cut to 33 from below, with its
    // top edge left in place. Smaller controls keep their height.
    if (place.height() > kFieldFigureRowHeight - 2) {
        place.setHeight(kFieldFigureRowHeight - 2);
    }
    return place;
}

// Vehicles and searchers each have a whole sentence rather than a word put into a shared one, so
// that each can be translated as it needs.
QString tracksCaption(const LogTeam& team) {
    QString text = team.vehicles ? QCoreApplication::translate("vornell::Debrief",
                                                               "Each vehicle's track in its colour")
                                 : QCoreApplication::translate(
                                       "vornell::Debrief", "Each searcher's track in its colour");
    // Added to whichever sentence was chosen, which is why it starts with a semicolon.
    if (team.sprayer) {
        text += QCoreApplication::translate("vornell::Debrief",
                                            "; the dedicated sprayer's dashed grey");
    }
    return text;
}

QString standsCaption(const LogTeam& team) {
    return team.vehicles
               ? QCoreApplication::translate("vornell::Debrief",
                                             "Where a vehicle stopped: looking out or treating")
               : QCoreApplication::translate(
                     "vornell::Debrief", "Where one stood still: looking out, treating or halted");
}

}  // namespace

// The log's fieldDetection must already be right here, because it settles how many boxes are made.
// The team and the figures are not read until load.
Debrief::Debrief(const RunLog& log) : log_(log) {
    setupWindow(*this, QStringLiteral("Debrief"), tr("Debrief"), colour::windowFace);
    // The picture is drawn from the top left corner and does not stretch, so on a resize only
    // newly uncovered ground needs painting.
    setAttribute(Qt::WA_StaticContents);
    const Look plain{.back = colour::windowFace, .align = Qt::AlignLeft | Qt::AlignVCenter};
    for (int row = 0; row < kLegendRows; ++row) {
        // An empty caption means the table's own text is used, both under the rules and for keys a
        // preset words no differently.
        const QString fieldCaption =
            log_.fieldDetection ? fieldLegendCaption(static_cast<LegendKey>(row)) : QString();
        QLabel* label =
            addLabel(this, QString::fromLatin1(kLegendCaptions[row].name),
                     fieldCaption.isEmpty() ? tr(kLegendCaptions[row].text) : fieldCaption,
                     legendTextPlace(row), plain);
        // These two start with the table's empty text. Their labels are kept so that load can word
        // them for the team.
        if (static_cast<LegendKey>(row) == LegendKey::Tracks) {
            lblTracks_ = label;
        } else if (static_cast<LegendKey>(row) == LegendKey::Stands) {
            lblStands_ = label;
        }
    }
    // A copy, since the table is constant and a preset has to change a row and add one.
    std::vector<FigureRow> rows(kFigureRowTexts.begin(), kFigureRowTexts.end());
    if (log_.fieldDetection) {
        rows[kMissedSeenRow] = kNoticedNotSprayed;
        rows.insert(rows.begin() + kMissedUnseenRow, kInSightNotNoticed);
    }
    // Captions, values and notes all go through this, so the three parts of a row stay level when
    // the rows are squeezed.
    const auto placed = [this](QRect place, int row) {
        return log_.fieldDetection ? fieldRowPlace(place, row) : place;
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const FigureRow& f = rows[row];
        // The row's place in the list as shown, not in the table: under a preset "Missed never
        // seen" is placed as row 7.
        const int r = static_cast<int>(row);
        addLabel(this, QString::fromLatin1(f.label), tr(f.caption),
                 placed(figureCaptionPlace(r), r), {.bold = true});
        // Boxes are stored in row order, and load finds them again by that index.
        values_.push_back(addTextBox(this, QString::fromLatin1(f.box), QString(),
                                     placed(figureValuePlace(r), r),
                                     {.points = 9.75, .bold = true}));
        addLabel(this, QString::fromLatin1(f.noteName), tr(f.note), placed(figureNotePlace(r), r),
                 plain);
    }
    // Taking off 8, about half the label's height of 17, centres the word on the map's height for
    // 200. The run starts at 2250 and ends at 200, so the line goes towards smaller values.
    addLabel(this, "lblEnd", tr("End"),
             {kArrowX + 6, static_cast<int>(toMap(0, 200).y()) - 8, 52, 17}, plain);
    addLabel(this, "lblStart", tr("Start"),
             {kArrowX + 6, static_cast<int>(toMap(0, 2250).y()) - 9, 52, 17}, plain);
    // The label is itself the scale bar: a black box as wide as 200 field units, marked 100 m, so
    // one unit is half a metre. Another value for either number must change both.
    addLabel(this, "lblScale", "100 m",
             {static_cast<int>(kMapOrigin.x()), kScaleBarY, static_cast<int>(200 * kMapScale), 17},
             {.back = Qt::black, .text = Qt::white});
    addLabel(this, "lblCode", tr("Field code"), kFieldCodeCaptionPlace, {.bold = true});
    txtCode_ = addTextBox(this, "txtCode", QString(), kFieldCodeValuePlace,
                          {.points = 9.75, .bold = true});
    txtCode_->setAccessibleName(tr("Field code"));
    // In the free end of the field code's row, below the figures' notes.
    auto* save =
        addButton(this, "cmdSaveReport", tr("Save report..."), kSaveReportPlace, {.points = 9.75});
    // The window only passes the click on as its own signal, and does no saving itself.
    connect(save, &QPushButton::clicked, this, &Debrief::saveReportClicked);
    // Beneath the march arrow's start, in the room the map leaves free.
    auto* replay = addButton(this, "cmdReplay", tr("Replay"), {kArrowX, kClientHeight - 25, 62, 22},
                             {.points = 8.25});
    replay->setToolTip(tr("The run again, tick by tick, with this map beside it"));
    connect(replay, &QPushButton::clicked, this, &Debrief::replayClicked);
    lblAids_ = addLabel(this, "lblAids", QString(), kAidsPlace);
    lblAids_->hide();
    // Between the scale bar and Replay, in the room the map leaves free; hidden under Sure.
    lblDetection_ = addLabel(this, "lblDetection", QString(), kDetectionPlace, plain);
    lblDetection_->hide();
    // A save's word stands where the aids' note does (which the results and the report
    // also hold), once the trainee has saved.
    addSaveStatus(this, kAidsPlace);
}

void Debrief::showFieldCode(const QString& code) {
    txtCode_->setText(code);
}

// An empty note hides the label, so a later call can take an earlier note away again.
void Debrief::showAids(const QString& note) {
    lblAids_->setText(note);
    lblAids_->setVisible(!note.isEmpty());
}

// The note is whatever the caller passes. It does not touch the rows, whose wording and number
// follow the log alone.
void Debrief::showDetection(const QString& note) {
    lblDetection_->setText(note);
    lblDetection_->setVisible(!note.isEmpty());
}

// Can be called again to show the log as it then stands, as long as fieldDetection has not changed
// since the constructor.
void Debrief::load() {
    lblTracks_->setText(tracksCaption(log_.team));
    lblStands_->setText(standsCaption(log_.team));
    // Worked out once and given to both the figures and the picture, so the share of the strip
    // swept and the ground drawn on the map rest on the same rectangles.
    const std::vector<FieldRect> swept = sweptRects(log_);
    const DebriefTexts t = debriefTexts(debriefFigures(log_, swept));
    // Pointers into t, which lives until the end of this method. The order is that of
    // kFigureRowTexts.
    std::vector<const QString*> texts{&t.swept,        &t.inStrip,      &t.foundInStrip,
                                      &t.stripShare,   &t.missedSeen,   &t.missedAsked,
                                      &t.missedUnseen, &t.foundOutside, &t.seenShare};
    // Must match the insertion in the constructor. With ten texts and only nine boxes the loop
    // below would read past the end of values_. The missed-seen text needs no change, as a preset
    // gives row 4 another caption but the same figure.
    if (log_.fieldDetection) {
        texts.insert(texts.begin() + kMissedUnseenRow, &t.missedUnnoticed);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        values_[i]->setText(*texts[i]);
    }
    // Rendered for the window's pixel ratio at this moment, so that it is sharp on a dense screen.
    // The picture then stays as it is until the next load.
    picture_ = debriefPicture(log_, swept, devicePixelRatioF());
    // Asks for a repaint, which comes later from the event loop, when picture_ already holds the
    // new map.
    update();
}

void Debrief::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Limits the copying to the part that needs repainting, so uncovering a corner of the window
    // does not redraw the whole map.
    painter.setClipRect(event->rect());
    // Drawn at the window's own origin, so a point from toMap is the same place in the picture and
    // for the labels laid over it.
    painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace vornell
