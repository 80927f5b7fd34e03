#include "runtime/core/numbertext.h"

#include "runtime/core/solveoutcome.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace runtime {
namespace {

// One symbol of the number grammar at a position of the text, with the full-width forms
// folded to their ASCII twins and tab to space. `ascii` is 0 for anything else, including
// bytes that are not valid UTF-8: those simply end a number.
struct Symbol {
    char ascii;
    std::size_t length;
};

Symbol symbolAt(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        const char c = static_cast<char>(lead);
        if (c == '\t')
            return {' ', 1};
        const bool inGrammar = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-'
            || c == 'e' || c == 'E' || c == ' ';
        return {inGrammar ? c : '\0', 1};
    }
    if (text.size() - pos < 3)
        return {'\0', 1};
    const unsigned char second = byte(1);
    const unsigned char third = byte(2);
    if (lead == 0xE3 && second == 0x80 && third == 0x80) // U+3000 ideographic space
        return {' ', 3};
    if (lead == 0xEF && second == 0xBC) { // U+FF00..U+FF3F
        if (third >= 0x90 && third <= 0x99)
            return {static_cast<char>('0' + (third - 0x90)), 3};
        switch (third) {
        case 0x8B: return {'+', 3};
        case 0x8D: return {'-', 3};
        case 0x8E: return {'.', 3};
        case 0xA5: return {'E', 3};
        default: break;
        }
    }
    if (lead == 0xEF && second == 0xBD && third == 0x85) // U+FF45 full-width e
        return {'e', 3};
    return {'\0', 1};
}

// Enough significant digits to round any decimal correctly to a double (767 can matter);
// past them only whether a nonzero digit follows counts, kept as one sticky digit. This
// bounds the work for a text of any length.
constexpr std::size_t kKeptDigits = 800;

// Explicit exponents saturate here; anything beyond ±400 already decides the outcome, and
// the cap keeps a million-digit exponent from overflowing the arithmetic.
constexpr long long kExponentCap = 1'000'000'000'000LL;

// value = ±0.digits × 10^exponent, digits without leading zeros (empty for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

struct Scan {
    bool found = false; // a number starts the text (after blanks)
    Decimal number;
    std::size_t end = 0; // where the longest such number ends
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    char peek() const { return m_pos < m_text.size() ? symbolAt(m_text, m_pos).ascii : '\0'; }
    void advance() { m_pos += symbolAt(m_text, m_pos).length; }
    bool isDigit() const { return peek() >= '0' && peek() <= '9'; }
    std::size_t position() const { return m_pos; }
    bool atEnd() const { return m_pos == m_text.size(); }

    void skipBlanks()
    {
        while (peek() == ' ')
            advance();
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

class DigitCollector {
public:
    explicit DigitCollector(Decimal& number) : m_number(number) {}

    void integerDigit(char d)
    {
        if (d == '0' && m_number.digits.empty())
            return; // a leading zero
        keep(d);
        ++m_number.exponent;
    }

    void fractionDigit(char d)
    {
        if (d == '0' && m_number.digits.empty()) {
            --m_number.exponent; // a zero between the point and the first significant digit
            return;
        }
        keep(d);
    }

    void finish()
    {
        if (m_sticky)
            m_number.digits.push_back('1');
    }

private:
    void keep(char d)
    {
        if (m_number.digits.size() < kKeptDigits)
            m_number.digits.push_back(d);
        else if (d != '0')
            m_sticky = true;
    }

    Decimal& m_number;
    bool m_sticky = false;
};

bool readSign(Scanner& in)
{
    const char c = in.peek();
    if (c == '+' || c == '-') {
        in.advance();
        return c == '-';
    }
    return false;
}

Scan scanNumber(std::string_view text)
{
    Scan scan;
    Scanner in(text);
    in.skipBlanks();
    scan.number.negative = readSign(in);

    DigitCollector collector(scan.number);
    bool anyDigit = false;
    while (in.isDigit()) {
        collector.integerDigit(in.peek());
        in.advance();
        anyDigit = true;
    }
    if (in.peek() == '.') {
        in.advance();
        while (in.isDigit()) {
            collector.fractionDigit(in.peek());
            in.advance();
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return scan; // no number here: "", "-", ".", "e5", "abc"
    collector.finish();
    scan.found = true;
    scan.end = in.position();

    // The exponent belongs to the number only when it has digits: "1e" and "1e+" read as 1.
    if (in.peek() == 'e' || in.peek() == 'E') {
        in.advance();
        const bool negativeExponent = readSign(in);
        if (in.isDigit()) {
            long long exponent = 0;
            for (; in.isDigit(); in.advance())
                exponent = std::min(exponent * 10 + (in.peek() - '0'), kExponentCap);
            scan.number.exponent += negativeExponent ? -exponent : exponent;
            scan.end = in.position();
        }
    }
    return scan;
}

double toDouble(const Decimal& number)
{
    const double zero = number.negative ? -0.0 : 0.0;
    // 0.d × 10^401 exceeds every double and 0.d × 10^-401 is below half the least subnormal.
    if (number.digits.empty() || number.exponent < -400)
        return zero;
    if (number.exponent > 400)
        throw CalcFailure{}; // overflow

    // "0." + digits + "e" + exponent: the exponent is within ±400 here, so four characters.
    std::array<char, kKeptDigits + 16> buffer{};
    char* out = buffer.data();
    *out++ = '0';
    *out++ = '.';
    for (char d : number.digits)
        *out++ = d;
    *out++ = 'e';
    out = std::to_chars(out, buffer.data() + buffer.size(), number.exponent).ptr;

    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(buffer.data(), out, magnitude);
    if (error == std::errc::result_out_of_range) {
        if (number.exponent > 0)
            throw CalcFailure{}; // overflow
        return zero; // underflow
    }
    return number.negative ? -magnitude : magnitude;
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
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
            std::chars_format::scientific, 14)
            .ptr;
    Significant15 rounded{};
    rounded.digits[0] = buffer[0];
    for (std::size_t i = 1; i < 15; ++i)
        rounded.digits[i] = buffer[i + 1]; // past the point
    // "e", then a sign that from_chars takes only when it is a minus.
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

double readStrict(std::string_view text)
{
    const Scan scan = scanNumber(text);
    if (!scan.found)
        throw CalcFailure{};
    Scanner rest(text.substr(scan.end));
    rest.skipBlanks();
    if (!rest.atEnd())
        throw CalcFailure{};
    return toDouble(scan.number);
}

double readLenient(std::string_view text)
{
    const Scan scan = scanNumber(text);
    return scan.found ? toDouble(scan.number) : 0.0;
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

    // The integer digits, then seven decimals: six to keep and one to round on.
    const Significant15 r = roundTo15(x);
    const auto digitAt = [&](int index) {
        return index >= 0 && index < 15 ? r.digits[static_cast<std::size_t>(index)] : '0';
    };
    std::string digits;
    const int integerDigits = std::max(r.exponent, 0) + 1;
    for (int i = 0; i < integerDigits; ++i)
        digits += r.exponent < 0 ? '0' : digitAt(i);
    for (int k = 1; k <= 7; ++k)
        digits += digitAt(r.exponent + k);

    const bool roundUp = digits.back() >= '5'; // a tie goes away from zero
    digits.pop_back();
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }

    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = x < 0 && !isZero ? "-" : "";
    text.append(digits, 0, digits.size() - 6);
    text += '.';
    text.append(digits, digits.size() - 6, 6);
    return text;
}

} // namespace runtime
