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

// ----- the number-text services

void readStrict(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::readStrict("3.19727891156463"));
}

void readLenient(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::readLenient("3.19727891156463 ohm"));
}

void readFloor(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fromChars("3.19727891156463"));
}

void generalText(benchmark::State& state)
{
    double x = 3.1972789115646258;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(runtime::generalText(x));
    }
}

void generalTextFloor(benchmark::State& state)
{
    double x = 3.1972789115646258;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(toCharsGeneral15(x));
    }
}

void fixedText6(benchmark::State& state)
{
    double x = 2.877551020408163;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(runtime::fixedText6(x));
    }
}

void fixedText6Floor(benchmark::State& state)
{
    double x = 2.877551020408163;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(toCharsFixed6(x));
    }
}

BENCHMARK(readStrict);
BENCHMARK(readLenient);
BENCHMARK(readFloor);
BENCHMARK(generalText);
BENCHMARK(generalTextFloor);
BENCHMARK(fixedText6);
BENCHMARK(fixedText6Floor);

// ----- the calculations on typical texts, each beside a floor that reads the same texts
// as often with from_chars, does the same arithmetic and writes the result with to_chars.

void tesselSolveRX(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tessel::ParallelSolver::solveRX("4.7", "10"));
}

void tesselFloor(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(toCharsGeneral15(1 / (1 / fromChars("10") + 1 / fromChars("4.7"))));
}

void dravikSolveVout(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(dravik::DividerSolver::solveVout("9", "100", "47"));
}

void dravikSolveR1(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(dravik::DividerSolver::solveR1("12", "4", "10"));
}

void dravikFloor(benchmark::State& state)
{
    // solveVout reads four times: R1 and R2 leniently, Vin and R2 strictly.
    for (auto _ : state) {
        const double sum = fromChars("47") + fromChars("100");
        benchmark::DoNotOptimize(toCharsFixed6(fromChars("47") * (fromChars("9") / sum)));
    }
}

BENCHMARK(tesselSolveRX);
BENCHMARK(tesselFloor);
BENCHMARK(dravikSolveVout);
BENCHMARK(dravikSolveR1);
BENCHMARK(dravikFloor);

// ----- a megabyte in a box

const std::string kMegabyteOfDigits(1 << 20, '7');
const std::string kMegabyteBeforeANumber = std::string(1 << 20, ' ') + "4.7";
const std::string kMegabyteOfLetters(1 << 20, 'k');

void tesselSolveRXMegabyte(benchmark::State& state)
{
    const std::string& text = state.range(0) == 0 ? kMegabyteOfDigits
        : state.range(0) == 1                     ? kMegabyteBeforeANumber
                                                  : kMegabyteOfLetters;
    for (auto _ : state)
        benchmark::DoNotOptimize(tessel::ParallelSolver::solveRX(text, "10"));
}

void dravikSolveVinMegabyte(benchmark::State& state)
{
    const std::string& text = state.range(0) == 0 ? kMegabyteOfDigits
        : state.range(0) == 1                     ? kMegabyteBeforeANumber
                                                  : kMegabyteOfLetters;
    // R1 is read leniently and Vout both ways, so the megabyte goes into both.
    for (auto _ : state)
        benchmark::DoNotOptimize(dravik::DividerSolver::solveVin(text, "10", text));
}

void megabyteFloor(benchmark::State& state)
{
    // from_chars over the digits: the least any reading of them can cost.
    for (auto _ : state)
        benchmark::DoNotOptimize(fromChars(kMegabyteOfDigits));
}

// 0: a megabyte of digits, 1: a megabyte of blanks before a number, 2: a megabyte of letters.
BENCHMARK(tesselSolveRXMegabyte)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(dravikSolveVinMegabyte)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(megabyteFloor)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
