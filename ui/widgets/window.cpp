/*
 * Emits closing() before the base class handles the close event.
 */
#include "ui/widgets/window.h"

#include <QCloseEvent>

namespace vornell {

void Window::closeEvent(QCloseEvent* event) {
    emit closing();
    QWidget::closeEvent(event);
}

}  // namespace vornell
