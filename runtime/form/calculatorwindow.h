// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/form/calculatordescription.h"
#include "runtime/messages/messagebox.h"
#include "runtime/messages/outcomepresenter.h"

#include <QWidget>

#include <vector>

class QAccessibleInterface;
class QPushButton;

namespace runtime {

class QuantityBox;

// The one window of a calculator, built from its description. A press of a button takes
// the texts of its operation's input boxes, hands them to the calculation, and puts the
// outcome into the operation's own box, or shows the warning and the error box, through
// OutcomePresenter; the window itself computes and formats nothing.
class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorWindow(const CalculatorDescription& description, ShowMessage showMessage = messageBoxes());

    QuantityBox& box(Box handle) const;
    QPushButton& button(Button handle) const;

private:
    void press(const Operation& operation) const;

    std::vector<QWidget*> m_controls; // in the order of the form's control table
    OutcomePresenter m_outcomes;
};

// What a screen reader is told a calculator's window is: a window, named by its caption,
// not the filler Qt makes of a plain widget.
QAccessibleInterface* calculatorWindowInterface(CalculatorWindow& window);

} // namespace runtime
