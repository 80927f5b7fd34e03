// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The third calculator, made of a solver and a description only, passes the suite every
// calculator's window passes.
#include "tests/support/doubler.h"

#include "tests/support/calculatorsuite.h"

using runtime::Message;
using testsupport::Press;

namespace {

// Holds the values expected of the Doubler calculator and runs the shared suite on them. The
// constants are defined ahead of kDoubler because it copies them while it is being initialised,
// and one file's constants are initialised in order. The calculator itself is only bound by
// reference at that point. The main function makes the application, then the suite over kDoubler,
// and returns the status of runTests.
const Message kError{QStringLiteral("不是数!"), runtime::MessageStyle::Plain, {}};

// Boxes: a, b. Twips / 15: (2400, 240) 1500 x 615 is (160, 16) 100 x 41; 21.75 pt is 29 px
// and 15.75 pt 21 px.
const QColor kButton(192, 192, 255);
// A default QColor is invalid and so equals no real colour. It fills the places where the table
// states none: the backgrounds of the boxes and both colours of the picture.
const QColor kUnchecked;

// A press reads as button, texts of a and b before, texts after, messages. "B of 21" puts 21 in a,
// presses Command2 and expects 42 in b with no message. In the error rows the target keeps its old
// text. The long text is a 1 with 40,000 zeros after its point and then e2, so it reads as 100 and
// gives 200.
const testsupport::Expectations kDoubler{
    .calculator = doubler::Doubler,
    .boxes = {"a", "b"},
    .caption = QStringLiteral("Doubler"),
    .size = {280, 240},
    .background = {255, 255, 224},
    .controls =
        {
            {"a", {160, 16, 100, 41}, "", "A", "", kUnchecked, Qt::black, 29},
            {"b", {160, 72, 100, 41}, "", "B", "", kUnchecked, Qt::black, 29},
            {"Command1", {16, 16, 120, 41}, "A", "A", "由B算出A", kButton, Qt::black, 21},
            {"Command2", {16, 72, 120, 41}, "B", "B", "由A算出B", kButton, Qt::black, 21},
            {"Picture1", {16, 128, 244, 100}, "", "电路图", "", kUnchecked, kUnchecked},
        },
    .tabChain = {"a", "b", "Command1", "Command2", "Picture1", "a"},
    .presses =
        {
            {"B of 21", {"Command2", {"21", ""}, {"21", "42"}, {}}},
            {"A of 7", {"Command1", {"", "7"}, {"3.5", "7"}, {}}},
            {"B over an earlier text", {"Command2", {"1.5", "earlier"}, {"1.5", "3"}, {}}},
            {"B with A empty", {"Command2", {"", "old"}, {"", "old"}, {kError}}},
            {"A with a unit in B", {"Command1", {"old", "10k"}, {"old", "10k"}, {kError}}},
            {"B past the largest double", {"Command2", {"1e308", ""}, {"1e308", ""}, {kError}}},
        },
    .longTexts =
        {
            {"A of 100 in 40,000 characters", "a", "1." + QString(40'000, u'0') + "e2",
                {"Command2", {"", ""}, {"", "200"}, {}}},
        },
    .keyPresses = {{"Command2", {"3", ""}, {"3", "6"}, {}}, {"Command1", {"", ""}, {"", ""}, {kError}}},
    .undos = {{{"Command2", {"3", "typed"}, {"3", "6"}, {}}, "b"}},
    .manyResults = {{"Command2", {"3", "typed"}, {"3", "6"}, {}}, "b"},
    .darkPaletteTexts = {"3", "6"},
    .menuBox = "a",
    .longResult = {{"Command2", {"1.23456789012345", ""}, {"1.23456789012345", "2.4691357802469"}, {}}, "b"},
    .pastedPresses =
        {
            {"B with a no-break space before A", {"Command2", {"\u00A03", ""}, {"\u00A03", "6"}, {}}},
            {"A with a line break after B", {"Command1", {"", "8\n"}, {"4", "8\n"}, {}}},
        },
    .focusFrameButton = "Command1",
    .picture = "Picture1",
    .spokenPress = {"Command2", {"21", ""}, {"21", "42"}, {}},
    .pictureName = QStringLiteral("电路图"),
    .pressesWhileABoxIsOpen = {{"the error", {"Command2", {"", "old"}, {"", "old"}, {kError}}}},
    .realBoxesPress = {"Command2", {"", ""}, {"", ""}, {}},
    .realBoxes = {{QStringLiteral("不是数!"), QStringLiteral("Doubler"), QMessageBox::NoIcon,
        {QStringLiteral("确定")}}},
};

} // namespace

// Qt needs an application before the first widget. As locals are destroyed in reverse order, the
// suite also goes before the application does. With a single object in the list, any test function
// named on the command line can only be one of the suite's.
int main(int argc, char** argv)
{
    testsupport::TestApplication application(argc, argv);
    testsupport::CalculatorSuite shared(kDoubler);
    return testsupport::runTests(argc, argv, {&shared});
}
