/*
 * Gathers a study's runs one by one into lists of values per group and into CSV rows, so that
 * summaries, choice rows and the CSV can be had at any moment. The constructor fixes the groups
 * and each run's place in them, and take() relies on the runs coming in exactly the order of the
 * keys. Spreads are worked out when somebody asks for them. Rows go either to memory or to one
 * temporary file, which must stand at its end whenever take() writes. The first failure to keep a
 * row is stored and comes out through writeRunsCsv().
 */
#include "core/study/kept_study.h"

#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <map>
#include <tuple>

#include "core/base/csv.h"
#include "core/study/study_csv.h"

namespace vornell {

namespace {

using GroupId = std::tuple<const StudyOrganisation*, int, Detection, int>;

// Detection and crew belong to the key here, since no scope has narrowed the runs down yet when
// the groups are made.
GroupId idOf(const StudyRunKey& k) {
    return {k.cell.organisation, k.cell.sight, k.cell.detection, static_cast<int>(k.crew)};
}

// The most that is read back from the file at once, 1 MiB, so that copying a large study takes
// little memory.
constexpr qint64 kCopyChunk = 1 << 20;

}  // namespace

// detection_ is worked out from the member keys_, as the parameter has been moved from by then;
// this needs keys_ to stay declared before it.
KeptStudy::KeptStudy(std::vector<StudyRunKey> keys, const QString& spoolFolder,
                     std::size_t largeAbove)
    : keys_(std::move(keys)), detection_(namesDetection(keys_)) {
    // The groups in the order of their first rows, as summarise() has them.
    std::map<GroupId, std::size_t> index;
    // Field 1's groups are numbered on their own, because a cell gets one only if it has a run of
    // field 1. The two positions of a run can therefore differ.
    std::map<GroupId, std::size_t> classIndex;
    groupOf_.reserve(keys_.size());
    classOf_.reserve(keys_.size());
    for (const StudyRunKey& k : keys_) {
        const auto [it, added] = index.try_emplace(idOf(k), groups_.size());
        if (added) {
            groups_.push_back({.cell = k.cell, .crew = k.crew, .runs = 0, .values = {}});
        }
        groupOf_.push_back(it->second);
        if (k.field != 1) {
            classOf_.push_back(-1);
            continue;
        }
        const auto [c, classAdded] = classIndex.try_emplace(idOf(k), classGroups_.size());
        if (classAdded) {
            classGroups_.push_back({.cell = k.cell, .crew = k.crew, .runs = 0, .values = {}});
        }
        classOf_.push_back(static_cast<std::ptrdiff_t>(c->second));
    }
    // The byte order mark and the header are kept like a row, so the CSV is well formed even
    // before the first run.
    const QByteArray head = QByteArray(kUtf8Bom) + csvRow(studyRunColumns(detection_));
    if (keys_.size() > largeAbove) {
        spool_ = std::make_unique<QTemporaryFile>(
            QDir(spoolFolder).filePath(QStringLiteral("vornell-study-runs-XXXXXX.csv")));
        // After a failed open spool_ stays set, so the rows are not gathered in memory instead.
        // keep() then drops them, while the summaries and choice rows go on working.
        if (!spool_->open()) {
            problem_ = QStringLiteral("the runs could not be kept in %1: %2")
                           .arg(QDir::toNativeSeparators(spoolFolder), spool_->errorString());
        }
    }
    keep(head);
}

KeptStudy::~KeptStudy() = default;

void KeptStudy::keep(const QByteArray& row) {
    if (!spool_) {
        rows_ += row;
        return;
    }
    // Once a write has failed no later row is written, so the first reason survives. A short write
    // counts as a failure.
    if (problem_.isEmpty() && spool_->write(row) != row.size()) {
        problem_ = QStringLiteral("the runs could not be kept in %1: %2")
                       .arg(QDir::toNativeSeparators(spool_->fileName()), spool_->errorString());
    }
}

void KeptStudy::take(const RunFigures& r) {
    // A run beyond the last key has no group and no row, so it is ignored.
    if (taken_ >= keys_.size()) {
        return;
    }
    const std::size_t i = taken_++;
    std::array<std::optional<double>, kKept> values;
    for (int f = 0; f < kSummaryFigures; ++f) {
        values[f] = summaryValue(r, static_cast<SummaryFigure>(f));
    }
    values[kSummaryFigures] =
        r.minutesPerSqKm ? std::optional<double>(*r.minutesPerSqKm) : std::nullopt;
    // A run of field 1 is added twice, to its cell's group over all fields and to that of field 1
    // alone.
    const auto add = [&values](Group& g) {
        ++g.runs;
        g.changed = true;
        for (int f = 0; f < kKept; ++f) {
            if (values[f]) {
                g.values[f].push_back(*values[f]);
            }
        }
    };
    add(groups_[groupOf_[i]]);
    if (classOf_[i] >= 0) {
        add(classGroups_[static_cast<std::size_t>(classOf_[i])]);
    }
    keep(csvRow(runRow(keys_[i], r, detection_)));
}

std::size_t KeptStudy::takeFinished(const StudyRunner& runner) {
    std::size_t now = 0;
    // Stops at the first gap to keep the order: with runs 0, 1 and 3 finished it takes 0 and 1,
    // and run 3 waits for a later call, after 2.
    while (taken_ < keys_.size()) {
        const RunFigures* r = runner.figures(taken_);
        if (r == nullptr) {
            break;
        }
        take(*r);
        ++now;
    }
    return now;
}

// One flag covers all figures, so they are worked out together. It writes to mutable members
// although it is const, so one study's calls belong on one thread.
const Spread& KeptStudy::Group::spread(int f) const {
    if (changed) {
        for (int k = 0; k < kKept; ++k) {
            spreads[k] = spreadOf(values[k]);
        }
        changed = false;
    }
    return spreads[f];
}

std::vector<CellSummary> KeptStudy::summariesOf(const std::vector<Group>& groups) {
    std::vector<CellSummary> out;
    out.reserve(groups.size());
    for (const Group& g : groups) {
        CellSummary s;
        s.cell = g.cell;
        s.crew = g.crew;
        s.runs = g.runs;
        for (int f = 0; f < kSummaryFigures; ++f) {
            s.figures[f] = g.spread(f);
        }
        out.push_back(s);
    }
    return out;
}

std::vector<CellSummary> KeptStudy::summaries() const {
    return summariesOf(groups_);
}

std::vector<CellSummary> KeptStudy::classFieldSummaries() const {
    return summariesOf(classGroups_);
}

std::vector<ChoiceRow> KeptStudy::choiceRows(const ChoiceScope& scope) const {
    std::vector<ChoiceRow> out;
    for (const Group& g : scope.classFieldOnly ? classGroups_ : groups_) {
        // Groups exist from the start, before any run has come, so those with 0 runs are passed
        // over here; summariesOf() keeps them.
        if (g.crew != scope.crew || g.runs == 0 || g.cell.detection != scope.detection ||
            (scope.sight && g.cell.sight != *scope.sight)) {
            continue;
        }
        const auto spread = [&g](SummaryFigure f) { return g.spread(static_cast<int>(f)); };
        out.push_back({.cell = g.cell,
                       .crew = g.crew,
                       .runs = g.runs,
                       .minutesPerSqKm = g.spread(kSummaryFigures),
                       .totalMinPerSqKm = spread(SummaryFigure::TotalMinPerSqKm),
                       .personHoursPerSqKm = spread(SummaryFigure::PersonHoursPerSqKm),
                       .sprayedLPerSqKm = spread(SummaryFigure::SprayedLPerSqKm),
                       .share = spread(SummaryFigure::Share)});
    }
    return out;
}

bool KeptStudy::writeRunsCsv(QIODevice& out, QString& reason) const {
    if (!problem_.isEmpty()) {
        reason = problem_;
        return false;
    }
    if (!spool_) {
        if (out.write(rows_) != rows_.size()) {
            reason = out.errorString();
            return false;
        }
        return true;
    }
    // The file holds every row taken so far: read it from the start, then go back to its
    // end for the rows still coming (both on the window's thread).
    const qint64 end = spool_->pos();
    const auto unreadable = [this, &reason] {
        reason = QStringLiteral("the runs kept for the study could not be read back: %1")
                     .arg(spool_->errorString());
        // Back to the end even after a failure, or the next row taken would overwrite earlier
        // ones.
        spool_->seek(spool_->size());
        return false;
    };
    if (!spool_->seek(0)) {
        return unreadable();
    }
    qint64 left = end;
    while (left > 0) {
        // Never asks for more than is left: 2.5 MiB are read as 1, 1 and 0.5. A shorter read is
        // fine, as only the bytes received are subtracted, but an empty one would loop for ever
        // and so ends the copy.
        const QByteArray chunk = spool_->read(std::min(left, kCopyChunk));
        if (chunk.isEmpty()) {
            return unreadable();
        }
        if (out.write(chunk) != chunk.size()) {
            reason = out.errorString();
            spool_->seek(end);
            return false;
        }
        left -= chunk.size();
    }
    if (!spool_->seek(end)) {
        return unreadable();
    }
    return true;
}

}  // namespace vornell
