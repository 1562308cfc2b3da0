/*
 * Tests the built-in question bank. They cover filling it on agreement, the numbering, the rule
 * that shares its slots among four quizzes, resetting and refilling, JSON parsing and its
 * refusals, and whether the compiled data matches the data file. They also check the bank's shape,
 * topic coverage and fill-in grading. The helpers in the anonymous namespace feed two content
 * checks. Word sets and their likeness find records that ask the same, while the answer-finding
 * helpers find a record whose texts show another record's right answer. Most checks gather every
 * deviation into a list and fail once, so all of them are reported together.
 */
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <map>

#include "bank/bank_fields.h"
#include "bank/question_bank.h"
#include "base/numbers.h"
#include "grading/rules.h"
#include "program.h"
#include "scripted_platform.h"
#include "ui.h"

namespace {

// Counts non-empty texts in slots 1 to 6; slot 0 is never counted. A text made only of blanks
// still counts as used.
int choices_used(const QuestionRecord& r) {
    int n = 0;
    for (std::size_t k = 1; k <= 6; ++k) {
        if (!r.answer_text[k].isEmpty()) {
            ++n;
        }
    }
    return n;
}

// Adds the marks of slots 1 to 6 as numbers, so a mark other than 0 or 1 would skew the count; the
// shape test reports such marks on their own.
int choices_marked(const QuestionRecord& r) {
    int n = 0;
    for (std::size_t k = 1; k <= 6; ++k) {
        n += r.is_correct[k];
    }
    return n;
}

// True when any text field has text, or any answer slot (slot 0 included) has text or a nonzero
// mark. Test state such as result and typed_answer is not looked at, so a slot holding only test
// state counts as empty.
bool has_content(const QuestionRecord& r) {
    if (!r.question_text.isEmpty() || !r.explanation.isEmpty() || !r.question_type.isEmpty() ||
        !r.clue.isEmpty() || !r.reference.isEmpty() || !r.topic.isEmpty()) {
        return true;
    }
    // Walks every index of answer_text and reads is_correct at the same index, so both arrays are
    // taken to have the same length.
    for (std::size_t k = 0; k < r.answer_text.size(); ++k) {
        if (!r.answer_text[k].isEmpty() || r.is_correct[k] != 0) {
            return true;
        }
    }
    return false;
}

// A line break that is not CR LF, which the screens would show wrongly.
bool has_stray_line_end(const QString& text) {
    // All CR LF pairs are removed first, and any CR or LF left is stray. "a\r\nb" has none, while
    // "a\nb" and "a\rb" each have one.
    return QString(text).remove(QLatin1String("\r\n")).contains(u'\r') ||
           QString(text).remove(QLatin1String("\r\n")).contains(u'\n');
}

// Tallies of one property, printed as "2:6 3:1 4:140".
using CountOf = std::map<int, int>;
// A std::map iterates its values in ascending order, so the text always comes out in one order and
// can be compared with a fixed string. An empty tally gives an empty string.
QString tally_text(const CountOf& tally) {
    QStringList parts;
    for (const auto& [value, count] : tally) {
        parts << QStringLiteral("%1:%2").arg(value).arg(count);
    }
    return parts.join(u' ');
}

// Likeness of two records as a reader sees it: the words of the question texts, and the
// words of the right answers (for a fill-in question every answer it accepts), both
// lower-cased with punctuation deleted, so that "/etc/passwd" and "etc/passwd" agree while
// "rw-r-----" and "rw-r--r--" stay apart.
QSet<QString> words_of(const QString& text) {
    // Keeps letters, digits, underscores and whitespace, and deletes everything else without
    // putting a space in its place. So "rw-r-----" becomes "rwr" and "rw-r--r--" becomes "rwrr",
    // while "/etc/passwd" and "etc/passwd" both become "etcpasswd".
    QString kept;
    for (const QChar c : text.toLower()) {
        if (c.isLetterOrNumber() || c == u'_' || c.isSpace()) {
            kept += c;
        }
    }
    // Splitting on whitespace runs with SkipEmptyParts drops leading, trailing and repeated
    // blanks, and the set drops repeated words.
    const QStringList list =
        kept.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return QSet<QString>(list.begin(), list.end());
}

// Words that carry no subject; left out of question texts, where they would make every
// two questions look alike. Answers keep all their words: they are short.
QSet<QString> question_words(const QString& text) {
    // Built once, on the first call, by splitting on single spaces. Entries are lower case,
    // matching what words_of returns.
    static const QStringList stop = QStringLiteral(
                                        "a an the of to in on at by for from with and or is "
                                        "are be it its this that these those which what who "
                                        "whom does do you your i as into than then there their")
                                        .split(u' ');
    QSet<QString> words = words_of(text);
    for (const QString& w : stop) {
        words.remove(w);
    }
    return words;
}

// In a fill-in record every non-blank text is an accepted form, so it counts whatever its mark;
// otherwise only choices marked 1 count. All right answers are joined and reduced to one word set.
QSet<QString> right_answer_words(const QuestionRecord& r) {
    QStringList right;
    for (std::size_t k = 1; k <= 6; ++k) {
        if (!is_blank(r.answer_text[k]) && (is_fill_in(r) || r.is_correct[k] == 1)) {
            right << r.answer_text[k];
        }
    }
    return words_of(right.join(u' '));
}

// Shared words over all words of the two sets.
double likeness(const QSet<QString>& a, const QSet<QString>& b) {
    // Works on copies, because unite and intersect change the set they are called on. Two empty
    // sets count as fully alike (1.0). For example, {ls, l} against {ls} gives 1 shared word over
    // 2 in all, which is 0.5.
    const qsizetype all = QSet<QString>(a).unite(b).size();
    return all == 0 ? 1.0 : double(QSet<QString>(a).intersect(b).size()) / double(all);
}

// Signs of a command, option, path or variable in an answer.
bool has_command_signs(const QString& text) {
    // One matching character is enough, so "a.b" and "x_y" both count as having command signs.
    static const QString signs = QStringLiteral("-/.$=@+~:*|<>_");
    for (const QChar c : text) {
        if (signs.contains(c)) {
            return true;
        }
    }
    return false;
}

// The right answers of a record (for a fill-in question every form it accepts) that would
// give the record away if another question of its quiz showed them word for word. Only
// distinctive answers count: at least four characters with a blank or a sign of a command,
// option, path or variable ("tar -xzf backup.tar.gz", "/tmp", "$HOME", "Only file1.txt"),
// or a name in capitals such as EDITOR. Short plain words ("ls", "755", "True", "gzip",
// "Debian") stand in every other question and prove nothing.
QStringList telling_answers(const QuestionRecord& r) {
    // Matches a capital letter followed by at least three capitals, digits or underscores over the
    // whole answer. "EDITOR" and "PATH" match; "Home" and "AB" do not.
    static const QRegularExpression capitals(QStringLiteral("^[A-Z][A-Z0-9_]{3,}$"));
    QStringList telling;
    for (std::size_t k = 1; k <= 6; ++k) {
        // simplified() trims the text and collapses inner blank runs, so a stored " tar   -x " is
        // treated as "tar -x".
        const QString answer = r.answer_text[k].simplified();
        // Empty slots are skipped. For other than fill-in records, unmarked choices are skipped
        // too; this is the same rule right_answer_words uses.
        if (answer.isEmpty() || !(is_fill_in(r) || r.is_correct[k] == 1)) {
            continue;
        }
        // "/tmp" has four characters and a slash, so it counts. "ls" is too short, and "gzip" has
        // four characters but neither a blank nor a sign. "EDITOR" passes through the capitals
        // rule alone.
        if ((answer.size() >= 4 && (answer.contains(u' ') || has_command_signs(answer))) ||
            capitals.match(answer).hasMatch()) {
            telling << answer;
        }
    }
    return telling;
}

bool is_word_char(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Whether an answer stands in a text as a whole, not as part of a longer word, option or
// path: "/tmp" is in "/tmp/x" but not in "/var/tmp", "ls -a" is not in "ls -al", "bash" is
// not in "/bin/bash". Answers in plain words are found in any letter case; commands, paths
// and names in capitals only as written, since "-r" and "-R" differ, except that a capital
// that only starts a sentence ("Only file1.txt") may be small in the text.
bool stands_in(const QString& answer, const QString& text) {
    // The search is case-sensitive when the answer has any command sign or is all capitals, as
    // with "-R" or "EDITOR". "Only file1.txt" contains '.', so it too is searched
    // case-sensitively.
    const Qt::CaseSensitivity cs = has_command_signs(answer) || answer == answer.toUpper()
                                       ? Qt::CaseSensitive
                                       : Qt::CaseInsensitive;
    QStringList forms{answer};
    // For an answer starting with a capital then a small letter, the form with the first letter
    // lowered is searched as well. That is how "Only file1.txt" still matches "only file1.txt"
    // under the case-sensitive search.
    if (answer.size() > 1 && answer[0].isUpper() && answer[1].isLower()) {
        forms << answer[0].toLower() + answer.mid(1);
    }
    // Boundaries matter only on a side where the answer itself begins or ends with a letter, digit
    // or underscore. An answer starting with '/' such as "/tmp" cannot be joined to a preceding
    // '/', '-' or '.'.
    const bool word_start = is_word_char(answer.front());
    const bool word_end = is_word_char(answer.back());
    for (const QString& form : forms) {
        // Every occurrence is tried, restarting one character past the last hit. An early hit that
        // fails, such as the one in "/var/tmp", therefore does not hide a later standalone "/tmp".
        for (qsizetype at = text.indexOf(form, 0, cs); at >= 0;
             at = text.indexOf(form, at + 1, cs)) {
            // The ends of the text count as a blank, so an answer at the very start or end of the
            // text stands apart.
            const QChar before = at > 0 ? text[at - 1] : QChar(u' ');
            const qsizetype end = at + form.size();
            const QChar after = end < text.size() ? text[end] : QChar(u' ');
            // The character before a hit must never be a letter, digit or underscore. When the
            // answer starts with such a character, a '-', '/' or '.' before it also joins it to
            // something longer. So "bash" fails in "/bin/bash", and "backup.tgz" fails in
            // "old-backup.tgz".
            const bool starts_apart =
                !is_word_char(before) &&
                !(word_start && (before == u'-' || before == u'/' || before == u'.'));
            // After a hit, only a word character is refused, and only when the answer ends with
            // one. So "ls -a" followed by "l" fails, while "/tmp" followed by "/" passes.
            if (starts_apart && !(word_end && is_word_char(after))) {
                return true;
            }
        }
    }
    return false;
}

// Where in a record a learner reads an answer: its question, clue, explanation, choices.
QString places_showing(const QString& answer, const QuestionRecord& r) {
    QStringList places;
    // Pointers name the texts without copying them. Each text is simplified before the search, so
    // a line break or a blank run in it matches the single space of an answer.
    const std::pair<const char*, const QString*> texts[] = {
        {"question", &r.question_text}, {"clue", &r.clue}, {"explanation", &r.explanation}};
    for (const auto& [name, text] : texts) {
        if (stands_in(answer, text->simplified())) {
            places << QString::fromLatin1(name);
        }
    }
    // The other record's choices are searched too and labelled by letter, with slot 1 as A.
    for (std::size_t k = 1; k <= 6; ++k) {
        if (stands_in(answer, r.answer_text[k].simplified())) {
            places << QStringLiteral("choice %1").arg(QChar(u'A' + int(k) - 1));
        }
    }
    // An empty result means the answer stands nowhere in the record; the caller tests only for
    // emptiness.
    return places.join(QLatin1String(", "));
}
}  // namespace

// Qt Test runs each private slot as a test. A slot with a matching _data slot runs once per row
// added there.
class TestBank : public QObject {
    Q_OBJECT
  private slots:
    void agreeing_fills_and_numbers_the_records() {
        ScriptedPlatform platform;
        Program program(platform);
        // The bank stays empty until the agreement click. After it, 204 records have content.
        // Slots 205 to 300 are numbered but empty, slots from 301 on keep the id 0, and slot 0 has
        // no content.
        program.start();
        // The welcome window shows the bank's name; its questions wait for "I Agree".
        QVERIFY(program.bank.records.empty());
        QCOMPARE(program.bank_name(), QStringLiteral("Corvane Intro Quiz 2.4"));
        click(program.welcome, "Start_Quiz");
        const QuestionBank& bank = program.bank;
        QCOMPARE(int(bank.question_count), 204);
        QVERIFY(has_content(bank[1]));
        QVERIFY(has_content(bank[204]));
        QCOMPARE(int(bank[204].question_id), 204);
        QVERIFY(!has_content(bank[205]));
        QCOMPARE(int(bank[205].question_id), 205);
        QCOMPARE(int(bank[300].question_id), 300);
        QVERIFY(!has_content(bank[301]));
        QCOMPARE(int(bank[301].question_id), 0);
        QCOMPARE(int(bank[1000].question_id), 0);
        QVERIFY(!has_content(bank[0]));
    }

    // is_fill_in is expected to look at the first four characters in any letter case. Any type
    // starting with "fill" passes, while a leading blank or a shorter text fails.
    void fill_in_is_told_by_the_first_four_letters_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("fill_in");
        QTest::newRow("the built-in name") << "fill_in_the_blank" << true;
        QTest::newRow("upper case") << "FILL_IN_THE_BLANK" << true;
        QTest::newRow("mixed case") << "FiLl..." << true;
        QTest::newRow("just the four letters") << "fill" << true;
        QTest::newRow("another word that starts so") << "filler" << true;
        QTest::newRow("three letters") << "fil" << false;
        QTest::newRow("leading blank") << " fill_in_the_blank" << false;
        QTest::newRow("single answer") << "single_answer" << false;
        QTest::newRow("multi answer") << "multi_answer" << false;
        QTest::newRow("empty") << "" << false;
    }
    void fill_in_is_told_by_the_first_four_letters() {
        QFETCH(QString, type);
        QFETCH(bool, fill_in);
        // Only question_type is set, so nothing else in the record can sway the result.
        QuestionRecord record;
        record.question_type = type;
        QCOMPARE(is_fill_in(record), fill_in);
    }

    // The rows fit bank_index(question, quiz) = (question - 1) * 4 + quiz. For example, quiz 3
    // question 51 gives 50 * 4 + 3 = 203, and quiz 4 question 51 gives 204, the last record.
    void quiz_rule_data() {
        QTest::addColumn<int>("quiz");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("record");
        QTest::newRow("quiz 1 starts the bank") << 1 << 1 << 1;
        QTest::newRow("quiz 1 second question") << 1 << 2 << 5;
        QTest::newRow("quiz 2 second question") << 2 << 2 << 6;
        QTest::newRow("quiz 3 last question") << 3 << 51 << 203;
        QTest::newRow("quiz 4 first question") << 4 << 1 << 4;
        QTest::newRow("quiz 4 ends the bank") << 4 << 51 << 204;
    }
    void quiz_rule() {
        QFETCH(int, quiz);
        QFETCH(int, question);
        QFETCH(int, record);
        QCOMPARE(bank_index(question, quiz), record);
    }

    void quizzes_share_out_the_bank() {
        // Index 0 stays unused, so record numbers 1 to 204 index the vector directly. Four quizzes
        // of 51 questions make 204 indices, each in range and none claimed twice, so together they
        // cover the bank exactly once.
        std::vector<int> owner(205, 0);
        for (int quiz = 1; quiz <= 4; ++quiz) {
            for (int n = 1; n <= 51; ++n) {
                const int i = bank_index(n, quiz);
                QVERIFY(i >= 1 && i <= 204);
                QCOMPARE(owner[std::size_t(i)], 0);
                owner[std::size_t(i)] = quiz;
            }
        }
    }

    // Test state is written into slots 1, 7, 204, 400 and 401. The reset must clear every slot up
    // to 400, whether touched or not, and leave slot 401 as it was. number_questions runs first so
    // that the question_id of slot 7 can be checked afterwards.
    void reset_clears_the_test_state_of_slots_1_to_400() {
        QuestionBank bank;
        ProductInfo info;
        fill_question_bank(bank, info);
        number_questions(bank);
        // A copy taken before the changes, so that the content of slot 7 can be compared after the
        // reset.
        const QuestionRecord filled = bank[7];
        for (int i : {1, 7, 204, 400, 401}) {
            QuestionRecord& r = bank[i];
            r.result = result_code::wrong;
            r.typed_answer = QStringLiteral("ls -l");
            r.choice_state[1] = 1;
            r.choice_state[6] = 1;
            r.answers_arranged = 1;
        }

        reset_test_state(bank);
        for (int i = 1; i <= 400; ++i) {
            const QuestionRecord& r = bank[i];
            QVERIFY2(r.result == 0 && r.typed_answer.isEmpty() && r.answers_arranged == 0 &&
                         r.choice_state == decltype(r.choice_state){},
                     qPrintable(QStringLiteral("record %1 keeps test state").arg(i)));
        }
        const QuestionRecord& past = bank[401];
        QCOMPARE(int(past.result), int(result_code::wrong));
        QCOMPARE(past.typed_answer, QStringLiteral("ls -l"));
        QCOMPARE(int(past.answers_arranged), 1);
        // Content and numbering stay.
        QCOMPARE(bank[7].question_text, filled.question_text);
        QCOMPARE(bank[7].answer_text, filled.answer_text);
        QCOMPARE(int(bank[7].question_id), 7);
    }

    void refill_restores_the_choice_order_and_keeps_test_state() {
        QuestionBank bank;
        ProductInfo info;
        fill_question_bank(bank, info);
        const QuestionRecord filled = bank[1];
        QuestionRecord& r = bank[1];
        // As the question screen leaves a shuffled question behind.
        std::swap(r.answer_text[1], r.answer_text[3]);
        std::swap(r.is_correct[1], r.is_correct[3]);
        std::swap(r.answer_text[2], r.answer_text[4]);
        std::swap(r.is_correct[2], r.is_correct[4]);
        r.answers_arranged = 1;
        r.result = result_code::right;
        r.choice_state[1] = 1;
        r.typed_answer = QStringLiteral("typed");
        // product_id is given a different value before the refill, to show that filling overwrites
        // it with a single blank.
        info.product_id = QStringLiteral("2329");

        fill_question_bank(bank, info);
        QCOMPARE(r.answer_text, filled.answer_text);
        QCOMPARE(r.is_correct, filled.is_correct);
        QCOMPARE(int(r.answers_arranged), 1);
        QCOMPARE(int(r.result), int(result_code::right));
        QCOMPARE(int(r.choice_state[1]), 1);
        QCOMPARE(r.typed_answer, QStringLiteral("typed"));
        QCOMPARE(int(bank.question_count), 204);
        QCOMPARE(info.product_id, QStringLiteral(" "));  // the welcome load fixes it again
    }

    // Line lists are joined with CR LF, and an empty element becomes an empty line. The top-level
    // reference goes to records that have none of their own. Exhibit and diagram lists fill their
    // slots from 1 upward.
    void line_lists_are_joined_with_cr_lf() {
        const BuiltInBank parsed = parse_bank(R"({
            "reference": "Shared title",
            "questions": [
                {"type": "single_answer",
                 "question": ["First line", "", "Third line"],
                 "explanation": ["One", "Two"],
                 "clue": ["Only line"],
                 "choices": [{"text": "yes", "correct": true}, {"text": "no"}]},
                {"type": "fill_in_the_blank", "question": "Plain", "reference": "Own title",
                 "choices": [{"text": "ls", "correct": true}],
                 "exhibits": ["a.txt"], "diagrams": ["one.bmp", "two.bmp", "three.bmp"]}
            ]})");
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        QCOMPARE(parsed.records.size(), std::size_t(2));
        const QuestionRecord& first = parsed.records[0];
        QCOMPARE(first.question_text, QStringLiteral("First line\r\n\r\nThird line"));
        QCOMPARE(first.explanation, QStringLiteral("One\r\nTwo"));
        QCOMPARE(first.clue, QStringLiteral("Only line"));
        QCOMPARE(first.reference, QStringLiteral("Shared title"));
        QCOMPARE(first.answer_text[1], QStringLiteral("yes"));
        QCOMPARE(int(first.is_correct[1]), 1);
        QCOMPARE(first.answer_text[2], QStringLiteral("no"));
        QCOMPARE(int(first.is_correct[2]), 0);
        QVERIFY(first.answer_text[3].isEmpty());
        const QuestionRecord& second = parsed.records[1];
        QCOMPARE(second.question_text, QStringLiteral("Plain"));
        QCOMPARE(second.reference, QStringLiteral("Own title"));
        QCOMPARE(second.exhibit_file[1], QStringLiteral("a.txt"));
        QVERIFY(second.exhibit_file[2].isEmpty());
        QCOMPARE(second.diagram_file[3], QStringLiteral("three.bmp"));
    }

    // Each row breaks one rule: cut-off JSON, a top level that is not an object, empty input, a
    // wrong value type, seven choices, four exhibits, or diagrams that are not a list.
    void malformed_data_is_refused_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("cut off") << QByteArray(R"({"questions": [{"type": "single_answer")");
        QTest::newRow("not an object") << QByteArray(R"([{"type": "single_answer"}])");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("question is a number")
            << QByteArray(R"({"questions": [{"question": "ok"}, {"question": 42}]})");
        QTest::newRow("a line that is not text")
            << QByteArray(R"({"questions": [{"explanation": ["one", 2]}]})");
        QTest::newRow("seven choices") << QByteArray(
            R"({"questions": [{"choices": [{"text": "a"}, {"text": "b"}, {"text": "c"},)"
            R"( {"text": "d"}, {"text": "e"}, {"text": "f"}, {"text": "g"}]}]})");
        QTest::newRow("four exhibits")
            << QByteArray(R"({"questions": [{"exhibits": ["a", "b", "c", "d"]}]})");
        QTest::newRow("diagrams not a list")
            << QByteArray(R"({"questions": [{"diagrams": "one.bmp"}]})");
    }
    // A refusal must give both an error and no records, even when earlier questions were well
    // formed, as in the row "question is a number".
    void malformed_data_is_refused() {
        QFETCH(QByteArray, json);
        const BuiltInBank parsed = parse_bank(json);
        QVERIFY(!parsed.error.isEmpty());
        QVERIFY(parsed.records.empty());
    }

    // The data compiled into the program is the data file, whole: every text of the table, the
    // choices and the file names of every question.
    void built_in_data_is_the_data_file() {
        // The path of the data file comes from the VELTRIX_BANK_JSON macro given at build time.
        QFile file(QStringLiteral(VELTRIX_BANK_JSON));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const BuiltInBank parsed = parse_bank(file.readAll());
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        const BuiltInBank& compiled = built_in_bank();
        QVERIFY(compiled.error.isEmpty());
        QCOMPARE(parsed.records.size(), std::size_t(204));
        QCOMPARE(compiled.records.size(), parsed.records.size());
        for (std::size_t i = 0; i < parsed.records.size(); ++i) {
            const QuestionRecord& from_file = parsed.records[i];
            const QuestionRecord& built_in = compiled.records[i];
// VELTRIX_QUESTION_TEXTS expands the given macro for each (key, member) pair it lists, so every
// text member is compared without naming them here. The macro is undefined straight after its use.
#define VELTRIX_COMPARE_TEXT(key, member) QCOMPARE(built_in.member, from_file.member);
            VELTRIX_QUESTION_TEXTS(VELTRIX_COMPARE_TEXT)
#undef VELTRIX_COMPARE_TEXT
            QCOMPARE(built_in.answer_text, from_file.answer_text);
            QCOMPARE(built_in.is_correct, from_file.is_correct);
            QCOMPARE(built_in.diagram_file, from_file.diagram_file);
            QCOMPARE(built_in.exhibit_file, from_file.exhibit_file);
        }
    }

    // The shape the screens and the quizzes are built for. Every count that is off is listed.
    void built_in_bank_has_its_shape() {
        QuestionBank bank;
        ProductInfo info;
        fill_question_bank(bank, info);
        QStringList off;
        // expect records a line only on a mismatch, and expect_n formats numbers for it. The test
        // fails once at the end, listing every line.
        auto expect = [&off](const QString& what, const QString& expected, const QString& got) {
            if (expected != got) {
                off << QStringLiteral("%1: expected %2, got %3").arg(what, expected, got);
            }
        };
        auto expect_n = [&expect](const QString& what, qsizetype expected, qsizetype got) {
            expect(what, QString::number(expected), QString::number(got));
        };

        expect_n("question_count", 204, bank.question_count);
        CountOf single_choices, single_marked, multi_choices, multi_marked;
        int single = 0, multi = 0, fill = 0, fill_all_marked = 0, fill_four_one_marked = 0;
        // Row 0 is unused so that quiz numbers 1 to 4 index the rows directly.
        std::array<std::array<int, 3>, 5> mix{};  // quiz -> single, multi, fill-in
        int clues = 0, multi_line_explanations = 0, multi_line_questions = 0;
        qsizetype longest_explanation = 0, longest_question = 0, longest_choice = 0;
        QStringList references;
        for (int i = 1; i <= 204; ++i) {
            const QuestionRecord& r = bank[i];
            const QString at = QStringLiteral("record %1").arg(i);
            const int used = choices_used(r);
            const int marked = choices_marked(r);
            // This is the inverse of bank_index. Record 203 gives 202 % 4 + 1 = 3.
            const int quiz = (i - 1) % 4 + 1;
            if (r.question_type == QLatin1String("single_answer")) {
                ++single;
                ++mix[std::size_t(quiz)][0];
                ++single_choices[used];
                ++single_marked[marked];
            } else if (r.question_type == QLatin1String("multi_answer")) {
                ++multi;
                ++mix[std::size_t(quiz)][1];
                ++multi_choices[used];
                ++multi_marked[marked];
            } else if (r.question_type == QLatin1String("fill_in_the_blank")) {
                ++fill;
                ++mix[std::size_t(quiz)][2];
                // A fill-in record must have 2 to 4 texts with 1 to 3 of them marked.
                if (used < 2 || used > 4 || marked < 1 || marked > 3) {
                    off << at + QStringLiteral(": fill-in with %1 texts, %2 marked")
                                    .arg(used)
                                    .arg(marked);
                }
                fill_all_marked += marked == used ? 1 : 0;
                fill_four_one_marked += used == 4 && marked == 1 ? 1 : 0;
            } else {
                off << at + QStringLiteral(": unknown type \"%1\"").arg(r.question_type);
            }

            // Choices fill slots from 1 up, E. and F. stay empty, marks stand on choices only.
            for (std::size_t k = 1; k <= 6; ++k) {
                // used counts the filled slots, so a filled slot past used, or an empty slot
                // within 1..used, is a gap. With slots 1, 2 and 4 filled, used is 3: slot 3 is
                // reported as empty within range, and slot 4 as filled past it.
                const bool filled = !r.answer_text[k].isEmpty();
                if (filled != (int(k) <= used)) {
                    off << at + QStringLiteral(": gap before choice %1").arg(k);
                }
                if (filled && is_blank(r.answer_text[k])) {
                    off << at + QStringLiteral(": choice %1 is only blanks").arg(k);
                }
                // A mark must be exactly 1 and only on a filled choice. Any other nonzero value is
                // reported with the same message.
                if (r.is_correct[k] != 0 && (r.is_correct[k] != 1 || !filled)) {
                    off << at + QStringLiteral(": mark on empty choice %1").arg(k);
                }
                longest_choice = std::max(longest_choice, r.answer_text[k].size());
                if (has_stray_line_end(r.answer_text[k])) {
                    off << at + QStringLiteral(": choice %1 breaks lines without CR LF").arg(k);
                }
            }
            if (used > 4) {
                off << at + QStringLiteral(": uses E. or F.");
            }
            // Slots 0 to 3 of both file arrays must be empty, because the built-in bank names no
            // diagram or exhibit files.
            for (std::size_t k = 0; k <= 3; ++k) {
                if (!r.diagram_file[k].isEmpty() || !r.exhibit_file[k].isEmpty()) {
                    off << at + QStringLiteral(": names a diagram or exhibit");
                }
            }
            if (!r.clue.isEmpty()) {
                ++clues;
                if (!r.explanation.isEmpty()) {
                    off << at + QStringLiteral(": has a clue and an explanation");
                }
            }
            // Distinct reference titles are gathered in order of first appearance; exactly one is
            // expected.
            if (!references.contains(r.reference)) {
                references << r.reference;
            }
            multi_line_explanations += r.explanation.contains(QLatin1String("\r\n")) ? 1 : 0;
            multi_line_questions += r.question_text.contains(QLatin1String("\r\n")) ? 1 : 0;
            for (const QString* text : {&r.question_text, &r.explanation, &r.clue, &r.reference}) {
                if (has_stray_line_end(*text)) {
                    off << at + QStringLiteral(": breaks lines without CR LF");
                }
            }
            if (is_blank(r.question_text)) {
                off << at + QStringLiteral(": no question text");
            }
            longest_explanation = std::max(longest_explanation, r.explanation.size());
            longest_question = std::max(longest_question, r.question_text.size());
            // A freshly filled bank must carry no test state at all.
            if (r.result != 0 || r.answers_arranged != 0 || !r.typed_answer.isEmpty() ||
                r.choice_state != decltype(r.choice_state){}) {
                off << at + QStringLiteral(": filled with test state");
            }
        }

        expect_n("single_answer records", 147, single);
        expect_n("multi_answer records", 49, multi);
        expect_n("fill_in_the_blank records", 8, fill);
        // Expected tallies are in tally_text's form, "value:count" in ascending order of value.
        expect("single_answer choices used", "2:6 3:1 4:140", tally_text(single_choices));
        expect("single_answer choices marked", "1:147", tally_text(single_marked));
        expect("multi_answer choices used", "4:49", tally_text(multi_choices));
        expect("multi_answer choices marked", "1:4 2:26 3:12 4:7", tally_text(multi_marked));
        expect_n("fill-in records with every text marked", 6, fill_all_marked);
        expect_n("fill-in records with four texts, one marked", 2, fill_four_one_marked);
        // Each quiz row sums to 51: 35+14+2, 41+8+2, 33+17+1 and 38+10+3. The columns give the
        // totals 147, 49 and 8 checked above.
        const std::array<std::array<int, 3>, 5> wanted_mix{
            {{}, {{35, 14, 2}}, {{41, 8, 2}}, {{33, 17, 1}}, {{38, 10, 3}}}};
        for (std::size_t q = 1; q <= 4; ++q) {
            auto text = [](const std::array<int, 3>& m) {
                return QStringLiteral("%1/%2/%3").arg(m[0]).arg(m[1]).arg(m[2]);
            };
            expect(QStringLiteral("quiz %1 single/multi/fill-in").arg(q), text(wanted_mix[q]),
                   text(mix[q]));
        }
        expect_n("records with a clue", 1, clues);
        expect_n("reference titles", 1, references.size());
        if (references.size() == 1 && is_blank(references.first())) {
            off << QStringLiteral("the reference title is blank");
        }
        expect_n("explanations with line breaks", 59, multi_line_explanations);
        expect_n("questions with line breaks", 1, multi_line_questions);
        // The length limits are reported only when exceeded, with the limit shown as the expected
        // value.
        if (longest_explanation > 1031) {
            expect_n("longest explanation at most", 1031, longest_explanation);
        }
        if (longest_question > 226) {
            expect_n("longest question at most", 226, longest_question);
        }
        if (longest_choice > 315) {
            expect_n("longest choice at most", 315, longest_choice);
        }

        const QuestionRecord& first = bank[1];
        expect("record 1 type", "single_answer", first.question_type);
        expect_n("record 1 choices used", 4, choices_used(first));
        // The marks of slots 1 to 4 as one string; "0010" means that only choice C is right.
        expect("record 1 marks", "0010",
               QStringLiteral("%1%2%3%4")
                   .arg(first.is_correct[1])
                   .arg(first.is_correct[2])
                   .arg(first.is_correct[3])
                   .arg(first.is_correct[4]));
        expect("record 1 clue", "", first.clue);
        if (first.explanation.isEmpty()) {
            off << QStringLiteral("record 1 has no explanation");
        }
        // No slot after record 204, up to the bank's last slot, may hold content.
        for (int i = 205; i <= QuestionBank::last_slot; ++i) {
            if (has_content(bank[i])) {
                off << QStringLiteral("record %1: content past the bank").arg(i);
            }
        }

        QVERIFY2(off.isEmpty(), qPrintable(off.join(u'\n')));
    }

    // The results by topic promise each quiz's learner a row for every topic of the course.
    void every_quiz_covers_every_topic() {
        QuestionBank bank;
        ProductInfo info;
        fill_question_bank(bank, info);
        QStringList off;
        std::array<QSet<QString>, 5> covered;
        // Every record's topic must be one of the built-in topics, and each quiz, taken by (i - 1)
        // % 4 + 1, must hold at least one question of each of the 14 topics.
        for (int i = 1; i <= bank.question_count; ++i) {
            if (!built_in_topics().contains(bank[i].topic)) {
                off << QStringLiteral("record %1: unknown topic \"%2\"").arg(i).arg(bank[i].topic);
            }
            covered[std::size_t((i - 1) % 4 + 1)].insert(bank[i].topic);
        }
        for (std::size_t q = 1; q <= 4; ++q) {
            for (const QString& topic : built_in_topics()) {
                if (!covered[q].contains(topic)) {
                    off << QStringLiteral("quiz %1 has no question of %2").arg(q).arg(topic);
                }
            }
        }
        QCOMPARE(built_in_topics().size(), 14);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(u'\n')));
    }

    // Typed answers are graded without regard to letter case or surrounding spaces, so these
    // two fill-in questions must take every form a learner could rightly type and no other.
    void fill_in_answers_are_graded_as_the_questions_promise_data() {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // The rows for record 142 take the variable's name with or without its $ sign or braces.
        // An inner blank, as in "$ HOME", a value, or a whole command is refused.
        QTest::newRow("HOME") << 142 << "HOME" << true;
        QTest::newRow("home, letter case is not graded") << 142 << "home" << true;
        QTest::newRow("$HOME, the stem allows the $") << 142 << "$HOME" << true;
        QTest::newRow("${HOME}") << 142 << "${HOME}" << true;
        QTest::newRow("HOME between spaces") << 142 << "  HOME " << true;
        QTest::newRow("the tilde is no variable") << 142 << "~" << false;
        QTest::newRow("the value, not the name") << 142 << "/home/ana" << false;
        QTest::newRow("a whole command") << 142 << "echo $HOME" << false;
        QTest::newRow("another variable") << 142 << "USER" << false;
        QTest::newRow("$ apart from the name") << 142 << "$ HOME" << false;
        // For record 202, the command's name or a full path to it is taken. Other commands, an
        // added option and empty input are refused.
        QTest::newRow("uptime") << 202 << "uptime" << true;
        QTest::newRow("UPTIME") << 202 << "UPTIME" << true;
        QTest::newRow("/usr/bin/uptime") << 202 << "/usr/bin/uptime" << true;
        QTest::newRow("/bin/uptime") << 202 << " /bin/uptime" << true;
        QTest::newRow("w prints more than that line") << 202 << "w" << false;
        QTest::newRow("top is a full screen") << 202 << "top" << false;
        QTest::newRow("an option was not asked for") << 202 << "uptime -p" << false;
        QTest::newRow("nothing typed") << 202 << "" << false;
    }
    void fill_in_answers_are_graded_as_the_questions_promise() {
        QFETCH(int, record);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QuestionBank bank;
        ProductInfo info;
        fill_question_bank(bank, info);
        // The record is checked to be fill-in first, so if the bank turns it into another type,
        // the failure shows here and not as a grading mismatch.
        QVERIFY(is_fill_in(bank[record]));
        QCOMPARE(typed_answer_right(typed, bank[record]), right);
    }

    // A learner who takes every quiz should never meet the same fact twice. Two records ask the
    // same when at least 40 % of their question words and 30 % of their right-answer words are
    // shared. Rewordings of one question share from 40 % to all of their question words, while
    // different questions on one subject share at most a third. The answer bar is lower
    // because one fact is often answered in other words ("users may delete only their own
    // files" against "only a file's owner may delete it").
    void no_two_records_ask_the_same() {
        // These records come straight from built_in_bank, so index i is record i + 1 in the
        // messages.
        const std::vector<QuestionRecord>& records = built_in_bank().records;
        // Word sets are built once per record, so each of the 204 * 203 / 2 = 20706 pairs only
        // compares two sets.
        std::vector<QSet<QString>> questions, answers;
        for (const QuestionRecord& r : records) {
            questions.push_back(question_words(r.question_text));
            answers.push_back(right_answer_words(r));
        }
        QStringList alike;
        for (std::size_t i = 0; i < records.size(); ++i) {
            for (std::size_t j = i + 1; j < records.size(); ++j) {
                const double q = likeness(questions[i], questions[j]);
                const double a = likeness(answers[i], answers[j]);
                // Both bars must be reached. For example, question likeness 0.5 with answer
                // likeness 0.25 is not reported.
                if (q >= 0.4 && a >= 0.3) {
                    alike << QStringLiteral("records %1 and %2 (question %3, answers %4)")
                                 .arg(i + 1)
                                 .arg(j + 1)
                                 .arg(q, 0, 'f', 2)
                                 .arg(a, 0, 'f', 2);
                }
            }
        }
        for (const QString& pair : alike) {
            qWarning("%s", qPrintable(pair));  // the failure message alone would be cut short
        }
        QVERIFY2(alike.isEmpty(),
                 qPrintable(QStringLiteral("%1 pairs of records ask the same; listed above")
                                .arg(alike.size())));
    }

    // What the give-away check below counts as an answer standing in a text.
    void an_answer_stands_in_a_text_only_as_a_whole_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stands");
        QTest::addColumn<QString>("text");
        QTest::newRow("a path") << "/tmp" << true << "clearing out /tmp is done at boot";
        QTest::newRow("a path below it") << "/tmp" << true << "as in /tmp/x.txt";
        QTest::newRow("the end of a longer path") << "/tmp" << false << "files in /var/tmp stay";
        QTest::newRow("a longer name") << "/tmp" << false << "a /tmpfs mount";
        QTest::newRow("a command in quotes") << "ls -a" << true << "try 'ls -a'.";
        QTest::newRow("more options joined") << "ls -a" << false << "ls -al lists";
        QTest::newRow("options differ in case")
            << "vim -R notes.txt" << false << "vim -r notes.txt";
        QTest::newRow("a name in capitals") << "EDITOR" << true << "export EDITOR=vim";
        QTest::newRow("the same word in prose") << "EDITOR" << false << "a text editor";
        QTest::newRow("prose in another case")
            << "Only file1.txt" << true << "only file1.txt matches";
        QTest::newRow("a part of a word") << "backup.tgz" << false << "old-backup.tgz";
    }
    void an_answer_stands_in_a_text_only_as_a_whole() {
        QFETCH(QString, answer);
        QFETCH(bool, stands);
        QFETCH(QString, text);
        QCOMPARE(stands_in(answer, text), stands);
    }

    // The answer window follows every question, so a learner reads each explanation before
    // the next question: within one quiz no question, clue, choice or explanation may show
    // another record's right answer word for word. Paraphrases and hints that rule out a
    // wrong choice are left to the reader.
    void no_record_gives_another_away_in_its_quiz() {
        // Record i + 1 belongs to quiz i % 4 + 1, so the records of one quiz are those whose index
        // has the same remainder. The inner loop starts at i % 4 and steps by 4.
        const std::vector<QuestionRecord>& records = built_in_bank().records;
        QStringList given;
        for (std::size_t i = 0; i < records.size(); ++i) {
            for (const QString& answer : telling_answers(records[i])) {
                for (std::size_t j = i % 4; j < records.size(); j += 4) {
                    // A record is never checked against itself, since it may show its own answer.
                    const QString places = j == i ? QString() : places_showing(answer, records[j]);
                    if (!places.isEmpty()) {
                        given << QStringLiteral(
                                     "quiz %1: record %2's answer \"%3\" is shown in "
                                     "record %4 (%5)")
                                     .arg(i % 4 + 1)
                                     .arg(i + 1)
                                     .arg(answer)
                                     .arg(j + 1)
                                     .arg(places);
                    }
                }
            }
        }
        // Each case is printed as a warning, so the full list shows even when the failure message
        // is cut short.
        for (const QString& line : given) {
            qWarning("%s", qPrintable(line));
        }
        QVERIFY2(given.isEmpty(),
                 qPrintable(
                     QStringLiteral("%1 answers are given away; listed above").arg(given.size())));
    }
};

QTEST_MAIN(TestBank)
#include "test_bank.moc"
