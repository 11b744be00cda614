#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/study/choice.h"
#include "core/study/summary.h"

class QIODevice;
class QTemporaryFile;

namespace vornell {

// Above this many runs a study is large: its rows go to a file as they are taken rather
// than staying in memory (some 250 bytes a row: 12 MB at this size).
inline constexpr std::size_t kLargeStudyRuns = 50'000;

// What the Planner keeps of a study as its runs finish, taken in the study's order: for
// each cell and crew the values every summary figure spreads (and the strip's own minutes
// per km² the choice sets beside them), field 1's apart, and the runs' rows as the runs CSV
// has them. The summaries, the choice's rows and the CSV of the runs taken are those the
// study's own functions give of the same runs, byte for byte.
class KeptStudy {
  public:
    // keys: the study's runs in order. A large study's rows go to a temporary file in
    // spoolFolder, removed with this; a smaller one's stay in memory. largeAbove: the runs
    // above which a study is large.
    KeptStudy(std::vector<StudyRunKey> keys, const QString& spoolFolder,
              std::size_t largeAbove = kLargeStudyRuns);
    ~KeptStudy();
    KeptStudy(const KeptStudy&) = delete;
    KeptStudy& operator=(const KeptStudy&) = delete;

    const std::vector<StudyRunKey>& keys() const { return keys_; }
    // How many runs have been taken: runs 0 to taken() - 1.
    std::size_t taken() const { return taken_; }
    // The rows go to a file (the study is large): a temporary file of spoolFolder, without
    // a name where the system allows it, so that nothing is left behind even by a crash.
    bool spooled() const { return spool_ != nullptr; }

    // Takes the next run in the study's order.
    void take(const RunFigures& r);
    // Takes every run the runner has finished since the last taken, up to the first it has
    // not: a finished study's, or a cancelled one's, are then all taken. How many now.
    std::size_t takeFinished(const StudyRunner& runner);

    // Every cell and crew of the study in the order of its rows, none taken for those
    // whose runs have not come yet: summarise() of the runs taken.
    std::vector<CellSummary> summaries() const;
    // The same of field 1's runs alone.
    std::vector<CellSummary> classFieldSummaries() const;
    // choiceRows() of the runs taken.
    std::vector<ChoiceRow> choiceRows(const ChoiceScope& scope) const;

    // The runs CSV of the runs taken, runsCsv()'s bytes, written to out in pieces. False
    // with the reason when it cannot be read back or written (or the rows could not be
    // kept: a full disk).
    bool writeRunsCsv(QIODevice& out, QString& reason) const;

  private:
    // The summary's figures and then the strip's minutes per km².
    static constexpr int kKept = kSummaryFigures + 1;
    struct Group {
        StudyCell cell;
        CrewKind crew = CrewKind::Typical;
        int runs = 0;
        std::array<std::vector<double>, kKept> values;
        // The spreads of the values, worked out again only once runs have come since the
        // last look: a look while a study plays then costs the cells that changed alone.
        mutable std::array<Spread, kKept> spreads{};
        mutable bool changed = false;
        const Spread& spread(int f) const;
    };
    static std::vector<CellSummary> summariesOf(const std::vector<Group>& groups);
    void keep(const QByteArray& row);

    std::vector<StudyRunKey> keys_;
    bool detection_ = false;               // the rows name their detection
    std::vector<std::size_t> groupOf_;     // by run
    std::vector<std::ptrdiff_t> classOf_;  // by run: its group of field 1, or -1
    std::vector<Group> groups_;
    std::vector<Group> classGroups_;
    std::size_t taken_ = 0;
    QByteArray rows_;  // a study that is not large
    std::unique_ptr<QTemporaryFile> spool_;
    QString problem_;
};

}  // namespace vornell
