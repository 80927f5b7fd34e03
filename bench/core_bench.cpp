// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's costs beside their floor: each number-text service and each calculation next
// to bare std::from_chars and std::to_chars doing the same conversions. Benchmarks, not
// tests: nothing here fails on a time.
#include "divider/dividersolver.h"
#include "parallel/parallelsolver.h"
#include "runtime/core/numbertext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace {

double fromChars(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The text the floor writes; to_chars into a local buffer, then made a string as the
// services' results are.
std::string toCharsGeneral15(double x)
{
    std::array<char, 32> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::general, 15).ptr;
    return {buffer.data(), end};
}

std::string toCharsFixed6(double x)
{
    std::array<char, 400> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 6).ptr;
    return {buffer.data(), end};
}

// Each benchmark body runs one kind of work; BENCHMARK_CAPTURE gives it the service, the
// calculation or the floor, so that a service and its floor are timed by the same loop.

template <typename Read>
void reading(benchmark::State& state, Read read, std::string_view text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(read(text));
}

template <typename Write>
void writing(benchmark::State& state, Write write, double x)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(write(x));
    }
}

template <typename Calculate>
void calculation(benchmark::State& state, Calculate calculate)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate());
}

// ----- the number-text services

BENCHMARK_CAPTURE(reading, readStrict, runtime::readStrict, "3.19727891156463");
BENCHMARK_CAPTURE(reading, readLenient, runtime::readLenient, "3.19727891156463 ohm");
BENCHMARK_CAPTURE(reading, floor, fromChars, "3.19727891156463");
BENCHMARK_CAPTURE(writing, generalText, runtime::generalText, 3.1972789115646258);
BENCHMARK_CAPTURE(writing, generalTextFloor, toCharsGeneral15, 3.1972789115646258);
BENCHMARK_CAPTURE(writing, fixedText6, runtime::fixedText6, 2.877551020408163);
BENCHMARK_CAPTURE(writing, fixedText6Floor, toCharsFixed6, 2.877551020408163);

// ----- the calculations on typical texts, each beside a floor that reads the same texts
// as often with from_chars, does the same arithmetic and writes the result with to_chars.

BENCHMARK_CAPTURE(calculation, tesselSolveRX, [] { return tessel::ParallelSolver::solveRX("4.7", "10"); });
BENCHMARK_CAPTURE(
    calculation, tesselFloor, [] { return toCharsGeneral15(1 / (1 / fromChars("10") + 1 / fromChars("4.7"))); });
BENCHMARK_CAPTURE(calculation, dravikSolveVout, [] { return dravik::DividerSolver::solveVout("9", "100", "47"); });
BENCHMARK_CAPTURE(calculation, dravikSolveR1, [] { return dravik::DividerSolver::solveR1("12", "4", "10"); });
// solveVout reads four times: R1 and R2 leniently, Vin and R2 strictly.
BENCHMARK_CAPTURE(calculation, dravikFloor, [] {
    const double sum = fromChars("47") + fromChars("100");
    return toCharsFixed6(fromChars("47") * (fromChars("9") / sum));
});

// ----- a megabyte in a box: the range picks the text

const std::array<std::string, 3> kMegabytes{
    std::string(1 << 20, '7'), // 0: a megabyte of digits
    std::string(1 << 20, ' ') + "4.7", // 1: a megabyte of blanks before a number
    std::string(1 << 20, 'k'), // 2: a megabyte of letters
};

template <typename Calculate>
void megabyte(benchmark::State& state, Calculate calculate)
{
    const std::string& text = kMegabytes.at(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate(text));
}

BENCHMARK_CAPTURE(
    megabyte, tesselSolveRX, [](const std::string& text) { return tessel::ParallelSolver::solveRX(text, "10"); })
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
// R1 is read leniently and Vout both ways, so the megabyte goes into both.
BENCHMARK_CAPTURE(
    megabyte, dravikSolveVin, [](const std::string& text) { return dravik::DividerSolver::solveVin(text, "10", text); })
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
// from_chars over the digits: the least any reading of them can cost.
BENCHMARK_CAPTURE(megabyte, floor, [](const std::string& text) { return fromChars(text); })
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
