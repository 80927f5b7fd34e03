// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Pathological texts read as their rows say, and as their short equivalents do. A hang is
// caught by the test's time limit.
#include "runtime/core/numbertext.h"

#include "tests/support/attempt.h"
#include "tests/support/casename.h"
#include "tests/support/pathologicaltexts.h"

#include <gtest/gtest.h>

namespace {

using testsupport::attempt;
using testsupport::PathologicalCase;

class Pathological : public testing::TestWithParam<PathologicalCase> {};

TEST_P(Pathological, ReadsAsItsRowSays)
{
    const PathologicalCase& c = GetParam();
    EXPECT_EQ(attempt(runtime::readStrict, c.text), c.strict);
    EXPECT_EQ(attempt(runtime::readLenient, c.text), c.lenient);
    EXPECT_EQ(attempt(runtime::readStrict, c.equivalent), c.strict);
    EXPECT_EQ(attempt(runtime::readLenient, c.equivalent), c.lenient);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Pathological, testing::ValuesIn(testsupport::kPathologicalTexts), testsupport::CaseName{});

} // namespace
