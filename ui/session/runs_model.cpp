/*
 * Presents a list of finished runs, held elsewhere, as a flat table for Qt's views. A constant
 * table of columns drives it: each entry gives the header, the tip, the way to sort and a function
 * that makes the cell's text from a run. A view's request for a cell picks the run by row and the
 * column by number, then shapes that text for the role asked. Nothing is cached, so a cell follows
 * the run as it stands, but views learn of changes only when the list is altered through addRun or
 * runChanged is called afterwards.
 */
#include "ui/session/runs_model.h"

#include <QCoreApplication>
#include <array>
#include <limits>
#include <string_view>

#include "ui/widgets/language.h"

namespace vornell {

namespace {

// Decides three things at once in data(): whether the text is put in the locale's form, whether it
// sorts as a number, and which side it is aligned to.
enum class Kind { Number, Text };

// A column: its short header, the caption it stands for, how it sorts, and its text.
struct Column {
    // Header and tip stay in the source language here, only marked for translation; headerData
    // translates them when asked, so a constant table built at start-up fixes no language.
    const char* header;
    const char* tip;
    Kind kind;
    // A plain function pointer, so the lambdas below cannot capture anything. For a Number column
    // the text must keep a decimal point and no group separators, since sortValue parses this same
    // text.
    QString (*text)(const RunRecord&);
};

// Works out the run's whole set of result texts and picks one by member pointer, so the columns
// below differ only in the member they name.
QString figure(const RunRecord& r, QString ResultTexts::*f) {
    return resultTexts(r.results).*f;
}

// The order here is the order of the columns on screen. The array's size must match its entries:
// with a larger number the last columns would have null texts and a null function, which data()
// would call.
const std::array<Column, 23> kColumns{{
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Run"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "The run's number in this session"), Kind::Number,
     [](const RunRecord& r) { return QString::number(r.number); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Field\ncode"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "The field code the run played"), Kind::Text,
     [](const RunRecord& r) { return r.fieldCode; }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Organisation"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "How the search was organised"), Kind::Text,
     [](const RunRecord& r) { return organisationShortNameShown(r.organisation, r.team); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Team"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Persons on foot, or vehicles"), Kind::Number,
     [](const RunRecord& r) { return QString::number(r.team); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Sight\nm"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Sight distance - m"), Kind::Number,
     [](const RunRecord& r) {
         // A distance of zero or less shows as "-", which is no number to sortValue, so such runs
         // sort ahead of those with a distance.
         return r.sightMetres > 0 ? QString::number(r.sightMetres) : QStringLiteral("-");
     }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Strip\nreached %"),
     QT_TRANSLATE_NOOP("vornell::RunsModel",
                       "Strip reached %: how far along the strip the run came; below 100 "
                       "it ended short, and its time per sq km and total time are too low"),
     Kind::Number, [](const RunRecord& r) { return QString::number(r.reachedPercent); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Area\nha"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Area searched - ha"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::area); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Patches"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Number of patches in searched area"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::patches); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Time\nmin"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Time taken - min"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::time); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Found"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Patches found/sprayed"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::cont); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Outside"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Patches sprayed outside search strip"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::outside); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Found\n%"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Patches in search area found/sprayed %"),
     Kind::Number, [](const RunRecord& r) { return figure(r, &ResultTexts::perc); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Min per\nkm\u00b2"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Time to search/spray 1 sq km - min"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::timeSqKm); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Repos.\nmin"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Time taken repositioning - min"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::repos); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Total\nmin"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Total time - min"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::total); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Density\nper km\u00b2"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Patch density - no/sq km"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::density); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Pesticide\nl"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Pesticide required - l"), Kind::Number,
     [](const RunRecord& r) { return figure(r, &ResultTexts::pest); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Strip\nswept"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Debrief: share of the strip swept"), Kind::Number,
     [](const RunRecord& r) { return r.debrief.swept; }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Missed\nseen"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Debrief: strip patches missed though seen"),
     Kind::Number, [](const RunRecord& r) { return r.debrief.missedSeen; }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Missed\nunseen"),
     QT_TRANSLATE_NOOP("vornell::RunsModel", "Debrief: strip patches missed never seen"),
     Kind::Number, [](const RunRecord& r) { return r.debrief.missedUnseen; }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Typical\ncrew %"),
     QT_TRANSLATE_NOOP("vornell::RunsModel",
                       "The typical reference crew's share of the strip's patches found"),
     Kind::Number, [](const RunRecord& r) { return referenceText(r.typicalFound); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Perfect\ncrew %"),
     QT_TRANSLATE_NOOP("vornell::RunsModel",
                       "The perfect reference crew's share of the strip's patches found"),
     Kind::Number, [](const RunRecord& r) { return referenceText(r.perfectFound); }},
    {QT_TRANSLATE_NOOP("vornell::RunsModel", "Tried again\nfrom"),
     QT_TRANSLATE_NOOP("vornell::RunsModel",
                       "A run tried again from a moment of an earlier one: when, and which"),
     Kind::Text,
     [](const RunRecord& r) {
         // Only a run tried again has this value; the others give an empty cell. As a Text column
         // it sorts by its characters, not by the time in it.
         return r.triedFrom ? QCoreApplication::translate("vornell::RunsModel", "%1 of %2")
                                  .arg(r.triedFrom->clock, r.triedFrom->of)
                            : QString();
     }},
}};

// A figure as a number to sort by; "97 %" reads as 97. What is no number sorts first.
double sortValue(const QString& text) {
    // Works on a copy. "97 %" loses its sign to become "97 ", is trimmed to "97" and gives 97.0.
    QString t = text;
    t.remove(QLatin1Char('%'));
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    // A failed parse returns 0, so ok must be tested to keep "-" or an empty text apart from a
    // true figure of 0.
    return ok ? v : -std::numeric_limits<double>::infinity();
}

}  // namespace

// Keeps a reference, not a copy: the list must outlive the model. The list may reallocate as it
// grows, since data() looks the run up afresh on each call.
RunsModel::RunsModel(const std::vector<RunRecord>& runs, QObject* parent)
    : QAbstractTableModel(parent), runs_(runs) {}

int RunsModel::rowCount(const QModelIndex& parent) const {
    // Qt asks for the children of a cell by passing it as parent; a flat table must answer 0
    // there.
    return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int RunsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant RunsModel::data(const QModelIndex& index, int role) const {
    // Rows are checked against the list as it is now, so an index kept from a longer list gives an
    // empty value instead of reading past the end.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const RunRecord& r = runs_[static_cast<std::size_t>(index.row())];
    const Column& c = kColumns[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            // The locale's form is for display only; the sort role below takes the raw text.
            return c.kind == Kind::Number ? numberInLocale(c.text(r)) : c.text(r);
        case kSortRole:
            if (c.kind == Kind::Number) {
                // Returns a double, so that 9 comes before 10; as strings "10" would come first.
                return sortValue(c.text(r));
            }
            return c.text(r);
        // The Organisation column is known by its untranslated header, so the test holds in every
        // language. Changing that header in the table means changing it here too.
        case Qt::ToolTipRole:
            // The narrow column shows the short form; its tip the whole name.
            if (std::string_view(c.header) == "Organisation") {
                return organisationNameShown(r.organisation, r.team);
            }
            // A short run's row says so wherever else the pointer rests on it.
            if (r.reachedPercent < 100) {
                // Run 3 at 62 gives "Run 3 ended at 62 % of the strip"; a run at 100 has no tip.
                return tr("Run %1 ended at %2 % of the strip: its time per sq km and total "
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
    // Row headers and sections out of range go to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const Column& c = kColumns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) {
        // The header is looked up in this class's translation context, the one named by the marks
        // in the table.
        return tr(c.header);
    }
    if (role == Qt::ToolTipRole) {
        return tr(c.tip);
    }
    return {};
}

// The callback must add exactly one run, at the end, before it returns. With two runs in the list
// the new row is announced as row 2, and a view told so will ask for that row once endInsertRows
// is called.
void RunsModel::addRun(const std::function<void()>& append) {
    const int row = rowCount();
    // Has to come before the list grows: views and sort proxies need the old row count while they
    // prepare.
    beginInsertRows({}, row, row);
    append();
    endInsertRows();
}

void RunsModel::runChanged(int row) {
    // Covers the whole row and names no roles, which in Qt means all of them, so sort values and
    // tips are refreshed along with the text. The row must exist, or both indexes are invalid.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

}  // namespace vornell
