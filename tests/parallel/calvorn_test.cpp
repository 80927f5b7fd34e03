// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parallel/calvorn.h"
#include "runtime/window/calculatorwindow.h"

#include "runtime/window/formbuilder.h"
#include "tests/support/windowtest.h"

#include <QApplication>
#include <QTest>

using runtime::Message;
using testsupport::Press;

namespace {

const Message kError{QStringLiteral("输入错误!请重新输入"), runtime::MessageStyle::Plain, {}};

} // namespace

class CalvornTest : public QObject {
    Q_OBJECT

private:
    testsupport::FormFixture m_form{tessel::Calvorn.title,
        [](runtime::ShowMessage show) { return std::make_unique<runtime::CalculatorWindow>(tessel::Calvorn, std::move(show)); },
        {"r1", "r2", "rx"}};

private slots:
    void init() { m_form.init(); }
    void cleanup() { m_form.cleanup(); }

    void controlsMatchTheForm_data()
    {
        // Twips / 15: (6720, 240) 3255 x 615 is (448, 16) 217 x 41; 21.75 pt is 29 px.
        const QColor button(192, 192, 255);
        const QColor unchecked;
        const QString greeting = QStringLiteral(
            "\u3000\u3000\u3000\u3000欢迎使用本程序\u3000\u3000\u3000\u3000\u3000本程序由Tessel开发小组设计，"
            "不足之处欢迎指出，谢谢！\u3000\u3000\u3000\u3000反馈：本项目的问题跟踪");
        testsupport::addControlRows({
            {"r1", {448, 16, 217, 41}, "", "R1", "", unchecked, Qt::black, 29},
            {"r2", {448, 72, 217, 41}, "", "R2", "", unchecked, Qt::black, 29},
            {"rx", {448, 128, 217, 41}, "", "RX", "", unchecked, Qt::black, 29},
            {"Command1", {336, 16, 97, 41}, "R1", "R1", "计算出R1的值", button, Qt::black, 35},
            {"Command2", {336, 72, 97, 41}, "R2", "R2", "计算出R2的值", button, Qt::black, 35},
            {"Command3", {336, 128, 97, 41}, "RX", "RX", "计算出并联后的阻值", button, Qt::black, 35},
            {"Picture1", {32, 16, 265, 289}, "", "电路图：R1与R2并联", "", unchecked, unchecked},
            {"Label1", {344, 200, 321, 121}, greeting, greeting, "", {255, 192, 192}, {255, 0, 255}, 21, true},
        });
    }

    void controlsMatchTheForm()
    {
        QFETCH(testsupport::ExpectedControl, expected);
        testsupport::compareControl(m_form.window(), expected);
    }

    void windowMatchesTheForm()
    {
        QWidget& window = m_form.window();
        QCOMPARE(window.windowTitle(), QStringLiteral("Calvorn"));
        QCOMPARE(window.size(), QSize(706, 346));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(192, 255, 192));
        testsupport::checkWindowIcon(window);
    }

    void focusStartsInR1AndTabFollowsTheForm()
    {
        QCOMPARE(QApplication::focusWidget(), &m_form.box("r1"));
        const QStringList order = testsupport::tabChain(8);
        // The label never takes the focus, so the chain comes back round to r1.
        QCOMPARE(order, (QStringList{"r1", "r2", "rx", "Command1", "Command2", "Command3", "Picture1", "r1"}));
    }

    void controlsStayPutWhenResized()
    {
        m_form.window().resize(1000, 700);
        QCOMPARE(m_form.box("r1").geometry(), QRect(448, 16, 217, 41));
        QCOMPARE(m_form.button("Command3").geometry(), QRect(336, 128, 97, 41));
    }

    void pressesWriteTheirOwnBoxOrShowTheError_data()
    {
        // Boxes: r1, r2, rx.
        const QStringList empty{"", "", ""};
        const std::vector<Message> none;
        const std::vector<Message> error{kError};
        testsupport::addPressRows({
            {"RX of 100 and 100", {"Command3", {"100", "100", ""}, {"100", "100", "50"}, none}},
            {"R1 from RX and R2", {"Command1", {"", "100", "50"}, {"100", "100", "50"}, none}},
            {"R2 over an earlier text", {"Command2", {"100", "earlier text", "50"}, {"100", "100", "50"}, none}},
            {"RX with a full-width digit", {"Command3", {"100", "３", ""}, {"100", "３", "2.9126213592233"}, none}},
            {"R1 below zero", {"Command1", {"", "50", "100"}, {"-100", "50", "100"}, none}},
            {"R1 with all empty", {"Command1", empty, empty, error}},
            {"R2 with all empty", {"Command2", empty, empty, error}},
            {"RX with all empty", {"Command3", empty, empty, error}},
            {"R2 with RX equal to R1", {"Command2", {"50", "earlier", "50"}, {"50", "earlier", "50"}, error}},
            {"RX with a unit", {"Command3", {"10k", "10", "6.875"}, {"10k", "10", "6.875"}, error}},
            {"R1 with RX of zero", {"Command1", {"3", "6", "0"}, {"3", "6", "0"}, error}},
            {"RX with a lone surrogate", {"Command3", {QChar(0xD800) + QStringLiteral("3"), "6", ""},
                {QChar(0xD800) + QStringLiteral("3"), "6", ""}, error}},
        });
    }

    void pressesWriteTheirOwnBoxOrShowTheError()
    {
        QFETCH(Press, press);
        testsupport::checkPress(m_form, press);
    }

    void longTextsAreKeptWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Press>("press");
        // 1.000…0e2 is 100 however many zeros: cut, it would read 1 and give another RX.
        QTest::newRow("R1 of 100 in 40,000 characters")
            << "1." + QString(40'000, u'0') + "e2" << Press{"Command3", {"", "100", ""}, {"", "100", "50"}, {}};
        // Cut, only the 5 and blanks would be left, which read as 5.
        QTest::newRow("R1 of 5 then junk past the limit")
            << "5" + QString(40'000, u' ') + "junk" << Press{"Command3", {"", "100", "old"}, {"", "100", "old"}, {kError}};
    }

    void longTextsAreKeptWhole()
    {
        QFETCH(QString, text);
        QFETCH(Press, press);
        testsupport::checkLongTextKeptWhole(m_form, "r1", text, press);
    }

    void keysPressAFocusedButtonAndNotABox()
    {
        CHECK_STEP(testsupport::checkKeysPressAFocusedButton(m_form, {"Command3", {"3", "6", ""}, {"3", "6", "2"}, {}}));
        testsupport::checkKeysPressAFocusedButton(m_form, {"Command1", {"", "", ""}, {"", "", ""}, {kError}});
    }

    void undoRestoresTheTypedText()
    {
        CHECK_STEP(testsupport::checkUndoRestoresTheTypedText(
            m_form, {"Command3", {"3", "6", "typed"}, {"3", "6", "2"}, {}}, "rx"));
        testsupport::checkUndoRestoresTheTypedText(m_form, {"Command3", {"3", "6", ""}, {"3", "6", "2"}, {}}, "rx");
    }

    void manyResultsLeaveTheUndoHistoryOneStepDeep()
    {
        m_form.setBoxes({"3", "6", "typed"});
        QPushButton& command3 = m_form.button("Command3");
        for (int i = 0; i < 100'000; ++i)
            command3.click();
        QLineEdit& rx = m_form.box("rx");
        QCOMPARE(rx.text(), QStringLiteral("2"));
        rx.setFocus();
        QTest::keyClick(&rx, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rx.text(), QStringLiteral("typed")); // what was there before the first result
        QTest::keyClick(&rx, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rx.text(), QString()); // before the typing: the results were one step
        QVERIFY(!rx.isUndoAvailable()); // and Qt's own history holds nothing
    }

    void lookIsTheSameUnderADarkPalette()
    {
        testsupport::checkLookUnderADarkPalette(m_form, {"100", "4.7", "3.19727891156463"});
    }

    void contextMenuIsChinese() { testsupport::checkContextMenuIsChinese(m_form, "r1"); }

    void longResultIsShownFromItsStart()
    {
        testsupport::checkLongResultShownFromItsStart(
            m_form, {"Command3", {"1", "2", ""}, {"1", "2", "0.666666666666667"}, {}}, "rx");
    }

    void pastedTextsReadAsTheyAreShown_data()
    {
        testsupport::addPressRows({
            {"RX with a line break after R1", {"Command3", {"100\n", "100", ""}, {"100\n", "100", "50"}, {}}},
            {"RX with a no-break space before R1", {"Command3", {"\u00A03", "6", ""}, {"\u00A03", "6", "2"}, {}}},
            {"R1 with a direction mark before R2", {"Command1", {"", "\u200E6", "2"}, {"3", "\u200E6", "2"}, {}}},
            {"R2 with a zero-width space inside RX", {"Command2", {"100", "", "5\u200B0"}, {"100", "100", "5\u200B0"}, {}}},
            {"RX with a no-break space inside R1", {"Command3", {"1\u00A0000", "6", ""}, {"1\u00A0000", "6", ""}, {kError}}},
        });
    }

    void pastedTextsReadAsTheyAreShown()
    {
        QFETCH(Press, press);
        testsupport::checkPastedPress(m_form, press);
    }

    void focusFramesScaleWithTheScreen() { testsupport::checkFocusFramesScaleWithTheScreen(m_form, "Command1", "Picture1"); }

    void screenReaderHearsTheForm()
    {
        testsupport::checkScreenReaderHearsTheForm(
            m_form, {"Command3", {"100", "300", ""}, {"100", "300", "75"}, {}}, QStringLiteral("电路图：R1与R2并联"));
    }

    void pressesWhileABoxIsOpenAreDropped()
    {
        testsupport::checkPressesWhileABoxIsOpenAreDropped(m_form, {"Command3", {"", "", "old"}, {"", "", "old"}, {kError}});
    }

    void realErrorBoxIsTitledTessel()
    {
        const std::unique_ptr<QWidget> window = m_form.openWithRealMessages();
        auto& command3 = testsupport::control<QPushButton>(*window, "Command3");
        const auto seen = testsupport::seeMessageBoxes([&] { testsupport::click(command3); });
        QCOMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen[0].text, QStringLiteral("输入错误!请重新输入"));
        QCOMPARE(seen[0].title, QStringLiteral("Tessel"));
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].buttons, QStringList{QStringLiteral("确定")});
    }
};

QTEST_MAIN(CalvornTest)
#include "calvorn_test.moc"
