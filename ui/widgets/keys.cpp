/*
 * Ties keys to buttons through shortcuts that are children of the window, and adds each key's name
 * to the button's tool tip. Whether a button may be pressed is tested when the key arrives, not
 * when it is bound.
 */
#include "ui/widgets/keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace vornell {

namespace {

bool pressable(const QAbstractButton* button) {
    return !button->isHidden() && button->isEnabled();
}

void nameKey(QAbstractButton* button, const QString& keyName) {
    // The existing tip is extended, so a tip set later would wipe out the key. "Next" becomes
    // "Next: key Return".
    const QString what = button->toolTip().isEmpty() ? button->text().trimmed() : button->toolTip();
    button->setToolTip(
        QCoreApplication::translate("vornell::keys", "%1: key %2").arg(what, keyName));
}

}  // namespace

void clickOnKey(QWidget* window, const QKeySequence& key, const QString& keyName,
                QAbstractButton* button) {
    auto* shortcut = new QShortcut(key, window);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (pressable(button)) {
            button->click();
        }
    });
    nameKey(button, keyName);
}

void clickOnReturn(QWidget* window, const std::vector<QAbstractButton*>& buttons) {
    // The list is captured by copy because the caller's vector may be gone when a key arrives; the
    // buttons themselves must live as long as window.
    const auto press = [buttons] {
        for (QAbstractButton* b : buttons) {
            if (pressable(b)) {
                b->click();
                // One key press clicks one button at most, even if that click makes a later one
                // pressable.
                return;
            }
        }
    };
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        QObject::connect(shortcut, &QShortcut::activated, window, press);
    }
    for (QAbstractButton* b : buttons) {
        nameKey(b, QCoreApplication::translate("vornell::keys", "Return"));
    }
}

}  // namespace vornell
