// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/window/formdescription.h"
#include "runtime/window/messagebox.h"
#include "runtime/window/outcomepresenter.h"

#include <QWidget>

class QPushButton;

namespace runtime {
class QuantityBox;
}

namespace tessel {

// The title of the program, and so of its message boxes.
inline constexpr const char* kProgramTitle = "Tessel";

// The form of Tessel, as data.
extern const runtime::FormDescription kCalvornForm;

// Tessel's one window. Each button hands the texts of the two other boxes to its
// calculation in ParallelSolver and puts the outcome into its own box or an error box;
// the window itself computes and formats nothing.
class Calvorn : public QWidget {
    Q_OBJECT

public:
    explicit Calvorn(runtime::ShowMessage showMessage = runtime::messageBoxes());

private:
    void command1Clicked();
    void command2Clicked();
    void command3Clicked();

    struct Widgets {
        runtime::QuantityBox& r1;
        runtime::QuantityBox& r2;
        runtime::QuantityBox& rx;
        QPushButton& Command1;
        QPushButton& Command2;
        QPushButton& Command3;
    };
    Widgets m_widgets;
    runtime::OutcomePresenter m_outcomes;
};

} // namespace tessel
