#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

// A fraction's at most 15 significant digits, written out in full: no exponent, no trailing
// zeros, no zero before the point.
QString fraction_digits(double magnitude) {
    char buffer[32];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14)
            .ptr;
    const std::string_view text(buffer, std::size_t(end - buffer));  // d.ddddddddddddddde-xx
    const std::size_t e = text.find('e');
    std::string digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const std::string_view exponent = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    const long point = long(power) + 1;  // digits before the decimal point
    const long count = long(digits.size());
    std::string out;
    if (point <= 0) {
        out = "." + std::string(std::size_t(-point), '0') + digits;
    } else if (point >= count) {
        // Rounding to 15 digits left a whole number.
        out = digits + std::string(std::size_t(point - count), '0');
    } else {
        out = digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

// Roughly the power of ten of a number that from_chars could not hold, from its mantissa
// ("-12.5") and exponent ("e-400"), saturating far beyond any double: only its sign matters.
long long decimal_order(const QByteArray& number, qsizetype mantissa_end) {
    qsizetype point = number.indexOf('.');
    if (point < 0 || point > mantissa_end) {
        point = mantissa_end;
    }
    qsizetype lead = 0;
    while (lead < mantissa_end && !(number[lead] >= '1' && number[lead] <= '9')) {
        ++lead;
    }
    long long order = lead < point ? point - lead : point - lead + 1;
    long long exponent = 0;
    qsizetype k = mantissa_end + 1;
    const bool minus = k < number.size() && number[k] == '-';
    if (k < number.size() && (number[k] == '-' || number[k] == '+')) {
        ++k;
    }
    for (; k < number.size(); ++k) {
        exponent = std::min(exponent * 10 + (number[k] - '0'), 1'000'000'000'000LL);
    }
    return order + (minus ? -exponent : exponent);
}

}  // namespace

QString number_text(double value) {
    if (std::isnan(value)) {
        return QStringLiteral(" NaN");
    }
    const QString sign = (value < 0) ? QStringLiteral("-") : QStringLiteral(" ");
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude)) {
        return sign + QStringLiteral("INF");
    }
    if (magnitude != std::floor(magnitude)) {
        return sign + fraction_digits(magnitude);
    }
    // Every digit of a whole number, however large (the largest double has 309).
    char buffer[400];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed).ptr;
    return sign + QString::fromLatin1(buffer, qsizetype(end - buffer));
}

double text_value(const QString& text) {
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
        mantissa = take_digits() || mantissa;
    }
    if (!mantissa) {
        return 0.0;
    }
    const qsizetype mantissa_end = number.size();
    if (QChar c = next(); c == u'E' || c == u'e') {
        const int mark = i;
        number.append('e');
        ++i;
        if (QChar s = next(); s == u'+' || s == u'-') {
            number.append(char(s.unicode()));
            ++i;
        }
        if (!take_digits()) {
            // "1E" or "1E+" reads as 1: the exponent was never there.
            number.truncate(mantissa_end);
            i = mark;
        }
    }
    // from_chars reads in the C locale whatever the user's locale says about decimal points.
    const bool negative = number.startsWith('-');
    const char* first = number.constData() + ((negative || number.startsWith('+')) ? 1 : 0);
    double value = 0.0;
    const auto result = std::from_chars(first, number.constData() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large saturates at the largest double; too small is nothing.
        value = decimal_order(number, mantissa_end) > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

std::int16_t to_int16(double value) {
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
    if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
          whole <= std::numeric_limits<std::int16_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

QString strip_spaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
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
