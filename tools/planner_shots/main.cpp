// vornell-planner-shots: the README's pictures of the Planner window (not installed).
//
//   vornell-planner-shots OUTDIR
//
// Plays a study of 30 fields of one master in the window, waits for it, marks two runs of
// a trainee (shown on the charts), and saves the window with each tab shown: the choice,
// each chart, the table and the fields.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>
#include <cstdio>

#include "core/field/field_code.h"
#include "ui/planner/planner.h"
#include "ui/widgets/frame.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The README's pictures write their figures in C form, whatever the system's language.
    QLocale::setDefault(QLocale::c());
    vornell::applyAppearance(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vornell-planner-shots OUTDIR\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    vornell::Planner planner(*vornell::decodeFieldCode("2XM1SJDC").seed);
    planner.findChild<QSpinBox*>(QStringLiteral("spnFields"))->setValue(30);
    planner.show();
    planner.startStudy();
    // Until the window's own timer has seen the end and drawn every cell.
    auto* cancel = planner.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    while (planner.studyRunning() || cancel->isEnabled()) {
        app.processEvents();
        QThread::msleep(50);
    }
    app.processEvents();

    // Two runs a trainee might have made: five on foot halting at 15 m, two vehicles at 30 m.
    vornell::CrewRun foot;
    foot.results = {.areaHa = 15,
                    .patchesInStrip = 20,
                    .patchesSprayed = 17,
                    .foundPercent = 80,
                    .elapsedMinutes = 19,
                    .minutesPerSqKm = 126,
                    .patchesOutside = 1,
                    .densityPerSqKm = 172,
                    .pesticideL = 3.44,
                    .reposMinutes = 35,
                    .totalMinutes = 161};
    // Labelled as the session labels its runs.
    planner.addTraineeRun({QStringLiteral("Run 1: ") +
                               vornell::organisationName(vornell::Organisation::AllSprayHalt, 5) +
                               QStringLiteral("; sight 15 m"),
                           {.team = 5, .sight = 15},
                           vornell::runFigures(foot, 5)});
    vornell::CrewRun vehicles;
    vehicles.results = {.areaHa = 12,
                        .patchesInStrip = 15,
                        .patchesSprayed = 11,
                        .foundPercent = 73,
                        .elapsedMinutes = 7,
                        .minutesPerSqKm = 58,
                        .patchesOutside = 0,
                        .densityPerSqKm = 172,
                        .pesticideL = 3.44,
                        .reposMinutes = 18,
                        .totalMinutes = 76};
    planner.addTraineeRun({QStringLiteral("Run 2: ") +
                               vornell::organisationName(vornell::Organisation::Vehicles, 2) +
                               QStringLiteral("; sight 30 m"),
                           {.vehicle = true, .team = 2, .sight = 30},
                           vornell::runFigures(vehicles, 2)});

    planner.findChild<QCheckBox*>(QStringLiteral("chkSessionRuns"))->setChecked(true);
    auto* tabs = planner.findChild<QTabWidget*>(QStringLiteral("tabs"));
    const std::array<const char*, 6> names{"planner-choose.png", "planner-found.png",
                                           "planner-cost.png",   "planner-field.png",
                                           "planner-table.png",  "planner-fields.png"};
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        tabs->setCurrentIndex(i);
        app.processEvents();
        const QString file = out.filePath(QString::fromLatin1(names[static_cast<std::size_t>(i)]));
        if (!planner.grab().save(file)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(file));
            return 1;
        }
        std::printf("made %s\n", qPrintable(file));
    }
    return 0;
}
