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

namespace dravik {

// The title of the program, and so of its message boxes where they name none.
inline constexpr const char* kProgramTitle = "Dravik";

// The form of Dravik, as data.
extern const runtime::FormDescription kDravikForm;

// Dravik's one window. Each button hands the texts of the three other boxes to its
// calculation in DividerSolver, shows the voltage warning first when the outcome carries
// it, then puts the result into its own box or shows the error box; the window itself
// computes and formats nothing.
class Dravik : public QWidget {
    Q_OBJECT

public:
    explicit Dravik(runtime::ShowMessage showMessage = runtime::messageBoxes());

private:
    void key1Clicked();
    void key2Clicked();
    void key3Clicked();
    void key4Clicked();

    struct Widgets {
        runtime::QuantityBox& vin;
        runtime::QuantityBox& vout;
        runtime::QuantityBox& r1;
        runtime::QuantityBox& r2;
        QPushButton& key1;
        QPushButton& key2;
        QPushButton& key3;
        QPushButton& key4;
    };
    Widgets m_widgets;
    runtime::OutcomePresenter m_outcomes;
};

} // namespace dravik
