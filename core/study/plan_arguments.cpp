/*
 * Turns a command line into a checked study plan, or into one message that says why it cannot.
 * acceptedArguments() lets known forms through, QCommandLineParser splits them, and each option's
 * function from kOptions writes its value into one shared Reading. readPlanArguments() then makes
 * the checks that need several options at once, which is why they come last. The first fault found
 * ends the reading. Apart from that path, slurmShard() works out a shard from the values of a job
 * array, and planUsage() builds the help text.
 */
#include "core/study/plan_arguments.h"

#include <QCommandLineParser>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

#include "core/field/field_code.h"

namespace vornell {

namespace {

// Ten thousand fields of the default study are some 1.5 million runs, a day of one core.
// Larger studies split with --first-field.
constexpr long long kMaxFields = 10000;
constexpr long long kMaxShards = 1000000;
// This and the other caps fit an int, which the casts after wholeNumber() rely on. The highest cap
// plus kMaxFields, 1000010000, still fits as well.
constexpr long long kMaxFirstField = 1000000000;
constexpr long long kMaxThreads = 1024;

// What the options have read so far.
struct Reading {
    PlanArguments arguments;
    // Kept apart from the plan so that no master given can be told from the seed 0, which is
    // allowed.
    std::optional<std::uint32_t> master;
};

// Why an option's value cannot be used; none when it can.
using Problem = std::optional<std::string>;

// The whole text must be the number: "12x", " 5" and "+5" are refused, and so are an empty text
// and one too large for long long. Leading zeros pass, so "007" is 7.
std::optional<long long> wholeNumber(std::string_view text, long long lo, long long hi) {
    long long v = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end || v < lo || v > hi) {
        return std::nullopt;
    }
    return v;
}

// Empty pieces are kept, so "5,,10" gives three items and an empty list gives one empty item; the
// callers then refuse them as unknown values. The items are views into list, whose text must
// outlive them.
std::vector<std::string_view> items(std::string_view list) {
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t comma = list.find(',');
        out.push_back(list.substr(0, comma));
        if (comma == std::string_view::npos) {
            return out;
        }
        list.remove_prefix(comma + 1);
    }
}

std::string rangeText(long long lo, long long hi) {
    return "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

// into keeps its earlier value, the default, when the text is refused. hi must fit an int, as the
// cast does not check.
Problem wholeNumberInto(const char* option, const std::string& value, long long lo, long long hi,
                        int& into) {
    const auto v = wholeNumber(value, lo, hi);
    if (!v) {
        return std::string(option) + " '" + value + "' is not " + rangeText(lo, hi);
    }
    into = static_cast<int>(*v);
    return std::nullopt;
}

Problem takeHelp(const std::string&, Reading& r) {
    r.arguments.help = true;
    return std::nullopt;
}

Problem takeSummary(const std::string&, Reading& r) {
    r.arguments.summary = true;
    return std::nullopt;
}

// --code and --seed both fill r.master, so a second one of either kind is refused, even if it
// names the same field.
Problem takeCode(const std::string& value, Reading& r) {
    if (r.master) {
        return "give the master field once, with --code or with --seed";
    }
    const FieldCodeReading code = decodeFieldCode(value);
    if (!code.seed) {
        return "--code '" + value + "': " + code.problem;
    }
    r.master = code.seed;
    return std::nullopt;
}

Problem takeSeed(const std::string& value, Reading& r) {
    if (r.master) {
        return "give the master field once, with --code or with --seed";
    }
    // The largest seed, 4294967295, does not fit an int, so the number is read as a long long here
    // and wholeNumberInto() is not used.
    constexpr long long kMax = std::numeric_limits<std::uint32_t>::max();
    const auto v = wholeNumber(value, 0, kMax);
    if (!v) {
        return "--seed '" + value + "' is not " + rangeText(0, kMax);
    }
    r.master = static_cast<std::uint32_t>(*v);
    return std::nullopt;
}

Problem takeFields(const std::string& value, Reading& r) {
    return wholeNumberInto("--fields", value, 1, kMaxFields, r.arguments.plan.fields);
}

Problem takeFirstField(const std::string& value, Reading& r) {
    return wholeNumberInto("--first-field", value, 1, kMaxFirstField, r.arguments.plan.firstField);
}

Problem takeThreads(const std::string& value, Reading& r) {
    return wholeNumberInto("--threads", value, 1, kMaxThreads, r.arguments.threads);
}

// N is read first because it is the upper bound for I: "2/8" is accepted, "3/2" is not. Only the
// first slash divides, so "1/2/3" leaves "2/3" for N and fails.
std::optional<StudyShard> shardOf(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto n = wholeNumber(text.substr(slash + 1), 1, kMaxShards);
    const auto i = n ? wholeNumber(text.substr(0, slash), 1, *n) : std::nullopt;
    if (!i) {
        return std::nullopt;
    }
    return StudyShard{static_cast<int>(*i), static_cast<int>(*n)};
}

Problem takeShard(const std::string& value, Reading& r) {
    r.arguments.shard = shardOf(value);
    if (!r.arguments.shard) {
        return "--shard '" + value +
               "' is not I/N, the I-th of N parts (1 <= I <= N <= " + std::to_string(kMaxShards) +
               ")";
    }
    return std::nullopt;
}

Problem takeOutput(const std::string& value, Reading& r) {
    // An empty name can arrive as "--output=" or as an empty argument after the option.
    if (value.empty()) {
        return "--output needs a file name";
    }
    r.arguments.output = value;
    return std::nullopt;
}

Problem takeOrganisations(const std::string& value, Reading& r) {
    std::vector<const StudyOrganisation*>& chosen = r.arguments.plan.organisations;
    // The list holds every organisation before the options are read, so it is emptied first. It
    // also means that a repeated option replaces the earlier list and does not add to it.
    chosen.clear();
    for (std::string_view item : items(value)) {
        // "all" may stand among other keys. Doubles that come of it, as in "all,all", pass here
        // and are refused in readPlanArguments().
        if (item == "all") {
            for (const StudyOrganisation& o : studyOrganisations()) {
                chosen.push_back(&o);
            }
        } else if (const StudyOrganisation* o = organisationByKey(item)) {
            chosen.push_back(o);
        } else {
            return "--organisations: unknown organisation '" + std::string(item) + "' (see --help)";
        }
    }
    return std::nullopt;
}

Problem takeSights(const std::string& value, Reading& r) {
    std::vector<int>& chosen = r.arguments.plan.sights;
    chosen.clear();
    for (std::string_view item : items(value)) {
        // Held to the wider range of the vehicles, since --organisations may come later on the
        // line. So 30 passes here although it is beyond kSightMaxFoot, while 12 fails the step and
        // 45 the range.
        const auto v = wholeNumber(item, kSightMin, kSightMaxVehicle);
        if (!v || *v % kSightStep != 0) {
            return "--sights: '" + std::string(item) +
                   "' is not a sight in metres, 5 to 40 in steps of 5";
        }
        chosen.push_back(static_cast<int>(*v));
    }
    return std::nullopt;
}

Problem takeCrews(const std::string& value, Reading& r) {
    std::vector<CrewKind>& chosen = r.arguments.plan.crews;
    chosen.clear();
    for (std::string_view item : items(value)) {
        if (item == "perfect") {
            chosen.push_back(CrewKind::Perfect);
        } else if (item == "typical") {
            chosen.push_back(CrewKind::Typical);
        } else {
            return "--crews: unknown crew '" + std::string(item) + "' (perfect or typical)";
        }
    }
    return std::nullopt;
}

Problem takeDetection(const std::string& value, Reading& r) {
    std::vector<Detection>& chosen = r.arguments.plan.detections;
    chosen.clear();
    for (std::string_view item : items(value)) {
        const std::optional<Detection> d = detectionFromKey(item);
        if (!d) {
            return "--detection: unknown detection '" + std::string(item) +
                   "' (sure, easy, average or hard)";
        }
        // Doubles are refused right here, unlike those of organisations and crews. Since the list
        // was emptied above, only a double within one value counts, not one across two --detection
        // options.
        if (std::find(chosen.begin(), chosen.end(), *d) != chosen.end()) {
            return "--detection names '" + std::string(detectionKey(*d)) + "' twice";
        }
        chosen.push_back(*d);
    }
    return std::nullopt;
}

// The options, each with what it does to the arguments read so far, given once.
struct Option {
    // Without the leading dashes, as the parser wants it and as optionNamed() compares it.
    const char* name;
    const char* valueName;  // empty for an option without a value
    // Returns the problem, or none once the value is stored in r. An option without a value is
    // handed an empty string.
    Problem (*take)(const std::string& value, Reading& r);
};

// The one table behind the accepted names, the parser's options and the calls that store the
// values. A new option needs a row here and, by hand, its lines in planUsage().
constexpr std::array kOptions{
    Option{"help", "", takeHelp},
    Option{"summary", "", takeSummary},
    Option{"code", "CODE", takeCode},
    Option{"seed", "N", takeSeed},
    Option{"fields", "N", takeFields},
    Option{"first-field", "K", takeFirstField},
    Option{"organisations", "LIST", takeOrganisations},
    Option{"sights", "LIST", takeSights},
    Option{"crews", "LIST", takeCrews},
    Option{"detection", "LIST", takeDetection},
    Option{"threads", "N", takeThreads},
    Option{"shard", "I/N", takeShard},
    Option{"output", "FILE", takeOutput},
};

const Option* optionNamed(const QString& name) {
    for (const Option& o : kOptions) {
        if (name == QLatin1String(o.name)) {
            return &o;
        }
    }
    return nullptr;
}

// The arguments are bytes, carried through the parser as Latin-1, one character a byte, so
// that a message quotes what was typed exactly, whatever its encoding.
QString carried(const std::string& bytes) {
    return QString::fromLatin1(bytes);
}

// Undoes carried() without loss, because Latin-1 gives each of the 256 byte values a character of
// its own.
std::string bytesOf(const QString& carried) {
    return carried.toLatin1().toStdString();
}

// The arguments up to the first one this program refuses, and why it refuses that one.
struct Accepted {
    QStringList arguments;
    // Set together with the arguments before it, not in their place, so that a fault in one of
    // those can be reported first.
    Problem refusal;
};

// QCommandLineParser takes forms this program never took ("-hh" as -h -h, "--" ending the
// options, a word as a positional argument) and tells what is wrong without the argument as
// typed. So each argument in an option's place is held here to --name, --name=value or -h,
// the parser reads those up to the first that is not, and the message names that one as
// typed. An option's value is the next argument, whatever it looks like.
Accepted acceptedArguments(const std::vector<std::string>& args) {
    Accepted out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const QString arg = carried(args[i]);
        // Rewritten to the long form, since the table and the parser know no short names.
        if (arg == QLatin1String("-h")) {
            out.arguments << QStringLiteral("--help");
            continue;
        }
        const bool isLong = arg.startsWith(QLatin1String("--"));
        // Only the first equals sign divides: "--output=a=b" has the name "--output" and the value
        // "a=b". An argument without two dashes is taken whole, so the message quotes all of it.
        const QString name = isLong ? arg.section(QLatin1Char('='), 0, 0) : arg;
        const Option* o = isLong ? optionNamed(name.mid(2)) : nullptr;
        if (o == nullptr) {
            out.refusal = "unknown argument '" + bytesOf(name) + "'";
            return out;
        }
        // "--fields=" counts as having a value, an empty one, so it does not swallow the next
        // argument; takeFields() then refuses it.
        const bool inlineValue = name.size() < arg.size();
        if (*o->valueName == '\0') {
            if (inlineValue && name != QLatin1String("--help")) {
                out.refusal = bytesOf(name) + " takes no value";
                return out;
            }
            // A value given to --help is let pass, as it always was.
            out.arguments << name;
        } else if (inlineValue) {
            out.arguments << arg;
        } else if (i + 1 < args.size()) {
            // Stepping i over the value keeps the loop from judging it as an option: in "--output
            // --summary" the second word is a file name.
            out.arguments << arg << carried(args[++i]);
        } else {
            out.refusal = bytesOf(name) + " needs a value";
            return out;
        }
    }
    return out;
}

}  // namespace

PlanArgumentsReading readPlanArguments(const std::vector<std::string>& args) {
    const auto fail = [](std::string problem) {
        return PlanArgumentsReading{std::nullopt, std::move(problem)};
    };
    const Accepted accepted = acceptedArguments(args);
    // Used through parse(), which only reports; process() would print its own message and end the
    // program.
    QCommandLineParser parser;
    for (const Option& o : kOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(o.name), QString(),
                                            QString::fromLatin1(o.valueName)));
    }
    // The program's name first, as the parser expects. Arguments of the forms held above
    // always parse; were one not to, the parser's own words say why.
    if (!parser.parse(QStringList{QStringLiteral("vornell-plan")} + accepted.arguments)) {
        return fail(bytesOf(parser.errorText()));
    }

    Reading r;
    PlanArguments& a = r.arguments;
    // The defaults go in before any option is read, so an option that is not given leaves the full
    // list standing.
    a.plan.organisations.clear();
    for (const StudyOrganisation& o : studyOrganisations()) {
        a.plan.organisations.push_back(&o);
    }
    a.plan.sights = sightsUpTo(kSightMaxVehicle);
    // The options in the order given, each with its own value: the first fault among them
    // is the one named, before an argument refused after them.
    QHash<QString, qsizetype> given;
    // A repeated option appears here once for each time it was given, whereas values() returns all
    // its values each time, so given counts which one is due. For "--fields 5 --seed 1 --fields 7"
    // the two turns of fields take 5 and then 7, and 7 stands.
    for (const QString& name : parser.optionNames()) {
        const QStringList values = parser.values(name);
        const qsizetype n = given[name]++;
        const std::string value = n < values.size() ? bytesOf(values[n]) : std::string();
        // optionNamed() finds every name here, as the parser was given no options but those of the
        // table.
        if (Problem problem = optionNamed(name)->take(value, r)) {
            return fail(std::move(*problem));
        }
    }
    if (accepted.refusal) {
        return fail(*accepted.refusal);
    }
    // Help needs no master field, so it leaves before the checks below. A fault in an option's
    // value still wins over it: "--fields 0 --help" gives the message about --fields.
    if (a.help) {
        return {a, {}};
    }
    if (!r.master) {
        return fail("give the master field with --code CODE or --seed N");
    }
    a.plan.masterSeed = *r.master;
    // The same organisation or crew named twice would play and print the same rows twice.
    for (std::size_t i = 0; i < a.plan.organisations.size(); ++i) {
        // Comparing pointers is enough, because "all" and single keys both lead to entries of the
        // same list.
        for (std::size_t j = 0; j < i; ++j) {
            if (a.plan.organisations[i] == a.plan.organisations[j]) {
                return fail(std::string("--organisations names '") + a.plan.organisations[i]->key +
                            "' twice");
            }
        }
    }
    for (std::size_t i = 0; i < a.plan.crews.size(); ++i) {
        // Searches only the crews before the i-th, so a crew is not found as its own double; for
        // the first the range is empty.
        if (std::find(a.plan.crews.begin(), a.plan.crews.begin() + static_cast<long>(i),
                      a.plan.crews[i]) != a.plan.crews.begin() + static_cast<long>(i)) {
            return fail("--crews names '" + crewName(a.plan.crews[i]).toStdString() + "' twice");
        }
    }
    if (a.summary && !a.output.empty()) {
        return fail(
            "--summary with --output: the file holds the runs; 'vornell-plan merge "
            "--summary FILE' makes their summary");
    }
    // The sum is the number of the last field. From field 999999991, 10 fields end exactly at
    // 1000000000 and pass, and 11 are refused.
    if (a.plan.firstField - 1 + static_cast<long long>(a.plan.fields) > kMaxFirstField) {
        return fail("--first-field and --fields go past field " + std::to_string(kMaxFirstField));
    }
    // Each list can be valid alone and still leave nothing to play together, such as organisations
    // on foot with a sight of 30 m.
    if (studyCells(a.plan).empty()) {
        return fail("no organisation of --organisations can see from any sight of --sights");
    }
    return {a, {}};
}

// Three outcomes: neither shard nor problem when id or count is absent, which means no job array;
// a shard; or a problem when the values do not fit together. Tasks numbered 10, 15, 20 and 25 have
// min 10, step 5 and count 4, so id 20 becomes (20 - 10) / 5 + 1, shard 3 of 4.
ShardReading slurmShard(const char* id, const char* count, const char* min, const char* step) {
    if (id == nullptr || count == nullptr) {
        return {};
    }
    const auto number = [](const char* text) {
        return wholeNumber(text, 0, std::numeric_limits<int>::max());
    };
    const auto i = number(id);
    const auto n = number(count);
    // An absent min counts as 0 and an absent step as 1, but one that is present and unreadable is
    // a problem, not a default.
    const auto lo = min != nullptr ? number(min) : std::optional<long long>(0);
    const auto by = step != nullptr ? number(step) : std::optional<long long>(1);
    // The order matters: the values must be there before they are read, and the step must be above
    // 0 before it divides. In the example above id 17 leaves a remainder of 2 and id 30 gives
    // position 4 of 4 counted from 0, so both are refused.
    if (i && n && lo && by && *by > 0 && *i >= *lo && (*i - *lo) % *by == 0 &&
        (*i - *lo) / *by < *n && *n <= kMaxShards) {
        return {StudyShard{static_cast<int>((*i - *lo) / *by + 1), static_cast<int>(*n)}, {}};
    }
    return {std::nullopt, std::string("SLURM_ARRAY_TASK_ID '") + id + "' is not one of " + count +
                              " tasks from SLURM_ARRAY_TASK_MIN; give --shard I/N"};
}

// The organisations are listed from the same table that --organisations reads. The limits and
// defaults in the text are typed out, so they must be changed along with the constants they
// repeat, such as kMaxFields and kSightMaxVehicle.
std::string planUsage() {
    std::string text =
        "Usage: vornell-plan (--code CODE | --seed N) [options]\n"
        "\n"
        "Plays every chosen organisation at every chosen sight on many fields with the\n"
        "reference crews, headless, and prints the figures as CSV on standard output.\n"
        "Progress goes to standard error.\n"
        "\n"
        "  --code CODE           the master field, as a field code (as the title shows it)\n"
        "  --seed N              the master field, as its seed (0 to 4294967295)\n"
        "  --fields N            how many fields of the master to play, 1 to 10000\n"
        "                        (default 100)\n"
        "  --first-field K       play fields K..K+N-1 of the master, numbered from 1\n"
        "                        (default 1), to split one study over several machines\n"
        "  --organisations LIST  comma-separated keys, or all (default all):\n";
    for (const StudyOrganisation& o : studyOrganisations()) {
        std::string key = o.key;
        // Pads the key to 24 characters so that the names line up. resize() would also cut a
        // longer key, so keys have to stay shorter than that.
        key.resize(24, ' ');
        text += "    " + key + o.name + "\n";
    }
    text +=
        "  --sights LIST         metres, comma-separated, 5 to 25 on foot and 5 to 40 by\n"
        "                        vehicle in steps of 5 (default all, each within the range\n"
        "                        of its organisation)\n"
        "  --crews LIST          perfect,typical (default both)\n"
        "  --detection LIST      how a patch in sight is noticed, comma-separated: sure\n"
        "                        (the rules), easy, average, hard (the field presets);\n"
        "                        default sure. A study with a field preset ends each row\n"
        "                        with a Detection column (the summary: detection, after\n"
        "                        sight_m)\n"
        "  --threads N           threads to play on (default every CPU this process may\n"
        "                        use); the figures are the same whatever the number\n"
        "  --shard I/N           play only the I-th of N equal parts of the runs, in their\n"
        "                        order (default: from SLURM_ARRAY_TASK_ID and\n"
        "                        SLURM_ARRAY_TASK_COUNT when set, else the whole study)\n"
        "  --output FILE         write the runs to FILE (a runs CSV with two more columns:\n"
        "                        the share swept unrounded and the study's identity), and\n"
        "                        the study and shard to FILE.json; FILE grows as FILE.part\n"
        "                        and a rerun with the same arguments goes on from there\n"
        "  --summary             one row per organisation, sight and crew (mean, 10th and\n"
        "                        90th percentile, count) instead of one row per run\n"
        "  --help                this text\n"
        "\n"
        "Usage: vornell-plan merge [--summary] FILE...\n"
        "\n"
        "Prints the runs CSV of the files of --output given (or with --summary their\n"
        "summary), exactly as the whole study prints it, once every run of one study is\n"
        "in them exactly once.\n"
        "\n"
        "Field 1 is the master's own field; each later field's code is derived from the\n"
        "master's and printed in the Field code column. Exit status 0 when the CSV was\n"
        "written, 2 for bad arguments or files that do not make one whole study, 1 when\n"
        "the output could not be written.\n";
    return text;
}

}  // namespace vornell
