/*
 * Converts between numbers and text by fixed rules that ignore the user's locale. number_text
 * writes a value with a place for its sign, and text_value reads the number at the start of a
 * text, giving 0 when there is none. The two int16 conversions round to the nearest whole number,
 * then either saturate at the ends of the range or refuse values outside it. strip_spaces and
 * is_blank trim plain spaces only.
 */
#include "shell/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

QString number_text(double value) {
    if (std::isnan(value)) {
        return QStringLiteral(" NaN");
    }
    // A space takes the sign's place for zero and positives: 3 gives " 3", -3 gives "-3", and -0.0
    // gives " 0".
    const QString sign = (value < 0) ? QStringLiteral("-") : QStringLiteral(" ");
    const double magnitude = std::fabs(value);
    // Whole values below 1e15 are written without decimals or exponent; larger ones fall to the
    // 15-digit form, so 1e20 gives " 1E+20".
    if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
        return sign + QString::number(magnitude, 'f', 0);
    }
    QString digits = QString::number(magnitude, 'g', 15).toUpper();
    // The zero before the point is dropped, so 0.5 gives " .5".
    if (digits.startsWith(QLatin1String("0."))) {
        digits.remove(0, 1);
    }
    return sign + digits;
}

double text_value(const QString& text) {
    // Accepted characters are gathered into plain text for from_chars. Spaces, tabs and newlines
    // between them are skipped, so "1 2" reads as 12 and "- 5" as -5.
    QByteArray number;
    number.reserve(text.size());
    int i = 0;
    const int n = int(text.size());
    auto next = [&]() -> QChar {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n')) {
            ++i;
        }
        return i < n ? text[i] : QChar();
    };
    auto take_digits = [&]() {
        bool any = false;
        // isDigit also accepts digits of other scripts, which the check against 128 keeps out.
        for (QChar c = next(); c.isDigit() && c.unicode() < 128; c = next()) {
            number.append(char(c.unicode()));
            ++i;
            any = true;
        }
        return any;
    };

    if (QChar c = next(); c == u'+' || c == u'-') {
        number.append(char(c.unicode()));
        ++i;
    }
    bool mantissa = take_digits();
    if (next() == u'.') {
        number.append('.');
        ++i;
        // A point needs a digit on at least one side: "5." and ".5" are numbers, while "." alone
        // is not.
        mantissa = take_digits() || mantissa;
    }
    if (!mantissa) {
        // Text that does not begin with a number gives 0, for example "abc" or a lone "-".
        return 0.0;
    }
    if (QChar c = next(); c == u'E' || c == u'e') {
        const int mark = i;
        const qsizetype kept = number.size();
        number.append('e');
        ++i;
        if (QChar s = next(); s == u'+' || s == u'-') {
            number.append(char(s.unicode()));
            ++i;
        }
        if (!take_digits()) {
            // "1E" or "1E+" reads as 1: the exponent was never there.
            number.truncate(kept);
            i = mark;
        }
    }
    // from_chars reads in the C locale whatever the user's locale says about decimal points.
    const bool negative = number.startsWith('-');
    // The sign is taken off before from_chars, which does not accept a leading plus, and put back
    // when the value is returned.
    const char* first = number.constData() + ((negative || number.startsWith('+')) ? 1 : 0);
    double value = 0.0;
    const auto result = std::from_chars(first, number.constData() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large saturates at the largest double; too small is nothing.
        value = number.contains("e-") ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

std::int16_t to_int16(double value) {
    // NaN gives 0, and values outside the range saturate: 40000 gives 32767 and -1e9 gives -32768;
    // 2.5 rounds to 2 and 3.5 to 4.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    // nearbyint rounds halves to even in the default rounding mode, which the program never
    // changes.
    const double whole = std::nearbyint(value);
    if (whole <= low) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (whole >= high) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(whole);
}

std::optional<std::int16_t> to_int16_exact(double value) {
    const double whole = std::nearbyint(value);
    // Unlike to_int16, out of range gives nothing, and the negated test sends NaN there too, since
    // every comparison with NaN is false: 32767.4 is kept as 32767, while 32767.6 rounds to 32768
    // and is refused.
    if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
          whole <= std::numeric_limits<std::int16_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

QString strip_spaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only the space character is trimmed; tabs and newlines stay, so is_blank of a lone tab is
    // false.
    while (begin < end && text[begin] == u' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == u' ') {
        --end;
    }
    return text.mid(begin, end - begin);
}

bool is_blank(const QString& text) {
    return strip_spaces(text).isEmpty();
}
