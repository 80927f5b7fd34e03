// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text: the strict reading either fails or gives a finite double that the lenient
// reading of the same text agrees with; the lenient reading fails only on overflow, and
// then so does the strict one or it had already failed. An invisible mark inserted where a
// character starts, or one blank put in place of another, changes neither reading.
#include "fuzz/fuzzsupport.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_view_literals;

constexpr std::array kIgnored{"\u00AD"sv, "\u034F"sv, "\u200B"sv, "\u200E"sv, "\u202E"sv, "\u2060"sv, "\u206F"sv,
    "\uFE0F"sv, "\uFEFF"sv, "\U0001D173"sv, "\U000E0001"sv, "\U000E0FFF"sv};

constexpr std::array kBlanks{" "sv, "\t"sv, "\n"sv, "\r"sv, "\0"sv, "\x1f"sv, "\x7f"sv, "\u0080"sv, "\u0085"sv,
    "\u009F"sv, "\u00A0"sv, "\u1680"sv, "\u2000"sv, "\u200A"sv, "\u2028"sv, "\u2029"sv, "\u202F"sv, "\u205F"sv,
    "\u3000"sv};

using Readings = std::pair<std::optional<double>, std::optional<double>>;

Readings readingsOf(std::string_view text)
{
    return {fuzzsupport::tryStrict(text), fuzzsupport::tryLenient(text)};
}

// Where a character starts: at every byte but a UTF-8 continuation byte, since a
// character put there cannot join the bytes before or after it into another one.
bool startsACharacter(std::string_view text, std::size_t pos)
{
    return pos == text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

// FNV-1a: the input chooses where to insert and what, the same way on every run.
std::uint64_t hashOf(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

void checkUnchanged(std::string_view text, const Readings& before, const std::string& changed, const char* what)
{
    fuzzsupport::check(readingsOf(changed) == before, what, text);
}

void checkInvisibleMarks(std::string_view text, const Readings& before, std::uint64_t hash)
{
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos <= text.size(); ++pos)
        if (startsACharacter(text, pos))
            starts.push_back(pos);
    for (const std::size_t pos : {starts.front(), starts[hash % starts.size()], starts.back()}) {
        std::string changed(text);
        changed.insert(pos, kIgnored[(hash >> 32) % kIgnored.size()]);
        checkUnchanged(text, before, changed, "an invisible mark changes no reading");
    }
}

void checkOtherBlanks(std::string_view text, const Readings& before, std::uint64_t hash)
{
    std::vector<std::pair<std::size_t, std::size_t>> blanks; // where, how long
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (!startsACharacter(text, pos))
            continue;
        for (std::string_view blank : kBlanks)
            if (text.substr(pos).starts_with(blank))
                blanks.emplace_back(pos, blank.size());
    }
    if (blanks.empty())
        return;
    const auto [pos, length] = blanks[hash % blanks.size()];
    std::string changed(text);
    changed.replace(pos, length, kBlanks[(hash >> 32) % kBlanks.size()]);
    checkUnchanged(text, before, changed, "one blank reads as any other");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > fuzzsupport::kMaxInput)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto [strict, lenient] = readingsOf(text);
    if (strict) {
        fuzzsupport::check(std::isfinite(*strict), "a strict reading is finite", text);
        fuzzsupport::check(
            lenient.has_value() && *lenient == *strict, "the lenient reading agrees with a strict one", text);
    }
    if (lenient)
        fuzzsupport::check(std::isfinite(*lenient), "a lenient reading is finite", text);
    const std::uint64_t hash = hashOf(text);
    checkInvisibleMarks(text, {strict, lenient}, hash);
    checkOtherBlanks(text, {strict, lenient}, hash);
    return 0;
}
