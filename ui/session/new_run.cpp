/*
 * Builds a fixed-size window with a line of guidance and three buttons. Two of them pass their
 * click on as a signal of the window, and Cancel closes it. Nothing here starts a run: whoever
 * holds the window connects to its signals and acts on the choice.
 */
#include "ui/session/new_run.h"

#include <QPushButton>

#include "ui/widgets/frame.h"

namespace vornell {

// Qt::Window gives it a frame of its own even with a parent, which otherwise would show it inside
// itself.
NewRun::NewRun(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("NewRun"));
    setWindowTitle(tr("New run"));
    setFixedSize(344, 137);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour::windowFace);
    setPalette(palette);
    setAutoFillBackground(true);
    addLabel(
        this, QStringLiteral("lblNewRun"),
        tr("Start the next run from the title screen: on the same field (the "
           "same field code), or on a new field."),
        {16, 16, 312, 49},
        {.points = 9.75, .back = colour::windowFace, .align = Qt::AlignLeft | Qt::AlignVCenter});
    auto* same = addButton(this, QStringLiteral("cmdSameField"), tr("Same field"), {16, 80, 97, 33},
                           {.points = 9.75});
    auto* fresh = addButton(this, QStringLiteral("cmdNewField"), tr("New field"), {128, 80, 97, 33},
                            {.points = 9.75});
    auto* cancel = addButton(this, QStringLiteral("cmdCancel"), tr("Cancel"), {248, 80, 81, 33},
                             {.points = 9.75});
    // Signal joined to signal: the choice goes out, but the window stays open unless a receiver
    // closes it.
    connect(same, &QPushButton::clicked, this, &NewRun::sameFieldClicked);
    connect(fresh, &QPushButton::clicked, this, &NewRun::newFieldClicked);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace vornell
