// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/doubler.h"

#include "runtime/core/checkedarithmetic.h"
#include "runtime/core/numbertext.h"

#include <array>

namespace doubler {

namespace DoublerSolver {
namespace {

// Solves and describes a calculator of two boxes in which b is twice a. Both solvers go through
// scaled, which reads the text strictly, multiplies it by their factor, tests the arithmetic and
// only then formats the number, all inside trapFailure. The tables after the solvers build on each
// other: the controls come first, boxes and buttons are looked up among them by name, and each
// operation ties a button to a solver, its inputs and its target. Doubler gathers these tables for
// the window.
runtime::SolveOutcome scaled(std::string_view text, double factor)
{
    return {.text = runtime::trapFailure([&] {
        runtime::CheckedArithmetic fp;
        const double r = fp.multiply(runtime::readStrict(text), factor);
        fp.test();
        return runtime::generalText(r);
    })};
}

} // namespace

runtime::SolveOutcome solveB(std::string_view aText)
{
    // A text of 21 gives 42, while 1e308 doubled is past the largest double and ends as a failure.
    return scaled(aText, 2);
}

runtime::SolveOutcome solveA(std::string_view bText)
{
    // Multiplying by 0.5 halves exactly, as it is a power of two: 7 gives 3.5.
    return scaled(bText, 0.5);
}

} // namespace DoublerSolver

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::FontDescription;

constexpr FontDescription kSongFont{"宋体", 21.75};
constexpr FontDescription kButtonFont{"宋体", 15.75};

// clang-format off
constexpr std::array kControls{
    ControlDescription{.name = "a", .kind = ControlKind::TextBox, .left = 2400, .top = 240, .width = 1500, .height = 615,
        .accessibleName = "A", .font = kSongFont},
    ControlDescription{.name = "b", .kind = ControlKind::TextBox, .left = 2400, .top = 1080, .width = 1500, .height = 615,
        .accessibleName = "B", .font = kSongFont},
    ControlDescription{.name = "Command1", .kind = ControlKind::CommandButton, .left = 240, .top = 240, .width = 1800, .height = 615,
        .text = "A", .tooltip = "由B算出A", .background = runtime::Rgb{192, 192, 255}, .font = kButtonFont},
    ControlDescription{.name = "Command2", .kind = ControlKind::CommandButton, .left = 240, .top = 1080, .width = 1800, .height = 615,
        .text = "B", .tooltip = "由A算出B", .background = runtime::Rgb{192, 192, 255}, .font = kButtonFont},
    ControlDescription{.name = "Picture1", .kind = ControlKind::PictureBox, .left = 240, .top = 1920, .width = 3660, .height = 1500,
        .accessibleName = "电路图", .picture = ":/assets/doubler-circuit"},
};
// clang-format on

constexpr runtime::Box a = runtime::box(kControls, "a");
// The names are looked up while compiling, so each one here has to match an entry of kControls.
constexpr runtime::Box b = runtime::box(kControls, "b");
constexpr runtime::Button Command1 = runtime::button(kControls, "Command1");
constexpr runtime::Button Command2 = runtime::button(kControls, "Command2");

// Each row reads as button, input boxes, target. Command1, labelled A, passes the text of b to
// solveA and writes a. The solver takes one text, so the list of inputs holds one box.
constexpr std::array kOperations{
    runtime::operation<DoublerSolver::solveA>(Command1, {b}, a),
    runtime::operation<DoublerSolver::solveB>(Command2, {a}, b),
};

} // namespace

// The extern declaration in the header gives this constant external linkage, which a const at
// namespace scope does not have by default. Sizes are in twips, 15 to a pixel: 4200 by 3600 is 280
// by 240.
const runtime::CalculatorDescription Doubler{
    .title = "Doubler",
    .form =
        {
            .name = "Doubler",
            .caption = "Doubler",
            .background = {255, 255, 224},
            .clientWidth = 4200,
            .clientHeight = 3600,
            .icon = ":/assets/doubler-icon",
            .controls = kControls,
        },
    .messages =
        {
            .error = {.prompt = QStringLiteral("不是数!"), .style = runtime::MessageStyle::Plain, .title = {}},
            .warning = std::nullopt,
        },
    .operations = kOperations,
};

} // namespace doubler
