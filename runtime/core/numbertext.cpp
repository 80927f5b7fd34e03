// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/core/numbertext.h"

#include "runtime/core/solveoutcome.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace runtime {
namespace {

// One symbol of the number grammar at a position of the text, with the full-width forms
// folded to their ASCII twins and every blank to a space. `ascii` is 0 for anything else,
// including bytes that are not valid UTF-8: those simply end a number. An ignored symbol
// is invisible to the grammar, wherever it stands.
struct Symbol {
    char ascii;
    std::size_t length;
    bool ignored = false;
};

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Unicode 15.0's Default_Ignorable_Code_Point (DerivedCoreProperties.txt), adjacent ranges
// merged: the marks a text shows as nothing, so that the number read is the number seen.
constexpr std::array<CodePointRange, 17> kIgnorable{{
    {0x00AD, 0x00AD},
    {0x034F, 0x034F},
    {0x061C, 0x061C},
    {0x115F, 0x1160},
    {0x17B4, 0x17B5},
    {0x180B, 0x180F},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x206F},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
}};

// The blanks past ASCII: the C1 controls, which a box shows as spaces, and every space
// separator and line break.
constexpr std::array<CodePointRange, 7> kWideBlanks{{
    {0x0080, 0x00A0},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x2028, 0x2029},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
}};

template <std::size_t count>
bool inRanges(const std::array<CodePointRange, count>& ranges, char32_t c)
{
    return std::any_of(ranges.begin(), ranges.end(), [c](CodePointRange r) { return c >= r.first && c <= r.last; });
}

struct CodePoint {
    char32_t value;
    std::size_t length; // 0: not valid UTF-8 here
};

// The code point of the well-formed UTF-8 sequence at `pos` (no overlong forms, surrogates
// or values past U+10FFFF), whose lead byte is not ASCII.
CodePoint decodeAt(std::string_view text, std::size_t pos)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byteAt(0);
    std::size_t length = 0;
    char32_t value = 0;
    unsigned char low = 0x80; // the range of the second byte, narrowed for some leads
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {0, 0};
    }
    if (text.size() - pos < length)
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char byte = byteAt(i);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF))
            return {0, 0};
        value = (value << 6) | (byte & 0x3Fu);
    }
    return {value, length};
}

// The ASCII twin of a number symbol past ASCII: the full-width forms, the minus sign of
// typeset text, and the ideographic full stops that a Chinese input method types for the
// point; 0 for anything else.
char wideNumberSymbol(char32_t c)
{
    if (c >= 0xFF10 && c <= 0xFF19)
        return static_cast<char>('0' + (c - 0xFF10));
    switch (c) {
    case 0xFF0B: return '+';
    case 0xFF0D: // the full-width hyphen-minus
    case 0x2212: // − the minus sign, as web pages and typeset documents write it
        return '-';
    case 0xFF0E: // the full-width point
    case 0x3002: // 。 the ideographic full stop, which pinyin input methods type for "."
    case 0xFF61: // ｡ its half-width form
        return '.';
    case 0xFF25: return 'E';
    case 0xFF45: return 'e';
    default: return '\0';
    }
}

Symbol wideSymbolAt(std::string_view text, std::size_t pos)
{
    const CodePoint c = decodeAt(text, pos);
    if (c.length == 0)
        return {'\0', 1};
    if (const char symbol = wideNumberSymbol(c.value))
        return {symbol, c.length};
    if (inRanges(kWideBlanks, c.value))
        return {' ', c.length};
    if (inRanges(kIgnorable, c.value))
        return {'\0', c.length, true};
    return {'\0', c.length};
}

// The grammar's ASCII symbols, with every control character (tab, line breaks, NUL and
// DEL among them) folded to space; 0 for the other ASCII characters.
constexpr std::array<char, 128> kAsciiSymbols = [] {
    std::array<char, 128> symbols{};
    for (char c : std::string_view("0123456789.+-eE "))
        symbols[static_cast<unsigned char>(c)] = c;
    for (std::size_t c = 0; c < 0x20; ++c)
        symbols[c] = ' ';
    symbols[0x7F] = ' ';
    return symbols;
}();

inline Symbol symbolAt(std::string_view text, std::size_t pos)
{
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x80)
        return wideSymbolAt(text, pos);
    return {kAsciiSymbols[byte], 1};
}

constexpr bool isAsciiBlank(char c)
{
    return static_cast<unsigned char>(c) < 0x80 && kAsciiSymbols[static_cast<unsigned char>(c)] == ' ';
}

// A run of digits: how many, and how many of them are the zeros before the first other one
// (all of them, when every digit is 0).
struct DigitRun {
    std::size_t count = 0;
    std::size_t leadingZeros = 0;

    void add(char digit)
    {
        if (digit == '0' && leadingZeros == count)
            ++leadingZeros;
        ++count;
    }
};

// Walks the text a symbol at a time, each decoded once. Runs of ASCII blanks and digits,
// where a long text spends its time, are stepped over a byte at a time on copies of the
// position: every byte is read through a char pointer, which may alias the members, so a
// loop on the members themselves would store and reload them at every byte.
class Scanner {
public:
    explicit Scanner(std::string_view text, std::size_t pos = 0) : m_text(text), m_pos(pos) { load(); }

    char peek() const { return m_current.ascii; }
    bool isDigit() const { return m_current.ascii >= '0' && m_current.ascii <= '9'; }
    std::size_t position() const { return m_pos; }
    bool atEnd() const { return m_pos == m_text.size(); }

    void advance()
    {
        m_pos += m_current.length;
        load();
    }

    void skipBlanks()
    {
        while (peek() == ' ') {
            const std::string_view text = m_text;
            std::size_t pos = m_pos + m_current.length;
            while (pos < text.size() && isAsciiBlank(text[pos]))
                ++pos;
            m_pos = pos;
            load();
        }
    }

    // Steps over the digits from here.
    DigitRun digits()
    {
        DigitRun run;
        while (isDigit()) {
            if (m_current.length != 1) {
                run.add(peek());
                advance();
                continue;
            }
            const std::string_view text = m_text;
            std::size_t pos = m_pos;
            for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
                run.add(text[pos]);
            m_pos = pos;
            load();
        }
        return run;
    }

private:
    // Steps over ignored symbols, so that the position is always at a symbol that counts.
    void load()
    {
        for (; m_pos < m_text.size(); m_pos += m_current.length) {
            m_current = symbolAt(m_text, m_pos);
            if (!m_current.ignored)
                return;
        }
        m_current = Symbol{'\0', 0};
    }

    std::string_view m_text;
    std::size_t m_pos;
    Symbol m_current{};
};

// Explicit exponents saturate here: anything beyond ±400 already decides the outcome, and
// the cap keeps a million-digit exponent from overflowing the count.
constexpr long long kExponentCap = 1'000'000'000'000LL;

// The longest number at the start of a text (after blanks), as found by the grammar.
struct Scan {
    bool found = false; // a number starts the text
    std::size_t begin = 0; // where it starts, after the blanks and any "+"
    std::size_t end = 0; // where it ends
    bool wide = false; // it has symbols past ASCII, so it must be folded to ASCII first
    // Its magnitude as a power of ten, value = 0.d... × 10^magnitude, to tell an overflow
    // from an underflow; meaningless (and not needed) for zero.
    long long magnitude = 0;
};

void skipSign(Scanner& in)
{
    if (in.peek() == '+' || in.peek() == '-')
        in.advance();
}

Scan scanNumber(std::string_view text)
{
    Scan scan;
    Scanner in(text);
    in.skipBlanks();
    const bool plus = in.peek() == '+';
    scan.begin = in.position();
    skipSign(in);
    if (plus)
        scan.begin = in.position(); // from_chars takes a minus but no plus

    const DigitRun whole = in.digits();
    bool anyDigit = whole.count > 0;
    bool significant = whole.leadingZeros < whole.count;
    auto magnitude = static_cast<long long>(whole.count - whole.leadingZeros);
    if (in.peek() == '.') {
        in.advance();
        const DigitRun fraction = in.digits();
        anyDigit = anyDigit || fraction.count > 0;
        if (!significant) // the zeros between the point and the first significant digit
            magnitude -= static_cast<long long>(fraction.leadingZeros);
        significant = significant || fraction.leadingZeros < fraction.count;
    }
    if (!anyDigit)
        return scan; // no number here: "", "-", ".", "e5", "abc"
    scan.found = true;
    scan.end = in.position();

    // The exponent belongs to the number only when it has digits: "1e" and "1e+" read as 1.
    if (in.peek() == 'e' || in.peek() == 'E') {
        in.advance();
        const bool negative = in.peek() == '-';
        skipSign(in);
        if (in.isDigit()) {
            long long exponent = 0;
            for (; in.isDigit(); in.advance())
                exponent = std::min(exponent * 10 + (in.peek() - '0'), kExponentCap);
            magnitude += negative ? -exponent : exponent;
            scan.end = in.position();
        }
    }
    const std::string_view number = text.substr(scan.begin, scan.end - scan.begin);
    scan.wide = std::any_of(number.begin(), number.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    scan.magnitude = magnitude;
    return scan;
}

// The value of a number the scan found. from_chars reads it (correctly rounded, and fast
// for any length); full-width symbols are first folded to ASCII, and ignored ones dropped.
double toDouble(std::string_view text, const Scan& scan)
{
    std::string folded;
    std::string_view number = text.substr(scan.begin, scan.end - scan.begin);
    if (scan.wide) {
        folded.reserve(number.size());
        for (Scanner in(number); !in.atEnd(); in.advance())
            if (in.peek() != '+')
                folded += in.peek();
        number = folded;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (scan.magnitude > 0)
            throw CalcFailure{}; // overflow
        return number.front() == '-' ? -0.0 : 0.0; // underflow
    }
    return value;
}

// |x| rounded to 15 significant digits: value = d[0].d[1]..d[14] × 10^exponent.
struct Significant15 {
    std::array<char, 15> digits;
    int exponent;
};

Significant15 roundTo15(double x)
{
    // "d.dddddddddddddde-308": 21 characters at most.
    std::array<char, 32> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x), std::chars_format::scientific, 14)
            .ptr;
    Significant15 rounded{};
    rounded.digits[0] = buffer[0];
    for (std::size_t i = 1; i < 15; ++i)
        rounded.digits[i] = buffer[i + 1]; // past the point
    // The exponent starts after "d." and 14 digits, and the "e" (1 + 1 + 14 + 1 = 17); then
    // comes a sign that from_chars takes only when it is a minus.
    const char* exponent = buffer.data() + 17;
    std::from_chars(*exponent == '+' ? exponent + 1 : exponent, end, rounded.exponent);

    // Near the top of the range, rounding gives 1.79769313486232E+308, above the largest
    // double: a text no reading can take back. Such values are cut to the largest 15-digit
    // decimal that still reads, so that every result the programs write can be read again.
    constexpr std::string_view kLargestReadable = "179769313486231";
    if (rounded.exponent == 308 && std::string_view(rounded.digits.data(), 15) > kLargestReadable)
        std::copy(kLargestReadable.begin(), kLargestReadable.end(), rounded.digits.begin());
    return rounded;
}

std::string nonFiniteText(double x)
{
    std::array<char, 8> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr};
}

} // namespace

bool isNumberCharacter(char32_t c)
{
    if (c < 0x80)
        return kAsciiSymbols[c] != '\0' && kAsciiSymbols[c] != ' ';
    return wideNumberSymbol(c) != '\0' || inRanges(kIgnorable, c);
}

bool isDirectionControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

double readStrict(std::string_view text)
{
    const Scan scan = scanNumber(text);
    if (!scan.found)
        throw CalcFailure{};
    Scanner rest(text, scan.end);
    rest.skipBlanks();
    if (!rest.atEnd())
        throw CalcFailure{};
    return toDouble(text, scan);
}

double readLenient(std::string_view text)
{
    const Scan scan = scanNumber(text);
    return scan.found ? toDouble(text, scan) : 0.0;
}

std::string generalText(double x)
{
    if (!std::isfinite(x))
        return nonFiniteText(x);
    if (x == 0.0)
        return "0";

    const Significant15 r = roundTo15(x);
    std::size_t count = 15; // significant digits without the trailing zeros
    while (count > 1 && r.digits[count - 1] == '0')
        --count;

    std::string text = x < 0 ? "-" : "";
    if (r.exponent >= 15 || r.exponent < -4) {
        text += r.digits[0];
        if (count > 1) {
            text += '.';
            text.append(r.digits.data() + 1, count - 1);
        }
        text += r.exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(r.exponent);
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    } else if (r.exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(r.exponent) + 1;
        text.append(r.digits.data(), integerDigits);
        if (count > integerDigits) {
            text += '.';
            text.append(r.digits.data() + integerDigits, count - integerDigits);
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-r.exponent - 1), '0');
        text.append(r.digits.data(), count);
    }
    return text;
}

std::string fixedText6(double x)
{
    if (!std::isfinite(x))
        return nonFiniteText(x);

    // Laid out in a buffer with one spare place in front for a carry: "-", the integer
    // digits (309 at most), then seven decimals, six to keep and one to round on.
    constexpr std::size_t kSize = 2 + 309 + 7;
    std::array<char, kSize> buffer;
    const Significant15 r = roundTo15(x);
    const auto digitAt = [&](int index) {
        return index >= 0 && index < 15 ? r.digits[static_cast<std::size_t>(index)] : '0';
    };
    const int integerDigits = std::max(r.exponent, 0) + 1;
    char* const first = buffer.data() + 2; // the first integer digit
    char* out = first;
    for (int i = 0; i < integerDigits; ++i)
        *out++ = r.exponent < 0 ? '0' : digitAt(i);
    for (int k = 1; k <= 7; ++k)
        *out++ = digitAt(r.exponent + k);

    char* begin = first;
    const bool roundUp = *--out >= '5'; // a tie goes away from zero
    if (roundUp) {
        char* digit = out;
        while (digit != first && digit[-1] == '9')
            *--digit = '0';
        if (digit == first)
            *--begin = '1';
        else
            ++digit[-1];
    }

    const bool isZero = std::all_of(begin, out, [](char c) { return c == '0'; });
    if (x < 0 && !isZero)
        *--begin = '-';
    char* const point = out - 6;
    std::string text;
    text.reserve(static_cast<std::size_t>(out - begin) + 1);
    text.append(begin, point);
    text += '.';
    text.append(point, out);
    return text;
}

} // namespace runtime
