// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any three box texts: each calculation of Dravik gives the same outcome every time, warns
// exactly when the output voltage reads above the input voltage (R1 and R2 only), and
// either fails or gives a text with six decimals.
#include "fuzz/fuzzsupport.h"

#include "divider/dividersolver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > fuzzsupport::kMaxInput)
        return 0;
    const auto texts = fuzzsupport::boxTexts<3>(data, size);
    namespace DividerSolver = dravik::DividerSolver;
    struct Operation {
        runtime::SolveOutcome (*solve)(std::string_view, std::string_view, std::string_view);
        bool mayWarn;
    };
    for (const Operation operation :
        {Operation{DividerSolver::solveVin, false}, Operation{DividerSolver::solveVout, false},
            Operation{DividerSolver::solveR1, true}, Operation{DividerSolver::solveR2, true}}) {
        const runtime::SolveOutcome outcome = operation.solve(texts[0], texts[1], texts[2]);
        fuzzsupport::check(
            operation.solve(texts[0], texts[1], texts[2]) == outcome, "the same texts give the same outcome");
        // R1 and R2 take (vin, vout, ...); the warning test reads both voltages leniently and an
        // overflow there fails the calculation before any warning.
        const auto vin = fuzzsupport::tryLenient(texts[0]);
        const auto vout = fuzzsupport::tryLenient(texts[1]);
        const bool warns = operation.mayWarn && vin && vout && *vout > *vin;
        fuzzsupport::check(outcome.warning == warns, "the warning follows the voltages");
        if (outcome.text) {
            const auto value = fuzzsupport::tryStrict(*outcome.text);
            fuzzsupport::check(value.has_value(), "a result reads back", *outcome.text);
            fuzzsupport::checkFixedText6(*value, *outcome.text);
        }
    }
    return 0;
}
