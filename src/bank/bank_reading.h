#pragma once

#include <QString>

#include "bank/bank_file.h"

// What the three readers share: the report, the quizzes by category, and the checks every
// question passes before it joins the bank. Readers see the text already decoded.
class BankCollector {
  public:
    BankCollector(QString file_name, BankReading& reading);

    void set_category(const QString& path);
    void skip(qint64 line, const QString& name, const QString& reason);
    void note(qint64 line, const QString& name, const QString& what);
    // Checks the question's shape and adds it, with its pictures, to the current category's
    // quiz, or skips it and its pictures.
    void add(qint64 line, const QString& name, QuestionRecord record,
             std::vector<BankPicture> pictures = {});
    // Puts the quizzes in place; a file without categories gives one quiz named after it.
    void finish();
    // True once more questions than a bank can hold were met: the reader stops, and the
    // file is refused with refused_at_limit().
    bool over_limit() const { return questions_ > bank_file_question_limit; }

  private:
    QString where(qint64 line) const;
    QString file_name_;
    BankReading& reading_;
    QString category_;
    std::vector<BankQuiz> quizzes_;
    int questions_ = 0;
};

// The reading of a file with more questions than a bank can hold: nothing but the reason.
BankReading refused_at_limit(const QString& file_name);

// The format of a picture from its first bytes: "png", "jpg", "gif", "bmp" or "webp", the
// formats the Diagram window shows; "svg" for a drawing, which it does not; else empty.
QString picture_format(const QByteArray& bytes);
// A name that stays inside a folder: not empty, without a slash, backslash or NUL, and not
// starting with a dot (which also refuses "." and "..").
bool is_plain_file_name(const QString& name);
// The name a picture is kept and written under: a hash of its content and its format.
QString picture_file_name(const QByteArray& bytes, const QString& format);

// Moodle XML is read from its UTF-8 bytes, as the XML reader takes them.
BankReading read_moodle_xml(const QString& file_name, const QByteArray& utf8);
BankReading read_gift(const QString& file_name, const QString& text);
BankReading read_aiken(const QString& file_name, const QString& text);
