// The screens' display boxes: what they show, and that the cheaper layout of a clock box
// draws every text it shows exactly as the ordinary one.
#include <gtest/gtest.h>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include "ui/widgets/display_box.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

TEST(DisplayBox, WithoutShapingItsTextsLookTheSame) {
    QStringList texts = {QStringLiteral("sec"), QStringLiteral("min"), QStringLiteral("Halt"),
                         QStringLiteral("Spray"), QStringLiteral("-1")};
    // Every pair of digits side by side, and longer runs.
    for (int n = 0; n < 10000; n += n < 1000 ? 1 : 37) {
        texts << QString::number(n);
    }
    QWidget window;
    window.resize(200, 100);
    for (const Look look : {Look{}, Look{.points = 9.75}}) {
        for (const int width : {41, 49}) {
            const QRect place(10, 10, width, 25);
            DisplayBox* plain =
                addTextBox(&window, QStringLiteral("txtPlain"), QString(), place, look);
            DisplayBox* shaped = addTextBox(&window, QStringLiteral("txtShaped"), QString(),
                                            place.translated(0, 40), look);
            plain->skipShaping();
            window.show();
            for (const QString& text : texts) {
                SCOPED_TRACE(testing::Message()
                             << look.points << " pt, " << width << " px: " << text.toStdString());
                plain->setText(text);
                shaped->setText(text);
                ASSERT_EQ(plain->grab().toImage(), shaped->grab().toImage());
            }
            delete plain;
            delete shaped;
        }
    }
}

}  // namespace
}  // namespace vornell
