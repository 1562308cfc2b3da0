#pragma once

#include <QString>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

// Seeded hostile input for the property tests and the random walk: texts of every kind and
// doubles from every corner of the range.
class RandomInput {
  public:
    explicit RandomInput(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t bits() { return engine_(); }
    // 0..n-1
    int below(int n) { return int(engine_() % std::uint64_t(n)); }
    bool chance(int one_in) { return below(one_in) == 0; }

    // Mostly short texts with digits, signs, points, exponents and blanks among letters of
    // every script, control characters and lone surrogates; now and then 10,000 or
    // 1,000,000 characters.
    QString text() {
        const int roll = below(10000);
        const int length = roll == 0 ? 1000000 : roll < 10 ? 10000 : below(40);
        QString out;
        out.reserve(length);
        static const char16_t pieces[] = u"0123456789+-.eE \t\n\r,";
        for (int i = 0; i < length; ++i) {
            switch (below(6)) {
                case 0:
                case 1:
                case 2:
                    out += QChar(pieces[below(int(std::size(pieces)) - 1)]);
                    break;
                case 3:
                    out += QChar(char16_t(below(32)));  // control characters, NUL included
                    break;
                case 4:
                    out += QChar(char16_t(below(0x10000)));  // any UTF-16 unit, lone halves too
                    break;
                default: {
                    const char32_t point = char32_t(0x10000 + below(0x100000));
                    out += QString::fromUcs4(&point, 1);
                }
            }
        }
        return out;
    }

    // NaN, infinities, the extremes and zeros now and then, else a double of any bit pattern
    // or a decimal of up to 15 significant digits.
    double number() {
        using limits = std::numeric_limits<double>;
        static const double corners[] = {limits::quiet_NaN(),
                                         limits::infinity(),
                                         -limits::infinity(),
                                         limits::max(),
                                         -limits::max(),
                                         limits::min(),
                                         limits::denorm_min(),
                                         -limits::denorm_min(),
                                         0.0,
                                         -0.0,
                                         0.5,
                                         -2.5,
                                         32767.5,
                                         -32768.5,
                                         1e15,
                                         1e-5};
        const int roll = below(20);
        if (roll == 0) {
            return corners[below(int(std::size(corners)))];
        }
        if (roll < 8) {
            double d;
            const std::uint64_t b = bits();
            std::memcpy(&d, &b, sizeof d);
            return d;
        }
        return decimal();
    }

    // A decimal of 1 to 15 significant digits and any exponent a double can hold.
    double decimal() {
        for (;;) {
            const int digits = 1 + below(15);
            std::uint64_t mantissa = 0;
            for (int i = 0; i < digits; ++i) {
                mantissa = mantissa * 10 + std::uint64_t(below(10));
            }
            const int exponent = below(630) - 324;
            const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
            double value = 0;
            const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
            if (read.ec == std::errc()) {
                return chance(2) ? -value : value;
            }
        }
    }

  private:
    std::mt19937_64 engine_;
};
