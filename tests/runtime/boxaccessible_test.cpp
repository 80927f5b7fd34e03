// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A box as an accessibility client meets it (a screen reader, a checker, a test tool): any
// text query, with any offset and boundary, answers at once and within the text, and any
// edit stays within it.
#include "runtime/window/accessibility.h"

#include "tests/support/watchdog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <limits>
#include <memory>

using Boundary = QAccessible::TextBoundaryType;
// Asks a lone QLineEdit for its accessible text and editing interfaces and calls them with offsets
// inside, at the edges of and far outside the text. initTestCase() installs the interfaces once,
// then init() makes a fresh box for each run, which text() and editable() look up. One slot sweeps
// offsets, boundaries and queries against general rules, another pins exact answers, and the rest
// cover edits, scrolling, selection and cursor. Declaring the metatype lets a boundary be a column
// of test data.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

// The order here is free: the sweep compares boundaries by their enum values, not by their place
// in this list.
const Boundary kBoundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

const char* nameOf(Boundary boundary)
{
    // With no default case, a compiler can warn when an enumerator is left out; the return after
    // the switch serves a value outside the enum.
    switch (boundary) {
    case QAccessible::CharBoundary: return "char";
    case QAccessible::WordBoundary: return "word";
    case QAccessible::SentenceBoundary: return "sentence";
    case QAccessible::ParagraphBoundary: return "paragraph";
    case QAccessible::LineBoundary: return "line";
    case QAccessible::NoBoundary: return "none";
    }
    return "?";
}

} // namespace

class BoxAccessibleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QLineEdit> m_box;

    // QAccessible keeps the interface it makes for an object and owns it. The reference must not
    // be deleted, nor used after cleanup() has destroyed the box.
    QAccessibleTextInterface& text()
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_box.get());
        Q_ASSERT(accessible && accessible->textInterface());
        return *accessible->textInterface();
    }

    // Comes from the same accessible object as text() and has the same lifetime.
    QAccessibleEditableTextInterface& editable()
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_box.get());
        Q_ASSERT(accessible && accessible->editableTextInterface());
        return *accessible->editableTextInterface();
    }

private slots:
    // Runs before the first init(). The order matters because QAccessible caches the interface of
    // an object once it has been asked for.
    void initTestCase() { runtime::installAccessibleInterfaces(); }
    void init()
    {
        m_box = std::make_unique<QLineEdit>();
        m_box->setMaxLength(std::numeric_limits<int>::max()); // as the forms' boxes
    }
    void cleanup() { m_box.reset(); }

    // At, before and after every offset from -2 to the length + 2, with every boundary: an
    // answer at once, the text between its start and end, within the text; an empty one at
    // the offset clamped to the text; and a unit at an offset holds it.
    void everyQueryAnswersWithinTheText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("cursor");
        QTest::newRow("a number") << QStringLiteral("100") << 3;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("words in blanks") << QStringLiteral("  100  200 ") << 4;
        QTest::newRow("sentences") << QStringLiteral("1.5e3. Two! 三。") << 0;
        // The emoji takes two QChars, so the length is 6 and offset 4 falls on its second half.
        QTest::newRow("full-width and astral") << QStringLiteral("１００\U0001F600x") << 2;
        QTest::newRow("line break") << QStringLiteral("100\n200") << 7;
    }

    void everyQueryAnswersWithinTheText()
    {
        QFETCH(QString, content);
        QFETCH(int, cursor);
        m_box->setText(content);
        m_box->setCursorPosition(cursor);
        QAccessibleTextInterface& box = text();
        const int length = static_cast<int>(content.size());
        QCOMPARE(box.characterCount(), length);
        // A query that loops forever would never reach a check, so each call is announced to the
        // watchdog before it is made.
        testsupport::Watchdog watchdog(std::chrono::seconds(10));
        // The member pointer serves twice: it makes the call, and it tells the checks below which
        // rule applies.
        const struct {
            const char* name;
            QString (QAccessibleTextInterface::*query)(int, Boundary, int*, int*) const;
        } queries[] = {{"textAtOffset", &QAccessibleTextInterface::textAtOffset},
            {"textBeforeOffset", &QAccessibleTextInterface::textBeforeOffset},
            {"textAfterOffset", &QAccessibleTextInterface::textAfterOffset}};
        for (const auto& query : queries) {
            for (const Boundary boundary : kBoundaries) {
                // For "100" the offsets run from -2 to 5, which with six boundaries and three
                // queries makes 144 calls.
                for (int offset = -2; offset <= length + 2; ++offset) {
                    const QString call = QStringLiteral("%1(%2, %3) of \"%4\"")
                                             .arg(QLatin1String(query.name))
                                             .arg(offset)
                                             .arg(QLatin1String(nameOf(boundary)), content);
                    watchdog.watch(call.toStdString());
                    // -100 is outside every accepted range, so a query that leaves start or end
                    // unset fails the first check.
                    int start = -100;
                    int end = -100;
                    const QString answer = (box.*query.query)(offset, boundary, &start, &end);
                    const QByteArray what = call.toUtf8() + " gave \"" + answer.toUtf8() + "\" from "
                        + QByteArray::number(start) + " to " + QByteArray::number(end);
                    // Has to come before the text comparison: mid() cuts a range down to the text
                    // by itself, so a bad start could still give a matching text.
                    QVERIFY2(0 <= start && start <= end && end <= length, what);
                    QVERIFY2(answer == content.mid(start, end - start), what);
                    // Two negative offsets have a meaning of their own: -1 is the end of the text
                    // and -2 the cursor. With "100" and the cursor at 3, both stand for 3.
                    const int at = offset == -1 ? length : offset == -2 ? cursor : offset;
                    // An empty answer must still say where it is: offset 5 in "100" gives start 3.
                    // A unit at an offset ends after it, except that a paragraph, a line or the
                    // whole text may also end on it; the >= relies on the enum's order. Past the
                    // end, textAtOffset can therefore only answer with nothing. A unit before ends
                    // at the offset or earlier. A unit after starts beyond it, or at 0 when the
                    // offset is 0.
                    if (answer.isEmpty())
                        QVERIFY2(start == std::clamp(at, 0, length), what);
                    else if (query.query == &QAccessibleTextInterface::textAtOffset)
                        QVERIFY2(start <= at && (at < end || (at == end && boundary >= QAccessible::ParagraphBoundary)), what);
                    else if (query.query == &QAccessibleTextInterface::textBeforeOffset)
                        QVERIFY2(end <= at, what);
                    else
                        QVERIFY2(start > at || (start == at && at == 0), what);
                }
            }
        }
    }

    void queriesGiveTheirUnit_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("offset");
        QTest::addColumn<Boundary>("boundary");
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The words cover 0 to 3 and 4 to 7, and the blank between them is a unit of its own.
        const QString two = QStringLiteral("100 200");
        QTest::newRow("a word") << two << 1 << QAccessible::WordBoundary << "100" << 0 << "" << " ";
        QTest::newRow("the blank between") << two << 3 << QAccessible::WordBoundary << " " << 3 << "100" << "200";
        QTest::newRow("the last word") << two << 4 << QAccessible::WordBoundary << "200" << 4 << " " << "";
        QTest::newRow("a word at the end") << two << 7 << QAccessible::WordBoundary << "" << 7 << "200" << "";
        QTest::newRow("the end as -1") << two << -1 << QAccessible::WordBoundary << "" << 7 << "200" << "";
        QTest::newRow("the cursor as -2") << two << -2 << QAccessible::WordBoundary << "100" << 0 << "" << " ";
        // Unlike offset 7, which has "200" before it, an offset past the end has nothing on either
        // side, though its position is still given as 7.
        QTest::newRow("past the end") << two << 9 << QAccessible::WordBoundary << "" << 7 << "" << "";
        QTest::newRow("before the start") << two << -5 << QAccessible::CharBoundary << "" << 0 << "" << "";
        QTest::newRow("a character") << two << 2 << QAccessible::CharBoundary << "0" << 2 << "0" << " ";
        // Offset 2 is the second half of the emoji, so the answer has to start one earlier, at 1,
        // and end at 3.
        QTest::newRow("an astral character whole") << QStringLiteral("1\U0001F6002") << 2 << QAccessible::CharBoundary
                                                   << QStringLiteral("\U0001F600") << 1 << "1" << "2";
        QTest::newRow("a sentence at the end") << two << 7 << QAccessible::SentenceBoundary << "" << 7 << two << "";
        // The end of the text still belongs to its line, while the word and sentence rows above
        // find nothing there.
        QTest::newRow("the line at the end") << two << 7 << QAccessible::LineBoundary << two << 0 << "" << "";
        QTest::newRow("a blank at the start") << QStringLiteral(" 5") << 0 << QAccessible::WordBoundary << " " << 0 << ""
                                              << "5";
    }

    void queriesGiveTheirUnit()
    {
        QFETCH(QString, content);
        QFETCH(int, offset);
        QFETCH(Boundary, boundary);
        QFETCH(QString, at);
        QFETCH(int, start);
        QFETCH(QString, before);
        QFETCH(QString, after);
        m_box->setText(content);
        // The row that passes -2 depends on this: cursor 1 lies in the first word, so the answer
        // is "100".
        m_box->setCursorPosition(1);
        QAccessibleTextInterface& box = text();
        int from = -1;
        int to = -1;
        QCOMPARE(box.textAtOffset(offset, boundary, &from, &to), at);
        QCOMPARE(from, start);
        // Lengths count QChars, so an emoji adds two.
        QCOMPARE(to, start + static_cast<int>(at.size()));
        // Only the texts of these two are compared; the sweep in everyQueryAnswersWithinTheText()
        // checks their ranges.
        QCOMPARE(box.textBeforeOffset(offset, boundary, &from, &to), before);
        QCOMPARE(box.textAfterOffset(offset, boundary, &from, &to), after);
    }

    // Offsets anywhere are clamped to the text: nothing is padded to reach them, and each
    // edit is one step that Ctrl+Z takes back.
    void editsStayWithinTheText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("edited");
        // With the extreme ints, adding to the one or subtracting from the other before clamping
        // would overflow.
        const int far = std::numeric_limits<int>::max();
        const int before = std::numeric_limits<int>::min();
        QTest::newRow("insert far past the end") << QString() << "insert 3" << far << far << "3";
        QTest::newRow("insert before the start") << "12" << "insert x" << -7 << -7 << "x12";
        QTest::newRow("insert inside") << "12" << "insert x" << 1 << 1 << "1x2";
        QTest::newRow("delete past both ends") << "12345" << "delete" << before << far << "";
        // The ends may come in either order: 4 to 1 removes the same "234" as 1 to 4.
        QTest::newRow("delete backwards") << "12345" << "delete" << 4 << 1 << "15";
        QTest::newRow("replace past the end") << "12345" << "replace ab" << 3 << far << "123ab";
    }

    void editsStayWithinTheText()
    {
        QFETCH(QString, content);
        QFETCH(QString, edit);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, edited);
        m_box->setText(content);
        QAccessibleEditableTextInterface& box = editable();
        // Takes all that follows the first space: "ab" from "replace ab", and nothing from
        // "delete".
        const QString inserted = edit.section(u' ', 1);
        testsupport::Watchdog watchdog(std::chrono::seconds(10));
        watchdog.watch(edit.toStdString() + " at " + std::to_string(start) + " to " + std::to_string(end));
        if (edit.startsWith(QLatin1String("insert")))
            box.insertText(start, inserted);
        else if (edit.startsWith(QLatin1String("delete")))
            box.deleteText(start, end);
        else
            box.replaceText(start, end, inserted);
        QCOMPARE(m_box->text(), edited);
        // setText() clears the undo history, so the edit is the only step to take back. A
        // replacement stored as a deletion and an insertion would stop halfway here, at "123" in
        // the last row.
        m_box->undo();
        QCOMPARE(m_box->text(), content);
    }

    // A part past the box's right edge is brought into view.
    void scrollingToAPartShowsIt()
    {
        m_box->resize(60, m_box->sizeHint().height());
        // 120 digits cannot fit in 60 pixels. The 2s begin at 100, so the part from 110 to 115
        // looks different from the 1s at the start.
        m_box->setText(QString(100, u'1') + QString(20, u'2'));
        m_box->setCursorPosition(0);
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        // QLineEdit has no public scroll position, so two pictures of the box are compared
        // instead.
        const QImage atTheStart = m_box->grab().toImage();
        text().scrollToSubstring(110, 115);
        QVERIFY2(m_box->grab().toImage() != atTheStart, "the box still shows its start");
        m_box->hide();
    }

    void selectionAndCursorStayWithinTheText()
    {
        m_box->setText(QStringLiteral("12345"));
        QAccessibleTextInterface& box = text();
        // The range is cut to 0 and 5 at the ends of the text, not refused.
        box.setSelection(0, -4, 99);
        QCOMPARE(m_box->selectedText(), QStringLiteral("12345"));
        int start = -1;
        int end = -1;
        box.selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 5);
        QCOMPARE(box.selectionCount(), 1);
        box.removeSelection(0);
        QCOMPARE(box.selectionCount(), 0);
        box.setCursorPosition(-3);
        QCOMPARE(box.cursorPosition(), 0);
        box.setCursorPosition(1000);
        QCOMPARE(box.cursorPosition(), 5);
        QCOMPARE(box.text(-10, 1000), QStringLiteral("12345"));
        // Reading with the end before the start gives nothing, whereas deleteText() accepts the
        // two in either order.
        QCOMPARE(box.text(4, 2), QString());
    }
};

// Makes the QApplication that the line edits need before any slot runs.
QTEST_MAIN(BoxAccessibleTest)
#include "boxaccessible_test.moc"
