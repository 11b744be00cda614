// What shows through the screens' push buttons: a repaint of what lies beneath leaves a
// button alone unless it changed where the button lets it show.
#include <gtest/gtest.h>
#include <QImage>
#include <QWidget>

#include "ui/widgets/caption_controls.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

// Every pixel of the button that is not wholly its own, drawn in each look it takes on a
// screen, lies in showsThrough().
TEST(CaptionButton, OnlyTheCornersShowWhatLiesBeneath) {
    QWidget window;
    window.resize(300, 120);
    for (const QSize size : {QSize(57, 25), QSize(65, 33), QSize(113, 25), QSize(30, 70)}) {
        QPushButton* button = addButton(&window, QStringLiteral("cmdTry"), QStringLiteral("Pause"),
                                        QRect(QPoint(10, 10), size));
        window.show();
        for (int look = 0; look < 5; ++look) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << "x" << size.height() << " look " << look);
            button->setEnabled(look != 1);
            button->setDown(look == 2);
            button->setDefault(look == 3);
            if (look == 4) {
                button->setText(QStringLiteral("Resume"));
                button->setFocus(Qt::TabFocusReason);
            }
            QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            button->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
            const QRegion through = static_cast<CaptionButton*>(button)->showsThrough();
            int corners = 0;
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    if (qAlpha(drawn.pixel(x, y)) != 255) {
                        ASSERT_TRUE(through.contains(QPoint(x, y))) << x << "," << y;
                        ++corners;
                    }
                }
            }
            EXPECT_GT(corners, 0);
        }
        delete button;
    }
}

}  // namespace
}  // namespace vornell
