#include "core/study/plan_arguments.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "core/field/field_code.h"

namespace vornell {

namespace {

// Every run of a study is kept until it is printed: ten thousand fields of the default
// study are some 1.5 million runs, a few hundred megabytes. Larger studies split with
// --first-field.
constexpr long long kMaxFields = 10000;
constexpr long long kMaxFirstField = 1000000000;
constexpr long long kMaxThreads = 1024;

std::optional<long long> wholeNumber(std::string_view text, long long lo, long long hi) {
    long long v = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end || v < lo || v > hi) {
        return std::nullopt;
    }
    return v;
}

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

}  // namespace

PlanArgumentsReading readPlanArguments(const std::vector<std::string>& args) {
    PlanArguments a;
    a.plan.organisations.clear();
    for (const StudyOrganisation& o : studyOrganisations()) {
        a.plan.organisations.push_back(&o);
    }
    a.plan.sights = sightsUpTo(kSightMaxVehicle);
    std::optional<std::uint32_t> master;
    const auto fail = [](std::string problem) {
        return PlanArgumentsReading{std::nullopt, std::move(problem)};
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string> inlineValue;
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != arg.npos) {
            inlineValue = std::string(arg.substr(eq + 1));
            arg = arg.substr(0, eq);
        }
        const std::string name(arg);
        if (name == "--help" || name == "-h") {
            a.help = true;
            continue;
        }
        if (name == "--summary") {
            if (inlineValue) {
                return fail("--summary takes no value");
            }
            a.summary = true;
            continue;
        }
        const bool takesValue = name == "--code" || name == "--seed" || name == "--fields" ||
                                name == "--first-field" || name == "--organisations" ||
                                name == "--sights" || name == "--crews" || name == "--threads";
        if (!takesValue) {
            return fail("unknown argument '" + name + "'");
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return fail(name + " needs a value");
        }

        if (name == "--code" || name == "--seed") {
            if (master) {
                return fail("give the master field once, with --code or with --seed");
            }
            if (name == "--code") {
                const FieldCodeReading r = decodeFieldCode(value);
                if (!r.seed) {
                    return fail("--code '" + value + "': " + r.problem);
                }
                master = r.seed;
            } else {
                const auto v = wholeNumber(value, 0, std::numeric_limits<std::uint32_t>::max());
                if (!v) {
                    return fail("--seed '" + value + "' is not " +
                                rangeText(0, std::numeric_limits<std::uint32_t>::max()));
                }
                master = static_cast<std::uint32_t>(*v);
            }
        } else if (name == "--fields") {
            const auto v = wholeNumber(value, 1, kMaxFields);
            if (!v) {
                return fail("--fields '" + value + "' is not " + rangeText(1, kMaxFields));
            }
            a.plan.fields = static_cast<int>(*v);
        } else if (name == "--first-field") {
            const auto v = wholeNumber(value, 1, kMaxFirstField);
            if (!v) {
                return fail("--first-field '" + value + "' is not " + rangeText(1, kMaxFirstField));
            }
            a.plan.firstField = static_cast<int>(*v);
        } else if (name == "--threads") {
            const auto v = wholeNumber(value, 1, kMaxThreads);
            if (!v) {
                return fail("--threads '" + value + "' is not " + rangeText(1, kMaxThreads));
            }
            a.threads = static_cast<int>(*v);
        } else if (name == "--organisations") {
            a.plan.organisations.clear();
            for (std::string_view item : items(value)) {
                if (item == "all") {
                    for (const StudyOrganisation& o : studyOrganisations()) {
                        a.plan.organisations.push_back(&o);
                    }
                } else if (const StudyOrganisation* o = organisationByKey(item)) {
                    a.plan.organisations.push_back(o);
                } else {
                    return fail("--organisations: unknown organisation '" + std::string(item) +
                                "' (see --help)");
                }
            }
        } else if (name == "--sights") {
            a.plan.sights.clear();
            for (std::string_view item : items(value)) {
                const auto v = wholeNumber(item, kSightMin, kSightMaxVehicle);
                if (!v || *v % kSightStep != 0) {
                    return fail("--sights: '" + std::string(item) +
                                "' is not a sight in metres, 5 to 40 in steps of 5");
                }
                a.plan.sights.push_back(static_cast<int>(*v));
            }
        } else if (name == "--crews") {
            a.plan.crews.clear();
            for (std::string_view item : items(value)) {
                if (item == "perfect") {
                    a.plan.crews.push_back(CrewKind::Perfect);
                } else if (item == "typical") {
                    a.plan.crews.push_back(CrewKind::Typical);
                } else {
                    return fail("--crews: unknown crew '" + std::string(item) +
                                "' (perfect or typical)");
                }
            }
        }
    }
    if (a.help) {
        return {a, {}};
    }
    if (!master) {
        return fail("give the master field with --code CODE or --seed N");
    }
    a.plan.masterSeed = *master;
    // The same organisation or crew named twice would play and print the same rows twice.
    for (std::size_t i = 0; i < a.plan.organisations.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (a.plan.organisations[i] == a.plan.organisations[j]) {
                return fail(std::string("--organisations names '") + a.plan.organisations[i]->key +
                            "' twice");
            }
        }
    }
    if (a.plan.crews.size() == 2 && a.plan.crews[0] == a.plan.crews[1]) {
        return fail("--crews names '" + crewName(a.plan.crews[0]).toStdString() + "' twice");
    }
    if (a.plan.firstField - 1 + static_cast<long long>(a.plan.fields) > kMaxFirstField) {
        return fail("--first-field and --fields go past field " + std::to_string(kMaxFirstField));
    }
    if (studyCells(a.plan).empty()) {
        return fail("no organisation of --organisations can see from any sight of --sights");
    }
    return {a, {}};
}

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
        "  --organisations LIST  comma-separated, or all (default all):\n";
    for (const StudyOrganisation& o : studyOrganisations()) {
        std::string key = o.key;
        key.resize(24, ' ');
        text += "                          " + key + o.name + "\n";
    }
    text +=
        "  --sights LIST         metres, comma-separated, 5 to 25 on foot and 5 to 40 by\n"
        "                        vehicle in steps of 5 (default all, each within the range\n"
        "                        of its organisation)\n"
        "  --crews LIST          perfect,typical (default both)\n"
        "  --threads N           threads to play on (default every core); the figures are\n"
        "                        the same whatever the number\n"
        "  --summary             one row per organisation, sight and crew (mean, 10th and\n"
        "                        90th percentile, count) instead of one row per run\n"
        "  --help                this text\n"
        "\n"
        "Field 1 is the master's own field; each later field's code is derived from the\n"
        "master's and printed in the field_code column. Exit status 0 when the CSV was\n"
        "written, 2 for bad arguments, 1 when the output could not be written.\n";
    return text;
}

}  // namespace vornell
