// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tessel's window: the suite every calculator's window passes, with Tessel's own values.
#include "parallel/calvorn.h"

#include "tests/support/calculatorsuite.h"

using runtime::Message;
using testsupport::Press;

namespace {

// The text ends its first clause with an ASCII exclamation mark, where Dravik's messages use the
// full-width one, so don't even the two out. The title is left empty here, yet the realBoxes row
// expects the box on screen to be titled Tessel.
const Message kError{QStringLiteral("输入错误!请重新输入"), runtime::MessageStyle::Plain, {}};
// One empty text for each name in `.boxes`, in the same order. Rows use it both before and after a
// press, since a failed calculation must leave the boxes as they were.
const QStringList kEmpty{"", "", ""};

// Boxes: r1, r2, rx. Twips / 15: (6720, 240) 3255 x 615 is (448, 16) 217 x 41; 21.75 pt is
// 29 px.
const QColor kButton(192, 192, 255);
// A default-constructed QColor is invalid, so it differs from every real colour, black included.
const QColor kUnchecked;
// The ideographic spaces, in runs of four, five and four, belong to the text, and the escapes keep
// them countable. Label1's row gives this string twice, so an edit here changes both expectations.
const QString kGreeting = QStringLiteral(
    "\u3000\u3000\u3000\u3000欢迎使用本程序\u3000\u3000\u3000\u3000\u3000本程序由Tessel开发小组设计，"
    "不足之处欢迎指出，谢谢！\u3000\u3000\u3000\u3000反馈：本项目的问题跟踪");

// A press lists its button, the boxes before, the boxes after and the messages. R1 from RX 100 and
// R2 50 is 1 / (1/100 - 1/50) = -100, accepted without a message; RX equal to R1 makes that
// difference zero, so the error comes and the text "earlier" stays. Results have up to fifteen
// significant digits without trailing zeros: 100 beside 3 gives 300/103, shown as 2.9126213592233.
// A pasted direction mark disappears from its box, while a no-break space stays. Designated
// initializers must follow the order in which Expectations declares its members.
const testsupport::Expectations kCalvorn{
    .calculator = tessel::Calvorn,
    .boxes = {"r1", "r2", "rx"},
    .caption = QStringLiteral("Calvorn"),
    .size = {706, 346},
    .background = {192, 255, 192},
    .controls =
        {
            {"r1", {448, 16, 217, 41}, "", "R1", "", kUnchecked, Qt::black, 29},
            {"r2", {448, 72, 217, 41}, "", "R2", "", kUnchecked, Qt::black, 29},
            {"rx", {448, 128, 217, 41}, "", "RX", "", kUnchecked, Qt::black, 29},
            {"Command1", {336, 16, 97, 41}, "R1", "R1", "计算出R1的值", kButton, Qt::black, 35},
            {"Command2", {336, 72, 97, 41}, "R2", "R2", "计算出R2的值", kButton, Qt::black, 35},
            {"Command3", {336, 128, 97, 41}, "RX", "RX", "计算出并联后的阻值", kButton, Qt::black, 35},
            {"Picture1", {32, 16, 265, 289}, "", "电路图：R1与R2并联", "", kUnchecked, kUnchecked},
            {"Label1", {344, 200, 321, 121}, kGreeting, kGreeting, "", {255, 192, 192}, {255, 0, 255}, 21, true},
        },
    // The label never takes the focus, so the chain comes back round to r1.
    .tabChain = {"r1", "r2", "rx", "Command1", "Command2", "Command3", "Picture1", "r1"},
    .presses =
        {
            {"RX of 100 and 100", {"Command3", {"100", "100", ""}, {"100", "100", "50"}, {}}},
            {"R1 from RX and R2", {"Command1", {"", "100", "50"}, {"100", "100", "50"}, {}}},
            {"R2 over an earlier text", {"Command2", {"100", "earlier text", "50"}, {"100", "100", "50"}, {}}},
            {"RX with a full-width digit", {"Command3", {"100", "３", ""}, {"100", "３", "2.9126213592233"}, {}}},
            {"R1 below zero", {"Command1", {"", "50", "100"}, {"-100", "50", "100"}, {}}},
            {"R1 with all empty", {"Command1", kEmpty, kEmpty, {kError}}},
            {"R2 with all empty", {"Command2", kEmpty, kEmpty, {kError}}},
            {"RX with all empty", {"Command3", kEmpty, kEmpty, {kError}}},
            {"R2 with RX equal to R1", {"Command2", {"50", "earlier", "50"}, {"50", "earlier", "50"}, {kError}}},
            {"RX with a unit", {"Command3", {"10k", "10", "6.875"}, {"10k", "10", "6.875"}, {kError}}},
            {"R1 with RX of zero", {"Command1", {"3", "6", "0"}, {"3", "6", "0"}, {kError}}},
            {"RX with a lone surrogate",
                {"Command3", {QChar(0xD800) + QStringLiteral("3"), "6", ""},
                    {QChar(0xD800) + QStringLiteral("3"), "6", ""}, {kError}}},
        },
    .longTexts =
        {
            // 1.000…0e2 is 100 however many zeros: cut, it would read 1 and give another RX.
            {"R1 of 100 in 40,000 characters", "r1", "1." + QString(40'000, u'0') + "e2",
                {"Command3", {"", "100", ""}, {"", "100", "50"}, {}}},
            // Cut, only the 5 and blanks would be left, which read as 5.
            {"R1 of 5 then junk past the limit", "r1", "5" + QString(40'000, u' ') + "junk",
                {"Command3", {"", "100", "old"}, {"", "100", "old"}, {kError}}},
        },
    .keyPresses = {{"Command3", {"3", "6", ""}, {"3", "6", "2"}, {}}, {"Command1", kEmpty, kEmpty, {kError}}},
    .undos =
        {
            {{"Command3", {"3", "6", "typed"}, {"3", "6", "2"}, {}}, "rx"},
            {{"Command3", {"3", "6", ""}, {"3", "6", "2"}, {}}, "rx"},
        },
    .manyResults = {{"Command3", {"3", "6", "typed"}, {"3", "6", "2"}, {}}, "rx"},
    .darkPaletteTexts = {"100", "4.7", "3.19727891156463"},
    .menuBox = "r1",
    .longResult = {{"Command3", {"1", "2", ""}, {"1", "2", "0.666666666666667"}, {}}, "rx"},
    .pastedPresses =
        {
            {"RX with a line break after R1", {"Command3", {"100\n", "100", ""}, {"100\n", "100", "50"}, {}}},
            {"RX with a no-break space before R1", {"Command3", {"\u00A03", "6", ""}, {"\u00A03", "6", "2"}, {}}},
            {"R1 with a direction mark before R2, the mark taken out",
                {"Command1", {"", "\u200E6", "2"}, {"3", "6", "2"}, {}}},
            {"R2 with a zero-width space inside RX",
                {"Command2", {"100", "", "5\u200B0"}, {"100", "100", "5\u200B0"}, {}}},
            {"RX with a no-break space inside R1",
                {"Command3", {"1\u00A0000", "6", ""}, {"1\u00A0000", "6", ""}, {kError}}},
        },
    .focusFrameButton = "Command1",
    .picture = "Picture1",
    .spokenPress = {"Command3", {"100", "300", ""}, {"100", "300", "75"}, {}},
    .pictureName = QStringLiteral("电路图：R1与R2并联"),
    .pressesWhileABoxIsOpen = {{"the error", {"Command3", {"", "", "old"}, {"", "", "old"}, {kError}}}},
    // Its one box has no icon, and the program's title.
    .realBoxesPress = {"Command3", kEmpty, kEmpty, {}},
    .realBoxes = {{QStringLiteral("输入错误!请重新输入"), QStringLiteral("Tessel"), QMessageBox::NoIcon,
        {QStringLiteral("确定")}}},
};

} // namespace

// No class with Q_OBJECT is declared here, so there is no .moc include at the end as in Dravik's
// test; adding such a class would call for one.
int main(int argc, char** argv)
{
    // Declared first, so that it exists before the suite and, as locals are destroyed in reverse
    // order, goes after it.
    testsupport::TestApplication application(argc, argv);
    // The expectations are a constant at namespace scope, initialised before this line runs and
    // alive until after main returns, so they outlast the suite.
    testsupport::CalculatorSuite shared(kCalvorn);
    // The list holds the address of a local, which stays valid because the call ends before main
    // does. What it returns becomes the exit status of the process.
    return testsupport::runTests(argc, argv, {&shared});
}
