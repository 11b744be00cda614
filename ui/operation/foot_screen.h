#pragma once

#include <QRect>
#include <QString>
#include <array>

#include "ui/operation/operation_screen.h"
#include "ui/widgets/display_box.h"
#include "ui/widgets/frame.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vornell {

// Places of one searcher's row of boxes, and their captions where they differ from
// "Spray", "L", "A" and "R".
struct SearcherRowPlaces {
    QRect spray;
    QRect l;
    QRect a;
    QRect r;
    QString caption;  // one caption for all four boxes, when set
};

// Where a foot screen puts the controls that every foot screen has.
struct FootLayout {
    QRect lblsec;
    QRect txtSec;
    QRect lblMin;
    QRect txtMin;
    QRect chkShow;
    QString showCaption;
    QRect optMove;
    QRect optAlign;
    std::array<SearcherRowPlaces, kSearchers + 1> rows;  // rows 1..6
    QRect lblOver;
    QString overText;
    QRect next;
    QString nextName;
    Look nextLook;
    QRect scaleBar;
};

// The rows of Spray and L/A/R boxes as most foot screens place them: Spray boxes two to a
// line from sprayTop, 32 px between lines; L, A and R boxes one row per searcher from
// steerTop, 32 px apart, at the given x.
std::array<SearcherRowPlaces, kSearchers + 1> standardRows(int sprayLeft, int sprayRight,
                                                           int sprayTop, int steerTop,
                                                           std::array<int, 3> steerX,
                                                           std::array<int, 3> steerXRow1);

// The frame every foot operation screen shares: the view, the clock boxes, ShowAll,
// Move/Align, the rows of searcher boxes with the L/A/R click rule, the end notice, Next
// and the scale bar, each tied to its value. A screen gives its organisation and its layout
// and adds its own controls.
class FootScreen : public OperationScreen {
    Q_OBJECT

  public:
    FootScreen(SimulationState& s, Rng& rng, Organisation o, const FootLayout& layout);

  protected:
    QCheckBox* sprayBox(int k) const { return rows_[k][0]; }

  private:
    void steerClicked(int k, int which, bool checked);

    DisplayBox* txtSec_;
    DisplayBox* txtMin_;
    QCheckBox* chkShow_;
    QRadioButton* optMove_;
    QRadioButton* optAlign_;
    QLabel* lblOver_;
    QPushButton* next_;
    std::array<std::array<QCheckBox*, 4>, kSearchers + 1> rows_{};
};

}  // namespace vornell
