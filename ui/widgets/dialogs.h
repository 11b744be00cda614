#pragma once

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QRect;
class QWidget;

namespace vornell {

// A file to save to (or to open), as a window asks for one.
struct SaveQuestion {
    QString caption;
    QString suggested;  // a whole path, or a file name in the dialog's own folder
    QString filters;    // as QFileDialog takes them: "CSV files (*.csv);;All files (*)"
    // A class file is added to, not replaced: choosing an existing one is no overwrite.
    bool confirmOverwrite = true;
    // A file to open, not to save to: it must exist, and nothing is written to it.
    bool open = false;
};

// The path chosen, and which of the question's filters was picked (empty when unknown).
struct SaveAnswer {
    QString path;
    QString filter;
};

// A line of text a window asks for.
struct TextQuestion {
    QString caption;
    QString label;
    QString current;
};

// Everything the program asks of the person at the screen, or tells them in a box, or
// hands to the desktop. Every window gets it from whoever made it, so that a test or the
// scenario runner answers in code and nothing ever waits for a person under test.
struct Dialogs {
    // The file to save to, or nothing when the person cancelled.
    std::function<std::optional<SaveAnswer>(QWidget* parent, const SaveQuestion& question)>
        choosePath;
    // The text typed, or nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const TextQuestion& question)> askText;
    // A message in a box of its own, which only needs reading.
    std::function<void(QWidget* parent, const QString& caption, const QString& message)> tell;
    // Opens a folder in the desktop's file manager.
    std::function<void(const QString& folder)> openFolder;
};

// The standard file dialog, input box and warning box, and the desktop's file manager.
Dialogs standardDialogs();

// Answers as a person who cancels everything, reads nothing and opens nothing would: what
// a window gets when no one has given it a way to ask.
Dialogs cancellingDialogs();

// The line where a window says which file a save wrote (with a link that opens its folder)
// or why it wrote none: lblSaved, hidden until the first save.
QLabel* addSaveStatus(QWidget* parent, const QRect& where);

}  // namespace vornell
