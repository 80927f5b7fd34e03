// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/form/calculatorwindow.h"

#include "runtime/form/formbuilder.h"
#include "runtime/widgets/quantitybox.h"

#include <QAccessibleWidget>
#include <QPushButton>

namespace runtime {

CalculatorWindow::CalculatorWindow(const CalculatorDescription& description, ShowMessage showMessage)
    : m_controls(buildForm(*this, description.form)), m_outcomes(*this, description.messages, std::move(showMessage))
{
    for (const Operation& operation : description.operations)
        connect(&button(operation.button), &QPushButton::clicked, this, [this, &operation] { press(operation); });
}

// The handles were checked against the form's table when the program was compiled: the
// control at a box's place is a QuantityBox, at a button's a push button.
QuantityBox& CalculatorWindow::box(Box handle) const
{
    return *static_cast<QuantityBox*>(m_controls.at(handle.index));
}

QPushButton& CalculatorWindow::button(Button handle) const
{
    return *static_cast<QPushButton*>(m_controls.at(handle.index));
}

QAccessibleInterface* calculatorWindowInterface(CalculatorWindow& window)
{
    return new QAccessibleWidget(&window, QAccessible::Window);
}

void CalculatorWindow::press(const Operation& operation) const
{
    std::array<QByteArray, kMaxInputs> utf8;
    std::array<std::string_view, kMaxInputs> texts;
    for (std::size_t i = 0; i < operation.inputCount; ++i) {
        utf8[i] = box(operation.inputs[i]).text().toUtf8();
        texts[i] = std::string_view(utf8[i].constData(), static_cast<std::size_t>(utf8[i].size()));
    }
    m_outcomes.present(operation.solve(std::span(texts.data(), operation.inputCount)), box(operation.own));
}

} // namespace runtime
