// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parallel/calvorn.h"

#include "parallel/parallelsolver.h"

#include <array>

namespace tessel {
namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::FontDescription;
using runtime::Rgb;

// Shared by the three boxes, so that R1, R2 and RX stay alike. The height of 615 in kControls is a
// fixed number for boxes and buttons both: it does not follow a change of size here or in
// kButtonFont.
constexpr FontDescription kBoxFont{"宋体", 21.75};
constexpr FontDescription kButtonFont{"宋体", 26.25};
constexpr FontDescription kLabelFont{"华文新魏", 15.75, true};
constexpr Rgb kButtonColour{192, 192, 255};

// The literals join into one string with no newline in it. The runs of U+3000, the full-width
// space, are its only spacing, so where the text falls depends on their number and on the label's
// width and font.
constexpr const char* kGreeting =
    "\u3000\u3000\u3000\u3000欢迎使用本程序\u3000\u3000\u3000\u3000\u3000"
    "本程序由Tessel开发小组设计，不足之处欢迎指出，谢谢！"
    "\u3000\u3000\u3000\u3000反馈：本项目的问题跟踪";

// clang-format off
constexpr std::array kControls{
    ControlDescription{.name = "r1", .kind = ControlKind::TextBox, .left = 6720, .top = 240, .width = 3255, .height = 615,
        .accessibleName = "R1", .font = kBoxFont},
    ControlDescription{.name = "r2", .kind = ControlKind::TextBox, .left = 6720, .top = 1080, .width = 3255, .height = 615,
        .accessibleName = "R2", .font = kBoxFont},
    ControlDescription{.name = "rx", .kind = ControlKind::TextBox, .left = 6720, .top = 1920, .width = 3255, .height = 615,
        .accessibleName = "RX", .font = kBoxFont},
    ControlDescription{.name = "Command1", .kind = ControlKind::CommandButton, .left = 5040, .top = 240, .width = 1455, .height = 615,
        .text = "R1", .tooltip = "计算出R1的值", .background = kButtonColour, .font = kButtonFont},
    ControlDescription{.name = "Command2", .kind = ControlKind::CommandButton, .left = 5040, .top = 1080, .width = 1455, .height = 615,
        .text = "R2", .tooltip = "计算出R2的值", .background = kButtonColour, .font = kButtonFont},
    ControlDescription{.name = "Command3", .kind = ControlKind::CommandButton, .left = 5040, .top = 1920, .width = 1455, .height = 615,
        .text = "RX", .tooltip = "计算出并联后的阻值", .background = kButtonColour, .font = kButtonFont},
    ControlDescription{.name = "Picture1", .kind = ControlKind::PictureBox, .left = 480, .top = 240, .width = 3975, .height = 4335,
        .accessibleName = "电路图：R1与R2并联",
        .picture = ":/assets/tessel-circuit"},
    ControlDescription{.name = "Label1", .kind = ControlKind::Label, .left = 5160, .top = 3000, .width = 4815, .height = 1815,
        .text = kGreeting, .background = Rgb{255, 192, 192}, .foreground = Rgb{255, 0, 255}, .font = kLabelFont},
};
// clang-format on

constexpr runtime::Box r1 = runtime::box(kControls, "r1");
// Boxes and buttons are looked up by name in kControls while compiling, so a control renamed there
// must be renamed here too.
constexpr runtime::Box r2 = runtime::box(kControls, "r2");
constexpr runtime::Box rx = runtime::box(kControls, "rx");
constexpr runtime::Button Command1 = runtime::button(kControls, "Command1");
constexpr runtime::Button Command2 = runtime::button(kControls, "Command2");
constexpr runtime::Button Command3 = runtime::button(kControls, "Command3");

// Each row gives the button, the boxes read, in the order of the solver's parameters, and the box
// written. The solvers take plain texts, so the compiler cannot notice a swapped pair: with RX "2"
// and R2 "6", {rx, r2} gives 1 / (1/2 - 1/6) = 3, but {r2, rx} would give -3. For solveRX the
// order does not change the sum.
constexpr std::array kOperations{
    runtime::operation<ParallelSolver::solveR1>(Command1, {rx, r2}, r1),
    runtime::operation<ParallelSolver::solveR2>(Command2, {rx, r1}, r2),
    runtime::operation<ParallelSolver::solveRX>(Command3, {r1, r2}, rx),
};

} // namespace

const runtime::CalculatorDescription Calvorn{
    .title = "Tessel",
    .form =
        {
            .name = "Calvorn",
            .caption = "Calvorn",
            .background = {192, 255, 192},
            .clientWidth = 10590,
            .clientHeight = 5190,
            .icon = ":/assets/tessel-icon",
            .controls = kControls,
        },
    .messages =
        {
            .error = {.prompt = QStringLiteral("输入错误!请重新输入"),
                .style = runtime::MessageStyle::Plain,
                .title = {}},
            .warning = std::nullopt,
        },
    .operations = kOperations,
};

} // namespace tessel
