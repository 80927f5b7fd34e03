// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The factory of accessible faces tells each widget by its type: every widget that has a
// face of its own gets it, and any other widget keeps Qt's.
#include "runtime/application/accessibility.h"
#include "runtime/form/calculatorwindow.h"
#include "runtime/messages/announcer.h"
#include "runtime/widgets/picturebox.h"
#include "runtime/widgets/quantitybox.h"
#include "tests/support/doubler.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

using MakeWidget = std::function<QWidget*(QWidget& parent)>;
// Lets QTest carry the function in a table column, which addColumn and QFETCH do through Qt's
// meta-type system. It has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(MakeWidget)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once before the first test, so the factory is in place before any face is
    // asked for.
    void initTestCase() { runtime::installAccessibleInterfaces(); }

    void eachWidgetHasItsFace_data()
    {
        QTest::addColumn<MakeWidget>("make");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<bool>("editableText");
        QTest::addColumn<bool>("invisible");
        QTest::newRow("a quantity box") << MakeWidget([](QWidget& parent) { return new runtime::QuantityBox(&parent); })
                                        << QAccessible::EditableText << true << false;
        QTest::newRow("a picture box") << MakeWidget([](QWidget& parent) {
            return new runtime::PictureBox(QStringLiteral(":/assets/doubler-circuit"), &parent);
        }) << QAccessible::Graphic << false
                                       << false;
        // Expected to be invisible although the test shows its parent, so the state must come from
        // the face and not from the widget being hidden.
        QTest::newRow("an announcer") << MakeWidget([](QWidget& parent) { return new runtime::Announcer(parent); })
                                      << QAccessible::Notification << false << true;
        // The one row that ignores the parent: the window comes back without one, and the test has
        // to delete it.
        QTest::newRow("a calculator's window") << MakeWidget([](QWidget& parent) {
            return new runtime::CalculatorWindow(doubler::Doubler, {});
            (void)parent;
        }) << QAccessible::Window << false << false;
        // The object name is the one Qt gives the text label inside a QMessageBox; the label here
        // is otherwise an ordinary QLabel.
        QTest::newRow("a message box's label") << MakeWidget([](QWidget& parent) {
            auto* label = new QLabel(&parent);
            label->setObjectName(QStringLiteral("qt_msgbox_label"));
            return label;
        }) << QAccessible::StaticText << false << true;
        QTest::newRow("a plain button, as Qt has it")
            << MakeWidget([](QWidget& parent) { return new QPushButton(&parent); }) << QAccessible::Button << false
            << false;
    }

    void eachWidgetHasItsFace()
    {
        QFETCH(MakeWidget, make);
        QFETCH(QAccessible::Role, role);
        QFETCH(bool, editableText);
        QFETCH(bool, invisible);
        QWidget parent;
        QWidget* widget = make(parent);
        // Owns the widget only when it has no parent; a child is deleted by `parent`, and owning
        // it as well would delete it twice.
        const std::unique_ptr<QWidget> own(widget->parent() ? nullptr : widget);
        (own ? widget : &parent)->show(); // shown, so that only a face that is never read is invisible
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        // QVERIFY returns from the test when it fails, so the lines below never use a null face.
        QVERIFY(face);
        QCOMPARE(face->role(), role);
        QCOMPARE(face->editableTextInterface() != nullptr, editableText);
        // The state's flags are bit-fields, which can't bind to the references QCOMPARE takes,
        // hence the conversion to bool.
        QCOMPARE(bool(face->state().invisible), invisible);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
