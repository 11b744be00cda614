#pragma once

#include <QLineEdit>
#include <QWidget>
#include <map>
#include <string>

#include "ui/chain/screen_chain.h"

namespace vornell::test {

// The window of the chain named name, or nullptr while none has opened.
inline QWidget* windowNamed(const ScreenChain& chain, const std::string& name) {
    for (QWidget* w : chain.windows()) {
        if (w->objectName().toStdString() == name) {
            return w;
        }
    }
    return nullptr;
}

// What every text box of window shows, by name.
inline std::map<std::string, std::string> textBoxes(QWidget* window) {
    std::map<std::string, std::string> out;
    for (auto* box : window->findChildren<QLineEdit*>()) {
        out[box->objectName().toStdString()] = box->text().toStdString();
    }
    return out;
}

}  // namespace vornell::test
