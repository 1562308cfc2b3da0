/*
 * Fills and lays out the built-in question bank. Each built-in question's texts, choices and
 * picture files are copied into a QuestionRecord, either in a cached BuiltInBank or in slots from
 * 1 of a QuestionBank. Built-in quizzes interleave in steps of four, while a bank file's quizzes
 * lie in consecutive slots bounded by quiz_first; quiz_place and number_of convert between quiz
 * numbers and slots for both layouts.
 */
#include "bank/question_bank.h"

#include <algorithm>

#include "bank/bank_data.h"

bool is_fill_in(const QuestionRecord& record) {
    // For example, "fill_in_the_blank" and "Fill" both match.
    return record.question_type.left(4).toUpper() == QLatin1String("FILL");
}

int bank_index(int quiz_question, int quiz) {
    // For example, question 3 of quiz 2 is in slot (3 - 1) * 4 + 2 = 10.
    return (quiz_question - 1) * 4 + quiz;
}

int QuizPlace::number_of(int slot) const {
    // With first 2, stride 4 and size 10, slot 10 gives (10 - 2) / 4 + 1 = 3. Slot 11 gives 0
    // because it is off the stride, and slot 46 gives 0 because 12 exceeds the size.
    if (slot < first || (slot - first) % stride != 0) {
        return 0;
    }
    const int n = (slot - first) / stride + 1;
    return n <= size ? n : 0;
}

QuizPlace QuestionBank::quiz_place(int quiz) const {
    if (is_built_in()) {
        // Integer division: with 10 questions each quiz gets 2, and the remaining slots belong to
        // no quiz.
        return {quiz, 4, question_count / 4};  // as bank_index lays them out
    }
    // The quiz number is clamped, so one out of range gives the first or last quiz. For example,
    // with quiz_first {1, 11, 26}, quiz 2 gives first 11 and size 15.
    const auto q = std::size_t(std::clamp(quiz, 1, quiz_count()));
    return {quiz_first.at(q - 1), 1, quiz_first.at(q) - quiz_first.at(q - 1)};
}

namespace {

// A built-in question's content in a record; the rest of the record stays as it is.
void put_built_in_question(QuestionRecord& r, const BuiltInQuestion& from) {
// Copies each text listed by the question-texts macro from its index text_<member> into the record
// member of the same name.
#define VELTRIX_TEXT_FROM_DATA(key, member) r.member = from.texts[text_##member].string();
    VELTRIX_QUESTION_TEXTS(VELTRIX_TEXT_FROM_DATA)
#undef VELTRIX_TEXT_FROM_DATA
    for (std::size_t k = 0; k < from.choices.size(); ++k) {
        r.answer_text[k + 1] = from.choices[k].string();
        r.is_correct[k + 1] = from.correct[k] ? 1 : 0;
    }
    // exhibits is read at the indices of diagrams, so it must hold at least as many entries.
    for (std::size_t k = 0; k < from.diagrams.size(); ++k) {
        r.diagram_file[k + 1] = from.diagrams[k].string();
        r.exhibit_file[k + 1] = from.exhibits[k].string();
    }
}

BuiltInBank compiled_bank() {
    BuiltInBank bank;
    // Here records start at index 0, unlike fill_question_bank, which puts the first question in
    // slot 1.
    bank.records.resize(built_in_question_count);
    for (std::size_t i = 0; i < built_in_question_count; ++i) {
        put_built_in_question(bank.records[i], built_in_questions[i]);
    }
    return bank;
}

}  // namespace

const QStringList& built_in_topics() {
    static const QStringList topics{QStringLiteral("History and licensing"),
                                    QStringLiteral("Shell"),
                                    QStringLiteral("Files and the filesystem"),
                                    QStringLiteral("Permissions"),
                                    QStringLiteral("Text processing and pipes"),
                                    QStringLiteral("Processes"),
                                    QStringLiteral("Users and groups"),
                                    QStringLiteral("Packages"),
                                    QStringLiteral("Editors"),
                                    QStringLiteral("Networking"),
                                    QStringLiteral("Boot and services"),
                                    QStringLiteral("Archives and compression"),
                                    QStringLiteral("Help and documentation"),
                                    QStringLiteral("System and hardware")};
    return topics;
}

const BuiltInBank& built_in_bank() {
    // Built once, on the first call, and shared by every later call.
    static const BuiltInBank bank = compiled_bank();
    return bank;
}

void fill_product_info(ProductInfo& info) {
    info.product_name = QStringLiteral("Corvane Intro Quiz");
    info.product_id = QStringLiteral(" ");
    info.product_number = QStringLiteral("2329");
    info.product_version = QStringLiteral("2.4");
    info.product_price = QStringLiteral("29.95");
    info.test_title = QStringLiteral("Corvane Intro Quiz 2.4");
    info.author_email = QStringLiteral("author@corvane.example");
    info.contact_email = info.author_email;
}

void fill_question_bank(QuestionBank& bank) {
    // The bank only grows to slot last_slot; a larger bank keeps its size.
    if (bank.records.size() < std::size_t(QuestionBank::last_slot) + 1) {
        bank.records.resize(std::size_t(QuestionBank::last_slot) + 1);
    }
    for (std::size_t i = 0; i < built_in_question_count; ++i) {
        put_built_in_question(bank.records[i + 1], built_in_questions[i]);
    }
    bank.question_count = int(built_in_question_count);
}

void fill_question_bank(QuestionBank& bank, ProductInfo& info) {
    fill_product_info(info);
    fill_question_bank(bank);
}

void number_questions(QuestionBank& bank) {
    // records must reach slot 300, because operator[] uses at().
    for (int i = 1; i <= 300; ++i) {
        bank[i].question_id = i;
    }
}

void reset_test_state(QuestionBank& bank) {
    // Clears at least 400 slots, or every slot up to question_count for a larger bank; records
    // must be that long.
    for (int i = 1; i <= std::max(400, bank.question_count); ++i) {
        QuestionRecord& r = bank[i];
        r.typed_answer.clear();
        r.answers_arranged = 0;
        r.marked = 0;
        r.choice_state.fill(0);
        r.result = result_code::reset;
    }
}
