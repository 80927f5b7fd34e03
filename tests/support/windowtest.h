// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/form/calculatordescription.h"
#include "runtime/messages/messagebox.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// What the window tests share: one fixture that makes the window under test afresh for each
// test, access to its real boxes and buttons, a recorder for the messages it shows, the
// table that every control of a form is compared with, and the behaviours both programs'
// boxes and buttons must have, each checked on the real widgets.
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

// The control `name` of a window, found by its object name as any outside test would; a
// missing or misnamed one, or one of another type, stops the test at once.
template <typename Control>
Control& control(QWidget& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name, Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("the window has no control %s of the type asked for", qPrintable(name));
    return *found;
}

// The window under test, made with a message recorder in init() and gone in cleanup().
// Boxes and buttons are found with control(), so a missing or misnamed one stops the test
// at once.
class FormFixture {
public:
    // The window of `calculator`; `boxes`: the names of its boxes, in the order setBoxes()
    // and boxTexts() use.
    FormFixture(const runtime::CalculatorDescription& calculator, QStringList boxes);

    void init();
    void cleanup() { m_window.reset(); }

    QWidget& window() { return *m_window; }
    QLineEdit& box(const QString& name);
    QPushButton& button(const QString& name);
    MessageRecorder& messages() { return m_messages; }

    // Types each text into its box, in the order of the constructor's names.
    void setBoxes(const QStringList& texts);
    void setBoxes(QWidget& window, const QStringList& texts); // another window of the program
    QStringList boxTexts();
    // Where the box `name` is in the order of the constructor's names.
    qsizetype boxIndex(const QString& name) const;
    const QStringList& boxNames() const { return m_boxes; }

    // Another window of the program, shown, with the real message boxes.
    std::unique_ptr<QWidget> openWithRealMessages();
    // A window of the program, shown, with messages recorded elsewhere.
    std::unique_ptr<QWidget> open(runtime::ShowMessage showMessage);

private:
    const runtime::CalculatorDescription& m_calculator;
    QStringList m_boxes;
    MessageRecorder m_messages;
    std::unique_ptr<QWidget> m_window;
};

// Replaces the box's text the way a user does: select all, then type, where what a
// keyboard has no key for (full-width forms, ideographs) comes from an input method.
void typeInto(QLineEdit& box, const QString& text);

// Types `text` where the box's cursor is: printable ASCII from the keyboard, everything
// else (control characters too) as an input method commits it.
void typeAtCursor(QLineEdit& box, const QString& text);

// Pastes `text` into the box at its cursor with Ctrl+V, through the clipboard.
void pasteInto(QLineEdit& box, const QString& text);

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
    QString accessibleName; // what a screen reader announces
    QString tooltip; // also what a screen reader reads as the description
    QColor background;
    QColor foreground;
    int fontPixels = 0;
    bool bold = false;
};

// Adds the column "expected" and one row per control, named after it, to a data function.
void addControlRows(const std::vector<ExpectedControl>& controls);

// Compares the control of `window` named expected.name with `expected`; a button's face
// is also grabbed, and must show its colour at rest and change when pressed or focused.
void compareControl(QWidget& window, const ExpectedControl& expected);

// The names of the widgets the focus passes through, starting where it is, over `count`
// presses of Tab.
QStringList tabChain(int count);

// One press of a button, from the texts of every box before it to the texts after it and
// the messages shown, in order.
struct Press {
    QString button;
    QStringList before;
    QStringList after;
    std::vector<runtime::Message> shown;
};

// Adds the column "press" and one row per named press to a data function.
void addPressRows(const std::vector<std::pair<const char*, Press>>& presses);

// Types press.before into the boxes, clicks the button and compares what follows.
void checkPress(FormFixture& form, const Press& press);

// What a real message box showed, read while it was open.
struct SeenMessageBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

enum class Dismiss { ByMouse, ByReturn };

// Runs `press` (which opens modal boxes) and reads each box that opens, runs `meanwhile`
// while it is open, then dismisses it, so the press can finish. Gives the boxes in the
// order they were shown.
std::vector<SeenMessageBox> seeMessageBoxes(const std::function<void()>& press, Dismiss dismiss = Dismiss::ByMouse,
    const std::function<void(QMessageBox&)>& meanwhile = {});

// With the real boxes: while the first box of `press` is open, a screen reader's press
// action on every button of the window, and click() from code, are dropped: nothing is
// written behind the box, no other box opens, and no box is shown again while it is open.
void checkPressesWhileABoxIsOpenAreDropped(FormFixture& form, const Press& press);

// The window icon is offered at 32 pixels and at 64, there the same picture with each pixel
// doubled and nothing new in it.
void checkWindowIcon(QWidget& window);

// The behaviours every form's boxes and buttons share, on the fixture's window:

// A text far past QLineEdit's default limit, put into `box` by setting it near the limit,
// typing across it and pasting the rest, is kept whole; pressing `button` then gives
// `after` (and shows `shown`).
void checkLongTextKeptWhole(FormFixture& form, const QString& box, const QString& text, const Press& press);

// Return and Enter press a button that has the focus, and Space does too; in a box they
// press nothing. `press` must show at least one message or change a box.
void checkKeysPressAFocusedButton(FormFixture& form, const Press& press);

// After one, two or three presses write a result, one Ctrl+Z in its box brings back the
// text typed there before the first of them, and Ctrl+Y or Ctrl+Shift+Z gives the result
// again.
void checkUndoRestoresTheTypedText(FormFixture& form, const Press& press, const QString& target);

// With `texts` in its boxes, a window made under a dark application palette looks just as
// one made under a light palette: boxes, captions, picture box and all.
void checkLookUnderADarkPalette(FormFixture& form, const QStringList& texts);

// The menu a box opens itself speaks Chinese, with Qt's translations as the program's
// set-up (setUpApplication, which the fixture calls) installs them.
void checkContextMenuIsChinese(FormFixture& form, const QString& box);

// After `press` writes a result too long for its box, the box shows the result from its
// first character, just as when a person moves there, and not from its end.
void checkLongResultShownFromItsStart(FormFixture& form, const Press& press, const QString& target);

// Pastes press.before into the boxes through the clipboard, with whatever the texts were
// copied with (a line break, a no-break space, a direction mark), clicks the button and
// compares what follows.
void checkPastedPress(FormFixture& form, const Press& press);

// A focused button and a focused picture box show a dotted frame, and its line and dots
// are one device-independent pixel: one device pixel at ratio 1 and two at ratio 2.
void checkFocusFramesScaleWithTheScreen(FormFixture& form, const QString& button, const QString& picture);

// What a screen reader is told: the window is a window named by its caption, the picture
// is an image named `pictureName`, and a box's text is a single run of attributes. The
// result `press` writes is announced with its box's name ("RX 75"), while the focus stays
// where it was.
void checkScreenReaderHearsTheForm(FormFixture& form, const Press& press, const QString& pictureName);

} // namespace testsupport

namespace runtime {

// How QCOMPARE shows a message, and a list of them, when they differ: by what they say.
char* toString(const Message& message);
char* toString(const std::vector<Message>& messages);

} // namespace runtime

// Runs a helper's checks and leaves the calling function at once if one of them failed: a
// failed QCOMPARE inside a helper leaves only the helper.
#define CHECK_STEP(...)                                                                                                \
    do {                                                                                                               \
        __VA_ARGS__;                                                                                                   \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

Q_DECLARE_METATYPE(testsupport::ExpectedControl)
Q_DECLARE_METATYPE(testsupport::Press)
