// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/solveoutcome.h"
#include "runtime/messages/messagebox.h"
#include "tests/support/windowtest.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A long, unplanned session on a program's real window, the way people use a calculator:
// texts typed, pasted, half-deleted and retyped, boxes tabbed through, buttons pressed by
// mouse, Space and Return, message boxes dismissed, thousands of times in a row. The
// actions come from a seeded generator, so a run is repeated exactly by its seed. After
// every action the soak checks what a person would see against the solver as an oracle;
// on a failure it prints the seed and a locally minimal list of actions that still fails.
namespace testsupport::soak {

// The texts of all the boxes before a press, by box name, in UTF-8 as the window hands
// them over. A name the program does not have stops the soak at once.
class Boxes {
public:
    Boxes(const QStringList& names, const QStringList& texts);
    std::string_view operator[](std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_texts;
};

// One calculation of the program: its button, the box it writes, and the outcome the
// solver gives for the texts of the boxes, wired by hand by box name, so that a window that
// hands its calculation the wrong boxes differs from it.
struct Calculation {
    QString button;
    QString target;
    std::function<runtime::SolveOutcome(const Boxes& boxes)> solve;
    // Whether the warning must come first for these texts, worked out by the soak itself.
    std::function<bool(const Boxes& boxes)> warns;
};

struct Program {
    const char* name; // as the summary line names it
    const char* title; // the program's title, as its message boxes that name none must show
    const runtime::CalculatorDescription& calculator; // whose window is played
    QStringList boxes;
    std::vector<Calculation> calculations;
    runtime::Message error;
    std::optional<runtime::Message> warning;
};

enum class Kind {
    Type, // click into a box (maybe selecting all first) and type
    Paste, // click into a box and paste through the clipboard (maybe selecting all first)
    Erase, // click into a box and press Backspace or Delete a few times
    Undo, // click into a box, Ctrl+Z
    Redo, // click into a box, Ctrl+Y
    Tab, // Tab or Shift+Tab where the focus is
    ReturnInBox, // click into a box, Return or Enter: presses nothing
    PressByMouse, // click a button
    PressBySpace, // focus a button, Space
    PressByReturn, // focus a button, Return or Enter
};

// How a real message box is closed, when a press meets one.
enum class Close { ByReturn, BySpace, ByEscape, ByMouse };

struct Action {
    Kind kind = Kind::Type;
    int index = 0; // the box, or the calculation
    QString text; // typed or pasted
    int variant = 0; // select all first, which key, how many
    bool realBoxes = false; // a press that meets the real message boxes
    Close close = Close::ByReturn;

    // The action as a line of C++ that makes it again, for a regression case.
    std::string describe() const;
};

// A text from its UTF-16 code units, lone surrogates included, as describe() writes it.
QString codeUnits(std::initializer_list<char16_t> units);

// `count` actions from `seed`, weighted towards texts that are almost numbers, so that
// successes, failures and warnings are all frequent.
std::vector<Action> generate(const Program& program, std::uint64_t seed, int count);

struct Failure {
    std::size_t action; // the index of the action after which a check failed
    std::string what;
};

// Plays `actions` on a fresh window and checks after every one.
std::optional<Failure> play(const Program& program, const std::vector<Action>& actions);

// A locally minimal list that still fails: no single action, nor any run of actions,
// can be deleted from it without the failure going away.
std::vector<Action> shrink(const Program& program, std::vector<Action> actions);

// The soak's main: plays each of `regressions` (lists that once failed), then --actions N
// (default 20000) from --seed S (default 1); on a failure it shrinks the list and prints it.
// Always prints one line, `<program> soak: N actions, seed S, F failures`, and returns
// the exit status.
int run(const Program& program, const std::vector<std::vector<Action>>& regressions, int argc, char** argv);

// What each soak's own source defines: the program it plays, with its solver as the
// oracle, and the lists that once failed on it, kept so that they never fail again. The
// one main, in soakmain.cpp, runs them.
extern const Program kSoakProgram;
extern const std::vector<std::vector<Action>> kSoakRegressions;

} // namespace testsupport::soak
