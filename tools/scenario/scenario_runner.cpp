#include "tools/scenario/scenario_runner.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTranslator>
#include <QWidget>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "core/crews/click.h"
#include "core/crews/crew.h"
#include "core/crews/observation.h"
#include "tools/scenario/json_writer.h"
#include "ui/chain/screen_chain.h"
#include "ui/operation/operation_screen.h"
#include "ui/session/session.h"
#include "ui/widgets/thumb_slider.h"

namespace vornell::scenario {

namespace {

struct Click {
    QString control;
    QString window;  // empty: the top window
    // The answers to a file dialog and a text prompt the click opens; none: cancelled.
    std::optional<QString> file;
    std::optional<QString> text;
};
struct Drag {
    QString control;
    int value;
};
struct Tick {
    int count;
    bool quiet;
    std::optional<CrewKind> crew;  // a reference crew clicks before each tick
};
struct Type {
    QString control;
    QString text;
};
struct DumpField {};
struct Shot {
    QString file;
};
using Step = std::variant<Click, Drag, Tick, Type, DumpField, Shot>;

struct Scenario {
    std::uint32_t seed = 0;
    QString language;  // "de": the windows speak German; empty: English, whatever the system's
    std::vector<Step> steps;
};

// Raised while parsing: the scenario is malformed.
struct Malformed {
    std::string why;
};

bool isWholeNumber(const QJsonValue& v) {
    return v.isDouble() && std::floor(v.toDouble()) == v.toDouble();
}

QString requireString(const QJsonObject& o, const char* key, int index) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString() || v.toString().isEmpty()) {
        throw Malformed{"step " + std::to_string(index) + ": \"" + key +
                        "\" must be a non-empty string"};
    }
    return v.toString();
}

void allowOnly(const QJsonObject& o, std::initializer_list<const char*> keys, int index) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool known = false;
        for (const char* k : keys) {
            known = known || it.key() == QLatin1String(k);
        }
        if (!known) {
            throw Malformed{"step " + std::to_string(index) + ": unknown key \"" +
                            it.key().toStdString() + "\""};
        }
    }
}

Step parseStep(const QJsonValue& value, int index) {
    if (!value.isObject()) {
        throw Malformed{"step " + std::to_string(index) + " is not an object"};
    }
    const QJsonObject o = value.toObject();
    if (o.contains(QLatin1String("click"))) {
        allowOnly(o, {"click", "window", "file", "text"}, index);
        Click click{requireString(o, "click", index), {}, {}, {}};
        if (o.contains(QLatin1String("window"))) {
            click.window = requireString(o, "window", index);
        }
        if (o.contains(QLatin1String("file"))) {
            click.file = requireString(o, "file", index);
        }
        if (o.contains(QLatin1String("text"))) {
            const QJsonValue text = o.value(QLatin1String("text"));
            if (!text.isString()) {
                throw Malformed{"step " + std::to_string(index) + ": \"text\" must be a string"};
            }
            click.text = text.toString();
        }
        return click;
    }
    if (o.contains(QLatin1String("drag"))) {
        allowOnly(o, {"drag", "value"}, index);
        const QJsonValue v = o.value(QLatin1String("value"));
        if (!isWholeNumber(v) || std::abs(v.toDouble()) > 1e9) {
            throw Malformed{"step " + std::to_string(index) + ": \"value\" must be a whole number"};
        }
        return Drag{requireString(o, "drag", index), v.toInt()};
    }
    if (o.contains(QLatin1String("tick"))) {
        allowOnly(o, {"tick", "quiet", "crew"}, index);
        const QJsonValue n = o.value(QLatin1String("tick"));
        if (!isWholeNumber(n) || n.toDouble() < 1 || n.toDouble() > 10'000'000) {
            throw Malformed{"step " + std::to_string(index) +
                            ": \"tick\" must be a whole number from 1"};
        }
        const QJsonValue quiet = o.value(QLatin1String("quiet"));
        if (!quiet.isUndefined() && !quiet.isBool()) {
            throw Malformed{"step " + std::to_string(index) + ": \"quiet\" must be true or false"};
        }
        std::optional<CrewKind> crew;
        if (o.contains(QLatin1String("crew"))) {
            const QString kind = o.value(QLatin1String("crew")).toString();
            if (kind == QLatin1String("perfect")) {
                crew = CrewKind::Perfect;
            } else if (kind == QLatin1String("typical")) {
                crew = CrewKind::Typical;
            } else {
                throw Malformed{"step " + std::to_string(index) +
                                ": \"crew\" must be \"perfect\" or \"typical\""};
            }
        }
        return Tick{n.toInt(), quiet.toBool(false), crew};
    }
    if (o.contains(QLatin1String("type"))) {
        allowOnly(o, {"type", "text"}, index);
        const QJsonValue text = o.value(QLatin1String("text"));
        if (!text.isString()) {
            throw Malformed{"step " + std::to_string(index) + ": \"text\" must be a string"};
        }
        return Type{requireString(o, "type", index), text.toString()};
    }
    if (o.contains(QLatin1String("dump"))) {
        allowOnly(o, {"dump"}, index);
        if (o.value(QLatin1String("dump")).toString() != QLatin1String("field")) {
            throw Malformed{"step " + std::to_string(index) + ": only \"dump\": \"field\" exists"};
        }
        return DumpField{};
    }
    if (o.contains(QLatin1String("shot"))) {
        allowOnly(o, {"shot"}, index);
        return Shot{requireString(o, "shot", index)};
    }
    throw Malformed{"step " + std::to_string(index) + " has no known kind"};
}

Scenario parse(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        throw Malformed{"not JSON: " + error.errorString().toStdString() + " at offset " +
                        std::to_string(error.offset)};
    }
    if (!doc.isObject()) {
        throw Malformed{"the scenario must be a JSON object"};
    }
    const QJsonObject root = doc.object();
    const QJsonValue seed = root.value(QLatin1String("seed"));
    if (!isWholeNumber(seed) || seed.toDouble() < 0 || seed.toDouble() > 4294967295.0) {
        throw Malformed{"\"seed\" must be a whole number from 0 to 4294967295"};
    }
    const QJsonValue steps = root.value(QLatin1String("steps"));
    if (!steps.isArray()) {
        throw Malformed{"\"steps\" must be an array"};
    }
    Scenario scenario;
    scenario.seed = static_cast<std::uint32_t>(seed.toDouble());
    if (root.contains(QLatin1String("language"))) {
        const QJsonValue language = root.value(QLatin1String("language"));
        if (!language.isString() ||
            !QFile::exists(QStringLiteral(":/i18n/vornell_%1.qm").arg(language.toString()))) {
            throw Malformed{
                "\"language\" must name a language Vornell has a translation for, "
                "such as \"de\""};
        }
        scenario.language = language.toString();
    }
    int index = 0;
    const QJsonArray list = steps.toArray();
    for (const QJsonValue step : list) {
        scenario.steps.push_back(parseStep(step, index++));
    }
    return scenario;
}

// What the click now being carried out answers its dialogs with; each answer serves one
// dialog, and a dialog with none left is cancelled.
struct Answers {
    std::optional<QString> file;
    std::optional<QString> text;
};

// No one sits at the runner's screen: a dialog is answered by the step's keys or cancelled,
// boxes that only tell are passed over, no folder is opened, and a new field takes the
// clock's seed, as the program's does.
SessionDialogs runnerDialogs(Answers& answers) {
    SessionDialogs d = standardSessionDialogs();
    d.ask.choosePath = [&answers](QWidget*, const SaveQuestion&) -> std::optional<SaveAnswer> {
        if (!answers.file) {
            return std::nullopt;
        }
        const QString path = QDir::current().absoluteFilePath(*answers.file);
        answers.file.reset();
        return SaveAnswer{path, {}};
    };
    d.ask.askText = [&answers](QWidget*, const TextQuestion&) {
        std::optional<QString> text = answers.text;
        answers.text.reset();
        return text;
    };
    d.ask.tell = [](QWidget*, const QString&, const QString&) {};
    d.ask.openFolder = [](const QString&) {};
    // Pictures and files made again must come out the same: SOURCE_DATE_EPOCH, where it is
    // set, stands for the clock's time of day.
    bool fixed = false;
    const qint64 epoch = qgetenv("SOURCE_DATE_EPOCH").toLongLong(&fixed);
    if (fixed) {
        d.now = [epoch] { return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC); };
    }
    return d;
}

// A step that could not be carried out.
struct StepError {
    std::string why;
};

// The trace could not be written: the run cannot be reported, so it is not carried on.
struct TraceLost {
    std::string why;
};

// Writes text to the trace, and fails loudly when the stream has refused it. A write that
// only fills the stream's buffer fails later, at the flush that passes it on: flush is set
// where the caller needs to know that everything written so far has gone out.
void writeTrace(std::ostream& trace, const std::string& text, bool flush = false) {
    errno = 0;
    trace << text;
    if (flush) {
        trace.flush();
    }
    if (!trace) {
        throw TraceLost{errno != 0 ? std::strerror(errno) : "the stream refused the write"};
    }
}

// The named controls of one window, in the order they were made.
struct Control {
    std::string name;
    QWidget* widget;
};

class Runner {
  public:
    Runner(std::uint32_t seed, std::ostream& trace)
        : session_(seed, runnerDialogs(answers_)), trace_(trace) {
        // A new run's windows may take the addresses of the last run's; its crews and
        // their view start afresh with it.
        QObject::connect(&session_, &Session::runStarted, [this] {
            controls_.clear();
            watch_.reset();
            crews_.clear();
        });
        session_.start();
    }

    void run(int index, const Step& step) {
        if (session_.ended()) {
            throw StepError{"the program has ended"};
        }
        std::visit([&](const auto& s) { carryOut(index, s); }, step);
    }

  private:
    void carryOut(int index, const Click& click) {
        QWidget* window = click.window.isEmpty() ? session_.top() : openWindow(click.window);
        QWidget* control = findControl(window, click.control);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            answers_ = {click.file, click.text};
            button->click();
            answers_ = {};
        } else if (qobject_cast<QScrollBar*>(control)) {
            throw StepError{"slider " + click.control.toStdString() + " takes a drag, not a click"};
        }
        // A click on a label or text box runs no handler.
        writeLine(index, std::nullopt, false);
    }

    void carryOut(int index, const Drag& drag) {
        auto* slider = dynamic_cast<ThumbSlider*>(findControl(session_.top(), drag.control));
        if (!slider) {
            throw StepError{drag.control.toStdString() + " is not a slider"};
        }
        if (drag.value < slider->minimum() || drag.value > slider->maximum()) {
            throw StepError{"value " + std::to_string(drag.value) + " is outside " +
                            drag.control.toStdString() + "'s range"};
        }
        slider->dragTo(drag.value);
        writeLine(index, std::nullopt, false);
    }

    void carryOut(int index, const Tick& tick) {
        OperationScreen* screen = session_.chain().operationScreen();
        if (!screen) {
            throw StepError{"no operation screen is open"};
        }
        const Organisation organisation = screen->organisation();
        if (!watch_) {
            watch_.emplace(organisation);
            watch_->afterLoad(session_.chain().state(), screen->controls());
            screen->reportSightings();
        }
        for (int t = 1; t <= tick.count; ++t) {
            if (tick.crew) {
                crewClicks(index, t, *tick.crew, *screen, organisation);
            }
            screen->timerTick();
            watch_->afterTick(session_.chain().state(), screen->controls(), screen->seen());
            if (!tick.quiet || t == tick.count) {
                writeLine(index, t, false);
            }
        }
    }

    // The crew looks at the view as the screen shows it now and clicks, each click a real
    // one on the screen's control with a trace line of its own.
    void crewClicks(int index, int t, CrewKind kind, OperationScreen& screen,
                    Organisation organisation) {
        auto [it, fresh] = crews_.try_emplace(kind);
        if (fresh) {
            it->second = makeCrew(kind, session_.chain().seed());
        }
        Observation view = watch_->current();
        for (const std::string& name : clickableNames(organisation)) {
            if (auto* box = screen.findChild<QAbstractButton*>(QString::fromStdString(name))) {
                setClickableChecked(organisation, view.controls, name, box->isChecked());
            }
        }
        ClickList decided;
        it->second->decide(view, decided);
        for (const ControlId id : decided) {
            const std::string name = controlName(id);
            const QString control = QString::fromStdString(name);
            if (auto* button = qobject_cast<QAbstractButton*>(findControl(&screen, control))) {
                button->click();
            }
            const bool onTop = session_.top() == &screen;
            writeLine(index, t, false,
                      CrewClick{name, onTop ? std::string() : screen.objectName().toStdString()});
        }
    }

    // Replaces the whole text as a person selecting it and typing over it would: the box's
    // own length limit applies and its edit and change handlers run.
    void carryOut(int index, const Type& type) {
        auto* box = qobject_cast<QLineEdit*>(findControl(session_.top(), type.control));
        if (!box) {
            throw StepError{type.control.toStdString() + " is not a text box"};
        }
        if (box->isReadOnly()) {
            throw StepError{"text box " + type.control.toStdString() + " is read-only"};
        }
        box->selectAll();
        box->insert(type.text);
        writeLine(index, std::nullopt, false);
    }

    void carryOut(int index, const DumpField&) { writeLine(index, std::nullopt, true); }

    void carryOut(int index, const Shot& shot) {
        QWidget* window = session_.top();
        if (!window->grab().save(shot.file, "PNG")) {
            throw StepError{"could not save " + shot.file.toStdString()};
        }
        writeLine(index, std::nullopt, false);
    }

    QWidget* openWindow(const QString& name) const {
        for (QWidget* w : session_.windows()) {
            if (w->objectName() == name) {
                return w;
            }
        }
        throw StepError{"window " + name.toStdString() + " is not open"};
    }

    QWidget* findControl(QWidget* window, const QString& name) {
        for (const Control& c : controlsOf(window)) {
            if (c.name == name.toStdString()) {
                if (c.widget->isHidden()) {
                    throw StepError{"control " + c.name + " is hidden"};
                }
                if (!c.widget->isEnabled()) {
                    throw StepError{"control " + c.name + " is disabled"};
                }
                return c.widget;
            }
        }
        throw StepError{"window " + window->objectName().toStdString() + " has no control " +
                        name.toStdString()};
    }

    const std::vector<Control>& controlsOf(QWidget* window) {
        auto [it, fresh] = controls_.try_emplace(window);
        if (fresh) {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                const bool named =
                    !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
                const bool control = qobject_cast<QAbstractButton*>(w) ||
                                     qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                                     qobject_cast<QScrollBar*>(w);
                if (named && control) {
                    it->second.push_back({w->objectName().toStdString(), w});
                }
            }
        }
        return it->second;
    }

    // A crew's click that a trace line follows: the control, and its window when that is
    // not the top one.
    struct CrewClick {
        std::string control;
        std::string window;
    };

    void writeLine(int index, std::optional<int> tick, bool field,
                   const std::optional<CrewClick>& crew = std::nullopt) {
        JsonWriter json;
        json.beginObject();
        json.key("step");
        json.value(static_cast<long long>(index));
        if (tick) {
            json.key("tick");
            json.value(static_cast<long long>(*tick));
        }
        if (crew) {
            json.key("by");
            json.value(std::string("crew"));
            json.key("click");
            json.value(crew->control);
            if (!crew->window.empty()) {
                json.key("window");
                json.value(crew->window);
            }
        }
        json.key("top");
        json.value(session_.top()->objectName().toStdString());
        json.key("windows");
        json.beginArray();
        for (QWidget* w : session_.windows()) {
            json.value(w->objectName().toStdString());
        }
        json.endArray();
        json.key("state");
        writeState(json, field);
        json.key("controls");
        json.beginObject();
        for (QWidget* w : session_.windows()) {
            json.key(w->objectName().toStdString());
            writeControls(json, w);
        }
        json.endObject();
        // The operation screen's clock, once one is open: its pace and whether it runs.
        if (OperationScreen* screen = session_.chain().operationScreen()) {
            json.key("timeMove");
            json.beginObject();
            json.key("intervalMs");
            json.value(static_cast<long long>(screen->timeMove().interval()));
            json.key("enabled");
            json.value(screen->timeMove().isActive());
            json.endObject();
        }
        if (session_.ended()) {
            json.key("ended");
            json.value(true);
        }
        json.endObject();
        json.text() += '\n';
        writeTrace(trace_, json.text());
    }

    void writeState(JsonWriter& json, bool field) {
        json.beginObject();
        visitFields(session_.chain().state(), field ? FieldSet::RunAndField : FieldSet::Run,
                    [&json](const char* name, const auto& v) {
                        json.key(name);
                        writeValue(json, v);
                    });
        json.endObject();
    }

    static void writeValue(JsonWriter& json, i16 v) { json.value(static_cast<long long>(v)); }
    static void writeValue(JsonWriter& json, double v) { json.value(v); }
    template <class Sequence>
    static void writeValue(JsonWriter& json, const Sequence& values) {
        json.beginArray();
        for (const auto& v : values) {
            writeValue(json, v);
        }
        json.endArray();
    }

    void writeControls(JsonWriter& json, QWidget* window) {
        json.beginObject();
        for (const Control& c : controlsOf(window)) {
            json.key(c.name);
            json.beginObject();
            json.key("visible");
            json.value(!c.widget->isHidden());
            if (auto* box = qobject_cast<QCheckBox*>(c.widget)) {
                json.key("checked");
                json.value(box->isChecked());
            } else if (auto* option = qobject_cast<QRadioButton*>(c.widget)) {
                json.key("checked");
                json.value(option->isChecked());
            } else if (auto* label = qobject_cast<QLabel*>(c.widget)) {
                json.key("text");
                json.value(label->text().toStdString());
            } else if (auto* text = qobject_cast<QLineEdit*>(c.widget)) {
                json.key("text");
                json.value(text->text().toStdString());
            } else if (auto* slider = qobject_cast<QScrollBar*>(c.widget)) {
                json.key("value");
                json.value(static_cast<long long>(slider->value()));
            }
            json.endObject();
        }
        json.endObject();
    }

    Answers answers_;
    Session session_;
    std::ostream& trace_;
    // What the view has shown, kept from the first tick on, and the crews that have played.
    std::optional<ViewWatch> watch_;
    std::map<CrewKind, std::unique_ptr<Crew>> crews_;
    std::map<QWidget*, std::vector<Control>> controls_;
};

}  // namespace

int runScenario(const QByteArray& text, std::ostream& trace, std::ostream& messages) {
    Scenario scenario;
    try {
        scenario = parse(text);
    } catch (const Malformed& m) {
        messages << "vornell-scenario: malformed scenario: " << m.why << '\n';
        return kMalformed;
    }
    // The windows speak the scenario's language, or English, and write numbers as it does;
    // the program's own language and the default locale come back when the run is done.
    QTranslator translator;
    const QLocale before;
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QLocale::setDefault(scenario.language.isEmpty() ? QLocale::c() : QLocale(scenario.language));
    if (!scenario.language.isEmpty() &&
        translator.load(QStringLiteral(":/i18n/vornell_%1.qm").arg(scenario.language))) {
        QCoreApplication::installTranslator(&translator);
    }
    try {
        Runner runner(scenario.seed, trace);
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            try {
                runner.run(static_cast<int>(i), scenario.steps[i]);
            } catch (const StepError& e) {
                JsonWriter json;
                json.beginObject();
                json.key("step");
                json.value(static_cast<long long>(i));
                json.key("error");
                json.value(e.why);
                json.endObject();
                writeTrace(trace, json.text() + '\n', true);
                return kStepFailed;
            }
        }
        writeTrace(trace, {}, true);
    } catch (const TraceLost& lost) {
        messages << "vornell-scenario: cannot write the trace: " << lost.why << '\n';
        return kMalformed;
    }
    return kCompleted;
}

}  // namespace vornell::scenario
