#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "bank/question_bank.h"

// A bank read from a teacher's file: its quizzes, each named by the last part of its
// category path (or after the file when the file has no categories), each holding questions
// with the content fields of QuestionRecord filled and texts in lines joined by CR LF.
struct BankQuiz {
    QString name;
    std::vector<QuestionRecord> questions;
};

// A picture of a question, read from the file but not yet written anywhere.
struct BankPicture {
    int quiz = 0;      // index into BankFile::quizzes
    int question = 0;  // index into that quiz's questions
    int slot = 1;      // its Diagram button, 1..3
    qint64 line = 0;
    QString file;  // the bank file, as the report names it
    QString name;  // as the bank file names it: for the report only, never a path
    QByteArray bytes;
};

struct BankFile {
    std::vector<BankQuiz> quizzes;
    // Pictures of Moodle XML questions, at most three a question, in the order of the file.
    std::vector<BankPicture> pictures;
    int question_count() const;
};

enum class BankFormat { moodle_xml, gift, aiken };

// What reading a file gave: the bank, one report line per question skipped or changed
// ("FILE:LINE: skipped: REASON", "FILE:LINE: note: WHAT"), and, when the file as a whole
// cannot be read, the one-line reason (then the bank is empty).
struct BankReading {
    BankFile bank;
    QStringList report;          // the first report_line_limit lines
    qint64 report_left_out = 0;  // lines past them, only counted
    int skipped = 0;
    QString error;
    QString content_hash;  // of the file's bytes (SHA-256, hex), set by read_bank_file
};

inline constexpr qint64 bank_file_byte_limit = 50LL * 1024 * 1024;
inline constexpr int bank_file_question_limit = 100000;
inline constexpr int report_line_limit = 1000;
// Longer texts, or longer runs without a space or line break, take the question screen's
// line layout minutes: such a question is skipped.
inline constexpr int bank_text_length_limit = 20000;
inline constexpr int bank_unbroken_run_limit = 1000;

// Adds a line to the report, or counts it once the report holds report_line_limit lines.
void add_report_line(BankReading& reading, const QString& line);
// The report as shown: its lines, and one more saying how many were left out.
QStringList report_lines(const BankReading& reading);

// Recognised from the content, never from the file name: an XML document whose root is
// "quiz", lettered choices followed by an ANSWER: line, else GIFT.
BankFormat sniff_bank_format(const QString& text);

// The whole reading of the bytes of a file: limits, encoding, format, questions.
// `file_name` only names the file in the report and the single quiz of a file without
// categories; it is never opened.
BankReading read_bank_bytes(const QString& file_name, const QByteArray& bytes);

// Reads the file itself, refusing one over the size limit before reading it.
BankReading read_bank_file(const QString& path);

// The last line of a check: "N questions in Q quizzes, M skipped".
QString bank_summary(const BankReading& reading);

// The built-in bank as four quizzes, "Quiz #1" .. "Quiz #4", as the options screen names them.
BankFile built_in_bank_file();

// A bank file the program runs on in place of the built-in bank.
struct OpenedBank {
    QString name;  // the file's name without its folder and extension, as the windows show it
    QString hash;  // of the file's content: the learner's history keeps each bank apart
    BankFile bank;
};
OpenedBank opened_bank(const QString& path, BankReading&& reading);

// Puts a bank file's quizzes into `bank` in place of whatever it held: quiz after quiz in
// consecutive slots from 1, each question numbered by its slot, no test state.
void fill_question_bank(QuestionBank& bank, const BankFile& file);

// Writes each picture of the bank into `folder` (made when missing, open to its owner alone)
// under a name made of a hash of its content and the extension of its format, so that a
// picture is written once and never lands outside the folder; each file is written whole or
// not at all. The question's diagram_file of the picture's slot gets the file's absolute
// path. Returns one report line per picture that could not be written. The pictures stay in
// the bank.
QStringList keep_bank_pictures(BankFile& bank, const QString& folder);

// Before a bank file's questions are used: its pictures kept in `cache_folder`/pictures (none
// when no cache folder is given), what could not be kept added to the report, and the
// pictures' bytes let go.
void keep_pictures_for_use(BankReading& reading, const QString& cache_folder);

// Writers: files that the readers above, and the learning platform's importer, accept.
// Moodle XML embeds each question's pictures: those of `pictures`, else the diagram files
// that can be read and are pictures; GIFT has no pictures.
QByteArray write_moodle_xml(const BankFile& bank);
QByteArray write_gift(const BankFile& bank);
