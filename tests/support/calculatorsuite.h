// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/form/calculatordescription.h"
#include "tests/support/windowtest.h"

#include <QApplication>
#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

// What every calculator's window must do, as one suite of window tests run for each
// calculator with that calculator's own expected values, written by hand from its design:
// never worked out from the description under test.
namespace testsupport {

// A press, and the box it writes.
struct PressInto {
    Press press;
    QString target;
};

// A long text typed into `box`, kept whole, and the press that then reads it.
struct LongText {
    const char* name;
    QString box;
    QString text;
    Press press;
};

struct Expectations {
    const runtime::CalculatorDescription& calculator; // what is built and tested
    QStringList boxes; // the boxes' names, in the order of the presses' texts

    // The window: caption, client size, background, and each control, in the table's order.
    QString caption;
    QSize size;
    QColor background;
    std::vector<ExpectedControl> controls;
    // The focus at start and after each Tab, round to the first box again.
    QStringList tabChain;

    // Presses by the mouse; what each writes and shows.
    std::vector<std::pair<const char*, Press>> presses;
    std::vector<LongText> longTexts;
    // Pressed by Return, Enter and Space on the focused button: each shows a message or
    // changes a box.
    std::vector<Press> keyPresses;
    std::vector<PressInto> undos;
    // A hundred thousand presses in a row, the target first holding "typed": Ctrl+Z gives
    // "typed" back, then the empty box.
    PressInto manyResults;
    QStringList darkPaletteTexts;
    QString menuBox;
    PressInto longResult; // a result longer than its box
    std::vector<std::pair<const char*, Press>> pastedPresses;
    QString focusFrameButton;
    QString picture;
    Press spokenPress;
    QString pictureName; // what a screen reader is told the picture shows
    std::vector<std::pair<const char*, Press>> pressesWhileABoxIsOpen;
    // A press with the real message boxes, and the boxes it shows, in order.
    Press realBoxesPress;
    std::vector<SeenMessageBox> realBoxes;
};

class CalculatorSuite : public QObject {
    Q_OBJECT

public:
    explicit CalculatorSuite(const Expectations& expected);

private slots:
    void init();
    void cleanup();

    void controlsMatchTheForm_data();
    void controlsMatchTheForm();
    void windowMatchesTheForm();
    void focusStartsInTheFirstBoxAndTabFollowsTheForm();
    void controlsStayPutWhenResized();
    void pressesWriteTheirOwnBoxOrShowTheirMessages_data();
    void pressesWriteTheirOwnBoxOrShowTheirMessages();
    void longTextsAreKeptWhole_data();
    void longTextsAreKeptWhole();
    void keysPressAFocusedButtonAndNotABox();
    void undoRestoresTheTypedText();
    void manyResultsLeaveTheUndoHistoryOneStepDeep();
    void lookIsTheSameUnderADarkPalette();
    void contextMenuIsChinese();
    void longResultIsShownFromItsStart();
    void pastedTextsReadAsTheyAreShown_data();
    void pastedTextsReadAsTheyAreShown();
    void focusFramesScaleWithTheScreen();
    void screenReaderHearsTheForm();
    void pressesWhileABoxIsOpenAreDropped_data();
    void pressesWhileABoxIsOpenAreDropped();
    void realMessageBoxesReadAsDesigned();

private:
    const Expectations& m_expected;
    FormFixture m_form;
};

// The application of a window test's main, as QTEST_MAIN makes one; made before the tests.
class TestApplication : public QApplication {
public:
    TestApplication(int& argc, char** argv);
};

// Runs each test object in turn as QTEST_MAIN runs one, for a calculator's window test: the
// shared suite and the calculator's own tests. Test functions named on the command line run
// in whichever object has them. Gives 0 when every one passed.
int runTests(int argc, char** argv, std::initializer_list<QObject*> tests);

} // namespace testsupport
