// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Reading numbers from the texts of the boxes and writing results back as text.
//
// Both readings take UTF-8 and accept one grammar, the same in every locale (the point is
// always "."):
//
//     blank* [sign] (digits ["." digits*] | "." digits) [("e" | "E") [sign] digits] blank*
//
// where a blank is any space separator (U+0020, the no-break spaces U+00A0 and U+202F,
// U+1680, U+2000-U+200A, U+205F and the ideographic space U+3000), any line break (LF, VT,
// FF, CR, U+0085, U+2028, U+2029) or any other control character (U+0000-U+001F,
// U+007F-U+009F, the tab among them), which a box shows as a space. The full-width forms
// that a Chinese input method types are taken as their ASCII twins: "０"-"９", "．", "＋",
// "－", "ｅ", "Ｅ", and so are the minus sign "−" (U+2212) of typeset text and web pages,
// and the ideographic full stop "。" and its half-width form "｡", which pinyin input
// methods type for the point. Code points that are Default_Ignorable in Unicode 15.0 (the soft
// hyphen, the zero-width space and joiners, the direction marks and embeddings U+200E,
// U+200F, U+202A-U+202E, U+2060-U+206F, the variation selectors, the byte-order mark
// U+FEFF and the rest of that property) are not there at all, wherever they stand: a text
// copied with them reads as the text shown. Hexadecimal, digit grouping and the words inf
// and nan are not numbers. A number too large for a double raises CalcFailure (an
// overflow); one too small reads as the nearest double, 0 or a subnormal (underflow passes).
namespace runtime {

// The double that the whole text denotes; CalcFailure when it is not one number.
//   "12" -> 12, " -4.7e3 " -> -4700, ".5" -> 0.5, "5." -> 5, "３．５" -> 3.5, "4。7" -> 4.7,
//   "−300" -> -300, "1e−3" -> 0.001,
//   "100\r\n" -> 100, "\u00A020" -> 20, "\u200E20" -> 20, "2\u200B0" -> 20,
//   "", "  ", "10k", "1,000", "0x10", "1e", "inf", "1e400", "1\u00A0000" -> CalcFailure.
double readStrict(std::string_view text);

// The value of the longest number at the start of the text, after leading blanks; 0 when
// the text does not start with one. Fails only on overflow.
//   "12abc" -> 12, "1e" -> 1, "-" -> 0, "abc" -> 0, "" -> 0, "\u00A020" -> 20,
//   "2\u200B0" -> 20, "1\u00A0000" -> 1, "1e400abc" -> CalcFailure.
double readLenient(std::string_view text);

// Whether `c` can stand in a number as the readings take it: a digit, a point, a sign or
// an exponent letter, in ASCII or one of the forms above, or a Default_Ignorable code
// point, which the readings pass over wherever it stands. A box's double click takes a run
// of them, so that "1\u200B000", which reads as 1000, is taken whole.
bool isNumberCharacter(char32_t c);

// Whether `c` is a control of the direction text is drawn in: an embedding, override or
// isolate (U+202A-U+202E, U+2066-U+2069) or a direction mark (U+200E, U+200F, U+061C).
// The readings pass over them as over every Default_Ignorable code point, but where a
// text is drawn they reorder what follows them: "\u202E001" is drawn as 100 and read as 1.
bool isDirectionControl(char32_t c);

// x rounded to 15 significant digits, without trailing zeros or a point for whole values;
// exponent form from 1E+15 up and below 0.0001, never "-0". The few values that would round
// above the largest double are written 1.79769313486231E+308, so the text reads back.
//   50 -> "50", 3.19727891156463 -> "3.19727891156463", 2.9999999999999996 -> "3",
//   1e15 -> "1E+15", 1.5e-5 -> "1.5E-05", -2.5e20 -> "-2.5E+20", -0.0 -> "0".
// The calculations test for faults before they write a result, so they never give an
// infinity or a NaN; one is written as std::to_chars writes it ("inf", "-inf", "nan").
std::string generalText(double x);

// x rounded twice, so that the binary noise of a double never shows: first to 15
// significant digits with a tie going to the even digit, then to exactly six decimals with
// a tie going away from zero; never "-0.000000".
//   4 -> "4.000000", -25 -> "-25.000000", 2.0000005 -> "2.000001",
//   328903206.4140625 -> "328903206.414062" (the tie is at the 16th digit: to even),
//   0.0078125 -> "0.007813" (the tie is at the 7th decimal: away from zero),
//   1e23 -> "100000000000000000000000.000000", -1e-9 -> "0.000000".
// An infinity or a NaN is written as for generalText.
std::string fixedText6(double x);

} // namespace runtime
