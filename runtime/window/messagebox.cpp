// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace runtime {

void showMessage(QWidget* owner, const Message& message)
{
    QMessageBox box(owner);
    box.setText(message.prompt);
    box.setWindowTitle(message.title.isEmpty() ? QCoreApplication::applicationName() : message.title);
    box.setIcon(message.style == MessageStyle::Stop ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // The programs speak Chinese whatever the system's locale, so the button does too.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

} // namespace runtime
