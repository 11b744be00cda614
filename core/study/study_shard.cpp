/*
 * Plays a slice of a study into a file that can be stopped and resumed, and joins such files into
 * one CSV or summary. writeStudyOutput records the study and slice in a .json, appends rows in run
 * order to a .part file and renames that once it is complete. mergeStudyOutputs rebuilds the plan
 * from the .json, checks that the rows cover each run exactly once, and only then writes. Both use
 * RunIndex to turn a row back into its place in the study, and studyIdentity, a hash of the plan's
 * arguments, to tie files and rows to one study.
 */
#include "core/study/study_shard.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "core/base/csv.h"
#include "core/field/field_code.h"
#include "core/study/plan_arguments.h"
#include "core/study/study_csv.h"
#include "core/study/summary.h"

namespace vornell {

namespace {

// readMetadata accepts only this text and studyIdentity hashes it, so changing it makes files
// already written unusable for resuming and merging.
constexpr const char* kFormat = "vornell-plan runs 1";

// The columns a file of --output has past those of the runs CSV.
constexpr int kExtraColumns = 2;

// The width a row must have, 33 or 34 with the detection, before RunIndex::of or figuresOfRow may
// read it: both index its fields without checking.
qsizetype outputColumnCount(bool detection) {
    return outputColumns(detection).size();
}

QString joined(const std::vector<std::string>& parts) {
    QStringList out;
    for (const std::string& p : parts) {
        out << QString::fromStdString(p);
    }
    return out.join(QLatin1Char(','));
}

std::string describe(const StudyRunKey& k) {
    std::string detection;
    if (k.cell.detection != Detection::Sure) {
        detection = " (" + std::string(detectionKey(k.cell.detection)) + ")";
    }
    return std::string(k.cell.organisation->key) + " at " + std::to_string(k.cell.sight) + " m" +
           detection + ", field " + std::to_string(k.field) + ", " +
           crewName(k.crew).toStdString() + " crew";
}

// Where the runs of a study stand in its order, found from a row's own columns.
class RunIndex {
  public:
    explicit RunIndex(const StudyPlan& plan)
        : plan_(plan), cells_(studyCells(plan)), detection_(namesDetection(plan)) {
        // Maps organisation key, sight and detection to the cell's place, so that finding a row's
        // run does not search the list of cells for each row.
        for (std::size_t c = 0; c < cells_.size(); ++c) {
            cellOf_[{cells_[c].organisation->key, cells_[c].sight, cells_[c].detection}] = c;
        }
    }
    // The rows name their detection (in the last column of the runs CSV's).
    bool detection() const { return detection_; }
    std::size_t total() const { return studyRunCount(plan_, cells_); }
    StudyRunKey key(std::size_t i) const { return studyRunAt(plan_, cells_, i); }
    const std::vector<StudyCell>& cells() const { return cells_; }

    // The run a row of the runs CSV's columns is, or none when it is none of this study's.
    std::optional<std::size_t> of(const QStringList& row) const {
        bool sightOk = false;
        bool fieldOk = false;
        const int sight = row[4].toInt(&sightOk);
        const int field = row[5].toInt(&fieldOk);
        // A study without the detection column plays its cells at Sure, so the map is asked for
        // that. When detectionFromKey gives none, no cell is found and the row is refused.
        std::optional<Detection> detection = Detection::Sure;
        if (detection_) {
            detection = detectionFromKey(row[detectionColumn()].toStdString());
        }
        const auto cell =
            detection ? cellOf_.find({row[1].toStdString(), sight, *detection}) : cellOf_.end();
        if (!sightOk || !fieldOk || cell == cellOf_.end() || field < plan_.firstField ||
            field - plan_.firstField >= plan_.fields) {
            return std::nullopt;
        }
        const auto crew = std::find_if(plan_.crews.begin(), plan_.crews.end(),
                                       [&](CrewKind k) { return crewName(k) == row[7]; });
        if (crew == plan_.crews.end()) {
            return std::nullopt;
        }
        const std::size_t crews = plan_.crews.size();
        // Runs count by cell, then field, then crew. With 100 fields from field 1 and two crews,
        // cell 3 (from 0), field 5 and the second crew give 3 × 200 + 4 × 2 + 1 = 609.
        const std::size_t i = cell->second * static_cast<std::size_t>(plan_.fields) * crews +
                              static_cast<std::size_t>(field - plan_.firstField) * crews +
                              static_cast<std::size_t>(crew - plan_.crews.begin());
        // The field code is worked out again from the seed of the run found. This catches a row
        // whose field number fits but whose field came from another master seed.
        if (row[6] != QString::fromStdString(encodeFieldCode(key(i).seed))) {
            return std::nullopt;
        }
        return i;
    }

    qsizetype detectionColumn() const { return studyRunColumns(true).size() - 1; }

  private:
    StudyPlan plan_;
    std::vector<StudyCell> cells_;
    bool detection_ = false;
    std::map<std::tuple<std::string, int, Detection>, std::size_t> cellOf_;
};

// The figures a summary spreads, read back from a row of a file of --output: the results'
// whole numbers as the results have them, through the same sums as a played run, and the
// unrounded share swept. The pesticide required is not read back.
RunFigures figuresOfRow(const QStringList& row, int people, bool detection) {
    // The numbers are places in studyRunColumns. Places 14, 20 and 21 are passed over because they
    // were rounded to three decimals: resultFigures derives those figures again from the whole
    // numbers and people, so a merged summary does not average rounded values.
    const auto number = [&](int column) { return row[column].toInt(); };
    const auto optionalNumber = [&](int column) {
        return row[column].isEmpty() ? std::nullopt : std::optional<int>(row[column].toInt());
    };
    Results r;
    r.areaHa = optionalNumber(8);
    r.patchesInStrip = number(9);
    r.elapsedMinutes = number(10);
    r.patchesSprayed = number(11);
    r.patchesOutside = number(12);
    r.foundPercent = optionalNumber(13);
    r.minutesPerSqKm = optionalNumber(15);
    r.reposMinutes = optionalNumber(16);
    r.totalMinutes = optionalNumber(17);
    r.densityPerSqKm = optionalNumber(18);
    RunFigures f = resultFigures(r, people);
    f.reachedPercent = number(22);
    // The number of runs columns is also the place of the first column after them, 31 or 32: the
    // share swept in full. The floored one at 23 would turn 87.9 into 87 and pull the means down.
    const int unrounded = static_cast<int>(studyRunColumns(detection).size());
    if (!row[unrounded].isEmpty()) {
        f.sweptPercent = row[unrounded].toDouble();
    }
    f.missedSeen = number(24);
    f.missedAsked = number(25);
    f.missedUnseen = number(26);
    f.seen = number(27);
    f.ticks = number(28);
    f.held = number(29) != 0;
    f.clicks = number(30);
    return f;
}

QByteArray outputHeader(bool detection) {
    return QByteArray(kUtf8Bom) + csvRow(outputColumns(detection));
}

// writeStudyOutput compares this object whole with the one on disk, so it may hold only what is
// the same at every start of one shard: no time, no thread count. The run numbers are doubles,
// exact up to 2 to the 53rd.
QJsonObject metadata(const StudyPlan& plan, StudyShard s, RunRange range, std::size_t total) {
    QJsonArray arguments;
    for (const std::string& a : studyArguments(plan)) {
        arguments.append(QString::fromStdString(a));
    }
    return QJsonObject{
        {QStringLiteral("format"), QString::fromLatin1(kFormat)},
        {QStringLiteral("study"), QString::fromStdString(studyIdentity(plan))},
        {QStringLiteral("arguments"), arguments},
        {QStringLiteral("shard"),
         QString::number(s.index) + QLatin1Char('/') + QString::number(s.count)},
        {QStringLiteral("first_run"), static_cast<double>(range.first)},
        {QStringLiteral("end_run"), static_cast<double>(range.end)},
        {QStringLiteral("study_runs"), static_cast<double>(total)},
    };
}

std::optional<QJsonObject> readMetadata(const std::string& path) {
    // None stands alike for a file that cannot be opened, text that is not a JSON object and
    // another format; the callers refuse in each case.
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject() ||
        doc.object().value(QStringLiteral("format")).toString() != QLatin1String(kFormat)) {
        return std::nullopt;
    }
    return doc.object();
}

// One row of a file, its CR LF taken off; false at the end, torn set for a last row
// without its line ending.
bool readRow(QFile& f, QByteArray& row, bool& torn) {
    // readLine keeps the line ending, so an empty result means the end of the file or a failed
    // read, not an empty row.
    row = f.readLine();
    if (row.isEmpty()) {
        return false;
    }
    torn = !row.endsWith("\r\n");
    if (!torn) {
        row.chop(2);
    }
    return true;
}

QStringList fieldsOf(const QByteArray& row) {
    // Anything but exactly one record gives an empty list, whose width of 0 then fails the column
    // check.
    const std::vector<QStringList> records = csvRecords(row);
    return records.size() == 1 ? records.front() : QStringList();
}

StudyFileOutcome refused(std::string message) {
    return {2, std::move(message)};
}

}  // namespace

RunRange shardRange(std::size_t total, StudyShard s) {
    // Each bound is total × part / count rounded down, and one shard's end is the same sum as the
    // next one's start, so shards join without gap or overlap. Ten runs over three shards give 0
    // to 3, 3 to 6 and 6 to 10, ends excluded. Shards are numbered from 1, and count must not be
    // 0.
    const auto at = [&](int part) {
        return static_cast<std::size_t>(static_cast<unsigned long long>(total) *
                                        static_cast<unsigned long long>(part) /
                                        static_cast<unsigned long long>(s.count));
    };
    return {at(s.index - 1), at(s.index)};
}

std::vector<std::string> studyArguments(const StudyPlan& plan) {
    std::vector<std::string> organisations;
    for (const StudyOrganisation* o : plan.organisations) {
        organisations.emplace_back(o->key);
    }
    // Sights 40, 20, 20 are written as 20,40, so the order they were asked for in does not change
    // the study's identity. Organisations and crews keep the plan's order, because it sets the
    // order of the rows.
    std::vector<int> sights = plan.sights;
    std::sort(sights.begin(), sights.end());
    sights.erase(std::unique(sights.begin(), sights.end()), sights.end());
    std::vector<std::string> sightTexts;
    sightTexts.reserve(sights.size());
    for (int s : sights) {
        sightTexts.push_back(std::to_string(s));
    }
    std::vector<std::string> crews;
    for (CrewKind k : plan.crews) {
        crews.push_back(crewName(k).toStdString());
    }
    std::vector<std::string> arguments{"--seed",          std::to_string(plan.masterSeed),
                                       "--fields",        std::to_string(plan.fields),
                                       "--first-field",   std::to_string(plan.firstField),
                                       "--organisations", joined(organisations).toStdString(),
                                       "--sights",        joined(sightTexts).toStdString(),
                                       "--crews",         joined(crews).toStdString()};
    // Left out at the rules alone, so that such a study keeps the identity it always had.
    if (namesDetection(plan)) {
        std::vector<std::string> detections;
        for (Detection d : plan.detections) {
            detections.emplace_back(detectionKey(d));
        }
        arguments.emplace_back("--detection");
        arguments.push_back(joined(detections).toStdString());
    }
    return arguments;
}

std::string studyIdentity(const StudyPlan& plan) {
    // The line break after each argument keeps the lists 1, 23 and 12, 3 from hashing alike. The
    // shard and the threads have no part in the text, so all shards of one study share the
    // identity, which the merge relies on.
    QByteArray text = QByteArray(kFormat) + '\n';
    for (const std::string& a : studyArguments(plan)) {
        text += QByteArray::fromStdString(a) + '\n';
    }
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256)
        .toHex()
        .left(16)
        .toStdString();
}

QStringList outputColumns(bool detection) {
    // kExtraColumns counts these two, and the merge cuts that many off the end of a row, so they
    // must change together.
    return studyRunColumns(detection)
           << QStringLiteral("Strip swept unrounded %") << QStringLiteral("Study");
}

QByteArray outputRow(const StudyRunKey& key, const RunFigures& figures, const std::string& identity,
                     bool detection) {
    // Seventeen significant digits give back the very double they were written from.
    constexpr int kRoundTripDigits = 17;
    return csvRow(runRow(key, figures, detection)
                  << (figures.sweptPercent
                          ? QString::number(*figures.sweptPercent, 'g', kRoundTripDigits)
                          : QString())
                  << QString::fromStdString(identity));
}

StudyFileOutcome writeStudyOutput(const StudyPlan& plan, StudyShard s, const std::string& path,
                                  int threads,
                                  const std::function<void(int done, int total)>& progress) {
    const RunIndex index(plan);
    const RunRange range = shardRange(index.total(), s);
    const std::string identity = studyIdentity(plan);
    const std::string metaPath = path + ".json";
    const QJsonObject meta = metadata(plan, s, range, index.total());
    const QString qpath = QString::fromStdString(path);

    if (QFile::exists(QString::fromStdString(metaPath))) {
        // Checked before any row is touched, so that a path already used for another study or
        // shard, 1/3 against 1/4, keeps its files as they are.
        const std::optional<QJsonObject> old = readMetadata(metaPath);
        if (!old || *old != meta) {
            return refused(metaPath + " is of another study or shard: remove " + path + " and " +
                           metaPath + ", or choose another --output");
        }
        if (QFile::exists(qpath)) {
            return {0, path + " already holds every run of its shard"};
        }
    } else {
        // QSaveFile puts the file in place only on commit, so a stop midway leaves no half-written
        // .json to refuse the next start. It goes first so that the rows have a record of whose
        // they are.
        QSaveFile m(QString::fromStdString(metaPath));
        if (!m.open(QIODevice::WriteOnly) || m.write(QJsonDocument(meta).toJson()) < 0 ||
            !m.commit()) {
            return {1, "could not write " + metaPath};
        }
    }

    // The runs already in the part file, when they are this shard's first runs in order;
    // a torn last row (the program stopped while writing it) is written again.
    const std::string partPath = path + ".part";
    QFile part(QString::fromStdString(partPath));
    if (!part.open(QIODevice::ReadWrite)) {
        return {1, "could not open " + partPath};
    }
    const QByteArray header = outputHeader(index.detection());
    qint64 kept = 0;
    std::size_t next = range.first;
    // A new file, or one stopped inside its header, does not match: kept stays 0, and the file is
    // emptied and begun again.
    if (part.read(header.size()) == header) {
        kept = part.pos();
        QByteArray row;
        bool torn = false;
        // kept moves only past a whole, checked row. With two whole rows and a torn third it
        // stands after the second, next is range.first + 2, and the torn row's run is played
        // again.
        while (readRow(part, row, torn) && !torn) {
            const QStringList fields = fieldsOf(row);
            const std::optional<std::size_t> i =
                fields.size() == outputColumnCount(index.detection()) &&
                        fields.back() == QString::fromStdString(identity)
                    ? index.of(fields)
                    : std::nullopt;
            // An empty i, from a row of the wrong width, another study or no known run, also
            // differs from next, so this one test covers foreign rows, gaps, repeats and rows past
            // the shard's end.
            if (i != next || next >= range.end) {
                return refused(partPath + ": its row " + std::to_string(next - range.first + 1) +
                               " is not the shard's next run; remove it to start the shard again");
            }
            ++next;
            kept = part.pos();
        }
    }
    // Cuts off the torn row before anything is added, or the next row would run on from its
    // remains. The header is written only when nothing was kept.
    if (!part.resize(kept) || !part.seek(kept) || (kept == 0 && part.write(header) < 0)) {
        return {1, "could not write " + partPath};
    }

    // When every row was already there, next equals range.end and the stream hands over nothing:
    // only the sync and the rename remain.
    StudyStream stream(plan, next, range.end, threads);
    // Progress counts over the whole shard: with 120 of 300 rows kept, it goes on from 120 instead
    // of starting at 0.
    const int before = static_cast<int>(next - range.first);
    const int total = static_cast<int>(range.end - range.first);
    StudyRunKey key;
    RunFigures figures;
    while (stream.next(key, figures)) {
        // Each row reaches the file as it is written, so that a shard stopped at any moment
        // keeps every run it wrote.
        if (part.write(outputRow(key, figures, identity, index.detection())) < 0 || !part.flush()) {
            return {1, "could not write " + partPath};
        }
        if (progress) {
            progress(before + stream.done(), total);
        }
    }
    // The rows must be on the disk before the rename, since the final name is what a later start
    // takes as proof of a complete shard, even after a power cut.
    if (!part.flush() || ::fsync(part.handle()) != 0) {
        return {1, "could not write " + partPath};
    }
    part.close();
    if (std::rename(partPath.c_str(), path.c_str()) != 0) {
        return {1, "could not rename " + partPath + " to " + path};
    }
    return {};
}

// Reads the files twice: the first pass checks and places the rows, the second copies or sums
// them. A refusal therefore leaves out untouched, and between the passes only an int for each run
// and a span for each file are held, not the rows.
StudyFileOutcome mergeStudyOutputs(const std::vector<std::string>& paths, bool summary,
                                   std::FILE* out) {
    if (paths.empty()) {
        return refused("merge needs the files of --output to merge");
    }
    // Every file one study's: the first file's names it.
    std::optional<StudyPlan> plan;
    QString identity;
    for (const std::string& p : paths) {
        const std::optional<QJsonObject> meta = readMetadata(p + ".json");
        if (!meta) {
            std::string message = p;
            message += ": no " + p + ".json beside it, as --output writes";
            return refused(std::move(message));
        }
        const QString id = meta->value(QStringLiteral("study")).toString();
        if (!plan) {
            std::vector<std::string> args;
            for (const auto& a : meta->value(QStringLiteral("arguments")).toArray()) {
                args.push_back(a.toString().toStdString());
            }
            const PlanArgumentsReading reading = readPlanArguments(args);
            // The plan rebuilt from the arguments must hash to the identity recorded beside them,
            // or the rows would be checked against the wrong study. The other files need only
            // carry the same identity.
            if (!reading.arguments ||
                QString::fromStdString(studyIdentity(reading.arguments->plan)) != id) {
                return refused(p + ".json: its arguments are not those of its study " +
                               id.toStdString());
            }
            plan = reading.arguments->plan;
            identity = id;
        } else if (id != identity) {
            return refused(p + " is a shard of another study (" + id.toStdString() + ", not " +
                           identity.toStdString() + " as " + paths.front() + ")");
        }
    }

    // First every row's run, each once; then the files in the order of their runs.
    const RunIndex index(*plan);
    const QByteArray header = outputHeader(index.detection());
    // For each run, the number of the file that holds it, or -1 while none does: repeats show as
    // rows are read, gaps afterwards.
    std::vector<int> fileOf(index.total(), -1);
    struct Span {
        std::size_t first = 0;
        std::size_t rows = 0;
        int file = 0;
    };
    std::vector<Span> spans;
    for (std::size_t f = 0; f < paths.size(); ++f) {
        QFile file(QString::fromStdString(paths[f]));
        if (!file.exists() && QFile::exists(QString::fromStdString(paths[f] + ".part"))) {
            return refused(paths[f] + " is not complete: " + paths[f] +
                           ".part holds its runs so far; run its shard again to finish it");
        }
        if (!file.open(QIODevice::ReadOnly)) {
            return refused("cannot read " + paths[f]);
        }
        if (file.read(header.size()) != header) {
            return refused(paths[f] + " is not a file of --output (its header is not)");
        }
        Span span{0, 0, static_cast<int>(f)};
        QByteArray row;
        bool torn = false;
        while (readRow(file, row, torn)) {
            const QStringList fields = fieldsOf(row);
            const std::optional<std::size_t> i =
                !torn && fields.size() == outputColumnCount(index.detection()) &&
                        fields.back() == identity
                    ? index.of(fields)
                    : std::nullopt;
            if (!i) {
                return refused(paths[f] + ": its row " + std::to_string(span.rows + 1) +
                               " is no run of study " + identity.toStdString());
            }
            if (fileOf[*i] >= 0) {
                return refused("run " + std::to_string(*i + 1) + " (" + describe(index.key(*i)) +
                               ") is twice: in " + paths[static_cast<std::size_t>(fileOf[*i])] +
                               " and in " + paths[f]);
            }
            // A file may start at any run but must go on by one: after a first run of 200 and
            // three rows comes 203. The second pass counts on this to tell a row's run from its
            // place.
            if (span.rows > 0 && *i != span.first + span.rows) {
                return refused(paths[f] + ": its rows are not one run after another");
            }
            if (span.rows == 0) {
                span.first = *i;
            }
            fileOf[*i] = static_cast<int>(f);
            ++span.rows;
        }
        // A header alone is allowed: of three shards over two runs, the first spans 0 to 0. It has
        // no first run to sort by and nothing to copy.
        if (span.rows > 0) {
            spans.push_back(span);
        }
    }
    const auto missing = std::find(fileOf.begin(), fileOf.end(), -1);
    if (missing != fileOf.end()) {
        const auto first = static_cast<std::size_t>(missing - fileOf.begin());
        const auto count = std::count(fileOf.begin(), fileOf.end(), -1);
        return refused(std::to_string(count) + " of the study's " + std::to_string(index.total()) +
                       " runs are in no file given; the first: run " + std::to_string(first + 1) +
                       " (" + describe(index.key(first)) + ")");
    }
    // Each span is unbroken and each run is in exactly one, so ordering the spans by first run
    // orders the whole study.
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.first < b.first; });

    const auto write = [&](const QByteArray& bytes) {
        return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out) ==
               static_cast<std::size_t>(bytes.size());
    };
    SummaryAccumulator summaries;
    // The merged CSV has the shorter header, without the two columns of --output; a summary is
    // written only after the last run is added.
    if (!summary && !write(QByteArray(kUtf8Bom) + csvRow(studyRunColumns(index.detection())))) {
        return {1, "could not write the CSV to standard output"};
    }
    for (const Span& span : spans) {
        QFile file(QString::fromStdString(paths[static_cast<std::size_t>(span.file)]));
        if (!file.open(QIODevice::ReadOnly) || !file.seek(header.size())) {
            return {1, "could not read " + paths[static_cast<std::size_t>(span.file)] + " again"};
        }
        QByteArray row;
        bool torn = false;
        for (std::size_t r = 0; r < span.rows && readRow(file, row, torn); ++r) {
            if (summary) {
                const StudyRunKey key = index.key(span.first + r);
                const RunFigures figures =
                    figuresOfRow(fieldsOf(row), key.cell.organisation->people, index.detection());
                summaries.add(key, &figures);
                continue;
            }
            // The two last columns hold neither a comma nor a quote: the row of the runs
            // CSV is what stands before them.
            qsizetype cut = row.size();
            // Each step moves cut back to the previous comma: in a,b,3.5,id it goes from 10 to 7
            // to 3, leaving a,b. The row's own bytes are copied, so no figure is read and
            // formatted again.
            for (int c = 0; c < kExtraColumns; ++c) {
                cut = row.lastIndexOf(',', cut - 1);
            }
            if (!write(row.left(cut) + "\r\n")) {
                return {1, "could not write the CSV to standard output"};
            }
        }
    }
    if (summary && !write(summaryCsv(summaries.summaries(), index.detection()))) {
        return {1, "could not write the CSV to standard output"};
    }
    // The last writes may still sit in the stream's buffer, so a full disk can show only here;
    // unchecked, a cut-off CSV would be reported as a success.
    if (std::fflush(out) != 0) {
        return {1, "could not write the CSV to standard output"};
    }
    return {};
}

}  // namespace vornell
