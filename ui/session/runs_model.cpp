#include "ui/session/runs_model.h"

#include <array>
#include <limits>
#include <string_view>

namespace vornell {

namespace {

enum class Kind { Number, Text };

// A column: its short header, the caption it stands for, how it sorts, and its text.
struct Column {
    const char* header;
    const char* tip;
    Kind kind;
    QString (*text)(const RunRecord&);
};

QString figure(const RunRecord& r, QString ResultTexts::*f) {
    return resultTexts(r.results).*f;
}

const std::array<Column, 23> kColumns{{
    {"Run", "The run's number in this session", Kind::Number,
     [](const RunRecord& r) { return QString::number(r.number); }},
    {"Field\ncode", "The field code the run played", Kind::Text,
     [](const RunRecord& r) { return r.fieldCode; }},
    {"Organisation", "How the search was organised", Kind::Text,
     [](const RunRecord& r) { return organisationShortName(r.organisation, r.team); }},
    {"Team", "Persons on foot, or vehicles", Kind::Number,
     [](const RunRecord& r) { return QString::number(r.team); }},
    {"Sight\nm", "Sight distance - m", Kind::Number,
     [](const RunRecord& r) {
         return r.sightMetres > 0 ? QString::number(r.sightMetres) : QStringLiteral("-");
     }},
    {"Strip\nreached %",
     "Strip reached %: how far along the strip the run came; below 100 "
     "it ended short, and its time per sq km and total time are too low",
     Kind::Number, [](const RunRecord& r) { return QString::number(r.reachedPercent); }},
    {"Area\nha", "Area searched - ha", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::area); }},
    {"Patches", "Number of patches in searched area", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::patches); }},
    {"Time\nmin", "Time taken - min", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::time); }},
    {"Found", "Patches found/sprayed", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::cont); }},
    {"Outside", "Patches sprayed outside search strip", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::outside); }},
    {"Found\n%", "Patches in search area found/sprayed %", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::perc); }},
    {"Min per\nkm\u00b2", "Time to search/spray 1 sq km - min", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::timeSqKm); }},
    {"Repos.\nmin", "Time taken repositioning - min", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::repos); }},
    {"Total\nmin", "Total time - min", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::total); }},
    {"Density\nper km\u00b2", "Patch density - no/sq km", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::density); }},
    {"Pesticide\nl", "Pesticide required - l", Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::pest); }},
    {"Strip\nswept", "Debrief: share of the strip swept", Kind::Number,
     [](const RunRecord& r) { return r.debrief.swept; }},
    {"Missed\nseen", "Debrief: strip patches missed though seen", Kind::Number,
     [](const RunRecord& r) { return r.debrief.missedSeen; }},
    {"Missed\nunseen", "Debrief: strip patches missed never seen", Kind::Number,
     [](const RunRecord& r) { return r.debrief.missedUnseen; }},
    {"Typical\ncrew %", "The typical reference crew's share of the strip's patches found",
     Kind::Number, [](const RunRecord& r) { return referenceText(r.typicalFound); }},
    {"Perfect\ncrew %", "The perfect reference crew's share of the strip's patches found",
     Kind::Number, [](const RunRecord& r) { return referenceText(r.perfectFound); }},
    {"Tried again\nfrom", "A run tried again from a moment of an earlier one: when, and which",
     Kind::Text,
     [](const RunRecord& r) {
         return r.triedFrom ? QStringLiteral("%1 of %2").arg(r.triedFrom->clock, r.triedFrom->of)
                            : QString();
     }},
}};

// A figure as a number to sort by; "97 %" reads as 97. What is no number sorts first.
double sortValue(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char('%'));
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : -std::numeric_limits<double>::infinity();
}

}  // namespace

RunsModel::RunsModel(const std::vector<RunRecord>& runs, QObject* parent)
    : QAbstractTableModel(parent), runs_(runs) {}

int RunsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int RunsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant RunsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const RunRecord& r = runs_[static_cast<std::size_t>(index.row())];
    const Column& c = kColumns[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return c.text(r);
        case kSortRole:
            if (c.kind == Kind::Number) {
                return sortValue(c.text(r));
            }
            return c.text(r);
        case Qt::ToolTipRole:
            // The narrow column shows the short form; its tip the whole name.
            if (std::string_view(c.header) == "Organisation") {
                return organisationName(r);
            }
            // A short run's row says so wherever else the pointer rests on it.
            if (r.reachedPercent < 100) {
                return QStringLiteral(
                           "Run %1 ended at %2 % of the strip: its time per sq km and total "
                           "time are too low")
                    .arg(r.number)
                    .arg(r.reachedPercent);
            }
            return {};
        case Qt::TextAlignmentRole:
            return c.kind == Kind::Number ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant RunsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const Column& c = kColumns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) {
        return QString::fromUtf8(c.header);
    }
    if (role == Qt::ToolTipRole) {
        return QString::fromUtf8(c.tip);
    }
    return {};
}

void RunsModel::addRun(const std::function<void()>& append) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    append();
    endInsertRows();
}

void RunsModel::runChanged(int row) {
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

}  // namespace vornell
