// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace runtime {
namespace {

QString titleOf(const Message& message)
{
    return message.title.isEmpty() ? QCoreApplication::applicationName() : message.title;
}

QMessageBox::Icon iconOf(const Message& message)
{
    return message.style == MessageStyle::Stop ? QMessageBox::Critical : QMessageBox::NoIcon;
}

// The owner's box for `message`, if it has shown it before.
QMessageBox* shownBefore(QWidget& owner, const Message& message)
{
    for (QMessageBox* box : owner.findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly)) {
        if (box->text() == message.prompt && box->windowTitle() == titleOf(message) && box->icon() == iconOf(message))
            return box;
    }
    return nullptr;
}

// Qt centres a dialog over its owner, in its show event, by placing its frame. A new box's
// frame is not known yet, so its client area goes where the frame was to go; a box shown
// again knows its frame and would open that frame's border and title bar lower and to the
// right. Each showing therefore puts the client area where Qt placed the frame, before the
// box is mapped (Qt sends the show event first): where a new box opens, every time.
class PlacedAsANewBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        setGeometry(QRect(pos(), size()));
    }
};

std::unique_ptr<QMessageBox> makeBox(QWidget* owner, const Message& message)
{
    std::unique_ptr<QMessageBox> box = std::make_unique<PlacedAsANewBox>(owner);
    box->setText(message.prompt);
    box->setWindowTitle(titleOf(message));
    box->setIcon(iconOf(message));
    box->setStandardButtons(QMessageBox::Ok);
    // The programs speak Chinese whatever the system's locale, so the button does too.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    return box;
}

} // namespace

void showMessage(QWidget* owner, const Message& message)
{
    // One box per owner and message, made when first needed, kept as the owner's child and
    // shown again each time: a box made anew for every press leaves the heap a little more
    // scattered each time (some 1.9 KiB a box, never given back), though nothing leaks.
    if (!owner) {
        makeBox(nullptr, message)->exec(); // no window to keep it: gone once dismissed
        return;
    }
    QMessageBox* box = shownBefore(*owner, message);
    if (!box)
        box = makeBox(owner, message).release(); // the owner's child from now on
    // Placed afresh over its owner each time, as a new box would be, wherever it was moved.
    box->setAttribute(Qt::WA_Moved, false);
    box->exec();
}

} // namespace runtime
