#include "tests/support/windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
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

void addControlRows(const std::vector<ExpectedControl>& controls)
{
    QTest::addColumn<ExpectedControl>("expected");
    for (const ExpectedControl& control : controls)
        QTest::newRow(qPrintable(control.name)) << control;
}

QStringList tabChain(int count)
{
    QStringList chain;
    for (int i = 0; i < count; ++i) {
        chain << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return chain;
}

void compareControl(QWidget& window, const ExpectedControl& expected)
{
    auto* control = window.findChild<QWidget*>(expected.name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, qPrintable(expected.name));
    QCOMPARE(control->geometry(), expected.geometry);
    QCOMPARE(control->toolTip(), expected.tooltip);
    QCOMPARE(control->accessibleDescription(), expected.tooltip);
    if (expected.fontPixels > 0) {
        QCOMPARE(control->font().pixelSize(), expected.fontPixels);
        QCOMPARE(control->font().bold(), expected.bold);
    }

    QPalette::ColorRole backgroundRole = QPalette::Window;
    QPalette::ColorRole foregroundRole = QPalette::WindowText;
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), expected.text);
        QCOMPARE(button->accessibleName(), expected.text);
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY(!button->text().contains(u'&')); // no access key
        backgroundRole = QPalette::Button;
        foregroundRole = QPalette::ButtonText;
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QVERIFY(box->text().isEmpty());
        foregroundRole = QPalette::Text;
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), expected.text);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->autoFillBackground());
    }
    if (expected.background.isValid())
        QCOMPARE(control->palette().color(backgroundRole), expected.background);
    if (expected.foreground.isValid())
        QCOMPARE(control->palette().color(foregroundRole), expected.foreground);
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
