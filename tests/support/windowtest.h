#pragma once

#include "runtime/window/messagebox.h"

#include <QColor>
#include <QLineEdit>
#include <QRect>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// What the window tests share: driving the real boxes and buttons, recording the messages
// a window shows, and reading a real message box while it is open.
namespace testsupport {

// Stands in for the modal box: remembers every message in the order shown.
class MessageRecorder {
public:
    runtime::ShowMessage sink()
    {
        return [this](QWidget*, const runtime::Message& message) { m_shown.push_back(message); };
    }
    const std::vector<runtime::Message>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<runtime::Message> m_shown;
};

// Replaces the box's text the way a user does: select all, then type, where what a
// keyboard has no key for (full-width forms, ideographs) comes from an input method.
void typeInto(QLineEdit& box, const QString& text);

inline void click(QPushButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

// How one control of a form must look, in device-independent pixels (twips / 15) and
// pixel font sizes (points × 4/3). An invalid colour is not checked.
struct ExpectedControl {
    QString name;
    QRect geometry;
    QString text; // a button's caption or a label's text; "" for a box
    QString tooltip;
    QColor background;
    QColor foreground;
    int fontPixels = 0;
    bool bold = false;
};

// Adds the column "expected" and one row per control, named after it, to a data function.
void addControlRows(const std::vector<ExpectedControl>& controls);

// Compares the control of `window` named expected.name with `expected`.
void compareControl(QWidget& window, const ExpectedControl& expected);

// The names of the widgets the focus passes through, starting where it is, over `count`
// presses of Tab.
QStringList tabChain(int count);

// What a real message box showed, read while it was open.
struct SeenMessageBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs `press` (which opens modal boxes) and reads each box that opens, then presses its
// button, so the press can finish. Gives the boxes in the order they were shown.
std::vector<SeenMessageBox> seeMessageBoxes(const std::function<void()>& press);

} // namespace testsupport
Q_DECLARE_METATYPE(testsupport::ExpectedControl)
