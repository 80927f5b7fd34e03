#pragma once

#include "runtime/window/messagebox.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <vector>

// What the window tests share: driving the real boxes and buttons, recording the messages
// a window shows, and reading a real message box while it is open.
namespace testsupport {

// Stands in for the modal box: remembers every message in the order shown.
class MessageRecorder {
public:
    runtime::ShowMessage sink()
    {
        return [this](QWidget*, const runtime::Message& message) { m_shown.push_back(message); };
    }
    const std::vector<runtime::Message>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<runtime::Message> m_shown;
};

// Replaces the box's text the way a user does: select all, then type, where what a
// keyboard has no key for (full-width forms, ideographs) comes from an input method.
void typeInto(QLineEdit& box, const QString& text);

inline void click(QPushButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

// What a real message box showed, read while it was open.
struct SeenMessageBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs `press` (which opens modal boxes) and reads each box that opens, then presses its
// button, so the press can finish. Gives the boxes in the order they were shown.
std::vector<SeenMessageBox> seeMessageBoxes(const std::function<void()>& press);

} // namespace testsupport
