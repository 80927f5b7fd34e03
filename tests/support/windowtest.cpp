// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/windowtest.h"

#include "runtime/application/startup.h"
#include "runtime/form/calculatorwindow.h"
#include "runtime/messages/announcer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

namespace runtime {

namespace {

// Drives a calculator window through real key, mouse, clipboard and input-method events and
// compares what follows with expected tables, pictures and accessibility data. FormFixture makes a
// shown window for each test, whose messages go to a recorder; the free check functions take that
// fixture and usually set the boxes, clear the recorder, press a button, then compare box texts
// and messages. Checks that need real modal boxes open a second window and read the boxes from a
// timer, because the press does not return while a box is open. A failed comparison leaves only
// its own function, so nested checks go through CHECK_STEP.
QString described(const Message& message)
{
    const QString style = message.style == MessageStyle::Stop ? QStringLiteral("stop icon") : QStringLiteral("no icon");
    const QString title = message.title.isEmpty() ? QStringLiteral("the program's title") : '"' + message.title + '"';
    // All three values go into one arg() call, which fills the places in a single pass: a prompt
    // that itself holds "%2" is printed as it is.
    return QStringLiteral("{\"%1\", %2, title %3}").arg(message.prompt, style, title);
}

} // namespace

// Qt Test frees the returned text with delete[], so it must come from qstrdup(), which allocates
// with new[].
char* toString(const Message& message)
{
    return qstrdup(described(message).toUtf8().constData());
}

// An empty list gives "[]", so a comparison of no messages with some still prints both sides.
char* toString(const std::vector<Message>& messages)
{
    QStringList each;
    for (const Message& message : messages)
        each << described(message);
    return qstrdup(('[' + each.join(QStringLiteral(", ")) + ']').toUtf8().constData());
}

} // namespace runtime

namespace testsupport {

// The fixture keeps a reference to the description, not a copy, so the description must outlive
// it. The application object must exist already, since it is set up here before any window is
// made.
FormFixture::FormFixture(const runtime::CalculatorDescription& calculator, QStringList boxes)
    : m_calculator(calculator), m_boxes(std::move(boxes))
{
    runtime::setUpApplication(*qApp, calculator);
}

// The sink holds a pointer to the recorder inside this fixture, so the fixture must stay where it
// is while the window lives. The recorder is emptied first, and a message shown during
// construction would therefore be kept.
void FormFixture::init()
{
    m_messages.clear();
    m_window = open(m_messages.sink());
}

std::unique_ptr<QWidget> FormFixture::open(runtime::ShowMessage showMessage)
{
    auto window = std::make_unique<runtime::CalculatorWindow>(m_calculator, std::move(showMessage));
    window->show();
    // A void-returning QVERIFY cannot be used in a function that returns a value, so a window that
    // is not exposed in time gives a warning and the test goes on.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not exposed");
    return window;
}

std::unique_ptr<QWidget> FormFixture::openWithRealMessages()
{
    // Messages of this window never reach messages(); a press on it that shows one must be
    // answered, for instance by seeMessageBoxes().
    return open(runtime::messageBoxes());
}

QLineEdit& FormFixture::box(const QString& name)
{
    return control<QLineEdit>(*m_window, name);
}

QPushButton& FormFixture::button(const QString& name)
{
    return control<QPushButton>(*m_window, name);
}

void FormFixture::setBoxes(const QStringList& texts)
{
    setBoxes(*m_window, texts);
}

void FormFixture::setBoxes(QWidget& window, const QStringList& texts)
{
    // There must be one text for each box, as the loop takes its length from the boxes and reads
    // the texts at the same index.
    Q_ASSERT(texts.size() == m_boxes.size());
    // Each typeInto() takes the focus, so the last box named to the constructor has it afterwards.
    // checkKeysPressAFocusedButton relies on this.
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        typeInto(control<QLineEdit>(window, m_boxes[i]), texts[i]);
}

QStringList FormFixture::boxTexts()
{
    QStringList texts;
    for (const QString& name : m_boxes)
        texts << box(name).text();
    return texts;
}

// An unknown name gives -1, which callers must not get: they use the result directly as an index
// into Press::before and Press::after.
qsizetype FormFixture::boxIndex(const QString& name) const
{
    const qsizetype index = m_boxes.indexOf(name);
    Q_ASSERT(index >= 0);
    return index;
}

// Emptying the box with a key rather than setText() keeps the change an ordinary edit in the undo
// history, which setText() would wipe. An empty text just leaves the box empty.
void typeInto(QLineEdit& box, const QString& text)
{
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    typeAtCursor(box, text);
}

void typeAtCursor(QLineEdit& box, const QString& text)
{
    for (const QChar c : text) {
        // Keys cover 0x20 to 0x7e: "A" (0x41) is a key click, while a full-width one (U+FF11), a
        // tab (0x09) or 0x7f is committed by the input method. A tab sent as a key could move the
        // focus instead of arriving as text.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClicks(&box, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(&box, &commit);
        }
    }
}

// Nothing is cleared first: the text goes in at the cursor or replaces a selection, so callers
// that want only this text must empty the box. The text stays on the clipboard afterwards.
void pasteInto(QLineEdit& box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

void addControlRows(const std::vector<ExpectedControl>& controls)
{
    // The column must be there before the first row, because the value streamed into a row is
    // matched to the columns declared so far.
    QTest::addColumn<ExpectedControl>("expected");
    for (const ExpectedControl& control : controls)
        QTest::newRow(qPrintable(control.name)) << control;
}

// Each name is noted before Tab is pressed: a count of 3 gives the widget that has the focus now
// and the next two, and leaves the focus on the one after those. Some widget must have the focus
// at every step.
QStringList tabChain(int count)
{
    QStringList chain;
    for (int i = 0; i < count; ++i) {
        chain << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return chain;
}

namespace {

// Counts each pixel value and takes the largest count; on a tie the lowest value wins, as the map
// is sorted and max_element keeps the first. The image must not be empty. QColor(QRgb) ignores
// alpha, so the result is opaque.
QColor mostFrequentColour(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const auto most = std::max_element(
        counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return QColor(most->first);
}

// The face must be the button's very colour, in the middle of its left margin and over
// most of it, at rest; pressing and focusing must still show.
void compareButtonFace(QPushButton& button, const QColor& colour)
{
    // The button must not have the focus yet, or this picture would equal the focused one below.
    const QImage rest = button.grab().toImage();
    QCOMPARE(rest.pixelColor(4, rest.height() / 2), colour);
    QCOMPARE(mostFrequentColour(rest), colour);

    // setDown() changes only the look and emits no clicked(), so no calculation runs. It is taken
    // back before the focus picture, which would otherwise show a pressed button.
    button.setDown(true);
    const QImage pressed = button.grab().toImage();
    button.setDown(false);
    QVERIFY2(pressed != rest, "pressed looks as at rest");
    QCOMPARE(mostFrequentColour(pressed), colour);

    button.setFocus();
    // A widget has the focus only in the active window, so this also catches a window that never
    // became active, before the pictures are blamed.
    QVERIFY(button.hasFocus());
    const QImage focused = button.grab().toImage();
    QVERIFY2(focused != rest, "focused looks as at rest");
    QVERIFY2(focused != pressed, "focused looks as pressed");
}

} // namespace

// Looks the control up as a plain QWidget, so that any kind gets the common checks of place,
// tooltip, accessibility and font. The casts further down add what applies to a button, a box or a
// label and choose the palette roles for the colours; another kind keeps the window roles.
void compareControl(QWidget& window, const ExpectedControl& expected)
{
    auto* control = window.findChild<QWidget*>(expected.name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, qPrintable(expected.name));
    QCOMPARE(control->geometry(), expected.geometry);
    QCOMPARE(control->toolTip(), expected.tooltip);
    // What a screen reader announces and reads out, through the accessibility interface.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), expected.accessibleName);
    QCOMPARE(accessible->text(QAccessible::Description), expected.tooltip);
    // With fontPixels left at 0 neither size nor weight is compared, so setting only `bold` checks
    // nothing. pixelSize() is -1 for a font set in points, so the control's font must be set in
    // pixels.
    if (expected.fontPixels > 0) {
        QCOMPARE(control->font().pixelSize(), expected.fontPixels);
        QCOMPARE(control->font().bold(), expected.bold);
    }

    QPalette::ColorRole backgroundRole = QPalette::Window;
    QPalette::ColorRole foregroundRole = QPalette::WindowText;
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), expected.text);
        // In a dialog either flag could let Return press a button that does not have the focus.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY(!button->text().contains(u'&')); // no access key
        backgroundRole = QPalette::Button;
        foregroundRole = QPalette::ButtonText;
        if (expected.background.isValid())
            CHECK_STEP(compareButtonFace(*button, expected.background));
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QVERIFY(box->text().isEmpty());
        foregroundRole = QPalette::Text;
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), expected.text);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // Without this flag a child label does not fill its own background, and the palette colour
        // compared below would be right but not seen.
        QVERIFY(label->autoFillBackground());
    }
    if (expected.background.isValid())
        QCOMPARE(control->palette().color(backgroundRole), expected.background);
    if (expected.foreground.isValid())
        QCOMPARE(control->palette().color(foregroundRole), expected.foreground);
}

void addPressRows(const std::vector<std::pair<const char*, Press>>& presses)
{
    QTest::addColumn<Press>("press");
    for (const auto& [name, press] : presses)
        QTest::newRow(name) << press;
}

void checkPress(FormFixture& form, const Press& press)
{
    form.setBoxes(press.before);
    // Cleared after the boxes are set and just before the click, so that only messages of this
    // press are compared.
    form.messages().clear();
    click(form.button(press.button));
    const QStringList after = form.boxTexts();
    for (qsizetype i = 0; i < after.size(); ++i) {
        // Both texts are cut to 40 characters in the failure text only; the comparison itself is
        // of the whole. press.after needs an entry for every box.
        QVERIFY2(after[i] == press.after[i],
            qPrintable(QStringLiteral("after %1 was pressed, the box %2 holds \"%3\", not \"%4\"")
                           .arg(press.button, form.boxNames()[i], after[i].left(40), press.after[i].left(40))));
    }
    QCOMPARE(form.messages().shown(), press.shown);
}

// The timer is started before press() because press() does not return until its boxes are closed;
// the ticks run in each box's own event loop. One box is handled per tick, so a press that opens
// two in a row gives two entries. If none opens, the result is empty.
std::vector<SeenMessageBox> seeMessageBoxes(
    const std::function<void()>& press, Dismiss dismiss, const std::function<void(QMessageBox&)>& meanwhile)
{
    std::vector<SeenMessageBox> seen;
    // A modal box runs its own event loop, so it is read from a timer inside that loop.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick may come before a box is shown, or while some other modal widget is active; the
        // next tick looks again.
        if (!box || !box->isVisible())
            return;
        // Copied before the dismissal, after which the box may no longer exist.
        SeenMessageBox entry{box->text(), box->windowTitle(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons())
            entry.buttons << button->text();
        seen.push_back(entry);
        if (meanwhile)
            meanwhile(*box);
        // To the box's own focus, not the application's: on a slow run the box may not be
        // the active window yet, and a Return to the window's focused button left the box
        // open, to be seen again at the next tick.
        if (dismiss == Dismiss::ByReturn)
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        else
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
    watcher.start();
    press();
    return seen;
}

void checkPressesWhileABoxIsOpenAreDropped(FormFixture& form, const Press& press)
{
    // A press that shows nothing would leave no open box to press behind.
    QVERIFY(!press.shown.empty());
    const std::unique_ptr<QWidget> window = form.openWithRealMessages();
    form.setBoxes(*window, press.before);
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    QVERIFY(!buttons.isEmpty());
    // Showing a box that is open already is what Qt warns of here.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call")));
    bool pressedInside = false;
    const auto pressEveryButton = [&](QMessageBox&) {
        // seeMessageBoxes() calls this for each box, but the buttons are pressed only behind the
        // first; a later box is just read and dismissed.
        if (pressedInside)
            return;
        pressedInside = true;
        for (QPushButton* button : buttons) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            // A button without an action interface is still tried by click() below.
            if (QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr)
                actions->doAction(QAccessibleActionInterface::pressAction());
            button->click();
        }
        // The wait must be here, while the box is open, since it runs the event loop that would
        // deliver a delayed click.
        QTest::qWait(300); // a press action may click a moment later
    };
    const std::vector<SeenMessageBox> seen = seeMessageBoxes(
        [&] { click(control<QPushButton>(*window, press.button)); }, Dismiss::ByMouse, pressEveryButton);
    // Without this the comparisons below could not tell dropped presses from presses that were
    // never made.
    QVERIFY(pressedInside);
    QStringList texts;
    for (const QString& name : form.boxNames())
        texts << control<QLineEdit>(*window, name).text();
    // The boxes must hold exactly what the one outer press gives, so a result written by any of
    // the inner presses shows up as a difference.
    QCOMPARE(texts, press.after);
    QStringList prompts;
    for (const SeenMessageBox& box : seen)
        prompts << box.text;
    QStringList wanted;
    for (const runtime::Message& message : press.shown)
        wanted << message.prompt;
    // The whole list is compared, so a further box opened by an inner press, or the same one seen
    // twice, makes it longer and fails.
    QCOMPARE(prompts, wanted);
}

void checkLongTextKeptWhole(FormFixture& form, const QString& boxName, const QString& text, const Press& press)
{
    constexpr int kDefaultLimit = 32767; // QLineEdit's, which the boxes must not keep
    const qsizetype index = form.boxIndex(boxName);
    // The text must reach well past the typed part. Typing starts at 32767 - 10 = 32757 and adds
    // 20 characters, up to 32777, so it crosses the limit; the shortest text allowed, 32868
    // characters, leaves 91 to paste.
    QVERIFY(text.size() > kDefaultLimit + 100);
    form.setBoxes(press.before);
    QLineEdit& box = form.box(boxName);

    // Set to just below the limit, typed across it, and the rest pasted.
    const qsizetype typedFrom = kDefaultLimit - 10;
    box.setText(text.left(typedFrom));
    box.setFocus();
    box.end(false);
    // These go straight through key clicks, not typeAtCursor(), so the twenty characters from
    // 32757 on must be ones a keyboard types.
    QTest::keyClicks(&box, text.mid(typedFrom, 20));
    QCOMPARE(box.text().size(), typedFrom + 20);
    pasteInto(box, text.mid(typedFrom + 20));
    QCOMPARE(box.text().size(), text.size());
    QVERIFY(box.text() == text); // not QCOMPARE: a failure would print both whole

    form.messages().clear();
    click(form.button(press.button));
    QStringList after = press.after;
    // The long text stands in for this box's entry in press.after, so the press must leave this
    // box as it is and write its result, if any, elsewhere.
    after[index] = text;
    QVERIFY2(form.boxTexts() == after, "a box other than the pressed button's changed, or it got a wrong result");
    QCOMPARE(form.messages().shown(), press.shown);
}

namespace {

// Quotes each text so that empty ones can be seen: "1" and an empty text give ["1", ""], and an
// empty list gives [].
QString shown(const QStringList& texts)
{
    return texts.isEmpty() ? QStringLiteral("[]") : "[\"" + texts.join(QStringLiteral("\", \"")) + "\"]";
}

QString shown(const std::vector<runtime::Message>& messages)
{
    // toString() gives memory made with new[], so it is held as char[] to be freed with delete[].
    const std::unique_ptr<char[]> text(runtime::toString(messages));
    return QString::fromUtf8(text.get());
}

// What a check saw after `what`, beside what it wanted.
template <typename Value>
QString after(const char* what, const Value& got, const Value& wanted)
{
    return QStringLiteral("after %1: %2, expected %3").arg(QString::fromLatin1(what), shown(got), shown(wanted));
}

} // namespace

void checkKeysPressAFocusedButton(FormFixture& form, const Press& press)
{
    // If the press changed nothing and showed nothing, a key that does nothing would pass as well.
    QVERIFY(press.after != press.before || !press.shown.empty());
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    for (const auto& key : keys) {
        form.setBoxes(press.before);
        form.messages().clear();
        QPushButton& button = form.button(press.button);
        // Must follow setBoxes(), which moves the focus into the last box.
        button.setFocus();
        QTest::keyClick(&button, key.key, key.modifiers);
        QVERIFY2(form.boxTexts() == press.after, qPrintable(after(key.name, form.boxTexts(), press.after)));
        QVERIFY2(
            form.messages().shown() == press.shown, qPrintable(after(key.name, form.messages().shown(), press.shown)));

        // In a box the same key presses nothing: no button is the window's default.
        if (key.key == Qt::Key_Space)
            continue; // a space in a box is text
        // Typing the texts again also takes the focus off the button and into a box, where the
        // same key is now tried.
        form.setBoxes(press.before);
        form.messages().clear();
        QLineEdit* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(box, "the focus is not in a box after setting them");
        QTest::keyClick(box, key.key, key.modifiers);
        QVERIFY2(form.boxTexts() == press.before, qPrintable(after(key.name, form.boxTexts(), press.before)));
        QVERIFY2(form.messages().shown().empty(),
            qPrintable(after(key.name, form.messages().shown(), std::vector<runtime::Message>{})));
    }

    // With the real boxes: the Return that closes a box this press opened, released over
    // the button again, does not press it once more.
    {
        const std::unique_ptr<QWidget> window = form.openWithRealMessages();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        form.setBoxes(*window, press.before);
        auto& button = control<QPushButton>(*window, press.button);
        button.setFocus();
        // keyClick() sends the press and then the release. When the press opens a box, the release
        // comes only after the box was closed by its own Return, and so reaches the button late.
        const auto seen = seeMessageBoxes([&] { QTest::keyClick(&button, Qt::Key_Return); }, Dismiss::ByReturn);
        // One box more than the press shows would mean that the button was pressed again. A press
        // without messages must open none.
        QCOMPARE(seen.size(), press.shown.size());
    }
    // The second window, gone by now, had taken the activation. Later focus checks on the
    // fixture's window need it back.
    form.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.window()));
}

void checkUndoRestoresTheTypedText(FormFixture& form, const Press& press, const QString& target)
{
    const qsizetype index = form.boxIndex(target);
    // With the same text before and after, undo and redo could not be told apart from doing
    // nothing.
    QVERIFY(press.before[index] != press.after[index]);
    const QString& typed = press.before[index];
    const QString& result = press.after[index];
    for (const int presses : {1, 2, 3}) {
        const QByteArray what = QByteArray::number(presses) + " presses";
        CHECK_STEP(checkPress(form, press));
        // checkPress() made the first press, so one round adds none and three rounds add two. The
        // press must give the same result when repeated on its own output.
        for (int again = 1; again < presses; ++again)
            click(form.button(press.button));
        QLineEdit& box = form.box(target);
        QCOMPARE(box.text(), result);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(box.text() == typed, what + ": Ctrl+Z gave \"" + box.text().toUtf8() + "\", not the typed text");
        QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY2(box.text() == result, what + ": Ctrl+Y gave \"" + box.text().toUtf8() + "\", not the result");
        // The box holds the result again after Ctrl+Y, so it is undone once more to give
        // Ctrl+Shift+Z something to redo.
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(box.text() == result, what + ": Ctrl+Shift+Z gave \"" + box.text().toUtf8() + "\", not the result");
    }
}

void checkLookUnderADarkPalette(FormFixture& form, const QStringList& texts)
{
    // GTK's dark Adwaita as Qt's gtk3 platform theme gives it.
    QPalette dark;
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Button, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Light, QColor(0x4b, 0x4b, 0x4b));
    dark.setColor(QPalette::Midlight, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Dark, QColor(0x21, 0x21, 0x21));
    dark.setColor(QPalette::Mid, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Shadow, QColor(0x19, 0x19, 0x19));
    dark.setColor(QPalette::HighlightedText, QColor(0xf0, 0xf0, 0xf0));

    // The desktop's palette is the application's before any window is made. A steady text
    // cursor, so that both pictures are taken in the same blink.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const QPalette light = QApplication::palette();
    MessageRecorder unused;
    // Opens a new window for each picture, so that it is built under the palette set at that
    // moment, and closes it on return. The recorder is declared before it because the window's
    // sink points to it.
    const auto picture = [&] {
        const std::unique_ptr<QWidget> window = form.open(unused.sink());
        form.setBoxes(*window, texts);
        return window->grab().toImage();
    };
    const QImage underLight = picture();
    QApplication::setPalette(dark);
    const QImage underDark = picture();
    // Palette and cursor time are put back before the first check, as a failed QVERIFY2 returns at
    // once and would leave them changed for the tests that follow.
    QApplication::setPalette(light);
    QApplication::setCursorFlashTime(flashTime);

    // The fixture's own window only supplies names and places, which hold for the pictured windows
    // as they have the same layout. Going control by control names the one that differs; the whole
    // pictures are compared last to cover the space between.
    for (QWidget* control : form.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect area = control->geometry();
        QVERIFY2(underLight.copy(area) == underDark.copy(area), qPrintable(control->objectName()));
    }
    QVERIFY(underLight == underDark);
}

void checkContextMenuIsChinese(FormFixture& form, const QString& boxName)
{
    QLineEdit& box = form.box(boxName);
    box.setText(QStringLiteral("12"));
    // The menu the box itself opens, read while it is open, then closed.
    QStringList items;
    // Queued before the event is sent, as it has to run while the menu is open. If no menu is
    // found, the list stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions()) {
            // An action's text may carry its shortcut after a tab: "撤消(&U)", tab, "Ctrl+Z" is cut
            // to "撤消(&U)". Separators have no text and are left out.
            if (!action->isSeparator())
                items << action->text().section(u'\t', 0, 0); // without the shortcut
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &event);
    QCOMPARE(items, (QStringList{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"}));
}

void checkWindowIcon(QWidget& window)
{
    const QIcon icon = window.windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
    const QImage single = icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage doubled = icon.pixmap(QSize(64, 64), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(single.size(), QSize(32, 32));
    QCOMPARE(doubled.size(), QSize(64, 64));
    // Halving the coordinates maps each 2 by 2 block to one pixel: (4, 2), (5, 2), (4, 3) and (5,
    // 3) must all equal (2, 1) of the small picture.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            QCOMPARE(doubled.pixel(x, y), single.pixel(x / 2, y / 2));
}

void checkLongResultShownFromItsStart(FormFixture& form, const Press& press, const QString& target)
{
    CHECK_STEP(checkPress(form, press));
    QLineEdit& box = form.box(target);
    QVERIFY2(!box.hasFocus(), "the box would show its text cursor");
    // Has to be taken before end() and home(), which scroll the box and so lose the state the
    // press left it in.
    const QImage written = box.grab().toImage();
    box.end(false);
    const QImage fromTheEnd = box.grab().toImage();
    box.home(false);
    const QImage fromTheStart = box.grab().toImage();
    // Only a text wider than its box looks different from its two ends. With a short one, the
    // check after this would pass wherever the box was scrolled.
    QVERIFY2(fromTheStart != fromTheEnd, "the result fits the box: nothing to show");
    QVERIFY2(written == fromTheStart, "the result is not shown from its start");
    QCOMPARE(box.text(), press.after[form.boxIndex(target)]);
}

// Works as checkPress() does, but the texts arrive by Ctrl+V in emptied boxes. An empty text is
// not pasted, so its box is only cleared.
void checkPastedPress(FormFixture& form, const Press& press)
{
    for (qsizetype i = 0; i < press.before.size(); ++i) {
        QLineEdit& box = form.box(form.boxNames()[i]);
        box.clear();
        if (!press.before[i].isEmpty())
            pasteInto(box, press.before[i]);
    }
    // What each box holds after the paste (a direction control taken out) is in `after`.
    form.messages().clear();
    click(form.button(press.button));
    const QStringList after = form.boxTexts();
    for (qsizetype i = 0; i < after.size(); ++i) {
        QVERIFY2(after[i] == press.after[i],
            qPrintable(QStringLiteral("after %1 was pressed, the box %2 holds \"%3\", not \"%4\"")
                           .arg(press.button, form.boxNames()[i], after[i].left(40), press.after[i].left(40))));
    }
    QCOMPARE(form.messages().shown(), press.shown);
}

namespace {

// `control` drawn at pixel ratio `ratio`, focused or not.
QImage drawnAt(QWidget& control, qreal ratio, bool focused)
{
    if (focused)
        control.setFocus(Qt::TabFocusReason);
    else
        control.window()->setFocus();
    // The image is counted in device pixels: a control of 100 by 20 gives 200 by 40 at ratio 2.
    // Setting the ratio makes render() scale its drawing to fill it.
    QImage image(control.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels. Where the control paints nothing, two pictures would
    // differ by chance and be taken for a focus frame.
    image.fill(Qt::transparent);
    control.render(&image);
    return image;
}

// The thickness of the focus frame's top line and the longest of its dots there, in device
// pixels: the rows and runs of pixels where the focused control differs from the other.
std::pair<int, int> focusFrameTopLine(const QImage& unfocused, const QImage& focused)
{
    const auto differs = [&](int x, int y) { return unfocused.pixel(x, y) != focused.pixel(x, y); };
    // Only the middle half of each row, away from the side lines.
    const int from = focused.width() / 4;
    const int to = focused.width() * 3 / 4;
    const auto rowDiffers = [&](int y) {
        for (int x = from; x < to; ++x)
            if (differs(x, y))
                return true;
        return false;
    };
    int top = 0;
    while (top < focused.height() && !rowDiffers(top))
        ++top;
    int thickness = 0;
    while (top + thickness < focused.height() && rowDiffers(top + thickness))
        ++thickness;
    int longestDot = 0;
    for (int x = from, run = 0; x < to; ++x) {
        // Counts differing pixels in a row and starts again at each equal one: two dots of two
        // pixels with a gap count 1, 2, 0, 0, 1, 2, so the longest is 2. A solid line would give
        // the whole half width.
        run = differs(x, top) ? run + 1 : 0;
        longestDot = std::max(longestDot, run);
    }
    return {thickness, longestDot};
}

} // namespace

void checkFocusFramesScaleWithTheScreen(FormFixture& form, const QString& button, const QString& picture)
{
    for (const QString& name : {button, picture}) {
        auto* control = form.window().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(control, qPrintable(name));
        for (const int ratio : {1, 2}) {
            const QImage unfocused = drawnAt(*control, ratio, false);
            const QImage focused = drawnAt(*control, ratio, true);
            QVERIFY2(control->hasFocus(), qPrintable(name));
            QVERIFY2(focused != unfocused, qPrintable(name + " shows no focus"));
            const auto [thickness, longestDot] = focusFrameTopLine(unfocused, focused);
            // A frame drawn without regard to the ratio would still be 1 thick at ratio 2 and fail
            // here.
            QCOMPARE(thickness, ratio);
            QCOMPARE(longestDot, ratio);
        }
    }
}

void checkScreenReaderHearsTheForm(FormFixture& form, const Press& press, const QString& pictureName)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form.window());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), form.window().windowTitle());

    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(
        form.window().findChild<QWidget*>(QStringLiteral("Picture1"), Qt::FindDirectChildrenOnly));
    QVERIFY(picture);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), pictureName);
    QVERIFY(picture->state().focusable);

    // Searched at any depth, unlike the direct-children lookups of the form's controls. It must be
    // hidden and refuse the focus, so that it neither shows nor becomes a stop for Tab.
    auto* announcer = form.window().findChild<runtime::Announcer*>();
    QVERIFY(announcer);
    QVERIFY(announcer->isHidden());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(notification);
    QCOMPARE(notification->role(), QAccessible::Notification);

    // Qt sends a screen reader its events only while one listens, which none does here:
    // what it would hear is the announcer's text, the result with its box's name, while
    // the focus stays on the button.
    QStringList written;
    // Builds the expected announcement from the table before pressing: a box with the accessible
    // name "RX" that goes to "75" gives "RX 75". The press must change exactly one box, or there
    // would be no single announcement to compare.
    for (qsizetype i = 0; i < press.after.size(); ++i)
        if (press.after[i] != press.before[i])
            written << form.box(form.boxNames()[i]).accessibleName() + u' ' + press.after[i];
    QCOMPARE(written.size(), 1);
    CHECK_STEP(checkPress(form, press));
    // Typing left the focus in a box and the click moved it to the button; writing and announcing
    // the result must not move it again.
    QCOMPARE(QApplication::focusWidget(), &form.button(press.button));
    QCOMPARE(notification->text(QAccessible::Name), written.front());

    // Every box, with the result in one of them: its text is one run, from its start to its end.
    for (const QString& name : form.boxNames()) {
        QLineEdit& box = form.box(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY2(accessible, qPrintable(name));
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY2(text, qPrintable(name));
        QCOMPARE(text->text(0, text->characterCount()), box.text());
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            // Starting from -1 shows up a call that leaves the bounds unset. For "75" both
            // offsets, 0 and 1, must report a run from 0 to 2; an empty box has no offset to ask
            // about.
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, static_cast<int>(box.text().size()));
        }
    }
}

} // namespace testsupport
