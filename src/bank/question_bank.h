#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// One question of the bank: its content (filled at start-up) and the state of the test in
// progress (what the user answered, how it was graded, whether its choices were arranged).
// Slots are counted from 1 as the program shows them; element 0 of every array is unused.
struct QuestionRecord {
    QString question_text;
    std::array<QString, 7> answer_text;        // choices "A." .. "F."; empty = no such choice
    std::array<std::int16_t, 7> is_correct{};  // 1 = that choice is a correct answer
    QString explanation;
    // What a bank file says about picking each choice; it moves with its choice when the
    // choices are arranged, so that it is shown under the letter the screen gives it.
    std::array<QString, 7> choice_feedback;
    QString question_type;  // "single_answer", "multi_answer" or "fill_in_the_blank"
    std::array<QString, 4> diagram_file;
    std::array<QString, 4> exhibit_file;
    int question_id = 0;
    QString clue;
    QString reference;
    // What the question is about, for the results by topic; a bank file's question without
    // one is given its quiz's name.
    QString topic;
    // Per-test state.
    std::int16_t result = 0;  // 0 reset, 3 in the running test, 1 right, 2 wrong
    std::array<std::int16_t, 7> choice_state{};
    QString typed_answer;
    std::int16_t answers_arranged = 0;
    std::int16_t marked = 0;  // 1: the learner marked it to come back to
    // Once arranged, the bank's own slot of the choice shown in each slot.
    std::array<std::int16_t, 7> arranged_from{};
};

namespace result_code {
inline constexpr std::int16_t reset = 0;
inline constexpr std::int16_t right = 1;
inline constexpr std::int16_t wrong = 2;
inline constexpr std::int16_t in_test = 3;
}  // namespace result_code

// A fill-in question is one whose type starts with "FILL" in any letter case; every other
// type is a choice question.
bool is_fill_in(const QuestionRecord& record);

// Where a quiz's questions lie in the bank: the n-th in slot first + (n - 1) * stride.
struct QuizPlace {
    int first = 1;
    int stride = 1;
    int size = 0;
    int slot(int n) const { return first + (n - 1) * stride; }
    // The quiz's own number of a bank slot; 0 when the slot is not one of the quiz's.
    int number_of(int slot) const;
};

struct QuestionBank {
    static constexpr int last_slot = 1000;
    // Slots 0 to last_slot (more for a larger bank file) once the bank is filled; none before.
    std::vector<QuestionRecord> records;
    int question_count = 0;
    // The quizzes of a bank file, by name, each in consecutive slots from quiz_first[q - 1];
    // quiz_first ends with the slot after the last question. Both are empty for the built-in
    // bank, whose four quizzes interleave.
    QStringList quiz_names;
    std::vector<int> quiz_first;

    bool is_built_in() const { return quiz_first.empty(); }
    int quiz_count() const { return is_built_in() ? 4 : int(quiz_names.size()); }
    QuizPlace quiz_place(int quiz) const;

    QuestionRecord& operator[](int index) { return records.at(std::size_t(index)); }
    const QuestionRecord& operator[](int index) const { return records.at(std::size_t(index)); }
};

// The product's descriptive texts, filled together with the bank.
struct ProductInfo {
    QString product_name;
    QString product_id;
    QString product_number;
    QString product_version;
    QString product_price;
    QString test_title;
    QString author_email;
    QString contact_email;
};

// The topics of the built-in bank, in the order the course teaches them.
const QStringList& built_in_topics();

// Puts the product texts in place.
void fill_product_info(ProductInfo& info);

// Puts the content of every built-in question in its slot in index order, then the count.
// Per-test fields are left as they are.
void fill_question_bank(QuestionBank& bank);

// Both of the above.
void fill_question_bank(QuestionBank& bank, ProductInfo& info);

// Gives bank slots 1..300 their own slot number as question id.
void number_questions(QuestionBank& bank);

// Clears the per-test state of bank slots 1..400 (of every slot of a larger bank) before a
// new test.
void reset_test_state(QuestionBank& bank);

// The bank slot of the n-th question of quiz `quiz`: quizzes interleave, so quiz q holds
// slots q, q + 4, q + 8 and so on.
int bank_index(int quiz_question, int quiz);

// The built-in questions as parsed from the embedded data file, or the reason it is unusable.
struct BuiltInBank {
    std::vector<QuestionRecord> records;  // content fields only, in bank order from slot 1
    QString error;
};
const BuiltInBank& built_in_bank();

// Parses a bank data file; exposed so that a malformed file can be shown to fail.
BuiltInBank parse_bank(const QByteArray& json);
