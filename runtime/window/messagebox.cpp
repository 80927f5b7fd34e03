// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <map>
#include <tuple>

namespace runtime {
namespace {

using BoxKey = std::tuple<QWidget*, QString, MessageStyle, QString>;

QMessageBox* makeBox(QWidget* owner, const Message& message)
{
    auto* box = new QMessageBox(owner); // a child of its owner, gone with it
    box->setText(message.prompt);
    box->setWindowTitle(message.title.isEmpty() ? QCoreApplication::applicationName() : message.title);
    box->setIcon(message.style == MessageStyle::Stop ? QMessageBox::Critical : QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::Ok);
    // The programs speak Chinese whatever the system's locale, so the button does too.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    return box;
}

} // namespace

void showMessage(QWidget* owner, const Message& message)
{
    // One box per owner and message, made when first needed and shown again each time:
    // a box made anew for every press leaves the heap a little more scattered each time
    // (some 1.8 KiB a box, never given back), though nothing leaks.
    static std::map<BoxKey, QPointer<QMessageBox>> boxes;
    // A box is its owner's child: gone with it, and then made again for a new owner.
    QPointer<QMessageBox>& kept = boxes[{owner, message.prompt, message.style, message.title}];
    QMessageBox* box = kept.data();
    if (box == nullptr) {
        box = makeBox(owner, message);
        kept = box;
    }
    // Placed afresh over its owner each time, as a new box would be, wherever it was moved.
    box->setAttribute(Qt::WA_Moved, false);
    box->exec();
}

} // namespace runtime
