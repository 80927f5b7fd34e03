// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/soak.h"

#include "runtime/form/calculatorwindow.h"

#include "runtime/core/numbertext.h"
#include "runtime/widgets/quantitybox.h"
#include "tests/support/attempt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>

namespace testsupport::soak {

// Plays long lists of random user actions on a calculator's window and checks after each one that
// boxes and messages agree with the solver. The list comes from a seed through generate, and a
// fresh Session performs it until the first broken rule. A failing list goes to shrink, which
// replays shorter ones to find a small list that still fails. These steps are joined in run, which
// plays the regression lists before the seeded one and prints failing actions in the form of
// source code. Boxes carries the texts from before a press to the solver as UTF-8.
Boxes::Boxes(const QStringList& names, const QStringList& texts)
{
    // Names and texts are paired by position, so texts needs an entry for each name.
    for (qsizetype i = 0; i < names.size(); ++i)
        m_texts.emplace(names[i].toStdString(), texts[i].toUtf8().toStdString());
}

// The view points into the stored string and is valid only as long as this object keeps it. An
// unknown name ends the program, so the end iterator is not dereferenced. The message passes the
// length explicitly because a view need not end in NUL.
std::string_view Boxes::operator[](std::string_view name) const
{
    const auto found = m_texts.find(name);
    if (found == m_texts.end())
        qFatal("the soak's wiring names a box the program does not have: %.*s", static_cast<int>(name.size()),
            name.data());
    return found->second;
}

namespace {

constexpr qint64 kHangMs = 10'000; // generous: a press answers in milliseconds

// One text of all `parts`, each as a stream writes it.
template <typename... Parts>
std::string says(const Parts&... parts)
{
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// --- Generating ------------------------------------------------------------------------

class Generator {
public:
    // The same seed gives the same actions only with the same standard library, as the engine's
    // numbers are fixed by the C++ standard but those of the distributions are not. Adding,
    // removing or moving a draw changes everything generated after it.
    explicit Generator(std::uint64_t seed) : m_random(seed) {}

    // Gives 0 to n - 1. It needs n of at least 1, as the distribution is undefined for an empty
    // range.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    template <typename T>
    const T& pick(const std::vector<T>& items)
    {
        // The list must not be empty. The result refers into it, and callers pass temporary lists,
        // so they have to copy the item within the same expression.
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    QString digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i) {
            // Zeros are made common: 0.25 + 0.75 * 0.1 is a chance of 0.325 for a 0, against 0.075
            // for each other digit.
            const int digit = chance(0.25) ? 0 : below(10);
            // Some digits come out full-width, as an input method may type them.
            text += chance(0.15) ? QChar(0xFF10 + digit) : QChar(u'0' + digit);
        }
        return text;
    }

    // A number as people type one, now and then with a slip in it.
    QString almostNumber()
    {
        QString text;
        if (chance(0.1))
            text += blank();
        if (chance(0.25))
            text += pick(std::vector<QString>{"-", "+", QString(QChar(0xFF0D)), QString(QChar(0xFF0B))});
        // From none to four digits. None comes up at 0.25 * 0.2, one time in twenty, which yields
        // texts such as ".5" or a lone sign.
        text += digits(below(4) + (chance(0.8) ? 1 : 0));
        if (chance(0.3))
            text += (chance(0.85) ? QStringLiteral(".") : QString(QChar(0xFF0E))) + digits(below(4));
        if (chance(0.12)) {
            text += pick(std::vector<QString>{"e", "E", QString(QChar(0xFF45))});
            if (chance(0.4))
                text += chance(0.5) ? "-" : "+";
            // An exponent of 400 is past the range of a double, so it brings in overflow, or
            // underflow when the sign is a minus.
            text += chance(0.1) ? QStringLiteral("400") : digits(below(3) + 1);
        }
        if (chance(0.1))
            text += blank();
        // Positions run from 0 to the length itself, so the mark can also land after the last
        // character.
        if (chance(0.05)) // copied from a web page or a chat
            text.insert(below(static_cast<int>(text.size()) + 1), invisibleMark());
        if (chance(0.15))
            text.insert(below(static_cast<int>(text.size()) + 1), junk());
        return text;
    }

    QString blank()
    {
        return pick(std::vector<QString>{
            " ", "\t", "\n", QString(QChar(0x3000)), QString(QChar(0xA0)), QString(QChar(0x2028))});
    }

    QString invisibleMark()
    {
        return QString(QChar(pick(std::vector<char16_t>{0x200B, 0x200E, 0x202C, 0x2060, 0xFEFF, 0xAD, 0xFE0F})));
    }

    QString junk()
    {
        // Includes what strtod takes but a person would not call a number (inf, nan, 0x1), and
        // lone halves of surrogate pairs, which have no UTF-8 form of their own.
        return pick(std::vector<QString>{"k", "x", "abc", "V", ",", "inf", "nan", "0x1", "电阻", "欧姆", "\x01", "\x1b",
            "\x7f", " ", QString(QChar(0xD800)), QString(QChar(0xDC00)), QString(QChar(0x3000)), "..", "--"});
    }

    QString typed()
    {
        // Works out at 8% empty texts, 0.92 * 0.2 or about 18% made of one to four loose pieces,
        // and about 74% near-numbers.
        if (chance(0.08))
            return {};
        if (chance(0.2)) {
            QString text;
            for (int i = below(4) + 1; i > 0; --i)
                text += chance(0.5) ? junk() : digits(1);
            return text;
        }
        return almostNumber();
    }

    // Mostly short; some past QLineEdit's old limit; a very few of up to the box's bound
    // and a little past it.
    QString pasted()
    {
        if (chance(0.85))
            return typed();
        // Long texts are 15% of the pastes. Of these 3%, or about one paste in 220, may reach
        // 1,048,576 characters, and the others stay within 40,000.
        const int length = chance(0.97) ? below(40'000) + 1 : below(1 << 20) + 1;
        // Zeros in front of plain digits leave the value as it is, and so do blanks behind. A tail
        // of x makes the strict reading fail.
        if (chance(0.5))
            return QString(length, u'0') + almostNumber();
        return almostNumber() + QString(length, chance(0.5) ? u' ' : u'x');
    }

private:
    std::mt19937_64 m_random;
};

// --- Describing ------------------------------------------------------------------------

std::string describeText(const QString& text)
{
    // Splits the text into pieces joined by " + ", so that a huge text stays short in a report: a
    // 5 and 40 blanks become QString("5") + QString(40, QChar(0x20)). Runs of eight or more equal
    // units are written as a count, and the stretches between them as literals or code units.
    if (text.isEmpty())
        return "\"\"";
    std::ostringstream out;
    bool first = true;
    const auto part = [&](const std::string& piece) {
        out << (first ? "" : " + ") << piece;
        first = false;
    };
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype run = 1;
        while (i + run < text.size() && text[i + run] == text[i])
            ++run;
        if (run >= 8) {
            std::ostringstream piece;
            // The count goes out before std::hex is set, so it is decimal and only the code unit
            // is hexadecimal.
            piece << "QString(" << run << ", QChar(0x" << std::hex << static_cast<unsigned>(text[i].unicode()) << "))";
            part(piece.str());
            i += run;
            continue;
        }
        // Up to the next long run: a plain literal when it is printable ASCII, else code units.
        qsizetype end = i;
        bool plain = true;
        while (end < text.size()) {
            qsizetype ahead = 1;
            while (end + ahead < text.size() && text[end + ahead] == text[end])
                ++ahead;
            // This cannot stop on the first pass, because the run at i is shorter than eight. So
            // end moves past i, and the outer loop gets on.
            if (ahead >= 8)
                break;
            const char16_t unit = text[end].unicode();
            // Quotes and backslashes would need escaping inside a literal. One such unit turns the
            // whole stretch into code units.
            plain = plain && unit >= 0x20 && unit < 0x7f && unit != u'"' && unit != u'\\';
            ++end;
        }
        std::ostringstream piece;
        if (plain) {
            piece << "QString(\"" << text.mid(i, end - i).toStdString() << "\")";
        } else {
            piece << "codeUnits({";
            for (qsizetype k = i; k < end; ++k)
                piece << (k > i ? ", " : "") << "0x" << std::hex << static_cast<unsigned>(text[k].unicode());
            piece << "})";
        }
        part(piece.str());
        i = end;
    }
    return out.str();
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Type: return "Kind::Type";
    case Kind::Paste: return "Kind::Paste";
    case Kind::Erase: return "Kind::Erase";
    case Kind::Undo: return "Kind::Undo";
    case Kind::Redo: return "Kind::Redo";
    case Kind::Tab: return "Kind::Tab";
    case Kind::ReturnInBox: return "Kind::ReturnInBox";
    case Kind::PressByMouse: return "Kind::PressByMouse";
    case Kind::PressBySpace: return "Kind::PressBySpace";
    case Kind::PressByReturn: return "Kind::PressByReturn";
    }
    return "?";
}

const char* closeName(Close close)
{
    switch (close) {
    case Close::ByReturn: return "Close::ByReturn";
    case Close::BySpace: return "Close::BySpace";
    case Close::ByEscape: return "Close::ByEscape";
    case Close::ByMouse: return "Close::ByMouse";
    }
    return "?";
}

bool isPress(Kind kind)
{
    return kind == Kind::PressByMouse || kind == Kind::PressBySpace || kind == Kind::PressByReturn;
}

// --- Playing ---------------------------------------------------------------------------

runtime::MessageStyle styleOf(QMessageBox::Icon icon)
{
    // Each icon other than Critical counts as Plain, NoIcon included.
    return icon == QMessageBox::Critical ? runtime::MessageStyle::Stop : runtime::MessageStyle::Plain;
}

std::string describeMessages(const std::vector<runtime::Message>& messages)
{
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < messages.size(); ++i)
        text << (i ? ", " : "") << '"' << messages[i].prompt.toStdString() << '"';
    text << ']';
    return text.str();
}

// One window and the actions played on it. Texts, focus and undo history carry over from action to
// action, so a failure may depend on any earlier one. The program is held by reference and must
// outlive the session. After a failure the session is finished, as m_unclosable is not reset.
class Session {
public:
    explicit Session(const Program& program) : m_program(program)
    {
        m_window = std::make_unique<runtime::CalculatorWindow>(
            program.calculator, [this](QWidget* owner, const runtime::Message& message) {
                // Each message is recorded, but a real box is shown only when the current press
                // asks for it. Otherwise the callback returns at once, as if the box had been
                // closed.
                m_shown.push_back(message);
                if (m_realBoxes)
                    m_boxes.show(*owner, message);
            });
        m_window->show();
        (void)QTest::qWaitForWindowActive(m_window.get());
        m_closer.setInterval(5);
        QObject::connect(&m_closer, &QTimer::timeout, [this] { closeOpenBox(); });
    }

    // Performs one action and gives nothing if all rules held, or a sentence on the first one
    // broken. The texts are read before and after, and the two message lists are emptied first, so
    // that what they hold afterwards belongs to this action alone.
    std::optional<std::string> perform(const Action& action)
    {
        const QStringList before = texts();
        m_shown.clear();
        m_seen.clear();
        const int boxCount = static_cast<int>(m_program.boxes.size());
        QLineEdit* clicked = nullptr;
        const Calculation* calculation = nullptr;
        QElapsedTimer clock;

        switch (action.kind) {
        case Kind::Type:
        case Kind::Paste:
        case Kind::Erase:
        case Kind::Undo:
        case Kind::Redo:
        case Kind::ReturnInBox: {
            // The remainder keeps the index within the boxes for lists written by hand as well as
            // for generated ones.
            clicked = &box(action.index % boxCount);
            const int width = clicked->width();
            // The variant spreads the clicks over the box, two pixels or more from its sides. In a
            // box 100 wide, variant 3 gives 2 + 111 % 96 = 17. The width must be more than 4.
            QTest::mouseClick(
                clicked, Qt::LeftButton, {}, QPoint(2 + (action.variant * 37) % (width - 4), clicked->height() / 2));
            // An even variant selects the whole text first, so the new text replaces it; an odd
            // one inserts at the clicked place.
            if ((action.kind == Kind::Type || action.kind == Kind::Paste) && action.variant % 2 == 0)
                QTest::keyClick(clicked, Qt::Key_A, Qt::ControlModifier);
            if (action.kind == Kind::Type)
                typeAtCursor(*clicked, action.text);
            else if (action.kind == Kind::Paste) {
                QGuiApplication::clipboard()->setText(action.text);
                QTest::keyClick(clicked, Qt::Key_V, Qt::ControlModifier);
            } else if (action.kind == Kind::Erase) {
                // One to four key presses: variant 7 gives 7 % 4 + 1 = 4 of them, with Backspace,
                // since 7 is not divisible by 3.
                for (int i = action.variant % 4; i >= 0; --i)
                    QTest::keyClick(clicked, action.variant % 3 == 0 ? Qt::Key_Delete : Qt::Key_Backspace);
            } else if (action.kind == Kind::Undo) {
                QTest::keyClick(clicked, Qt::Key_Z, Qt::ControlModifier);
            } else if (action.kind == Kind::Redo) {
                QTest::keyClick(clicked, Qt::Key_Y, Qt::ControlModifier);
            } else {
                QTest::keyClick(clicked, action.variant % 2 ? Qt::Key_Enter : Qt::Key_Return,
                    action.variant % 2 ? Qt::KeypadModifier : Qt::NoModifier);
            }
            break;
        }
        case Kind::Tab: {
            // When nothing has the focus, the key goes to the window itself.
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
            QTest::keyClick(focus, action.variant % 3 == 0 ? Qt::Key_Backtab : Qt::Key_Tab,
                action.variant % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case Kind::PressByMouse:
        case Kind::PressBySpace:
        case Kind::PressByReturn: {
            calculation =
                &m_program.calculations[static_cast<std::size_t>(action.index) % m_program.calculations.size()];
            QPushButton& button = control<QPushButton>(*m_window, calculation->button);
            m_realBoxes = action.realBoxes;
            m_close = action.close;
            // The closer has to be running before the press, since it closes the boxes while the
            // press is still being handled.
            if (m_realBoxes)
                m_closer.start();
            clock.start();
            if (action.kind == Kind::PressByMouse) {
                QTest::mouseClick(&button, Qt::LeftButton);
            } else {
                button.setFocus();
                if (action.kind == Kind::PressBySpace)
                    QTest::keyClick(&button, Qt::Key_Space);
                else
                    QTest::keyClick(&button, action.variant % 2 ? Qt::Key_Enter : Qt::Key_Return,
                        action.variant % 2 ? Qt::KeypadModifier : Qt::NoModifier);
            }
            m_closer.stop();
            m_realBoxes = false;
            break;
        }
        }

        // Tested before the search for open windows, because closeOpenBox has by then forced the
        // stubborn box shut and there is nothing left to find.
        if (m_unclosable)
            return "a message box did not close by " + std::string(closeName(action.close));
        if (QWidget* modal = QApplication::activeModalWidget())
            return says("a modal window was left open: ", modal->windowTitle().toStdString());
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && qobject_cast<QMessageBox*>(widget))
                return says("a message box was left open: ", qobject_cast<QMessageBox*>(widget)->text().toStdString());
        }
        const QStringList after = texts();
        for (int i = 0; i < boxCount; ++i) {
            if (after[i].size() > runtime::QuantityBox::kMaxLength)
                return says("box ", m_program.boxes[i].toStdString(), " holds ", after[i].size(),
                    " characters, past the bound");
        }
        // The time runs from just before the press until here, so it includes closing the real
        // boxes and reading the texts.
        if (calculation)
            return checkPress(*calculation, before, after, action, clock.elapsed());
        if (!m_shown.empty())
            return says("a message was shown without a press: ", describeMessages(m_shown));
        for (int i = 0; i < boxCount; ++i) {
            // Only the clicked box may change, and not by Return. For Tab no box was clicked, so
            // all texts must stay as they were.
            const bool mayChange = clicked == &box(i) && action.kind != Kind::ReturnInBox;
            if (!mayChange && after[i] != before[i])
                return says("box ", m_program.boxes[i].toStdString(), " changed without being edited");
        }
        return std::nullopt;
    }

private:
    QLineEdit& box(int index) { return control<QLineEdit>(*m_window, m_program.boxes[index]); }

    QStringList texts()
    {
        QStringList all;
        for (int i = 0; i < m_program.boxes.size(); ++i)
            all << box(i).text();
        return all;
    }

    // Solves the press again without the window and compares. The solver gets the texts from
    // before the press, as the press may have overwritten a box. A warning is expected ahead of an
    // error, and the order counts. For the Doubler with a empty, that means one error message and
    // b left as it was.
    std::optional<std::string> checkPress(const Calculation& calculation, const QStringList& before,
        const QStringList& after, const Action& action, qint64 elapsedMs)
    {
        if (elapsedMs > kHangMs)
            return says("the press took ", elapsedMs, " ms");
        const Boxes bytes(m_program.boxes, before);
        const runtime::SolveOutcome outcome = calculation.solve(bytes);
        std::vector<runtime::Message> expected;
        if (m_program.warning && calculation.warns(bytes))
            expected.push_back(*m_program.warning);
        if (!outcome.text)
            expected.push_back(m_program.error);
        if (m_shown != expected)
            return says("shown ", describeMessages(m_shown), ", expected ", describeMessages(expected));
        if (action.realBoxes) {
            if (m_seen.size() != expected.size())
                return says("the real boxes seen were ", m_seen.size(), ", expected ", expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                // A message without a title shows the program's own, so that is the title expected
                // on the real box.
                const QString title =
                    expected[i].title.isEmpty() ? QString::fromUtf8(m_program.title) : expected[i].title;
                if (m_seen[i].prompt != expected[i].prompt || m_seen[i].title != title
                    || m_seen[i].style != expected[i].style)
                    return says(
                        "a real box read ", m_seen[i].prompt.toStdString(), " titled ", m_seen[i].title.toStdString());
            }
        }
        for (int i = 0; i < m_program.boxes.size(); ++i) {
            // The target changes only when there is a result. After a failure it keeps its old
            // text, like the other boxes.
            const bool own = m_program.boxes[i] == calculation.target;
            const QString wanted = own && outcome.text ? QString::fromStdString(*outcome.text) : before[i];
            if (after[i] != wanted)
                return says("after the press box ", m_program.boxes[i].toStdString(), " holds ",
                    after[i].left(40).toStdString(), ", expected ", wanted.left(40).toStdString());
        }
        // A result stays in a box that another calculation may read, so it has to pass the strict
        // reading.
        if (outcome.text && !attempt(runtime::readStrict, *outcome.text))
            return says("the result ", *outcome.text, " does not read back");
        // The conditional picks the counter itself, not a copy. Counting comes last, so a press
        // that broke a rule is not in the tally.
        ++(outcome.text ? m_tally.results : m_tally.errors);
        m_tally.warnings += m_program.warning && calculation.warns(bytes) ? 1 : 0;
        m_tally.realBoxes += action.realBoxes ? 1 : 0;
        return std::nullopt;
    }

    // Closes an open message box as a person would: once it is the active window, with the
    // key or click the action chose, sent to the box and nowhere else.
    void closeOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // The timer fires many times during one showing; the mark on the box makes it be recorded
        // once.
        if (!box->property("soakSeen").toBool()) {
            box->setProperty("soakSeen", true);
            m_seen.push_back({box->text(), styleOf(box->icon()), box->windowTitle()});
        }
        // Waits for up to 199 ticks of 5 ms, about a second, and on the 200th goes ahead although
        // the box is still not active.
        if (QApplication::activeWindow() != box && ++m_waitedForActive < 200)
            return; // not yet in front: a key now would reach the window behind it
        m_waitedForActive = 0;
        const int attempts = box->property("soakAttempts").toInt() + 1;
        box->setProperty("soakAttempts", attempts);
        // The 101st try gives up. The box is closed by code so that the press can return, and
        // perform then reports the failure.
        if (attempts > 100) {
            // It does not close as a person closes it: a fault, reported rather than hung on.
            m_unclosable = true;
            box->done(0);
            forgetShowing(*box);
            return;
        }
        QAbstractButton* ok = box->buttons().constFirst();
        QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
        switch (m_close) {
        case Close::ByReturn: QTest::keyClick(focus, Qt::Key_Return); break;
        case Close::BySpace: QTest::keyClick(ok, Qt::Key_Space); break;
        case Close::ByEscape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Close::ByMouse: QTest::mouseClick(ok, Qt::LeftButton); break;
        }
        if (!box->isVisible())
            forgetShowing(*box);
    }

    // A program may show the same box again: each showing is seen and closed afresh.
    static void forgetShowing(QMessageBox& box)
    {
        box.setProperty("soakSeen", false);
        box.setProperty("soakAttempts", 0);
    }

public:
    // What the presses so far came to, for the summary.
    struct Tally {
        int results = 0;
        int errors = 0;
        int warnings = 0;
        int realBoxes = 0;
    };
    Tally tally() const { return m_tally; }

private:
    Tally m_tally;
    const Program& m_program;
    // Declared before m_window and so destroyed after it, as the window's message callback refers
    // to these boxes.
    runtime::MessageBoxes m_boxes; // the window's real boxes, when they are asked for
    std::unique_ptr<QWidget> m_window;
    std::vector<runtime::Message> m_shown; // every message the window asked to show
    std::vector<runtime::Message> m_seen; // the real boxes as they were on the screen
    bool m_realBoxes = false;
    Close m_close = Close::ByReturn;
    int m_waitedForActive = 0;
    bool m_unclosable = false;
    QTimer m_closer;
};

// Takes the first match. A name that comes last, with no value after it, gives the fallback, and a
// value that does not start with a number reads as 0.
std::uint64_t argument(int argc, char** argv, const char* name, std::uint64_t fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == name)
            return std::strtoull(argv[i + 1], nullptr, 10);
    return fallback;
}

} // namespace

// The length is passed explicitly, so a zero unit does not end the text, and lone surrogates are
// kept as they are.
QString codeUnits(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar*>(units.begin()), static_cast<qsizetype>(units.size()));
}

std::string Action::describe() const
{
    std::ostringstream out;
    out << "{" << kindName(kind) << ", " << index << ", " << describeText(text) << ", " << variant << ", "
        << (realBoxes ? "true" : "false") << ", " << closeName(close) << "},";
    return out.str();
}

// Draws each action's kind by weight, then the details that kind needs. The program must have at
// least one box and one calculation, since below needs a range that is not empty.
std::vector<Action> generate(const Program& program, std::uint64_t seed, int count)
{
    Generator random(seed);
    // Weights: typing and pressing most, as a person does.
    const std::vector<std::pair<Kind, int>> weights{{Kind::Type, 30}, {Kind::Paste, 6}, {Kind::Erase, 8},
        {Kind::Undo, 4}, {Kind::Redo, 2}, {Kind::Tab, 6}, {Kind::ReturnInBox, 3}, {Kind::PressByMouse, 20},
        {Kind::PressBySpace, 10}, {Kind::PressByReturn, 11}};
    int total = 0;
    for (const auto& [kind, weight] : weights)
        total += weight;
    std::vector<Action> actions;
    actions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The weights add up to 100, so each is a percentage and 41% of the actions are presses. A
        // roll of 37 passes Type, leaving 7, passes Paste, leaving 1, and falls within the 8 of
        // Erase.
        int roll = random.below(total);
        Kind kind = Kind::Type;
        for (const auto& [candidate, weight] : weights) {
            if (roll < weight) {
                kind = candidate;
                break;
            }
            roll -= weight;
        }
        Action action;
        action.kind = kind;
        action.variant = random.below(1000);
        if (isPress(kind)) {
            action.index = random.below(static_cast<int>(program.calculations.size()));
            // A share meets the real message boxes, closed as a person would; the rest go
            // through the message seam, which is quicker.
            action.realBoxes = random.chance(0.03);
            // The 4 is the number of ways to close a box and must grow with the Close values.
            action.close = static_cast<Close>(random.below(4));
        } else {
            action.index = random.below(static_cast<int>(program.boxes.size()));
        }
        if (kind == Kind::Type)
            action.text = random.typed();
        else if (kind == Kind::Paste)
            action.text = random.pasted();
        actions.push_back(std::move(action));
    }
    return actions;
}

namespace {

std::optional<Failure> playCounting(const Program& program, const std::vector<Action>& actions, Session::Tally* tally)
{
    // A new window for every list, so that no text or undo history leaks from one run into the
    // next.
    Session session(program);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (auto broken = session.perform(actions[i]))
            return Failure{i, *broken};
    }
    if (tally)
        *tally = session.tally();
    return std::nullopt;
}

// The offscreen platform says on every window that it cannot pass on size hints.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The handler replaces Qt's own output, so whatever else arrives is printed here. A fatal
    // message, such as the one for an unknown box name, ends the program.
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

std::optional<Failure> play(const Program& program, const std::vector<Action>& actions)
{
    return playCounting(program, actions, nullptr);
}

// Cuts the list after the failing action, then drops ever smaller chunks while the list still
// fails. A failure at action 7 leaves 8 actions, tried in chunks of 4, 2 and 1. Any failure
// counts, not just the first one seen. A list that passes comes back unchanged.
std::vector<Action> shrink(const Program& program, std::vector<Action> actions)
{
    auto failure = play(program, actions);
    if (!failure)
        return actions;
    actions.resize(failure->action + 1);
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < actions.size() && actions.size() > 1;) {
            std::vector<Action> candidate(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(),
                actions.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, actions.size())), actions.end());
            // The shorter list may fail sooner, so it is cut again after its own failing action.
            // The start stays put, because the next chunk has moved into the gap.
            if (auto still = play(program, candidate)) {
                candidate.resize(still->action + 1);
                actions = std::move(candidate);
            } else {
                // This chunk is needed for the failure, so it stays and the next one is tried.
                start += chunk;
            }
        }
        if (chunk == 1)
            break;
    }
    return actions;
}

int run(const Program& program, const std::vector<std::vector<Action>>& regressions, int argc, char** argv)
{
    const std::uint64_t seed = argument(argc, argv, "--seed", 1);
    const int count = static_cast<int>(argument(argc, argv, "--actions", 20'000));
    int failures = 0;
    std::size_t played = 0;

    // Shrinking replays the list many times over, so a report on a long list can take far longer
    // than the run that failed.
    const auto report = [&](const std::vector<Action>& actions, const Failure& failure, const std::string& source) {
        ++failures;
        std::printf("FAIL %s soak, %s: after action %zu, %s\n  %s\n", program.name, source.c_str(), failure.action,
            actions[failure.action].describe().c_str(), failure.what.c_str());
        const std::vector<Action> minimal = shrink(program, actions);
        std::printf("  a locally minimal list that still fails (%zu actions):\n", minimal.size());
        for (const Action& action : minimal)
            std::printf("    %s\n", action.describe().c_str());
        std::fflush(stdout);
    };

    qInstallMessageHandler(quietPlatformNotes);
    Session::Tally tally;
    const auto soak = [&](const std::vector<Action>& actions, const std::string& source) {
        // A list that passes overwrites the tally instead of adding to it, so the regression cases
        // do not count towards the seeded run's summary.
        const auto failure = playCounting(program, actions, &tally);
        // A failing list counts up to and including the action that broke a rule, as the rest was
        // not played.
        played += failure ? failure->action + 1 : actions.size();
        if (failure)
            report(actions, *failure, source);
    };
    for (std::size_t r = 0; r < regressions.size(); ++r)
        soak(regressions[r], says("regression case ", r));
    soak(generate(program, seed, count), says("seed ", seed));

    std::printf("  presses of the seeded run: %d results, %d errors, %d warnings, %d with the real boxes\n",
        tally.results, tally.errors, tally.warnings, tally.realBoxes);
    std::printf("%s soak: %zu actions, seed %llu, %d failures\n", program.name, played,
        static_cast<unsigned long long>(seed), failures);
    return failures == 0 ? 0 : 1;
}

} // namespace testsupport::soak
