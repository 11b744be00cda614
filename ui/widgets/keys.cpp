#include "ui/widgets/keys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace vornell {

namespace {

bool pressable(const QAbstractButton* button) {
    return !button->isHidden() && button->isEnabled();
}

void nameKey(QAbstractButton* button, const QString& keyName) {
    button->setToolTip(button->text().trimmed() + QStringLiteral(": key ") + keyName);
}

}  // namespace

void clickOnKey(QWidget* window, int key, const QString& keyName, QAbstractButton* button) {
    auto* shortcut = new QShortcut(QKeySequence(key), window);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (pressable(button)) {
            button->click();
        }
    });
    nameKey(button, keyName);
}

void clickOnReturn(QWidget* window, const std::vector<QAbstractButton*>& buttons) {
    const auto press = [buttons] {
        for (QAbstractButton* b : buttons) {
            if (pressable(b)) {
                b->click();
                return;
            }
        }
    };
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        QObject::connect(shortcut, &QShortcut::activated, window, press);
    }
    for (QAbstractButton* b : buttons) {
        nameKey(b, QStringLiteral("Return"));
    }
}

}  // namespace vornell
