#include "ui/planner/choose_view.h"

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

QString spreadText(const Spread& s, int decimals, bool band) {
    if (s.count == 0) {
        return QStringLiteral("-");
    }
    QString mean = QString::number(s.mean, 'f', decimals);
    if (!band) {
        return mean;
    }
    return QStringLiteral("%1 (%2-%3)")
        .arg(mean, QString::number(s.p10, 'f', decimals), QString::number(s.p90, 'f', decimals));
}

// What a choice turns on first: the mark, the cell, the share found and the person-hours;
// then the times and the pesticide.
QStringList headings() {
    return {QStringLiteral("Choice"),
            QStringLiteral("Organisation"),
            QStringLiteral("Sight m"),
            QStringLiteral("Found %"),
            QStringLiteral("Person-hours/km²"),
            QStringLiteral("Total min/km²"),
            QStringLiteral("Min/km²"),
            QStringLiteral("Sprayed l/km²"),
            QStringLiteral("Runs")};
}

}  // namespace

ChooseView::ChooseView(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Target: strip patches found (%) at least")));
    spnTarget_ = new QDoubleSpinBox;
    spnTarget_->setObjectName(QStringLiteral("spnTarget"));
    spnTarget_->setRange(0, 100);
    spnTarget_->setDecimals(1);
    spnTarget_->setSingleStep(1);
    spnTarget_->setValue(kDefaultTarget);
    row->addWidget(spnTarget_);
    row->addSpacing(16);
    auto* how = new QLabel(
        QStringLiteral("Cheapest: fewest person-hours per km² by the mean. Figures: mean "
                       "(10th-90th percentile over the fields)."));
    how->setWordWrap(true);
    row->addWidget(how, 1);
    v->addLayout(row);
    connect(spnTarget_, &QDoubleSpinBox::valueChanged, this, &ChooseView::targetChanged);

    auto* sides = new QHBoxLayout;
    const std::array<const char*, 2> names{"Class", "All"};
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        Side& s = sides_[i];
        s.box = new QGroupBox;
        auto* inner = new QVBoxLayout(s.box);
        s.table = new QTableWidget(0, static_cast<int>(headings().size()));
        s.table->setObjectName(QStringLiteral("tblChoice") + QLatin1String(names[i]));
        s.table->setHorizontalHeaderLabels(headings());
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
    setStudy(nullptr, nullptr, CrewKind::Typical, std::nullopt);
}

double ChooseView::target() const {
    return spnTarget_->value();
}

void ChooseView::setStudy(const StudyPlan* plan, const KeptStudy* kept, CrewKind shown,
                          std::optional<int> sight, Detection detection) {
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        Side& s = sides_[i];
        const bool classField = i == 0;
        if (plan == nullptr || kept == nullptr) {
            s.box->setTitle(classField ? QStringLiteral("The class's field (field 1)")
                                       : QStringLiteral("Every field of the study"));
            s.table->setRowCount(0);
            s.sentences->setText(QStringLiteral("Run a study to see what it recommends."));
            continue;
        }
        fill(s, *plan, *kept, shown, sight, detection, classField);
    }
}

void ChooseView::fill(Side& side, const StudyPlan& plan, const KeptStudy& kept, CrewKind shown,
                      std::optional<int> sight, Detection detection, bool classField) {
    const int fields = classField ? 1 : plan.fields;
    side.box->setTitle(classField ? QStringLiteral("The class's field (field 1)")
                                  : QStringLiteral("Every field of the study (%1 fields)")
                                        .arg(QLocale(QLocale::English).toString(plan.fields)));
    if (classField && plan.firstField > 1) {
        side.table->setRowCount(0);
        side.sentences->setText(
            QStringLiteral("Field 1 is not in this study: it starts at field %1.")
                .arg(plan.firstField));
        return;
    }
    // A crew the study did not play shows no rows, not those of the last study.
    side.table->setRowCount(0);
    QStringList sentences;
    for (CrewKind crew : plan.crews) {
        const std::vector<ChoiceRow> rows = kept.choiceRows(
            {.crew = crew, .sight = sight, .classFieldOnly = classField, .detection = detection});
        const Choice choice = chooseCheapest(rows, target());
        sentences << choiceSentence(rows, choice, target(), crew, fields);
        if (crew != shown) {
            continue;
        }
        // Cheapest first, so that the rows above the one marked cost less and find less.
        std::vector<std::size_t> order(rows.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
            const Spread& ha = rows[a].personHoursPerSqKm;
            const Spread& hb = rows[b].personHoursPerSqKm;
            // A row whose cost no run defines goes last.
            if ((ha.count == 0) != (hb.count == 0)) {
                return hb.count == 0;
            }
            return ha.mean < hb.mean;
        });
        side.table->setRowCount(static_cast<int>(rows.size()));
        const bool band = !classField;
        for (std::size_t at = 0; at < order.size(); ++at) {
            const std::size_t r = order[at];
            const ChoiceRow& row = rows[r];
            QStringList marks;
            if (choice.byMean == r) {
                marks << QStringLiteral("cheapest");
            }
            if (choice.cautious == r && fields > 1) {
                marks << QStringLiteral("cautious");
            }
            const QStringList cells{marks.join(QStringLiteral(", ")),
                                    QString::fromUtf8(row.cell.organisation->shortName),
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
                    item->setToolTip(QString::fromUtf8(row.cell.organisation->name));
                }
                if (c >= 2) {
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
                if (!marks.isEmpty()) {
                    QFont bold = item->font();
                    bold.setBold(true);
                    item->setFont(bold);
                }
                side.table->setItem(static_cast<int>(at), c, item);
            }
        }
    }
    side.sentences->setText(sentences.join(QLatin1Char('\n')));
}

}  // namespace vornell
