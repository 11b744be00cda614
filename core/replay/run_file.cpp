/*
 * Turns a script into a run file and back, and accepts a file only when playing its script again
 * gives what the file states. For saving, runFileOf plays the script and collects its results and
 * two digests, runFileText writes them as JSON and saveRunFile stores the text. For opening,
 * openRunFile checks the path and size, and readRunFile parses the text, passes the script to
 * runFileOf and compares. Both ways rest on runFileOf, so a change in how a run plays, or in what
 * the digests cover, makes earlier files be refused.
 */
#include "core/replay/run_file.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <limits>

#include "core/replay/record_digest.h"
#include "core/replay/replay.h"

namespace vornell {

namespace {

constexpr char kFormat[] = "vornell-run";
// No run's file comes near this: a whole run clicked every tick is a few megabytes.
constexpr qint64 kLargestRunFile = 64LL * 1024 * 1024;

// The results' figures by their keys in the file.
struct IntFigure {
    const char* key;
    int Results::*value;
};
// Apart from IntFigure because these may have no value: null in the file stands for none here,
// while a null for an IntFigure refuses the file.
struct OptionalFigure {
    const char* key;
    std::optional<int> Results::*value;
};
// Writing and reading both walk these two tables. A figure of Results left out of them would be
// neither saved nor restored, and a file would then fail the comparison whenever the played value
// differs from the default.
constexpr IntFigure kIntFigures[] = {
    {"patchesInStrip", &Results::patchesInStrip}, {"patchesSprayed", &Results::patchesSprayed},
    {"elapsedMinutes", &Results::elapsedMinutes}, {"elapsedSeconds", &Results::elapsedSeconds},
    {"patchesOutside", &Results::patchesOutside},
};
constexpr OptionalFigure kOptionalFigures[] = {
    {"areaHa", &Results::areaHa},
    {"foundPercent", &Results::foundPercent},
    {"minutesPerSqKm", &Results::minutesPerSqKm},
    {"densityPerSqKm", &Results::densityPerSqKm},
    {"reposMinutes", &Results::reposMinutes},
    {"totalMinutes", &Results::totalMinutes},
};

QJsonValue optionalJson(const std::optional<int>& v) {
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonObject resultsJson(const Results& r) {
    QJsonObject json;
    for (const IntFigure& f : kIntFigures) {
        json.insert(f.key, r.*f.value);
    }
    for (const OptionalFigure& f : kOptionalFigures) {
        json.insert(f.key, optionalJson(r.*f.value));
    }
    // The one figure that is a double, so it fits neither table and is handled by hand here and in
    // resultsFromJson.
    json.insert("pesticideL", r.pesticideL ? QJsonValue(*r.pesticideL) : QJsonValue::Null);
    return json;
}

// A whole number in JSON that fits an int.
bool isInt(const QJsonValue& v) {
    // The fallback 0.5 is not whole, so a value that is no number fails the floor test as well.
    // 3.0 passes; 3.5 and 3000000000 do not.
    const double d = v.toDouble(0.5);
    return v.isDouble() && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
           d <= std::numeric_limits<int>::max();
}

std::optional<Results> resultsFromJson(const QJsonObject& json) {
    Results r;
    for (const IntFigure& f : kIntFigures) {
        if (!isInt(json.value(f.key))) {
            return std::nullopt;
        }
        r.*f.value = json.value(f.key).toInt();
    }
    for (const OptionalFigure& f : kOptionalFigures) {
        // A missing key gives an undefined value, which is neither null nor a whole number, so a
        // figure without a value must still be written as null.
        const QJsonValue v = json.value(f.key);
        if (!v.isNull() && !isInt(v)) {
            return std::nullopt;
        }
        r.*f.value = v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
    }
    const QJsonValue pesticide = json.value("pesticideL");
    if (!pesticide.isNull() && !pesticide.isDouble()) {
        return std::nullopt;
    }
    r.pesticideL = pesticide.isNull() ? std::nullopt : std::optional<double>(pesticide.toDouble());
    return r;
}

QString digestText(std::uint64_t digest) {
    // Text rather than a JSON number, since a double holds whole numbers exactly only up to 2^53.
    // Zeros fill it to 16 hex digits: 255 becomes 00000000000000ff.
    return QStringLiteral("%1").arg(digest, 16, 16, QLatin1Char('0'));
}

// Whether text, which does not parse, is the start of a run file: what a file cut short
// looks like, as opposed to a file of something else.
bool startsLikeARunFile(const QByteArray& text) {
    // QJsonObject keeps its keys sorted, so "format" is written first and is still there unless
    // the cut falls at the very start.
    return text.trimmed().startsWith('{') && text.contains(kFormat);
}

// The first of the results' figures in which a and b differ, by its key.
QString firstDifference(const Results& a, const Results& b) {
    const QJsonObject ja = resultsJson(a);
    const QJsonObject jb = resultsJson(b);
    // The keys come in sorted order, not in the tables' order: when areaHa and patchesSprayed both
    // differ, areaHa is named. The result is empty when no figure differs.
    for (auto it = ja.begin(); it != ja.end(); ++it) {
        if (it.value() != jb.value(it.key())) {
            return it.key();
        }
    }
    return {};
}

}  // namespace

std::optional<RunFile> runFileOf(const RunScript& script, QString* problem) {
    ScriptPlayer player(std::make_shared<const RunScript>(script), {.keepLog = false});
    RunDigest digest;
    // The state after the load is added before any tick. With the one after finish(), a script of
    // 200 ticks adds 202 states.
    digest.add(player.run().record(), player.run().controls());
    while (player.step()) {
        digest.add(player.run().record(), player.run().controls());
    }
    // The return value can be dropped because a failure here, or in an earlier step(), is kept in
    // problem(). After a failed step(), finish() makes no events.
    player.finish();
    QString why = player.problem();
    if (why.isEmpty() && !player.run().results()) {
        why = QStringLiteral("the run has not reached its results");
    }
    if (!why.isEmpty()) {
        if (problem != nullptr) {
            *problem = why;
        }
        return std::nullopt;
    }
    // Added again after finish(), so that clicks made after the last tick count in the run's
    // digest too.
    digest.add(player.run().record(), player.run().controls());
    return RunFile{.script = script,
                   .results = *player.run().results(),
                   .record = recordDigest(player.run().record()),
                   .run = digest.value()};
}

QByteArray runFileText(const RunFile& run) {
    const QJsonObject json{{"format", kFormat},
                           {"version", kRunFileVersion},
                           {"script", scriptJson(run.script)},
                           {"results", resultsJson(run.results)},
                           {"record", digestText(run.record)},
                           {"run", digestText(run.run)}};
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

RunFileReading readRunFile(const QByteArray& text) {
    const auto refuse = [](const QString& why) { return RunFileReading{std::nullopt, why}; };
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        return refuse(startsLikeARunFile(text)
                          ? QStringLiteral("the file is cut short or damaged (%1 at byte %2)")
                                .arg(error.errorString())
                                .arg(error.offset)
                          : QStringLiteral("it is not a run file"));
    }
    // For a document that is no object, object() gives an empty one, so this may come before the
    // isObject() test.
    const QJsonObject json = doc.object();
    if (!doc.isObject() || json.value("format").toString() != QLatin1String(kFormat)) {
        return refuse(QStringLiteral("it is not a run file"));
    }
    const QJsonValue version = json.value("version");
    if (!isInt(version)) {
        return refuse(QStringLiteral("it says of no version which it is"));
    }
    // Tested before the script and results are read, so that a file of another version is refused
    // for its version and not for some key that differs.
    if (version.toInt() != kRunFileVersion) {
        return refuse(QStringLiteral("it is a run file of version %1; this program reads "
                                     "version %2")
                          .arg(version.toInt())
                          .arg(kRunFileVersion));
    }
    const ScriptReading script = scriptFromJson(json.value("script").toObject());
    if (!script.script) {
        return refuse(QStringLiteral("its script cannot be read: ") + script.problem);
    }
    const std::optional<Results> results = resultsFromJson(json.value("results").toObject());
    if (!results) {
        return refuse(QStringLiteral("its results cannot be read"));
    }
    bool recordRead = false;
    bool runRead = false;
    const std::uint64_t record = json.value("record").toString().toULongLong(&recordRead, 16);
    const std::uint64_t run = json.value("run").toString().toULongLong(&runRead, 16);
    if (!recordRead || !runRead) {
        return refuse(QStringLiteral("its digests cannot be read"));
    }

    QString why;
    // Playing the whole script is the costly step, so it comes after the checks that need only the
    // text.
    const std::optional<RunFile> played = runFileOf(*script.script, &why);
    if (!played) {
        return refuse(QStringLiteral("its script does not play: ") + why);
    }
    // The results are compared before the digests because a differing result can be named in the
    // message, while a differing digest says only that something in the run changed.
    if (played->results != *results) {
        return refuse(QStringLiteral("its script does not play to the results it states "
                                     "(\"%1\" differs): the file was changed after it was "
                                     "saved")
                          .arg(firstDifference(played->results, *results)));
    }
    if (played->record != record || played->run != run) {
        return refuse(
            QStringLiteral("its script does not play to the run it states: the file "
                           "was changed after it was saved"));
    }
    return {played, QString()};
}

std::optional<SaveProblem> saveRunFile(const QString& path, const RunFile& run) {
    return saveReplacing(path, runFileText(run));
}

RunFileReading openRunFile(const QString& path) {
    const auto refuse = [&path](const QString& why) {
        return RunFileReading{std::nullopt, QStringLiteral("%1: %2").arg(path, why)};
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        return refuse(QStringLiteral("there is no such file"));
    }
    // The size is checked before reading, so that a huge file is not loaded into memory first.
    if (info.isFile() && info.size() > kLargestRunFile) {
        return refuse(QStringLiteral("it is too large to be a run file"));
    }
    const ReadResult read = readExisting(path);
    if (read.problem) {
        return refuse(read.problem->reason);
    }
    RunFileReading reading = readRunFile(read.text);
    if (!reading.run) {
        // readRunFile knows nothing of the path, so its reason passes through refuse here to get
        // the file's name in front.
        return refuse(reading.problem);
    }
    return reading;
}

}  // namespace vornell
