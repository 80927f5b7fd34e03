// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A box's own history of whole texts: every route into the box is a step that Ctrl+Z,
// Ctrl+Y, Ctrl+Shift+Z and the context menu follow, a run of typing is one step, and
// neither it nor Qt's own history grows without bound.
#include "runtime/window/boxhistory.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

class BoxHistoryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QLineEdit> m_box;

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(m_box.get(), key, modifiers);
    }

    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V);
    }

    // Opens the box's context menu and triggers its entry `index` (0 undo, 1 redo, as Qt
    // orders them); gives whether the entry was enabled.
    bool fromTheMenu(int index)
    {
        bool enabled = false;
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* action = menu->actions().value(index);
            enabled = action && action->isEnabled();
            menu->close();
            if (enabled)
                action->trigger();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_box.get(), &event);
        return enabled;
    }

private slots:
    void init()
    {
        m_box = std::make_unique<QLineEdit>();
        m_box->setMaxLength(std::numeric_limits<int>::max());
        new runtime::BoxHistory(*m_box);
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        m_box->setFocus();
    }
    void cleanup() { m_box.reset(); }

    void typingPastingAndResultsAreSteps()
    {
        QTest::keyClicks(m_box.get(), QStringLiteral("12"));
        paste(QStringLiteral("345"));
        QCOMPARE(m_box->text(), QStringLiteral("12345"));
        runtime::BoxHistory::of(*m_box).writeResult(QStringLiteral("9"));
        runtime::BoxHistory::of(*m_box).writeResult(QStringLiteral("9"));
        key(Qt::Key_Z);
        QCOMPARE(m_box->text(), QStringLiteral("12345")); // the results in a row, one step
        key(Qt::Key_Z);
        QCOMPARE(m_box->text(), QStringLiteral("12")); // the paste
        key(Qt::Key_Z);
        QCOMPARE(m_box->text(), QString()); // the typing, one step
        key(Qt::Key_Z);
        QCOMPARE(m_box->text(), QString()); // nothing before it
        key(Qt::Key_Y);
        QCOMPARE(m_box->text(), QStringLiteral("12"));
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_box->text(), QStringLiteral("12345"));
        QTest::keyClicks(m_box.get(), QStringLiteral("6")); // a new edit ends the way forward
        key(Qt::Key_Y);
        QCOMPARE(m_box->text(), QStringLiteral("123456"));
    }

    void theContextMenuFollowsTheHistory()
    {
        QVERIFY(!fromTheMenu(0)); // nothing to undo yet
        paste(QStringLiteral("42"));
        runtime::BoxHistory::of(*m_box).writeResult(QStringLiteral("9")); // Qt's own history empty
        QVERIFY(fromTheMenu(0));
        QCOMPARE(m_box->text(), QStringLiteral("42"));
        QVERIFY(fromTheMenu(1));
        QCOMPARE(m_box->text(), QStringLiteral("9"));
        QVERIFY(!fromTheMenu(1)); // nothing more to redo
    }

    // Ten pastes of a megabyte: Qt's own history holds none of them, and the steps kept
    // hold a few megabytes, the latest first.
    void historyStaysBounded()
    {
        for (int i = 0; i < 10; ++i) {
            key(Qt::Key_A);
            paste(QString(1 << 20, QChar(u'0' + i)));
        }
        QVERIFY(!m_box->isUndoAvailable());
        int steps = 0;
        for (QString before = m_box->text(); steps < 20; ++steps) {
            key(Qt::Key_Z);
            if (m_box->text() == before)
                break;
            before = m_box->text();
        }
        QVERIFY2(steps >= 1 && steps <= 5, qPrintable(QStringLiteral("%1 steps back").arg(steps)));
        QCOMPARE(m_box->text().size(), qsizetype{1} << 20); // the megabytes before, not the empty box
    }
};

QTEST_MAIN(BoxHistoryTest)
#include "boxhistory_test.moc"
