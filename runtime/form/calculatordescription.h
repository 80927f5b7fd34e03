// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/solveoutcome.h"
#include "runtime/form/formdescription.h"
#include "runtime/messages/message.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

// A calculator as data: its form, its messages, and its operations as a table (button,
// operation, input boxes, own box), from which CalculatorWindow builds and wires its one
// window. A calculator's folder holds its solver, this description and its main:
//
//     constexpr std::array kControls{ControlDescription{.name = "a", ...}, ...};
//     constexpr runtime::Box a = runtime::box(kControls, "a");
//     constexpr runtime::Button Command2 = runtime::button(kControls, "Command2");
//     constexpr std::array kOperations{runtime::operation<Solver::solveB>(Command2, {a}, b), ...};
//
// A handle names its control once, when the program is compiled: a name that the form
// does not have, or that is not a box (or a button), does not compile.
namespace runtime {

// A box or a button of a form, by its place in the form's control table.
struct Box {
    std::size_t index;
};
struct Button {
    std::size_t index;
};

namespace detail {

// Stops the compilation where a handle names what the form does not have: a consteval
// function that reaches a call of this (which is not constexpr) is no constant expression.
inline void noSuchControlInTheForm(std::string_view /*name*/) {}
inline void theControlIsOfAnotherKind(std::string_view /*name*/) {}

template <std::size_t N>
consteval std::size_t controlIndex(
    const std::array<ControlDescription, N>& controls, std::string_view name, ControlKind kind)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (std::string_view(controls[i].name) != name)
            continue;
        if (controls[i].kind != kind)
            theControlIsOfAnotherKind(name);
        return i;
    }
    noSuchControlInTheForm(name);
    return N;
}

template <typename Function>
struct Arity;
template <typename... Texts>
struct Arity<SolveOutcome (*)(Texts...)> {
    static constexpr std::size_t value = sizeof...(Texts);
};

// `solve` called with the texts as its parameters, one each.
template <auto solve, std::size_t... I>
SolveOutcome solveWith(std::span<const std::string_view> texts, std::index_sequence<I...>)
{
    return solve(texts[I]...);
}

} // namespace detail

template <std::size_t N>
consteval Box box(const std::array<ControlDescription, N>& controls, std::string_view name)
{
    return {detail::controlIndex(controls, name, ControlKind::TextBox)};
}

template <std::size_t N>
consteval Button button(const std::array<ControlDescription, N>& controls, std::string_view name)
{
    return {detail::controlIndex(controls, name, ControlKind::CommandButton)};
}

// The most texts an operation takes.
inline constexpr std::size_t kMaxInputs = 3;

// One button's operation: the calculation, the boxes whose texts it is given, in the order
// of its parameters, and the box its result is written to.
struct Operation {
    Button button;
    SolveOutcome (*solve)(std::span<const std::string_view> texts);
    std::array<Box, kMaxInputs> inputs;
    std::size_t inputCount;
    Box own;
};

// The row of `solve`, a calculation of the solver with its own parameters, one text a box.
template <auto solve, std::size_t N>
consteval Operation operation(Button button, const Box (&inputs)[N], Box own)
{
    static_assert(N == detail::Arity<decltype(solve)>::value, "one input box for each text the calculation takes");
    static_assert(N <= kMaxInputs);
    Operation row{.button = button,
        .solve =
            [](std::span<const std::string_view> texts) {
                return detail::solveWith<solve>(texts, std::make_index_sequence<N>{});
            },
        .inputs = {},
        .inputCount = N,
        .own = own};
    for (std::size_t i = 0; i < N; ++i)
        row.inputs[i] = inputs[i];
    return row;
}

struct CalculatorDescription {
    const char* title; // the program's name, and the title of its message boxes that name none
    FormDescription form;
    OutcomeMessages messages;
    std::span<const Operation> operations;
};

} // namespace runtime
