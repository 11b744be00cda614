/*
 * Fills the table of functions through which windows ask and tell, once with Qt's modal dialogs
 * and once with stubs that answer at once. A window calls both in the same way, and a cancelled
 * question comes back as an empty optional. The save status line is made here too, as a hidden
 * label.
 */
#include "ui/widgets/dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

#include "ui/widgets/frame.h"

namespace vornell {

Dialogs standardDialogs() {
    Dialogs d;
    d.choosePath = [](QWidget* parent, const SaveQuestion& q) -> std::optional<SaveAnswer> {
        QString filter;
        if (q.open) {
            const QString path =
                QFileDialog::getOpenFileName(parent, q.caption, q.suggested, q.filters, &filter);
            // Qt reports a cancelled file dialog as an empty path.
            if (path.isEmpty()) {
                return std::nullopt;
            }
            return SaveAnswer{path, filter};
        }
        const QString path = QFileDialog::getSaveFileName(
            parent, q.caption, q.suggested, q.filters, &filter,
            q.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty()) {
            return std::nullopt;
        }
        return SaveAnswer{path, filter};
    };
    d.askText = [](QWidget* parent, const TextQuestion& q) -> std::optional<QString> {
        bool ok = false;
        const QString text =
            QInputDialog::getText(parent, q.caption, q.label, QLineEdit::Normal, q.current, &ok);
        // ok tells a cancelled box from an accepted empty one: the first gives nothing, the second
        // an empty string.
        return ok ? std::optional<QString>(text) : std::nullopt;
    };
    d.tell = [](QWidget* parent, const QString& caption, const QString& message) {
        QMessageBox::warning(parent, caption, message);
    };
    d.openFolder = [](const QString& folder) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };
    return d;
}

Dialogs cancellingDialogs() {
    Dialogs d;
    // Each function is set, even those that do nothing, because calling an empty std::function
    // throws.
    d.choosePath = [](QWidget*, const SaveQuestion&) { return std::optional<SaveAnswer>(); };
    d.askText = [](QWidget*, const TextQuestion&) { return std::optional<QString>(); };
    d.tell = [](QWidget*, const QString&, const QString&) {};
    d.openFolder = [](const QString&) {};
    return d;
}

QLabel* addSaveStatus(QWidget* parent, const QRect& where) {
    QLabel* said = addLabel(parent, QStringLiteral("lblSaved"), QString(), where,
                            {.points = 8.25, .align = Qt::AlignLeft | Qt::AlignVCenter});
    // With the format fixed as rich text, a < or & in a file name must be escaped before it is
    // shown.
    said->setTextFormat(Qt::RichText);
    said->setWordWrap(true);
    said->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
    said->hide();
    return said;
}

}  // namespace vornell
