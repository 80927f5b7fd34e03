#include "runtime/window/outcomepresenter.h"

#include <QLineEdit>

namespace runtime {

BoxText::BoxText(const QLineEdit& box) : m_utf8(box.text().toUtf8()) {}

OutcomePresenter::OutcomePresenter(QWidget& owner, OutcomeMessages messages, ShowMessage showMessage)
    : m_owner(owner), m_messages(std::move(messages)), m_showMessage(std::move(showMessage))
{
}

void OutcomePresenter::present(const SolveOutcome& outcome, QLineEdit& target) const
{
    if (outcome.warning && m_messages.warning)
        m_showMessage(&m_owner, *m_messages.warning);
    if (outcome.text)
        target.setText(QString::fromStdString(*outcome.text));
    else
        m_showMessage(&m_owner, m_messages.error);
}

} // namespace runtime
