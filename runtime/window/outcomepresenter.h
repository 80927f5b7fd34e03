#pragma once

#include "runtime/core/solveoutcome.h"
#include "runtime/window/messagebox.h"

#include <QByteArray>

#include <optional>
#include <string_view>

class QLineEdit;
class QWidget;

namespace runtime {

// The text of a box as the calculations take it: UTF-8, valid for the full expression in
// which it is made (solveRX(BoxText(r1), BoxText(r2))).
class BoxText {
public:
    explicit BoxText(const QLineEdit& box);
    operator std::string_view() const { return {m_utf8.constData(), static_cast<std::size_t>(m_utf8.size())}; }

private:
    QByteArray m_utf8;
};

// What a window says about outcomes: its one error message, and the warning for the
// outcomes that carry one.
struct OutcomeMessages {
    Message error;
    std::optional<Message> warning;
};

// Ends a button press: the warning first when the outcome carries one, then the result
// into the button's own box, or the error message with every box left as it was.
class OutcomePresenter {
public:
    OutcomePresenter(QWidget& owner, OutcomeMessages messages, ShowMessage showMessage);

    void present(const SolveOutcome& outcome, QLineEdit& target) const;

private:
    QWidget& m_owner;
    OutcomeMessages m_messages;
    ShowMessage m_showMessage;
};

} // namespace runtime
