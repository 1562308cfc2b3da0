/*
 * Checks properties of the number-text, 16-bit rounding, option-text, answer-matching and
 * result-caption rules over 100000 random inputs per test. Each test seeds its own RandomInput
 * with a fixed number, so a failing run repeats exactly. HOLDS reports the seed, the input's index
 * and up to 80 characters of the input. Expected values come from small reference helpers written
 * independently of the code under test: half-to-even rounding, ASCII case flipping and a 16-bit
 * range check. QTEST_APPLESS_MAIN runs the slots without creating an application object.
 */
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "grading/rules.h"
#include "random_input.h"
#include "setup/options_rules.h"

// Properties of the text and number rules over many seeded hostile inputs. A failure names
// the seed and the input, so that it can be replayed.
namespace {

constexpr int inputs = 100000;

// The macro reads `seed` and `i` from the enclosing test, so it only works inside those loops.
// QFAIL returns from the test function, so the first failing input ends that test. do/while(false)
// makes the macro a single statement.
#define HOLDS(condition, input)                                                               \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            QFAIL(qPrintable(QStringLiteral("seed %1, input %2 (%3): %4 fails")               \
                                 .arg(seed)                                                   \
                                 .arg(i)                                                      \
                                 .arg(QString(input).left(80), QStringLiteral(#condition)))); \
        }                                                                                     \
    } while (false)

// Seventeen significant digits are enough to write any double so that it reads back exactly, so
// the shown input can be replayed.
QString show(double x) {
    return QString::number(x, 'g', 17);
}

// Nearest whole number, halves to the even neighbour, written the long way.
double nearest_even(double x) {
    const double below = std::floor(x);
    const double rest = x - below;
    if (rest != 0.5) {
        return rest < 0.5 ? below : below + 1;
    }
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// The letters a..z and A..Z in the other case; the bank's answers are plain English.
QString flip_case(QString text) {
    for (QChar& c : text) {
        // Only ASCII letters are flipped, which keeps every other character as it is.
        if (c.unicode() < 128 && c.isLetter()) {
            c = c.isUpper() ? c.toLower() : c.toUpper();
        }
    }
    return text;
}

bool is_16_bit(double x) {
    return x >= -32768 && x <= 32767;
}

}  // namespace

class TestProperties : public QObject {
    Q_OBJECT
  private slots:
    void number_text_reads_back() {
        const std::uint64_t seed = 101;
        RandomInput random(seed);
        for (int i = 0; i < inputs; ++i) {
            // Odd indices use random.decimal() and even indices random.number(). The
            // exact-readback check below is applied only to the odd ones.
            const double x = i % 2 ? random.decimal() : random.number();
            const QString text = number_text(x);
            // Every text starts with a space or a minus sign, including for infinities and NaN,
            // before the finite-only checks.
            HOLDS(text.startsWith(u' ') || text.startsWith(u'-'), show(x));
            if (!std::isfinite(x)) {
                continue;
            }
            HOLDS(!text.contains(u'e') && !text.contains(u'E'), show(x));
            // No text may start with " 0" unless it is exactly " 0". A value such as 0.5 must
            // therefore be written without the leading zero.
            HOLDS(!text.startsWith(QLatin1String(" 0")) || text == QLatin1String(" 0"), show(x));
            const double back = text_value(text);
            if (i % 2) {  // at most 15 significant digits: exactly the number again
                HOLDS(back == x, show(x));
            } else {
                const double error = std::fabs(back - x);
                // A relative bound of 1e-14 is used, with a floor of 1e-320 for values so close to
                // zero that the relative bound would fall below what can be represented.
                HOLDS(error <= std::max(std::fabs(x) * 1e-14, 1e-320), show(x));
            }
        }
    }

    void text_value_is_always_a_finite_number() {
        const std::uint64_t seed = 202;
        RandomInput random(seed);
        for (int i = 0; i < inputs; ++i) {
            const QString text = random.text();
            const double value = text_value(text);
            HOLDS(std::isfinite(value), text);
            // Whatever follows a number does not change it.
            const double x = random.decimal();
            // The number is followed by "x" and random text. The read must stop at the number, so
            // the trailing text cannot change the value.
            HOLDS(text_value(number_text(x) + QStringLiteral("x") + text) == x, text);
        }
    }

    void whole_number_rules_stay_in_range() {
        const std::uint64_t seed = 303;
        RandomInput random(seed);
        for (int i = 0; i < inputs; ++i) {
            // Half the inputs are half-steps from -20000 to 19999.5, so ties such as 2.5 come up
            // often. The other half are arbitrary numbers, including non-finite ones.
            const double x =
                random.chance(2) ? random.number() : (random.below(80000) - 40000) / 2.0;
            const double expected =
                std::isnan(x) ? 0 : std::clamp(nearest_even(x), -32768.0, 32767.0);
            HOLDS(to_int16(x) == expected, show(x));
            const std::optional<std::int16_t> exact = to_int16_exact(x);
            // The exact form has a value only when rounding lands in range. 32767.4 gives 32767,
            // but 32767.5 rounds to 32768 and gives none.
            HOLDS(exact.has_value() == (!std::isnan(x) && is_16_bit(nearest_even(x))), show(x));
            HOLDS(!exact || *exact == expected, show(x));

            const QString text = random.text();
            const int limit = time_limit_from_text(text);
            // Any text, valid or not, must give a time limit from 1 to 32767, and a stored check
            // value of only 0 or 1.
            HOLDS(limit >= 1 && limit <= 32767, text);
            HOLDS(stored_check_value(text) == 0 || stored_check_value(text) == 1, text);
            // Unlike number_text, plain_number never adds the leading space for non-negative
            // values.
            HOLDS(!plain_number(text_value(text)).startsWith(u' '), text);
        }
    }

    void typed_answers_match_exactly_their_accepted_keys() {
        const std::uint64_t seed = 404;
        RandomInput random(seed);
        for (int i = 0; i < inputs; ++i) {
            QuestionRecord q;
            for (std::size_t k = 1; k <= 6; ++k) {
                // The bank's answers are well-formed text: no lone surrogate halves.
                const QString text = random.text().left(200);
                const QList<uint> points = text.toUcs4();
                q.answer_text[k] =
                    random.chance(3)
                        ? QString()
                        : QString::fromUcs4(reinterpret_cast<const char32_t*>(points.data()),
                                            points.size());
            }
            const QString typed = random.text();
            const bool right = typed_answer_right(typed, q);
            // Blank typed text is never a right answer.
            HOLDS(!is_blank(typed) || !right, typed);
            // Any accepted answer, in other letter case and with spaces around, is right.
            const QString accepted = q.answer_text[std::size_t(1 + random.below(6))];
            HOLDS(is_blank(accepted) ||
                      typed_answer_right(QStringLiteral("  ") + flip_case(accepted) + u' ', q),
                  accepted);

            ChoiceBoxes boxes;
            bool expected = true;
            for (std::size_t k = 1; k <= 6; ++k) {
                boxes.visible[k] = random.chance(2);
                // A box value of 2 is not equal to 1, so it counts as not ticked. It matches only
                // a wrong choice.
                boxes.ticked[k] = std::int16_t(random.below(3));  // 2: greyed, never ticked
                q.is_correct[k] = std::int16_t(random.below(2));
                // Hidden boxes are ignored. A visible box with value 2 whose choice is correct
                // makes the whole answer wrong.
                expected = expected &&
                           (!boxes.visible[k] || (boxes.ticked[k] == 1) == (q.is_correct[k] == 1));
            }
            HOLDS(choices_right(boxes, q) == expected, typed);
        }
    }

    void results_and_score_rules_stay_in_range() {
        const std::uint64_t seed = 505;
        RandomInput random(seed);
        for (int i = 0; i < inputs; ++i) {
            const QString text = random.text();
            const int position = 1 + random.below(32767);
            HOLDS(
                entry_position(number_text(position) + QStringLiteral(".)   ") + text) == position,
                text);
            HOLDS(is_16_bit(entry_position(text)), text);

            // About one input in ten, on average, shifts a count down by 50000, so negative right
            // and question counts are tested too.
            const int right = int(random.bits() % 100000) - (random.chance(10) ? 50000 : 0);
            const int questions = int(random.bits() % 100000) - (random.chance(10) ? 50000 : 0);
            const int percent = results_percent(right, questions);
            HOLDS(percent >= 0 && percent <= 100,
                  QStringLiteral("%1 of %2").arg(right).arg(questions));

            const Tally tally{random.below(52), random.below(52)};
            const QString caption = percent_caption(tally);
            const double shown = text_value(caption);
            HOLDS(
                caption.endsWith(u'%') && shown >= 0 && shown <= 100 && shown == std::floor(shown),
                caption);
            // Truncated, exactly: the share right lies in [shown, shown + 1) percent.
            HOLDS(tally.graded() == 0 || (shown * tally.graded() <= 100.0 * tally.right &&
                                          100.0 * tally.right < (shown + 1) * tally.graded()),
                  caption);
            // Non-finite, negative or huge frame heights are exempt from the check. Any other
            // frame must give a red bar from 0 to the frame height.
            const double frame = random.chance(10) ? random.number() : random.below(100000) / 7.0;
            const float red = wrong_bar_height(frame, tally);
            HOLDS(!std::isfinite(frame) || frame < 0 || frame > 1e30 ||
                      (red >= 0 && red <= float(frame)),
                  show(frame));
            // The caption joins two number_text values, each with its leading space for
            // non-negative values. A tally of 3 right of 5 graded gives " 3/ 5".
            HOLDS(score_caption(tally) ==
                      number_text(tally.right) + u'/' + number_text(tally.graded()),
                  caption);
        }
    }
};

// No application object is created, since the rules under test need no widgets or event loop.
QTEST_APPLESS_MAIN(TestProperties)
#include "test_properties.moc"
