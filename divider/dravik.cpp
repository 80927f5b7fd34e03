// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "divider/dravik.h"

#include "divider/dividersolver.h"
#include "runtime/window/formbuilder.h"
#include "runtime/window/quantitybox.h"

#include <QPushButton>

#include <array>

namespace dravik {
namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::FontDescription;
using runtime::Rgb;

// Shared by the four text boxes and the four buttons, all 615 high, so a larger size has to fit
// both.
constexpr FontDescription kSongFont{"宋体", 21.75};
constexpr FontDescription kLabelFont{"楷体_GB2312", 15.75, true};
// Passed only to the text boxes; the buttons set no foreground of their own.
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

const runtime::Message kError{QStringLiteral("输入不正确！"), runtime::MessageStyle::Stop, QStringLiteral("错误")};
// Meant for solveR1 and solveR2, which test Vout > Vin. Equal voltages do not warn, and a warning
// does not stop the calculation: Vin 3, Vout 5 and R2 10 still give R1 = 3 / (5 / 10) - 10 =
// -4.000000.
const runtime::Message kWarning{QStringLiteral("输出电压不能超过输入电压！"), runtime::MessageStyle::Stop, QStringLiteral("错误")};

} // namespace

// The control names are lookup keys: the constructor finds its widgets by them, so a rename here
// must be made there too. Controls must stay within the client area; the text boxes end at 6360 +
// 2415 = 8775 of 9090, the label at 4560 + 1095 = 5655 of 5865.
const runtime::FormDescription kDravikForm{
    .name = "Dravik",
    .caption = "Dravik计算程序",
    .background = {255, 192, 255},
    .clientWidth = 9090,
    .clientHeight = 5865,
    .icon = ":/assets/dravik-icon",
    .iconPointer = true,
    .controls = kControls,
};

// The form is built inside the initializer of m_widgets, because its members refer to controls
// that do not exist before then.
Dravik::Dravik(runtime::ShowMessage showMessage)
    : m_widgets{[this]() -> Widgets {
          // Has to run before the lookups below, which search this window for the controls it
          // creates.
          runtime::buildForm(*this, kDravikForm);
          // Filled by position, so the order must match the members of Widgets. Two boxes or two
          // buttons swapped would still compile and send results to the wrong place.
          return {
              runtime::formControl<runtime::QuantityBox>(*this, "vin"),
              runtime::formControl<runtime::QuantityBox>(*this, "vout"),
              runtime::formControl<runtime::QuantityBox>(*this, "r1"),
              runtime::formControl<runtime::QuantityBox>(*this, "r2"),
              runtime::formControl<QPushButton>(*this, "key1"),
              runtime::formControl<QPushButton>(*this, "key2"),
              runtime::formControl<QPushButton>(*this, "key3"),
              runtime::formControl<QPushButton>(*this, "key4"),
          };
      }()},
      m_outcomes(*this, {.error = kError, .warning = kWarning}, std::move(showMessage))
{
    // Connected in the body, once m_widgets and m_outcomes are both set up, since every slot uses
    // both.
    connect(&m_widgets.key1, &QPushButton::clicked, this, &Dravik::key1Clicked);
    connect(&m_widgets.key2, &QPushButton::clicked, this, &Dravik::key2Clicked);
    connect(&m_widgets.key3, &QPushButton::clicked, this, &Dravik::key3Clicked);
    connect(&m_widgets.key4, &QPushButton::clicked, this, &Dravik::key4Clicked);
}

// Vin's own text is not read, so whatever it holds cannot fail the calculation. Vout 4, R2 10 and
// R1 20 give 4 / 10 × 20 + 4 = 12.000000.
void Dravik::key1Clicked()
{
    // R2 goes before R1 here, unlike in solveVout; all three parameters have one type, so the
    // compiler would not notice a swap.
    m_outcomes.present(
        DividerSolver::solveVin(m_widgets.vout.utf8(), m_widgets.r2.utf8(), m_widgets.r1.utf8()), m_widgets.vin);
}

// An empty R1 counts as 0, but R2 must be a number: Vin 12 and R2 100 then give 100 × (12 / 100) =
// 12.000000.
void Dravik::key2Clicked()
{
    m_outcomes.present(
        DividerSolver::solveVout(m_widgets.vin.utf8(), m_widgets.r1.utf8(), m_widgets.r2.utf8()), m_widgets.vout);
}

// Vin 12, Vout 4 and R2 10 give 12 / (4 / 10) - 10 = 20.000000.
void Dravik::key3Clicked()
{
    m_outcomes.present(
        DividerSolver::solveR1(m_widgets.vin.utf8(), m_widgets.vout.utf8(), m_widgets.r2.utf8()), m_widgets.r1);
}

// Vin 12, Vout 4 and R1 20 give 4 / ((12 - 4) / 20) = 10.000000. Equal voltages raise no warning
// but fail, as the zero difference ends up as the divisor.
void Dravik::key4Clicked()
{
    m_outcomes.present(
        DividerSolver::solveR2(m_widgets.vin.utf8(), m_widgets.vout.utf8(), m_widgets.r1.utf8()), m_widgets.r2);
}

} // namespace dravik
