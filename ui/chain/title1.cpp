#include "ui/chain/title1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/engine/run_start.h"
#include "core/field/field_code.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/keys.h"

namespace vornell {

namespace {

// Room for a code typed in groups with spaces or dashes between them.
constexpr int kCodeBoxMaxLength = 20;

}  // namespace

Title1::Title1(QWidget* parent) : Window(parent) {
    setupWindow(*this, QStringLiteral("Title1"), tr("Title"), colour::windowFace);
    // untranslated: the program's name
    addLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Vornell"), {200, 192, 289, 129},
             {.points = 24, .bold = true});
    addLabel(this, QStringLiteral("lblwait"),
             tr("After clicking \"Next\" please wait while the computer generates "
                "the problem. "),
             {240, 344, 209, 65}, {.points = 12});
    cmdNext_ = addButton(this, QStringLiteral("cmdNext"), tr("Next"), {656, 512, 81, 33},
                         {.points = 9.75});
    connect(cmdNext_, &QPushButton::clicked, this, &Title1::nextPressed);
    clickOnReturn(this, {cmdNext_});

    // The field code sits in the free bottom-left corner, made after Next so that Next keeps
    // the first place in the focus chain and the window opens as it always has.
    addLabel(this, QStringLiteral("lblCode"), tr("Field code"), {40, 512, 81, 33},
             {.points = 9.75});
    txtCode_ = addTextBox(this, QStringLiteral("txtCode"), QString(), {128, 512, 105, 33},
                          {.points = 9.75, .bold = true});
    txtCode_->setReadOnly(false);
    txtCode_->setFocusPolicy(Qt::StrongFocus);
    txtCode_->setMaxLength(kCodeBoxMaxLength);
    txtCode_->setAccessibleName(tr("Field code"));
    connect(txtCode_, &QLineEdit::textChanged, this, &Title1::codeEdited);
    // Enter after typing a code goes on, as Next would.
    connect(txtCode_, &QLineEdit::returnPressed, this, &Title1::nextPressed);
    lblCodeMessage_ =
        addLabel(this, QStringLiteral("lblCodeMessage"), QString(), {240, 504, 408, 49},
                 {.points = 9.75,
                  .back = colour::windowFace,
                  .text = QColor(160, 0, 0),
                  .align = Qt::AlignLeft | Qt::AlignVCenter});

    // Made last so that the focus chain of the controls above stays as it was.
    auto* planner = addButton(this, QStringLiteral("cmdPlanner"), tr("Planner"), {656, 456, 81, 33},
                              {.points = 9.75});
    connect(planner, &QPushButton::clicked, this, &Title1::plannerClicked);
    // Every run kept on this computer, before a run of this session has finished.
    auto* runs = addButton(this, QStringLiteral("cmdRuns"), tr("Runs"), {560, 456, 81, 33},
                           {.points = 9.75});
    connect(runs, &QPushButton::clicked, this, &Title1::runsClicked);
    auto* open = addButton(this, QStringLiteral("cmdOpenRun"), tr("Open run..."),
                           {448, 456, 97, 33}, {.points = 9.75});
    open->setToolTip(tr("Replays a run saved with Save run..."));
    connect(open, &QPushButton::clicked, this, &Title1::openRunClicked);
}

void Title1::load(SimulationState& s, std::uint32_t seed) {
    titleLoad(s);
    loadSeed_ = seed;
    txtCode_->setText(QString::fromStdString(encodeFieldCode(seed)));
}

std::optional<std::uint32_t> Title1::fieldSeed() const {
    const std::string typed = txtCode_->text().toStdString();
    if (isBlankFieldCode(typed)) {
        return loadSeed_;
    }
    return decodeFieldCode(typed).seed;
}

void Title1::fixFieldCode() {
    txtCode_->setReadOnly(true);
}

// Says at once what is wrong with a code, so the trainee can mend it before pressing Next.
void Title1::codeEdited() {
    const std::string typed = txtCode_->text().toStdString();
    const QString problem = isBlankFieldCode(typed)
                                ? QString()
                                : QString::fromStdString(decodeFieldCode(typed).problem);
    lblCodeMessage_->setText(problem);
    lblCodeMessage_->setAccessibleName(problem);
}

// A code that cannot be read would silently give some other field: Next waits until it is
// mended or cleared.
void Title1::nextPressed() {
    if (fieldSeed()) {
        emit nextClicked();
    }
}

}  // namespace vornell
