// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "divider/dravik.h"

#include "divider/dividersolver.h"

#include <array>

namespace dravik {
namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::FontDescription;
using runtime::Rgb;

// Shared by the four text boxes and the four buttons, so a change of size here has to fit both the
// 2415-wide boxes and the 1455-wide buttons, all 615 high.
constexpr FontDescription kSongFont{"宋体", 21.75};
constexpr FontDescription kLabelFont{"楷体_GB2312", 15.75, true};
// Only the text boxes take this colour; the buttons set no foreground, and the label brings its
// own.
constexpr Rgb kBoxText{0, 0, 255};

// The release date is part of the source so that every build of a release says the same.
constexpr const char* kGreeting = "欢迎使用本程序作者：Dravik组  日期：2026.12";

// clang-format off
constexpr std::array kControls{
    ControlDescription{.name = "vin", .kind = ControlKind::TextBox, .left = 6360, .top = 720, .width = 2415, .height = 615,
        .accessibleName = "Vin", .foreground = kBoxText, .font = kSongFont},
    ControlDescription{.name = "vout", .kind = ControlKind::TextBox, .left = 6360, .top = 1680, .width = 2415, .height = 615,
        .accessibleName = "Vout", .foreground = kBoxText, .font = kSongFont},
    ControlDescription{.name = "r1", .kind = ControlKind::TextBox, .left = 6360, .top = 2640, .width = 2415, .height = 615,
        .accessibleName = "R1", .foreground = kBoxText, .font = kSongFont},
    ControlDescription{.name = "r2", .kind = ControlKind::TextBox, .left = 6360, .top = 3600, .width = 2415, .height = 615,
        .accessibleName = "R2", .foreground = kBoxText, .font = kSongFont},
    ControlDescription{.name = "Picture1", .kind = ControlKind::PictureBox, .left = 600, .top = 360, .width = 3855, .height = 5055,
        .accessibleName = "电路图：R1与R2串联分压，Vout取自R2两端",
        .picture = ":/assets/dravik-circuit"},
    ControlDescription{.name = "key1", .kind = ControlKind::CommandButton, .left = 4680, .top = 720, .width = 1455, .height = 615,
        .text = "Vin:", .tooltip = "计算输入电压", .background = Rgb{192, 192, 255}, .font = kSongFont},
    ControlDescription{.name = "key2", .kind = ControlKind::CommandButton, .left = 4680, .top = 1680, .width = 1455, .height = 615,
        .text = "Vout:", .tooltip = "计算输出电压", .background = Rgb{255, 224, 192}, .font = kSongFont},
    ControlDescription{.name = "key3", .kind = ControlKind::CommandButton, .left = 4680, .top = 2640, .width = 1455, .height = 615,
        .text = "R1:", .tooltip = "计算R1阻值", .background = Rgb{192, 255, 255}, .font = kSongFont},
    ControlDescription{.name = "key4", .kind = ControlKind::CommandButton, .left = 4680, .top = 3600, .width = 1455, .height = 615,
        .text = "R2:", .tooltip = "计算R2阻值", .background = Rgb{255, 255, 192}, .font = kSongFont},
    ControlDescription{.name = "Label1", .kind = ControlKind::Label, .left = 5640, .top = 4560, .width = 2415, .height = 1095,
        .text = kGreeting, .background = Rgb{128, 0, 128}, .foreground = Rgb{192, 192, 255}, .font = kLabelFont},
};
// clang-format on

constexpr runtime::Box vin = runtime::box(kControls, "vin");
// The handles are looked up by name at compile time, so each string must match a `.name` in
// `kControls`. The benchmarks find the live widgets by these same names, so renaming a control
// means changing them too.
constexpr runtime::Box vout = runtime::box(kControls, "vout");
// An empty R1 counts as 0 for Vin and Vout, which read it leniently, but R2 reads it strictly as
// its divisor.
constexpr runtime::Box r1 = runtime::box(kControls, "r1");
constexpr runtime::Box r2 = runtime::box(kControls, "r2");
// In `kOperations` the braces list a button's inputs in the parameter order of its solver, which
// differs between solvers: `solveVin` takes R2 before R1, `solveVout` R1 before R2. All are boxes
// holding text, so swapped inputs would still compile and give a wrong result.
constexpr runtime::Button key1 = runtime::button(kControls, "key1");
// With Vin 12, R1 20 and R2 10: the sum is 30, 12 / 30 = 0.4, and 10 × 0.4 writes "4.000000" into
// Vout.
constexpr runtime::Button key2 = runtime::button(kControls, "key2");
// With Vin 3, Vout 5 and R2 10: 5 > 3 sets the warning, then 5 / 10 = 0.5, 3 / 0.5 = 6, and 6 - 10
// gives "-4.000000". The warning does not stop the calculation.
constexpr runtime::Button key3 = runtime::button(kControls, "key3");
constexpr runtime::Button key4 = runtime::button(kControls, "key4");

// The warning test of R1 and R2 is part of their calculations' outcome.
constexpr std::array kOperations{
    runtime::operation<DividerSolver::solveVin>(key1, {vout, r2, r1}, vin),
    runtime::operation<DividerSolver::solveVout>(key2, {vin, r1, r2}, vout),
    runtime::operation<DividerSolver::solveR1>(key3, {vin, vout, r2}, r1),
    runtime::operation<DividerSolver::solveR2>(key4, {vin, vout, r1}, r2),
};

} // namespace

// Ties the layout, the messages and the operations together for `runtime::CalculatorWindow`. The
// warning text belongs to R1 and R2 alone, whose solvers set `warning` when Vout is strictly above
// Vin; equal voltages raise none.
const runtime::CalculatorDescription Dravik{
    .title = "Dravik",
    .form =
        {
            .name = "Dravik",
            .caption = "Dravik计算程序",
            .background = {255, 192, 255},
            .clientWidth = 9090,
            .clientHeight = 5865,
            .icon = ":/assets/dravik-icon",
            .iconPointer = true,
            .controls = kControls,
        },
    .messages =
        {
            .error = {QStringLiteral("输入不正确！"), runtime::MessageStyle::Stop, QStringLiteral("错误")},
            .warning = runtime::Message{QStringLiteral("输出电压不能超过输入电压！"), runtime::MessageStyle::Stop,
                QStringLiteral("错误")},
        },
    .operations = kOperations,
};

} // namespace dravik
