#pragma once

#include <QString>
#include <array>
#include <cstddef>

#include "bank/bank_fields.h"

// The built-in bank as compiled from questions.json by the generator (generate_bank.cpp): texts
// in the program's read-only data, taken as they are without a copy.
struct BankText {
    const char16_t* text = nullptr;
    qsizetype size = 0;
    QString string() const {
        return size == 0 ? QString()
                         : QString::fromRawData(reinterpret_cast<const QChar*>(text), size);
    }
};

enum QuestionTextIndex : std::size_t {
#define VELTRIX_TEXT_INDEX(key, member) text_##member,
    VELTRIX_QUESTION_TEXTS(VELTRIX_TEXT_INDEX)
#undef VELTRIX_TEXT_INDEX
        question_text_count
};

struct BuiltInQuestion {
    std::array<BankText, question_text_count> texts;  // in the order of VELTRIX_QUESTION_TEXTS
    std::array<BankText, 6> choices;                  // "A." .. "F."
    std::array<bool, 6> correct;
    std::array<BankText, 3> diagrams;
    std::array<BankText, 3> exhibits;
};

extern const BuiltInQuestion built_in_questions[];
extern const std::size_t built_in_question_count;
