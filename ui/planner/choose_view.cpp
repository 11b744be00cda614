/*
 * Lists, for the class's field and for every field of a study, what each choice costs and finds,
 * and marks the cheapest that meets a target. The constructor builds two like boxes, and setStudy
 * fills each through fill or shows a hint when there is no study. fill asks the kept study for
 * rows crew by crew, lets chooseCheapest pick among them, writes a sentence for each crew and
 * table rows for the crew shown. The view stores neither plan nor runs: a new target only emits
 * targetChanged, and the owner has to call setStudy again for the tables to follow.
 */
#include "ui/planner/choose_view.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "core/study/kept_study.h"

namespace vornell {

namespace {

constexpr double kDefaultTarget = 90;

// A mean of 92.5 with p10 80 and p90 99, at one decimal, reads "92.5 (80.0-99.0)" with a band and
// "92.5" without, the decimal sign being the locale's. A spread over no runs gives a dash, so that
// it is not read as zero.
QString spreadText(const Spread& s, int decimals, bool band) {
    if (s.count == 0) {
        return QStringLiteral("-");
    }
    QString mean = QLocale().toString(s.mean, 'f', decimals);
    if (!band) {
        return mean;
    }
    return QStringLiteral("%1 (%2-%3)")
        .arg(mean, QLocale().toString(s.p10, 'f', decimals),
             QLocale().toString(s.p90, 'f', decimals));
}

// What a choice turns on first: the mark, the cell, the share found and the person-hours;
// then the times and the pesticide.
QStringList headings() {
    // The order is shared by hand with headingTips and with the cells list in fill: a column added
    // or moved here has to be added or moved in both.
    return {QCoreApplication::translate("vornell::ChooseView", "Choice"),
            QCoreApplication::translate("vornell::ChooseView", "Organisation"),
            QCoreApplication::translate("vornell::ChooseView", "Sight m"),
            QCoreApplication::translate("vornell::ChooseView", "Found %"),
            QCoreApplication::translate("vornell::ChooseView", "Person-hours/km²"),
            QCoreApplication::translate("vornell::ChooseView", "Total min/km²"),
            QCoreApplication::translate("vornell::ChooseView", "Min/km²"),
            QCoreApplication::translate("vornell::ChooseView", "Sprayed l/km²"),
            QCoreApplication::translate("vornell::ChooseView", "Runs")};
}

// The headings in full, as their tool tips.
QStringList headingTips() {
    return {
        QCoreApplication::translate("ChooseView", "Which of the cells the choice marks"),
        QCoreApplication::translate("ChooseView",
                                    "The organisation (its full name in the rows' tool tips)"),
        QCoreApplication::translate("ChooseView", "Sight, metres"),
        QCoreApplication::translate("ChooseView", "Share of the strip's patches found, percent"),
        QCoreApplication::translate("ChooseView",
                                    "Person-hours per km²: the organisation's people's hours"),
        QCoreApplication::translate("ChooseView", "Total minutes per km², repositioning included"),
        QCoreApplication::translate("ChooseView", "Minutes per km² of the strip itself"),
        QCoreApplication::translate("ChooseView", "Pesticide sprayed per km², litres"),
        QCoreApplication::translate("ChooseView", "Runs over which the figures are worked out")};
}

}  // namespace

ChooseView::ChooseView(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Target: strip patches found (%) at least")));
    spnTarget_ = new QDoubleSpinBox;
    spnTarget_->setObjectName(QStringLiteral("spnTarget"));
    spnTarget_->setRange(0, 100);
    spnTarget_->setDecimals(1);
    spnTarget_->setSingleStep(1);
    spnTarget_->setValue(kDefaultTarget);
    row->addWidget(spnTarget_);
    row->addSpacing(16);
    auto* how =
        new QLabel(tr("Cheapest: fewest person-hours per km² by the mean. Figures: mean "
                      "(10th-90th percentile over the fields)."));
    how->setWordWrap(true);
    row->addWidget(how, 1);
    v->addLayout(row);
    // Connected after the default is set, so that building the view does not emit targetChanged.
    connect(spnTarget_, &QDoubleSpinBox::valueChanged, this, &ChooseView::targetChanged);

    // One scope above the other: side by side, neither table had room for every column that
    // decides the choice at the window's own width.
    auto* sides = new QVBoxLayout;
    const std::array<const char*, 2> names{"Class", "All"};
    // Side 0 is the class's field and side 1 every field, in the order of names; setStudy tells
    // them apart by the same index.
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        Side& s = sides_[i];
        s.box = new QGroupBox;
        auto* inner = new QVBoxLayout(s.box);
        s.table = new QTableWidget(0, static_cast<int>(headings().size()));
        s.table->setObjectName(QStringLiteral("tblChoice") + QLatin1String(names[i]));
        s.table->setHorizontalHeaderLabels(headings());
        const QStringList tips = headingTips();
        // The header items exist only once setHorizontalHeaderLabels has made them, so the tips
        // come after the labels.
        for (int c = 0; c < tips.size(); ++c) {
            s.table->horizontalHeaderItem(c)->setToolTip(tips[c]);
        }
        s.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        s.table->setSelectionBehavior(QAbstractItemView::SelectRows);
        s.table->verticalHeader()->setVisible(false);
        s.table->verticalHeader()->setDefaultSectionSize(s.table->fontMetrics().height() + 6);
        s.table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        inner->addWidget(s.table, 1);
        s.sentences = new QLabel;
        s.sentences->setObjectName(QStringLiteral("lblChoice") + QLatin1String(names[i]));
        s.sentences->setWordWrap(true);
        s.sentences->setTextInteractionFlags(Qt::TextSelectableByMouse);
        s.sentences->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        inner->addWidget(s.sentences);
        sides->addWidget(s.box, 1);
    }
    v->addLayout(sides, 1);
    // Puts the titles and the hint in place, so the view reads properly before its owner has a
    // study to give.
    setStudy(nullptr, nullptr, CrewKind::Typical, std::nullopt);
}

double ChooseView::target() const {
    return spnTarget_->value();
}

// Both pointers may be null and are used only during the call, so the caller may drop the study
// afterwards. Each call rebuilds both sides from nothing.
void ChooseView::setStudy(const StudyPlan* plan, const KeptStudy* kept, CrewKind shown,
                          std::optional<int> sight, Detection detection) {
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        Side& s = sides_[i];
        const bool classField = i == 0;
        if (plan == nullptr || kept == nullptr) {
            s.box->setTitle(classField ? tr("The class's field (field 1)")
                                       : tr("Every field of the study"));
            s.table->setRowCount(0);
            s.sentences->setText(tr("Run a study to see what it recommends."));
            continue;
        }
        fill(s, *plan, *kept, shown, sight, detection, classField);
    }
}

void ChooseView::fill(Side& side, const StudyPlan& plan, const KeptStudy& kept, CrewKind shown,
                      std::optional<int> sight, Detection detection, bool classField) {
    // The number of fields behind a row's figures; it goes into the sentence and decides below
    // whether a cautious mark is worth showing.
    const int fields = classField ? 1 : plan.fields;
    // The locale's digits with its thousands separator, which the C locale leaves out.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    side.box->setTitle(
        classField ? tr("The class's field (field 1)")
                   : tr("Every field of the study (%1 fields)").arg(locale.toString(plan.fields)));
    // A study of fields 5 to 24, say, holds no run of field 1, so this side explains itself and
    // stops before asking for rows.
    if (classField && plan.firstField > 1) {
        side.table->setRowCount(0);
        side.sentences->setText(
            tr("Field 1 is not in this study: it starts at field %1.").arg(plan.firstField));
        return;
    }
    // A crew the study did not play shows no rows, not those of the last study.
    side.table->setRowCount(0);
    QStringList sentences;
    // Each crew of the plan gets a sentence, but only the one equal to shown goes on to fill the
    // table.
    for (CrewKind crew : plan.crews) {
        const std::vector<ChoiceRow> rows = kept.choiceRows(
            {.crew = crew, .sight = sight, .classFieldOnly = classField, .detection = detection});
        // The choice names its rows by their place in rows, so rows itself has to keep its order
        // from here on.
        const Choice choice = chooseCheapest(rows, target());
        sentences << choiceSentence(rows, choice, target(), crew, fields);
        if (crew != shown) {
            continue;
        }
        // Cheapest first, so that the rows above the one marked cost less and find less.
        std::vector<std::size_t> order(rows.size());
        // Places are sorted rather than rows, which keeps the choice's places true. Costs of 30,
        // 10 and 20 give the order 1, 2, 0.
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
            const Spread& ha = rows[a].personHoursPerSqKm;
            const Spread& hb = rows[b].personHoursPerSqKm;
            // A row whose cost no run defines goes last.
            if ((ha.count == 0) != (hb.count == 0)) {
                // True when only b lacks a cost, which puts a first. Two rows that both lack one
                // fall through to the means below.
                return hb.count == 0;
            }
            // Equal costs keep the order of choiceRows, as the sort is stable.
            return ha.mean < hb.mean;
        });
        // The rows have to exist before setItem is called, since an item set outside the table is
        // not placed.
        side.table->setRowCount(static_cast<int>(rows.size()));
        // A single field has no spread over fields, so its side shows means alone.
        const bool band = !classField;
        for (std::size_t at = 0; at < order.size(); ++at) {
            const std::size_t r = order[at];
            const ChoiceRow& row = rows[r];
            QStringList marks;
            // r is the place in rows that the choice uses, while at is only the line of the table.
            // One row can carry both marks, joined by a comma.
            if (choice.byMean == r) {
                marks << tr("cheapest");
            }
            // Over one field the 10th percentile is the mean itself, so a second mark would say
            // nothing new.
            if (choice.cautious == r && fields > 1) {
                marks << tr("cautious");
            }
            // One text for each heading, in the order of headings. The decimals differ by column:
            // none for minutes, two for litres.
            const QStringList cells{marks.join(QStringLiteral(", ")),
                                    QCoreApplication::translate("vornell::Organisation",
                                                                row.cell.organisation->shortName),
                                    QString::number(row.cell.sight),
                                    spreadText(row.share, 1, band),
                                    spreadText(row.personHoursPerSqKm, 1, band),
                                    spreadText(row.totalMinPerSqKm, 0, band),
                                    spreadText(row.minutesPerSqKm, 0, band),
                                    spreadText(row.sprayedLPerSqKm, 2, band),
                                    QString::number(row.runs)};
            for (int c = 0; c < cells.size(); ++c) {
                auto* item = new QTableWidgetItem(cells[c]);
                if (c <= 1) {
                    item->setToolTip(QCoreApplication::translate("vornell::Organisation",
                                                                 row.cell.organisation->name));
                }
                if (c >= 2) {
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
                if (!marks.isEmpty()) {
                    QFont bold = item->font();
                    bold.setBold(true);
                    item->setFont(bold);
                }
                // The table takes ownership of the item.
                side.table->setItem(static_cast<int>(at), c, item);
            }
        }
    }
    // One line for each crew, in the plan's order, whichever crew the table shows.
    side.sentences->setText(sentences.join(QLatin1Char('\n')));
}

}  // namespace vornell
