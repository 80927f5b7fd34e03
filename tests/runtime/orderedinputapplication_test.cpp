// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Input keeps its order while a screen reader holds up the keys: a click waits for the keys
// typed before it, a key the screen reader keeps holds no click for long, and a click
// after keys that opened a message box is dropped, as the box would have held it.
//
// Each wait is followed by a comparison, which says what it came to: Qt 6.8's QTRY_
// macros do not build with -Wconversion.
#include "runtime/application/orderedinputapplication.h"

#include "tests/support/watchdog.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Holds keys as Qt's accessibility bridge does while a screen reader listens: a key the
// window system gives a window is kept back, and handed back `delay` later as a key of
// its own making, unless its text is `kept`, which the screen reader keeps for itself.
class StandInBridge : public QObject {
public:
    explicit StandInBridge(std::chrono::milliseconds delay, QString kept = {}) : m_delay(delay), m_kept(std::move(kept))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !event->spontaneous() || !target->isWindowType())
            return false;
        const auto& typed = static_cast<const QKeyEvent&>(*event);
        auto copy = std::make_shared<QKeyEvent>(typed.type(), typed.key(), typed.modifiers(), typed.nativeScanCode(),
            typed.nativeVirtualKey(), typed.nativeModifiers(), typed.text());
        const bool kept = !m_kept.isEmpty() && typed.text() == m_kept;
        ++m_holding;
        QTimer::singleShot(m_delay, this, [this, window = QPointer<QObject>(target), copy, kept] {
            --m_holding;
            if (window && !kept)
                QCoreApplication::postEvent(window, copy->clone());
        });
        return true;
    }

    // Whether every key held has been handed back (or kept).
    bool idle() const { return m_holding == 0; }

private:
    std::chrono::milliseconds m_delay;
    QString m_kept;
    int m_holding = 0;
};

// Counts the mouse presses that reach a widget.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count() const { return m_count; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }

private:
    int m_count = 0;
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_first = nullptr;
    QLineEdit* m_second = nullptr;
    QPushButton* m_button = nullptr;
    int m_boxesShown = 0;

    QWindow* handle() { return m_window->windowHandle(); }

    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(handle(), *c);
    }

    void click(QWidget& widget)
    {
        QTest::mouseClick(handle(), Qt::LeftButton, {}, widget.mapTo(m_window.get(), widget.rect().center()));
    }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_first = new QLineEdit;
        m_second = new QLineEdit;
        m_button = new QPushButton(QStringLiteral("OK"));
        for (QWidget* widget :
            {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_second), static_cast<QWidget*>(m_button)})
            layout->addWidget(widget);
        m_boxesShown = 0;
        // A modal box of its own, closed once it shows, as a person would.
        connect(m_button, &QPushButton::clicked, this, [this] {
            ++m_boxesShown;
            QDialog box(m_window.get());
            QTimer::singleShot(50ms, &box, &QDialog::accept);
            box.exec();
        });
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_first->setFocus();
    }

    void cleanup() { m_window.reset(); }

    void clickWaitsForTheKeysTypedBeforeIt_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("answered at once") << 0;
        QTest::newRow("answered late") << 80;
    }

    void clickWaitsForTheKeysTypedBeforeIt()
    {
        QFETCH(int, delayMs);
        StandInBridge bridge{std::chrono::milliseconds(delayMs)};
        type("12");
        click(*m_second);
        type("3");
        (void)QTest::qWaitFor([this] { return m_second->text() == QStringLiteral("3"); });
        QCOMPARE(m_second->text(), QStringLiteral("3"));
        QCOMPARE(m_first->text(), QStringLiteral("12"));
    }

    void aKeyTheScreenReaderKeepsHoldsNoClickForGood()
    {
        StandInBridge bridge{20ms, QStringLiteral("k")};
        type("1k");
        {
            testsupport::Watchdog watchdog(std::chrono::seconds(10));
            watchdog.watch("a click after a key that never comes back");
            click(*m_second);
        }
        type("2");
        (void)QTest::qWaitFor([this] { return m_second->text() == QStringLiteral("2"); });
        QCOMPARE(m_second->text(), QStringLiteral("2"));
        QCOMPARE(m_first->text(), QStringLiteral("1"));
    }

    void clickAfterKeysThatOpenedABoxIsDropped()
    {
        StandInBridge bridge{50ms};
        PressCounter pressesOnTheButton(*m_button);
        m_button->setFocus();
        QTest::keyClick(handle(), Qt::Key_Space);
        click(*m_button);
        (void)QTest::qWaitFor([this] { return m_boxesShown == 1; });
        QCOMPARE(m_boxesShown, 1);
        QTest::qWait(200); // the box has come and gone: nothing more is on its way
        QCOMPARE(pressesOnTheButton.count(), 0);
        QCOMPARE(m_boxesShown, 1);
    }

    // A key that a modal box keeps from its window reaches no widget, as a held key does
    // not, but never comes back: a click after it does not wait for it.
    void aKeyAModalBoxKeepsFromItsWindowHoldsNoClick()
    {
        QDialog box(m_window.get());
        box.setModal(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(handle(), Qt::Key_1);
        QVERIFY2(!static_cast<runtime::OrderedInputApplication*>(qApp)->holdsKeys(),
            "a click would wait for a key a modal box kept");
        QCOMPARE(m_first->text(), QString());
    }

    // Keys with modifiers, handed back as Qt's bridge hands them back (a modifier key's own
    // bit flipped): once all are back, a click goes through at once, with no wait for keys
    // that will not come.
    void clickAfterModifierKeysIsNotHeld_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("plain") << int{Qt::Key_3} << int{Qt::NoModifier};
        QTest::newRow("Ctrl+A") << int{Qt::Key_A} << int{Qt::ControlModifier};
        QTest::newRow("Ctrl+V") << int{Qt::Key_V} << int{Qt::ControlModifier};
        QTest::newRow("Shift+Tab") << int{Qt::Key_Backtab} << int{Qt::ShiftModifier};
    }

    void clickAfterModifierKeysIsNotHeld()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        StandInBridge bridge{10ms};
        type("12");
        QTest::keyClick(handle(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        (void)QTest::qWaitFor([&bridge] { return bridge.idle(); });
        QVERIFY(bridge.idle());
        QCoreApplication::processEvents(); // the last key handed back, delivered
        QVERIFY2(!static_cast<runtime::OrderedInputApplication*>(qApp)->holdsKeys(),
            "a click would wait for keys already handed back");
        click(*m_second);
        QCOMPARE(QApplication::focusWidget(), m_second);
    }

    // The bookkeeping itself, on a clock of its own: which keys may still come back.
    void heldKeysSettle_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("handedBack");
        QTest::addColumn<bool>("pending");
        QTest::newRow("none held") << ""
                                   << "" << false;
        QTest::newRow("all back") << "12"
                                  << "12" << false;
        QTest::newRow("one still out") << "12"
                                       << "1" << true;
        QTest::newRow("a later key settles those kept before it") << "1k2"
                                                                  << "12" << false;
        QTest::newRow("a key never held settles nothing") << "12"
                                                          << "x" << true;
        QTest::newRow("a key typed twice comes back in turn") << "11"
                                                              << "1" << true;
    }

    void heldKeysSettle()
    {
        QFETCH(QString, held);
        QFETCH(QString, handedBack);
        QFETCH(bool, pending);
        const auto keyOf = [](QChar c) { return runtime::HeldKeys::Key{QEvent::KeyPress, c.unicode(), c.unicode()}; };
        runtime::HeldKeys keys;
        const auto start = runtime::HeldKeys::Clock::time_point{};
        for (const QChar c : held)
            keys.held(keyOf(c), start);
        for (const QChar c : handedBack)
            keys.handedBack(keyOf(c));
        QCOMPARE(keys.pending(start), pending);
    }

    void heldKeysAreForgottenOnceQtHasGivenUpOnThem()
    {
        runtime::HeldKeys keys;
        const auto start = runtime::HeldKeys::Clock::time_point{};
        keys.held({QEvent::KeyPress, Qt::Key_K, 0}, start);
        QVERIFY(keys.pending(start + runtime::HeldKeys::settledWithin - 1ms));
        QVERIFY(!keys.pending(start + runtime::HeldKeys::settledWithin));
    }
};

int main(int argc, char** argv)
{
    runtime::OrderedInputApplication application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "orderedinputapplication_test.moc"
