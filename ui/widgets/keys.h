#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

class QAbstractButton;
class QWidget;

namespace vornell {

// Keys of play. Each acts only while its window is the active one, and presses its button
// exactly as a click would, so that a key and a click can never differ; a hidden or
// disabled button is left alone, as it is to the mouse. The key is named in the button's
// tool tip: after the tip it had, or after its caption where it had none.

// key (with its modifiers, if any) on window clicks button.
void clickOnKey(QWidget* window, const QKeySequence& key, const QString& keyName,
                QAbstractButton* button);

// Return, or the keypad's Enter, on window clicks the first of buttons that is shown and
// enabled (a window whose Next depends on a choice holds one button per choice).
void clickOnReturn(QWidget* window, const std::vector<QAbstractButton*>& buttons);

}  // namespace vornell
