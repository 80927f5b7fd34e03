// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any two box texts: each calculation of Tessel gives the same outcome every time, never a
// warning, and either fails or gives a text in the general number form that reads back as
// itself.
#include "fuzz/fuzzsupport.h"

#include "parallel/parallelsolver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > fuzzsupport::kMaxInput)
        return 0;
    const auto [first, second] = fuzzsupport::boxTexts<2>(data, size);
    namespace ParallelSolver = tessel::ParallelSolver;
    for (auto operation : {ParallelSolver::solveR1, ParallelSolver::solveR2, ParallelSolver::solveRX}) {
        const runtime::SolveOutcome outcome = operation(first, second);
        fuzzsupport::check(operation(first, second) == outcome, "the same texts give the same outcome");
        fuzzsupport::check(!outcome.warning, "Tessel never warns");
        if (outcome.text) {
            const auto value = fuzzsupport::tryStrict(*outcome.text);
            fuzzsupport::check(value.has_value(), "a result reads back", *outcome.text);
            fuzzsupport::checkGeneralText(*value, *outcome.text);
            fuzzsupport::check(
                runtime::generalText(*value) == *outcome.text, "a result is its own general text", *outcome.text);
        }
    }
    return 0;
}
