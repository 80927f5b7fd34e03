// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A box's history of whole texts, without a box: edit sequences as a person makes them, and
// the texts that Ctrl+Z and then Ctrl+Y walk through, written by hand from the rules.
#include "runtime/widgets/texthistory.h"

#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Change = runtime::TextHistory::Change;

struct Edit {
    const char* text;
    Change change;
    int at = 0;
};

struct HistoryCase {
    const char* name;
    std::vector<Edit> edits;
    std::vector<const char*> undone; // each Ctrl+Z, until there is nothing to undo
    std::vector<const char*> redone; // then each Ctrl+Y, until there is nothing to redo

    friend void PrintTo(const HistoryCase& row, std::ostream* out) { *out << row.name; }
};

std::vector<std::string> walk(runtime::TextHistory& history, bool back)
{
    std::vector<std::string> texts;
    while (const auto step = back ? history.undo() : history.redo())
        texts.push_back(step->text.toStdString());
    return texts;
}

std::vector<std::string> strings(const std::vector<const char*>& texts)
{
    return {texts.begin(), texts.end()};
}

class EditSequences : public testing::TestWithParam<HistoryCase> {};

TEST_P(EditSequences, UndoAndRedoWalkThePersonsSteps)
{
    const HistoryCase& c = GetParam();
    runtime::TextHistory history;
    for (const Edit& edit : c.edits)
        history.record(QString::fromUtf8(edit.text), edit.change, edit.at);
    EXPECT_EQ(walk(history, true), strings(c.undone)) << "Ctrl+Z";
    EXPECT_EQ(walk(history, false), strings(c.redone)) << "Ctrl+Y";
}

// Typed characters are at the place each went in; Backspace and Delete give the place of
// the character taken out.
const HistoryCase kSequences[] = {
    {"TypingIsOneStep", {{"1", Change::Typed, 0}, {"12", Change::Typed, 1}}, {""}, {"12"}},
    {"ACursorMoveStartsAStep_12_Left_3", {{"1", Change::Typed, 0}, {"12", Change::Typed, 1}, {"132", Change::Typed, 1}},
        {"12", ""}, {"12", "132"}},
    {"OvertypingAValueIsUndoneToIt_100_SelectAll_200",
        {{"1", Change::Typed, 0}, {"10", Change::Typed, 1}, {"100", Change::Typed, 2},
            {"2", Change::TypedOverSelection, 0}, {"20", Change::Typed, 1}, {"200", Change::Typed, 2}},
        {"100", ""}, {"100", "200"}},
    {"ReplacingTwoCharactersWithOneIsNoDeleting_12345_BackSpace_9Over23",
        {{"1", Change::Typed, 0}, {"12", Change::Typed, 1}, {"123", Change::Typed, 2}, {"1234", Change::Typed, 3},
            {"12345", Change::Typed, 4}, {"1234", Change::Deleted, 4}, {"194", Change::TypedOverSelection, 1}},
        {"1234", "12345", ""}, {"12345", "1234", "194"}},
    {"ARunOfBackSpaceIsOneStep",
        {{"1", Change::Typed, 0}, {"12", Change::Typed, 1}, {"123", Change::Typed, 2}, {"12", Change::Deleted, 2},
            {"1", Change::Deleted, 1}},
        {"123", ""}, {"123", "1"}},
    {"ARunOfDeleteIsOneStep",
        {{"1", Change::Typed, 0}, {"12", Change::Typed, 1}, {"123", Change::Typed, 2}, {"23", Change::Deleted, 0},
            {"3", Change::Deleted, 0}},
        {"123", ""}, {"123", "3"}},
    {"DeletingElsewhereStartsAStep",
        {{"1", Change::Typed, 0}, {"12", Change::Typed, 1}, {"123", Change::Typed, 2}, {"12", Change::Deleted, 2},
            {"2", Change::Deleted, 0}},
        {"12", "123", ""}, {"123", "12", "2"}},
    {"TypingAfterDeletingStartsAStep",
        {{"1", Change::Typed, 0}, {"12", Change::Typed, 1}, {"1", Change::Deleted, 1}, {"13", Change::Typed, 1}},
        {"1", "12", ""}, {"12", "1", "13"}},
    {"ResultsInARowAreOneStep", {{"5", Change::Typed, 0}, {"9", Change::Result}, {"8", Change::Result}}, {"5", ""},
        {"5", "8"}},
    {"TypingAfterAResultStartsAStep", {{"9", Change::Result}, {"91", Change::Typed, 1}, {"8", Change::Result}},
        {"91", "9", ""}, {"9", "91", "8"}},
    {"APasteIsAStepOfItsOwnEvenWithinTyping",
        {{"1", Change::Typed, 0}, {"145", Change::Whole}, {"1456", Change::Typed, 3}}, {"145", "1", ""},
        {"1", "145", "1456"}},
    {"OvertypingWhereTheTypingStoppedIsAStep",
        {{"34", Change::Whole}, {"134", Change::Typed, 0}, {"1234", Change::Typed, 1},
            {"1294", Change::TypedOverSelection, 2}},
        {"1234", "34", ""}, {"34", "1234", "1294"}},
    {"TheSameTextAgainIsNoStep", {{"1", Change::Typed, 0}, {"1", Change::Whole}, {"1", Change::Result}}, {""}, {"1"}},
};

INSTANTIATE_TEST_SUITE_P(Rules, EditSequences, testing::ValuesIn(kSequences), testsupport::CaseName());

// A key's edit is told by the box: where, what it took out and what it put in. The sequences
// a person makes most, and overtyping a selection with a text that begins or ends as the
// selection did, which a guess from the two texts read as a shorter edit: one Ctrl+Z each
// gives back the text before.
struct KeyCase {
    const char* name;
    std::vector<std::tuple<const char*, int, const char*, const char*>> keys; // text, at, out, in
    std::vector<const char*> undone;

    friend void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }
};

class KeyEdits : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyEdits, AreToldApartByWhatTheyReplaced)
{
    const KeyCase& c = GetParam();
    runtime::TextHistory history;
    for (const auto& [text, at, removed, inserted] : c.keys)
        history.record(QString::fromUtf8(text), {at, QString::fromUtf8(removed), QString::fromUtf8(inserted)});
    EXPECT_EQ(walk(history, true), strings(c.undone)) << "Ctrl+Z";
}

const KeyCase kKeyCases[] = {
    {"Type12_Left_3", {{"1", 0, "", "1"}, {"12", 1, "", "2"}, {"132", 1, "", "3"}}, {"12", ""}},
    {"Type100_SelectAll_200",
        {{"1", 0, "", "1"}, {"10", 1, "", "0"}, {"100", 2, "", "0"}, {"2", 0, "100", "2"}, {"20", 1, "", "0"},
            {"200", 2, "", "0"}},
        {"100", ""}},
    {"Type12345_BackSpace_9Over23",
        {{"1", 0, "", "1"}, {"12", 1, "", "2"}, {"123", 2, "", "3"}, {"1234", 3, "", "4"}, {"12345", 4, "", "5"},
            {"1234", 4, "5", ""}, {"194", 1, "23", "9"}},
        {"1234", "12345", ""}},
    {"TwoCharactersAtOnceAreAStep", {{"1", 0, "", "1"}, {"12", 1, "", "2"}, {"1245", 2, "", "45"}}, {"12", ""}},
    {"Pasted34_Home_12_ShiftRight_9",
        {{"34", 0, "", "34"}, {"134", 0, "", "1"}, {"1234", 1, "", "2"}, {"1294", 2, "3", "9"}}, {"1234", "34", ""}},
    {"Over1000_100", {{"1000", 0, "", "1000"}, {"1", 0, "1000", "1"}, {"10", 1, "", "0"}, {"100", 2, "", "0"}},
        {"1000", ""}},
    {"Over12_13", {{"12", 0, "", "12"}, {"1", 0, "12", "1"}, {"13", 1, "", "3"}}, {"12", ""}},
    {"Over45_456", {{"45", 0, "", "45"}, {"4", 0, "45", "4"}, {"45", 1, "", "5"}, {"456", 2, "", "6"}}, {"45", ""}},
    {"Over1000_05", {{"1000", 0, "", "1000"}, {"0", 0, "1000", "0"}, {"05", 1, "", "5"}}, {"1000", ""}},
    {"Over1234_45", {{"1234", 0, "", "1234"}, {"4", 0, "1234", "4"}, {"45", 1, "", "5"}}, {"1234", ""}},
    {"AnAstralCharacterIsOneCharacter",
        {{"1", 0, "", "1"}, {"1\U0001D7CF", 1, "", "\U0001D7CF"}, {"1", 1, "\U0001D7CF", ""}}, {"1\U0001D7CF", ""}},
};

INSTANTIATE_TEST_SUITE_P(Rules, KeyEdits, testing::ValuesIn(kKeyCases), testsupport::CaseName());

// Undo of typing over a selection gives the replaced characters back selected; any other
// step comes back with nothing of it named.
TEST(TextHistory, UndoOfOvertypingSelectsWhatWasReplaced)
{
    runtime::TextHistory history;
    history.record(QStringLiteral("12345"), Change::Whole);
    history.record(QStringLiteral("95"), {0, QStringLiteral("1234"), QStringLiteral("9")});
    const std::optional<runtime::TextHistory::Step> undone = history.undo();
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(undone->text, QStringLiteral("12345"));
    EXPECT_EQ(undone->selected, (std::pair{0, 4})) << "12345, Left, Shift+Home, 9, Ctrl+Z";
    const std::optional<runtime::TextHistory::Step> redone = history.redo();
    ASSERT_TRUE(redone.has_value());
    EXPECT_EQ(redone->text, QStringLiteral("95"));
    EXPECT_FALSE(redone->selected.has_value());
    EXPECT_EQ(history.undo()->selected, (std::pair{0, 4})) << "undone again after a redo";
    EXPECT_FALSE(history.undo()->selected.has_value()) << "the paste's step";
    EXPECT_EQ(history.current(), QString());
}

TEST(TextHistory, ANewEditEndsTheWayForward)
{
    runtime::TextHistory history;
    history.record(QStringLiteral("1"), Change::Typed, 0);
    ASSERT_EQ(history.undo()->text, QString());
    history.record(QStringLiteral("2"), Change::Typed, 0);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(walk(history, true), std::vector<std::string>{""});
}

// Short steps are bounded by their number: a day of presses would otherwise keep every
// text the box ever held. After undo, a full history keeps the steps it had.
TEST(TextHistory, KeepsAHundredStepsTheOldestGoingFirst)
{
    runtime::TextHistory history;
    for (int i = 0; i < 150; ++i)
        history.record(QString::number(i), Change::Whole);
    const std::vector<std::string> undone = walk(history, true);
    ASSERT_EQ(undone.size(), runtime::TextHistory::kMaxSteps);
    EXPECT_EQ(undone.back(), "49");
    EXPECT_EQ(walk(history, false).size(), runtime::TextHistory::kMaxSteps);
    EXPECT_EQ(history.current(), QStringLiteral("149"));
}

// Long steps are bounded by their characters, but the latest undo step stays, whatever its
// size, so that one Ctrl+Z always gives back what a huge paste replaced.
TEST(TextHistory, KeepsSoManyCharactersTheLatestStepAlways)
{
    runtime::TextHistory history;
    const auto full = [](int i) { return QString(1 << 20, QChar(u'0' + i)); };
    for (int i = 0; i < 10; ++i)
        history.record(full(i), Change::Whole);
    const std::vector<std::string> undone = walk(history, true);
    ASSERT_EQ(undone.size(), 4u) << "4 Mi characters hold four steps of 1 Mi";
    EXPECT_EQ(undone.front(), full(8).toStdString());
    EXPECT_EQ(undone.back(), full(5).toStdString());

    runtime::TextHistory huge;
    huge.record(QString(5 << 20, u'5'), Change::Whole);
    huge.record(QString(5 << 20, u'6'), Change::Whole);
    EXPECT_EQ(walk(huge, true).size(), 1u) << "the latest step, over the bound on its own";
}

// At its edges: places from outside the text count as its nearest end, with no overflow on
// the way (the sanitizers' build halts on one); the step just undone can be redone, however
// long; and a full history that is undone once and then changed keeps a hundred steps.
TEST(TextHistory, HoldsAtItsEdges)
{
    runtime::TextHistory places;
    places.record(QStringLiteral("1"), {INT_MIN, QString(), QStringLiteral("1")});
    places.record(QStringLiteral("12"), Change::Typed, INT_MAX);
    places.record(QStringLiteral("1"), Change::Deleted, INT_MIN);
    places.record(QString(), Change::Deleted, INT_MIN);
    EXPECT_EQ(walk(places, true), (std::vector<std::string>{"12", "1", ""})) << "places out of the text";

    runtime::TextHistory huge;
    const QString pasted((4 << 20) + 1, u'7');
    huge.record(pasted, Change::Whole);
    ASSERT_EQ(huge.undo()->text, QString());
    const auto redone = huge.redo();
    ASSERT_TRUE(redone.has_value()) << "a step over the bound on its own, just undone, cannot be redone";
    EXPECT_TRUE(redone->text == pasted) << "redone as " << redone->text.size() << " characters";

    runtime::TextHistory full;
    for (int i = 0; i <= 100; ++i)
        full.record(QString::number(i), Change::Whole);
    ASSERT_EQ(full.undo()->text, QStringLiteral("99"));
    full.record(QStringLiteral("x"), Change::Whole);
    EXPECT_EQ(walk(full, true).size(), runtime::TextHistory::kMaxSteps) << "undone once, then changed";
}

} // namespace
