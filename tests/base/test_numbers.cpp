/*
 * Pins down the number formatting, parsing and rounding helpers and the random generator with
 * table-driven checks. number_text is checked for a leading blank or minus sign, no zero before
 * the point, no trailing zeros and 15 significant digits. text_value is checked for lenient
 * reading that skips blanks, stops at other characters and saturates. to_int16 and to_int16_exact
 * are checked for round-half-to-even with saturation or refusal. RandomGenerator and draw_index
 * are checked for the draw range, index clamping and injected sequences.
 */
#include <QtTest>
#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "base/random.h"

class TestNumbers : public QObject {
    Q_OBJECT
  private slots:
    void number_text_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // In every row the first character is a blank or a minus sign, so texts with the same
        // digits have the same width for either sign.
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("whole") << 45.0 << " 45";
        QTest::newRow("negative") << -10.0 << "-10";
        QTest::newRow("fraction below one") << 0.9 << " .9";
        QTest::newRow("negative fraction") << -0.5 << "-.5";
        QTest::newRow("tenths") << 28.9 << " 28.9";
        QTest::newRow("no trailing zeros") << 7.50 << " 7.5";
        // 1/3 keeps 15 significant digits, and 200/3 shows the last of them rounded up to 7.
        QTest::newRow("15 significant digits") << 1.0 / 3.0 << " .333333333333333";
        QTest::newRow("two thirds rounds") << 200.0 / 3.0 << " 66.6666666666667";
        QTest::newRow("large whole") << 32767.0 << " 32767";
        // 1e15 has 16 digits yet prints in full with no exponent, as does the smallest double
        // further down.
        QTest::newRow("whole beyond 15 digits") << 1e15 << " 1000000000000000";
        QTest::newRow("small fraction") << 0.00001 << " .00001";
        QTest::newRow("small negative fraction") << -0.00000025 << "-.00000025";
        QTest::newRow("rounds to whole at 15 digits") << 0.99999999999999999 << " 1";
        QTest::newRow("smallest double")
            << 4.9406564584124654e-324 << " ." + QString(323, u'0') + "494065645841247";
    }
    void number_text() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(::number_text(value), text);
    }

    void text_value_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Blanks, tabs and line feeds are skipped even between digits, while a carriage return, a
        // comma or a letter ends the number. So "\t1\n2" gives 12 but "1\r2" gives 1.
        QTest::newRow("plain") << "45" << 45.0;
        QTest::newRow("stored with a blank") << " 1" << 1.0;
        QTest::newRow("trailing words") << "45 min" << 45.0;
        QTest::newRow("blank inside digits") << "4 5" << 45.0;
        QTest::newRow("tabs and line feeds") << "\t1\n2" << 12.0;
        QTest::newRow("fraction") << " 7.5" << 7.5;
        QTest::newRow("point first") << ".9" << 0.9;
        QTest::newRow("negative") << "-10" << -10.0;
        QTest::newRow("plus sign") << "+3" << 3.0;
        QTest::newRow("exponent") << "1.5E2" << 150.0;
        QTest::newRow("exponent with sign") << "25e-1" << 2.5;
        // An E with no digits after it is ignored, leaving 2.
        QTest::newRow("dangling exponent") << "2E" << 2.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("comma is not a decimal point") << "2,5" << 2.0;
        QTest::newRow("carriage return stops") << "1\r2" << 1.0;
        // Overflow gives the largest finite double rather than infinity, whether it comes from an
        // exponent or from 400 nines.
        QTest::newRow("overflow saturates") << "1e999" << std::numeric_limits<double>::max();
        QTest::newRow("long digits saturate")
            << QString(400, u'9') << std::numeric_limits<double>::max();
        QTest::newRow("underflow is nothing") << "1e-999" << 0.0;
        QTest::newRow("tiny without exponent is nothing") << "0." + QString(323, u'0') + "1" << 0.0;
        // 0.(400 zeros)1 is 1e-401; times 1e50 it is 1e-351, still below the smallest subnormal,
        // so the result is 0.
        QTest::newRow("tiny with a large exponent is nothing")
            << "0." + QString(400, u'0') + "1e50" << 0.0;
    }
    void text_value() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(::text_value(text), value);
    }

    void to_int16_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. Values outside the
        // int16 range saturate at 32767 or -32768, and NaN gives 0.
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("8.25") << 8.25 << 8;
        QTest::newRow("9.75") << 9.75 << 10;
        QTest::newRow("13.5") << 13.5 << 14;
        QTest::newRow("top") << 32767.4 << 32767;
        QTest::newRow("above saturates") << 40000.0 << 32767;
        QTest::newRow("below saturates") << -1e9 << -32768;
        QTest::newRow("not a number") << std::nan("") << 0;
    }
    void to_int16() {
        QFETCH(double, value);
        QFETCH(int, whole);
        QCOMPARE(int(::to_int16(value)), whole);
    }

    void exact_conversion_refuses_what_does_not_fit() {
        // The value is rounded before the range test, so -32768.4 rounds to -32768 and is
        // accepted.
        QCOMPARE(to_int16_exact(-32768.4).value(), std::int16_t(-32768));
        QVERIFY(!to_int16_exact(32767.5).has_value());  // rounds to 32768
        QVERIFY(!to_int16_exact(std::nan("")).has_value());
    }

    void blank_text() {
        QVERIFY(is_blank(""));
        QVERIFY(is_blank("   "));
        QVERIFY(!is_blank(" x "));
        QVERIFY(!is_blank("\t"));  // only spaces count
        // Only blanks are stripped, at both ends; the trailing tab and the letter case stay.
        QCOMPARE(strip_spaces("  LS -L \t "), QString("LS -L \t"));
    }

    void draws_stay_below_one() {
        RandomGenerator random;
        random.reseed(12345);
        // 100,000 draws from a fixed seed must all lie in [0, 1).
        for (int i = 0; i < 100000; ++i) {
            const double u = random.draw();
            QVERIFY(u >= 0.0 && u < 1.0);
        }
    }

    void draw_index_is_clamped() {
        // A draw of 0 maps to index 1 and 0.5 of 4 maps to 3. Results never pass the count,
        // however close to 1 the draw is.
        QCOMPARE(draw_index(0.0, 51), 1);
        QCOMPARE(draw_index(0.5, 4), 3);
        // The largest 24-bit draw, which single precision rounds up to the count itself.
        QCOMPARE(draw_index(16777215.0 / 16777216.0, 51), 51);
        QCOMPARE(draw_index(0.99999999, 200), 200);
    }

    void injected_sequence_repeats_and_survives_reseeding() {
        RandomGenerator random;
        // The injected values replay in a loop and reseed does not replace them: the third draw
        // wraps back to 0.25.
        random.use_sequence({0.25, 0.75});
        random.reseed(7);
        QCOMPARE(random.draw(), 0.25);
        QCOMPARE(random.draw(), 0.75);
        QCOMPARE(random.draw(), 0.25);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)

#include "test_numbers.moc"
