// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/calculatorsuite.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTest>

#include <algorithm>

namespace testsupport {

// Checks one calculator's window against a table of expected values, with a test function for each
// thing the window must do. QtTest calls init before a test function, or before each of its rows,
// and cleanup after it, so those two calls on m_form frame every row. A function ending in _data
// fills the rows that its namesake fetches. The table is held by reference and must outlive the
// suite. At the end, runTests shares the command line out among several test objects and joins
// their results into one status.
CalculatorSuite::CalculatorSuite(const Expectations& expected)
    : m_expected(expected), m_form(expected.calculator, expected.boxes)
{
}

void CalculatorSuite::init()
{
    m_form.init();
}

void CalculatorSuite::cleanup()
{
    m_form.cleanup();
}

void CalculatorSuite::controlsMatchTheForm_data()
{
    addControlRows(m_expected.controls);
}

void CalculatorSuite::controlsMatchTheForm()
{
    QFETCH(ExpectedControl, expected);
    compareControl(m_form.window(), expected);
}

void CalculatorSuite::windowMatchesTheForm()
{
    QWidget& window = m_form.window();
    QCOMPARE(window.windowTitle(), m_expected.caption);
    QCOMPARE(window.size(), m_expected.size);
    QCOMPARE(window.palette().color(QPalette::Window), m_expected.background);
    checkWindowIcon(window);
}

void CalculatorSuite::focusStartsInTheFirstBoxAndTabFollowsTheForm()
{
    QCOMPARE(QApplication::focusWidget(), &m_form.box(m_expected.boxes.first()));
    // The length of the expected list sets how many stops are gathered. The Doubler's list has six
    // names for five controls, since the last stop is the first box again.
    QCOMPARE(tabChain(static_cast<int>(m_expected.tabChain.size())), m_expected.tabChain);
}

void CalculatorSuite::controlsStayPutWhenResized()
{
    m_form.window().resize(1000, 700);
    for (const ExpectedControl& control : m_expected.controls) {
        // Only direct children are searched, because a widget's geometry is relative to its
        // parent: a match deeper down would give a place that is not in window coordinates.
        auto* widget = m_form.window().findChild<QWidget*>(control.name, Qt::FindDirectChildrenOnly);
        // For a missing control QVERIFY2 returns from the test here, before the null pointer is
        // used below.
        QVERIFY2(widget, qPrintable(control.name));
        QCOMPARE(widget->geometry(), control.geometry);
    }
}

void CalculatorSuite::pressesWriteTheirOwnBoxOrShowTheirMessages_data()
{
    addPressRows(m_expected.presses);
}

void CalculatorSuite::pressesWriteTheirOwnBoxOrShowTheirMessages()
{
    QFETCH(Press, press);
    checkPress(m_form, press);
}

void CalculatorSuite::longTextsAreKeptWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Press>("press");
    for (const LongText& row : m_expected.longTexts)
        QTest::newRow(row.name) << row.box << row.text << row.press;
}

void CalculatorSuite::longTextsAreKeptWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(Press, press);
    checkLongTextKeptWhole(m_form, box, text, press);
}

void CalculatorSuite::keysPressAFocusedButtonAndNotABox()
{
    // The list runs inside one test function without rows, so init is called once and the presses
    // follow each other on the same form.
    for (const Press& press : m_expected.keyPresses)
        CHECK_STEP(checkKeysPressAFocusedButton(m_form, press));
}

void CalculatorSuite::undoRestoresTheTypedText()
{
    for (const auto& [press, target] : m_expected.undos)
        CHECK_STEP(checkUndoRestoresTheTypedText(m_form, press, target));
}

void CalculatorSuite::manyResultsLeaveTheUndoHistoryOneStepDeep()
{
    const auto& [press, target] = m_expected.manyResults;
    m_form.setBoxes(press.before);
    QPushButton& button = m_form.button(press.button);
    // click() needs no mouse events, which keeps so many presses quick. Each press must give the
    // same result for the comparison below to hold: the Doubler reads 3 from a and writes 6 to b,
    // and b is not an input of that press.
    for (int i = 0; i < 100'000; ++i)
        button.click();
    QLineEdit& box = m_form.box(target);
    QCOMPARE(m_form.boxTexts(), press.after);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("typed")); // what was there before the first result
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QString()); // before the typing: the results were one step
    QVERIFY(!box.isUndoAvailable()); // and Qt's own history holds nothing
}

void CalculatorSuite::lookIsTheSameUnderADarkPalette()
{
    checkLookUnderADarkPalette(m_form, m_expected.darkPaletteTexts);
}

void CalculatorSuite::contextMenuIsChinese()
{
    checkContextMenuIsChinese(m_form, m_expected.menuBox);
}

void CalculatorSuite::longResultIsShownFromItsStart()
{
    checkLongResultShownFromItsStart(m_form, m_expected.longResult.press, m_expected.longResult.target);
}

void CalculatorSuite::pastedTextsReadAsTheyAreShown_data()
{
    addPressRows(m_expected.pastedPresses);
}

void CalculatorSuite::pastedTextsReadAsTheyAreShown()
{
    QFETCH(Press, press);
    checkPastedPress(m_form, press);
}

void CalculatorSuite::focusFramesScaleWithTheScreen()
{
    checkFocusFramesScaleWithTheScreen(m_form, m_expected.focusFrameButton, m_expected.picture);
}

void CalculatorSuite::screenReaderHearsTheForm()
{
    checkScreenReaderHearsTheForm(m_form, m_expected.spokenPress, m_expected.pictureName);
}

void CalculatorSuite::pressesWhileABoxIsOpenAreDropped_data()
{
    addPressRows(m_expected.pressesWhileABoxIsOpen);
}

void CalculatorSuite::pressesWhileABoxIsOpenAreDropped()
{
    QFETCH(Press, press);
    checkPressesWhileABoxIsOpenAreDropped(m_form, press);
}

void CalculatorSuite::realMessageBoxesReadAsDesigned()
{
    const Press& press = m_expected.realBoxesPress;
    const std::unique_ptr<QWidget> window = m_form.openWithRealMessages();
    m_form.setBoxes(*window, press.before);
    auto& button = control<QPushButton>(*window, press.button);
    const auto seen = seeMessageBoxes([&] { click(button); });
    // The sizes come first, as a mismatch returns from the test and so keeps the loop from
    // indexing past the end of realBoxes.
    QCOMPARE(seen.size(), m_expected.realBoxes.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].text, m_expected.realBoxes[i].text);
        QCOMPARE(seen[i].title, m_expected.realBoxes[i].title);
        QCOMPARE(seen[i].icon, m_expected.realBoxes[i].icon);
        QCOMPARE(seen[i].buttons, m_expected.realBoxes[i].buttons);
    }
    // Read in the order of m_expected.boxes, which is also the order of the texts in press.after.
    QStringList after;
    for (const QString& name : m_expected.boxes)
        after << control<QLineEdit>(*window, name).text();
    QCOMPARE(after, press.after);
}

namespace {

// Whether `test` has the test function a command-line argument names ("name" or "name:tag").
bool hasFunction(const QObject& test, const QString& argument)
{
    // The part before the first colon: "longTextsAreKeptWhole:some row" gives
    // "longTextsAreKeptWhole", and an argument without a colon is taken whole.
    const QString name = argument.section(u':', 0, 0);
    const QMetaObject& meta = *test.metaObject();
    // Starts at the methods of the object's own class, so that slots inherited from QObject, such
    // as deleteLater, do not count as test functions.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Slot && QString::fromLatin1(method.name()) == name)
            return true;
    }
    return false;
}

} // namespace

TestApplication::TestApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Fixes the pixel size of fonts given in points, whatever the screen: 21.75 pt is 21.75 * 96 /
    // 72 = 29 px.
    setAttribute(Qt::AA_Use96Dpi, true);
}

int runTests(int argc, char** argv, std::initializer_list<QObject*> tests)
{
    // The arguments that name a test function of one of the objects go to that object;
    // every other one, an option or its value, to each.
    std::vector<char*> options{argv[0]};
    std::vector<char*> names;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // An argument that no object claims, such as a misspelt function name, counts as an option
        // here and so reaches each object that runs.
        const bool named =
            std::any_of(tests.begin(), tests.end(), [&](QObject* test) { return hasFunction(*test, argument); });
        (named ? names : options).push_back(argv[i]);
    }
    int status = 0;
    for (QObject* test : tests) {
        std::vector<char*> own = options;
        for (char* name : names) {
            if (hasFunction(*test, QString::fromLocal8Bit(name)))
                own.push_back(name);
        }
        // Without this skip QTest would get no function name for the object and would run all of
        // its tests.
        if (!names.empty() && own.size() == options.size())
            continue; // none of the functions named is this object's
        // The statuses are joined by OR, so a failure in one object survives a pass in the next.
        // The result is not a count: 1 and 2 give 3, but 1 and 1 give 1.
        status |= QTest::qExec(test, static_cast<int>(own.size()), own.data());
    }
    return status;
}

} // namespace testsupport
