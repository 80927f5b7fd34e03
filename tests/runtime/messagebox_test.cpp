// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The real message boxes, on the offscreen platform and on X11: one that follows another
// over the same window, as an error box follows a warning in one press, opens as soon as
// the first has closed, with no event loop between the two while no screen reader listens;
// and one whose native window another client destroyed is dismissed at once.
#include "runtime/messages/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Closes each modal box as soon as it shows, and notes whether the event loop turned
// between the closing of the box `first` and the showing of the next.
class BoxWatcher : public QObject {
public:
    explicit BoxWatcher(QString first) : m_first(std::move(first)) { qApp->installEventFilter(this); }

    bool turnedBetween() const { return m_turnedBetween; }
    int shown() const { return m_shown; }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (!box)
            return false;
        if (event->type() == QEvent::Show) {
            if (++m_shown > 1)
                m_turnedBetween = m_turned;
            QTimer::singleShot(0, box, &QMessageBox::accept);
        } else if (event->type() == QEvent::Hide && box->text() == m_first) {
            QTimer::singleShot(0, this, [this] { m_turned = true; });
        }
        return false;
    }

private:
    QString m_first;
    bool m_turned = false;
    bool m_turnedBetween = false;
    int m_shown = 0;
};

// Dismisses each message box as soon as it shows, the way it is given.
class DestroyedBoxWatcher : public QObject {
public:
    using Dismiss = std::function<void(QMessageBox&)>;

    explicit DestroyedBoxWatcher(Dismiss dismiss) : m_dismiss(std::move(dismiss)) { qApp->installEventFilter(this); }

    void dismissWith(Dismiss dismiss) { m_dismiss = std::move(dismiss); }
    int shown() const { return m_shown; }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box && event->type() == QEvent::Show) {
            ++m_shown;
            QTimer::singleShot(0, box, [this, box] { m_dismiss(*box); });
        }
        return false;
    }

private:
    Dismiss m_dismiss;
    int m_shown = 0;
};

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void aBoxAfterABoxOpensAtOnce()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        window.activateWindow(); // with no window manager on an X server, nobody else does
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const runtime::Message warning{QStringLiteral("warning"), runtime::MessageStyle::Stop, QStringLiteral("t")};
        const runtime::Message error{QStringLiteral("error"), runtime::MessageStyle::Stop, QStringLiteral("t")};
        BoxWatcher watcher(warning.prompt);
        runtime::MessageBoxes boxes;
        boxes.show(window, warning);
        boxes.show(window, error);
        QCOMPARE(watcher.shown(), 2);
        QVERIFY2(
            !watcher.turnedBetween(), "the event loop ran between the first box's closing and the second's showing");
    }

    // A box whose native window another client destroyed counts as dismissed: the press
    // goes on, the box lets go of its window before anything deferred runs, and the next
    // showing makes it anew.
    void aDestroyedBoxIsDismissedAtOnce()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const runtime::Message error{QStringLiteral("error"), runtime::MessageStyle::Stop, QStringLiteral("t")};
        runtime::MessageBoxes boxes;
        QPointer<QMessageBox> destroyed;
        bool stillHeld = true;
        DestroyedBoxWatcher watcher([&](QMessageBox& box) {
            destroyed = &box;
            runtime::dismissDestroyedBox(box);
            stillHeld = QGuiApplication::modalWindow() != nullptr;
        });
        boxes.show(window, error);
        QCOMPARE(watcher.shown(), 1);
        QVERIFY2(!stillHeld, "the dismissed box still held its window as a modal box");
        (void)QTest::qWaitFor([&] { return destroyed.isNull(); });
        QVERIFY(destroyed.isNull());
        watcher.dismissWith([](QMessageBox& box) { box.accept(); });
        boxes.show(window, error);
        QCOMPARE(watcher.shown(), 2);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
