#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The program's one way of turning numbers into display text and text back into numbers.
// Labels, captions, list entries, stored settings and link pieces all go through these.

// A blank before a value of 0 or more, "-" before a negative one; whole numbers show their
// digits only; fractions show at most 15 significant digits with no zero before the point
// (0.9 gives " .9").
QString number_text(double value);

// The leading number of a text. Blanks, tabs and line feeds anywhere are ignored; then an
// optional sign, digits, "." and more digits, and an exponent are read as far as they go.
// A text that does not start with a number is worth 0.
double text_value(const QString& text);

// Nearest whole number, halves to the even neighbour, saturating at the 16-bit bounds.
// Not-a-number gives 0.
std::int16_t to_int16(double value);

// The same rounding, but nothing when the whole number does not fit 16 bits.
std::optional<std::int16_t> to_int16_exact(double value);

// Empty once leading and trailing spaces are removed (only the space character counts).
bool is_blank(const QString& text);

// The text without leading and trailing spaces; tabs and line breaks stay.
QString strip_spaces(const QString& text);

// Carriage return and line feed, the line separator of every multi-line text.
inline const QString crlf = QStringLiteral("\r\n");
