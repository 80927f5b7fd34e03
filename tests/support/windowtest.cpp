#include "tests/support/windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTimer>

namespace testsupport {

void typeInto(QLineEdit& box, const QString& text)
{
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(&box, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(&box, &commit);
        }
    }
}

std::vector<SeenMessageBox> seeMessageBoxes(const std::function<void()>& press)
{
    std::vector<SeenMessageBox> seen;
    // A modal box runs its own event loop, so it is read from a timer inside that loop.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenMessageBox entry{box->text(), box->windowTitle(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons())
            entry.buttons << button->text();
        seen.push_back(entry);
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
    watcher.start();
    press();
    return seen;
}

} // namespace testsupport
