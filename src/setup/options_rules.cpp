/*
 * Rules behind the options screen, kept apart from its controls: the two presets, reading and
 * writing the stored options, turning the minutes text into a limit, and building a test's
 * question order. Order vectors are 1-based: slot 0 is not written, and slots 1..length hold
 * question numbers. apply_stored_options reads, and options_to_store writes, the same nine keys,
 * the "saved" marker among them.
 */
#include "setup/options_rules.h"

#include <algorithm>

#include "base/numbers.h"

// Both presets set every field except quiz, so the chosen quiz survives a preset; the minutes text
// is set even when the timer ends up off.
void apply_simulator_preset(OptionsState& s) {
    s.timeamount = QStringLiteral("60");
    s.timeron = 1;
    s.answer_when_wrong = 0;
    s.answer_when_right = 0;
    s.random_questions = 1;
    s.random_answers = 1;
    s.backb = 1;
    s.scoregraph = 0;
}

void apply_learning_preset(OptionsState& s) {
    s.timeamount = QStringLiteral("30");
    s.timeron = 0;
    s.answer_when_wrong = 1;
    s.answer_when_right = 0;
    s.random_questions = 1;
    s.random_answers = 1;
    s.backb = 1;
    s.scoregraph = 1;
}

int stored_check_value(const QString& stored) {
    // Only a value that comes out as 1 ticks the box; 0, 2 or -1 all give 0, so a stored value
    // never produces a third state.
    return to_int16(text_value(stored)) == 1 ? 1 : 0;
}

bool apply_stored_options(OptionsState& s, const SettingReader& read) {
    if (read(QStringLiteral("savesettings")) != QLatin1String("saved")) {
        return false;
    }
    // The minutes are stored through number_text; plain_number strips its leading blank again, so
    // a stored " 45" shows as "45".
    s.timeamount = plain_number(text_value(read(QStringLiteral("timedminutes"))));
    s.timeron = stored_check_value(read(QStringLiteral("timedtest")));
    s.answer_when_wrong = stored_check_value(read(QStringLiteral("answerwhenwrong")));
    s.answer_when_right = stored_check_value(read(QStringLiteral("answerwhenright")));
    s.random_questions = stored_check_value(read(QStringLiteral("randomquestions1")));
    s.random_answers = stored_check_value(read(QStringLiteral("randomanswers1")));
    s.backb = stored_check_value(read(QStringLiteral("backb")));
    s.scoregraph = stored_check_value(read(QStringLiteral("scoregraph1")));
    return true;
}

std::vector<std::pair<QString, QString>> options_to_store(const OptionsState& s) {
    return {
        {QStringLiteral("savesettings"), QStringLiteral("saved")},
        {QStringLiteral("answerwhenwrong"), number_text(s.answer_when_wrong)},
        {QStringLiteral("answerwhenright"), number_text(s.answer_when_right)},
        {QStringLiteral("timedtest"), number_text(s.timeron)},
        {QStringLiteral("timedminutes"), number_text(text_value(s.timeamount))},
        {QStringLiteral("randomanswers1"), number_text(s.random_answers)},
        {QStringLiteral("randomquestions1"), number_text(s.random_questions)},
        {QStringLiteral("scoregraph1"), number_text(s.scoregraph)},
        {QStringLiteral("backb"), number_text(s.backb)},
    };
}

QString plain_number(double value) {
    const QString text = number_text(value);
    // Only one leading blank is removed; any other text comes back just as number_text gave it.
    return text.startsWith(u' ') ? text.mid(1) : text;
}

std::int16_t time_limit_from_text(const QString& text) {
    // A minutes text whose value is 0 or less still gives a limit of 1 minute, while "45" gives
    // 45.
    return std::max<std::int16_t>(to_int16(text_value(text)), 1);
}

void build_question_order(std::vector<int>& order, int count, bool shuffle,
                          RandomGenerator& random) {
    // A negative count becomes an empty test instead of an invalid vector size.
    count = std::max(count, 0);
    std::vector<int> numbers(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        numbers[std::size_t(i - 1)] = i;
    }
    build_test_order(order, numbers, shuffle, random);
}

int build_test_order(std::vector<int>& order, const std::vector<int>& numbers, bool shuffle,
                     RandomGenerator& random) {
    const int count = int(numbers.size());
    // The vector only grows: slot 0 and any entries past numbers.size() keep their old contents.
    // For numbers {4, 9}, order becomes at least 3 long, with order[1] = 4 and order[2] = 9.
    order.resize(std::max(order.size(), numbers.size() + 1));
    std::copy(numbers.begin(), numbers.end(), order.begin() + 1);
    if (!shuffle) {
        return count;
    }
    for (int k = 1; k <= count; ++k) {
        // Position k swaps with position j, which draw_index derives from a fresh draw and the
        // count.
        const int j = draw_index(random.draw(), count);
        std::swap(order[std::size_t(k)], order[std::size_t(j)]);
    }
    return count;
}

std::vector<int> quiz_numbers_of(const std::vector<int>& bank_slots, const QuizPlace& quiz) {
    std::vector<int> numbers;
    for (int slot : bank_slots) {
        if (const int n = quiz.number_of(slot); n > 0) {
            numbers.push_back(n);
        }
    }
    // Sorting before std::unique lets it drop duplicates, such as when two slots give the same
    // quiz number.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}
