/*
 * Reads a teacher's bank file into a BankReading. read_bank_file checks the path and size, then
 * hands at most one byte past the limit to read_bank_bytes. That function refuses oversized,
 * empty, non-UTF-8 and NUL-holding content, recognises the format and passes the content to the
 * Moodle XML, Aiken or GIFT reader. Those readers report every question through one BankCollector:
 * set_category picks the quiz, add validates and files a question, skip and note write report
 * lines, and finish must come last, since it moves the gathered quizzes into the reading's bank.
 * fill_question_bank then lays a BankFile out into the numbered slots of a QuestionBank.
 */
#include "bank/bank_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <utility>

#include "bank/bank_reading.h"

int BankFile::question_count() const {
    int count = 0;
    for (const BankQuiz& quiz : quizzes) {
        count += int(quiz.questions.size());
    }
    return count;
}

BankCollector::BankCollector(QString file_name, BankReading& reading)
    : file_name_(std::move(file_name)), reading_(reading) {}

void BankCollector::set_category(const QString& path) {
    // A slash inside a category's own name is written twice.
    QString split = path;
    split.replace(QLatin1String("//"), QString(QChar(0xFFFF)));
    const QStringList parts = split.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    category_ = parts.isEmpty() ? QString() : parts.constLast().trimmed();
    category_.replace(QChar(0xFFFF), QLatin1Char('/'));
}

// The prefix of every report line, "FILE:LINE: ".
QString BankCollector::where(qint64 line) const {
    return QStringLiteral("%1:%2: ").arg(file_name_).arg(line);
}

namespace {

// A name is collapsed to single spaces and cut to 60 characters before it is quoted; an empty or
// all-space name leaves just the text.
QString named(const QString& name, const QString& text) {
    const QString shown = name.simplified();
    return shown.isEmpty() ? text : QStringLiteral("\"%1\": %2").arg(shown.left(60), text);
}

// Choices are slots 1..6 of answer_text; a slot counts when its text is not empty.
int filled_choices(const QuestionRecord& r) {
    int count = 0;
    for (std::size_t k = 1; k <= 6; ++k) {
        if (!r.answer_text[k].isEmpty()) {
            ++count;
        }
    }
    return count;
}

// Why a text would hold the question screen up, or empty.
QString too_long(const QString& text, const QString& what) {
    if (text.size() > bank_text_length_limit) {
        return QStringLiteral("%1 is longer than 20,000 characters").arg(what);
    }
    // run counts the characters since the last whitespace, and a line break resets it too. So
    // 1,000 letters then a space pass, while 1,001 letters in a row fail.
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > bank_unbroken_run_limit) {
            return QStringLiteral("%1 has more than 1,000 characters without a space").arg(what);
        }
    }
    return {};
}

}  // namespace

void add_report_line(BankReading& reading, const QString& line) {
    // Once report_line_limit lines are held, later lines are only counted, and report_lines turns
    // that count into one closing line.
    if (reading.report.size() < report_line_limit) {
        reading.report << line;
    } else {
        ++reading.report_left_out;
    }
}

QStringList report_lines(const BankReading& reading) {
    QStringList lines = reading.report;
    if (reading.report_left_out > 0) {
        lines << QStringLiteral("... and %1 more line%2 not shown")
                     .arg(reading.report_left_out)
                     .arg(reading.report_left_out == 1 ? "" : "s");
    }
    return lines;
}

BankReading refused_at_limit(const QString& file_name) {
    BankReading reading;
    reading.error =
        file_name + QStringLiteral(": more than 100,000 questions, more than a bank can hold");
    return reading;
}

// questions_ counts skipped questions as well as added ones, so both weigh toward the collector's
// total.
void BankCollector::skip(qint64 line, const QString& name, const QString& reason) {
    add_report_line(reading_, where(line) + QStringLiteral("skipped: ") + named(name, reason));
    ++reading_.skipped;
    ++questions_;
}

// A note only adds a line: it changes neither the skipped count nor questions_.
void BankCollector::note(qint64 line, const QString& name, const QString& what) {
    add_report_line(reading_, where(line) + QStringLiteral("note: ") + named(name, what));
}

void BankCollector::add(qint64 line, const QString& name, QuestionRecord record,
                        std::vector<BankPicture> pictures) {
    // The checks run in a fixed order and the first failure is the one reported. Length is checked
    // for the question text, then choices A..F, then the explanation, then the clue. After that
    // come the fill-in or choice rules.
    if (record.question_text.trimmed().isEmpty()) {
        return skip(line, name, QStringLiteral("the question has no text"));
    }
    QString length = too_long(record.question_text, QStringLiteral("the question text"));
    for (std::size_t k = 1; k <= 6 && length.isEmpty(); ++k) {
        length = too_long(record.answer_text[k],
                          QStringLiteral("choice %1").arg(QLatin1Char(char('A' + k - 1))));
    }
    if (length.isEmpty()) {
        length = too_long(record.explanation, QStringLiteral("the explanation"));
    }
    if (length.isEmpty()) {
        length = too_long(record.clue, QStringLiteral("the clue"));
    }
    if (!length.isEmpty()) {
        return skip(line, name, length);
    }
    const bool fill_in = is_fill_in(record);
    const int choices = filled_choices(record);
    // A choice is counted as right only when it is marked with 1 and its text is not empty, so a
    // mark on an empty slot still gives "no right choice".
    int right = 0;
    for (std::size_t k = 1; k <= 6; ++k) {
        right += record.is_correct[k] == 1 && !record.answer_text[k].isEmpty() ? 1 : 0;
    }
    if (fill_in && choices == 0) {
        return skip(line, name, QStringLiteral("no accepted answer"));
    }
    if (!fill_in && choices < 2) {
        return skip(line, name, QStringLiteral("fewer than two choices"));
    }
    if (!fill_in && right == 0) {
        return skip(line, name, QStringLiteral("no right choice"));
    }
    // The wildcard note is written at most once per fill-in question, however many answers hold a
    // '*'.
    for (std::size_t k = 1; fill_in && k <= 6; ++k) {
        if (record.answer_text[k].contains(QLatin1Char('*'))) {
            note(line, name, QStringLiteral("the wildcard * is taken as it stands"));
            break;
        }
    }
    // The quiz is found by a linear search on the current category, so questions of one category
    // share a quiz even when other categories come between them. A new category is appended at the
    // end.
    std::size_t quiz = 0;
    while (quiz < quizzes_.size() && quizzes_[quiz].name != category_) {
        ++quiz;
    }
    if (quiz == quizzes_.size()) {
        quizzes_.push_back({category_, {}});
    }
    quizzes_[quiz].questions.push_back(std::move(record));
    ++questions_;
    // finish() keeps the quizzes in this order, so the indices hold in the bank.
    for (BankPicture& picture : pictures) {
        picture.quiz = int(quiz);
        // The question was just pushed, so its index is the quiz's size minus one.
        picture.question = int(quizzes_[quiz].questions.size()) - 1;
        picture.file = file_name_;
        reading_.bank.pictures.push_back(std::move(picture));
    }
}

void BankCollector::finish() {
    for (BankQuiz& quiz : quizzes_) {
        if (quiz.name.isEmpty()) {
            // completeBaseName drops only the last extension: "unit.v2.gift" gives "unit.v2".
            quiz.name = QFileInfo(file_name_).completeBaseName();
        }
        // A file that names no topics still gets results by topic: one row a quiz.
        for (QuestionRecord& question : quiz.questions) {
            if (question.topic.isEmpty()) {
                question.topic = quiz.name;
            }
        }
    }
    // quizzes_ is left moved-from, so any add after finish would build quizzes the bank never
    // gets.
    reading_.bank.quizzes = std::move(quizzes_);
}

namespace {

// Stricter than the Aiken reader's own test: "A)Text" without a space does not count here, so
// sniffing needs a spaced choice.
bool is_aiken_choice(QStringView line) {
    return line.size() >= 3 && line[0] >= u'A' && line[0] <= u'Z' &&
           (line[1] == u'.' || line[1] == u')') && (line[2] == u' ' || line[2] == u'\t');
}

// The offset of the first byte that is not part of well-formed UTF-8, or -1.
qsizetype first_bad_utf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        int more = 0;
        char32_t point = 0;
        if (c < 0x80) {
            i += 1;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1, point = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2, point = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3, point = c & 0x07;
        } else {
            return i;
        }
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80) {
                return i;
            }
            point = (point << 6) | (p[i + k] & 0x3F);
        }
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (point < least[more] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return i;
        }
        i += more + 1;
    }
    return -1;
}

}  // namespace

BankFormat sniff_bank_format(const QString& text) {
    const QString start = text.left(256).trimmed();
    if (start.startsWith(QLatin1Char('<'))) {
        return BankFormat::moodle_xml;
    }
    // Aiken needs an "ANSWER:" line directly after a choice line. A blank line between them resets
    // after_choice, and such a file is taken as GIFT.
    bool after_choice = false;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (after_choice && line.startsWith(QLatin1String("ANSWER:"))) {
            return BankFormat::aiken;
        }
        after_choice = is_aiken_choice(line);
    }
    return BankFormat::gift;
}

BankReading read_bank_bytes(const QString& file_name, const QByteArray& bytes) {
    BankReading reading;
    const auto refuse = [&](const QString& why) {
        reading.error = file_name + QStringLiteral(": ") + why;
        return reading;
    };
    if (bytes.size() > bank_file_byte_limit) {
        return refuse(QStringLiteral("the file is over 50 MB, more than a bank file can be"));
    }
    QByteArray content = bytes;
    // A UTF-8 byte order mark is dropped before any check, so it never counts as content or as the
    // start of XML.
    if (content.startsWith("\xEF\xBB\xBF")) {
        content.remove(0, 3);
    }
    if (content.trimmed().isEmpty()) {
        return refuse(QStringLiteral("the file is empty"));
    }
    const qsizetype bad = first_bad_utf8(content);
    if (bad >= 0) {
        return refuse(QStringLiteral("line %1 is not UTF-8 text; save the file as UTF-8")
                          .arg(content.left(bad).count('\n') + 1));
    }
    // This check runs after the UTF-8 check because a zero byte is well-formed UTF-8 and passes
    // it.
    const qsizetype nul = content.indexOf('\0');
    if (nul >= 0) {
        return refuse(QStringLiteral("line %1 holds a NUL character: not a text file")
                          .arg(content.left(nul).count('\n') + 1));
    }
    // XML is handed over as bytes; only the plain-text formats need the whole text decoded.
    const bool xml = content.left(256).trimmed().startsWith('<');
    const QString text = xml ? QString() : QString::fromUtf8(content);
    const BankFormat format = xml ? BankFormat::moodle_xml : sniff_bank_format(text);
    switch (format) {
        case BankFormat::moodle_xml:
            return read_moodle_xml(file_name, content);
        case BankFormat::aiken:
            return read_aiken(file_name, text);
        case BankFormat::gift:
            break;
    }
    return read_gift(file_name, text);
}

// Existence, folder and size are checked from the file's metadata before it is opened.
BankReading read_bank_file(const QString& path) {
    const QFileInfo info(path);
    BankReading reading;
    if (!info.exists()) {
        reading.error = path + QStringLiteral(": no such file");
        return reading;
    }
    if (info.isDir()) {
        reading.error = path + QStringLiteral(": a folder, not a bank file");
        return reading;
    }
    if (info.size() > bank_file_byte_limit) {
        reading.error =
            path + QStringLiteral(": the file is over 50 MB, more than a bank file can be");
        return reading;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.error = path + QStringLiteral(": cannot be read: ") + file.errorString();
        return reading;
    }
    // Read one byte past the limit, so that a file that grew since it was measured is still
    // refused without holding all of it.
    const QByteArray bytes = file.read(bank_file_byte_limit + 1);
    reading = read_bank_bytes(path, bytes);
    // The hash is set even when read_bank_bytes refused the bytes, and it covers only the bytes
    // actually read.
    reading.content_hash =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    return reading;
}

// The reading is consumed: its hash and bank are moved out. A file such as ".quiz" has an empty
// complete base name, so its whole file name is used.
OpenedBank opened_bank(const QString& path, BankReading&& reading) {
    const QFileInfo info(path);
    const QString base = info.completeBaseName();
    return {base.isEmpty() ? info.fileName() : base, std::move(reading.content_hash),
            std::move(reading.bank)};
}

void fill_question_bank(QuestionBank& bank, const BankFile& file) {
    const int count = file.question_count();
    // Slot 0 stays unused, and the table always reaches at least last_slot, however few questions
    // the file holds.
    bank.records.assign(std::size_t(std::max(count, int(QuestionBank::last_slot)) + 1), {});
    bank.quiz_names.clear();
    bank.quiz_first.clear();
    int slot = 1;
    for (const BankQuiz& quiz : file.quizzes) {
        bank.quiz_names << quiz.name;
        bank.quiz_first.push_back(slot);
        for (const QuestionRecord& question : quiz.questions) {
            QuestionRecord& r = bank[slot];
            r = question;
            r.question_id = slot++;
        }
    }
    // One entry past the last quiz closes the ranges: quiz i runs from quiz_first[i] to
    // quiz_first[i+1] - 1. Quizzes of 3 and 2 questions give {1, 4, 6}.
    bank.quiz_first.push_back(slot);
    bank.question_count = count;
}

QString bank_summary(const BankReading& reading) {
    const int count = reading.bank.question_count();
    const int quizzes = int(reading.bank.quizzes.size());
    // Both words follow their counts: "1 question in 1 quiz" but "2 questions in 3 quizzes".
    return QStringLiteral("%1 question%2 in %3 quiz%4, %5 skipped")
        .arg(count)
        .arg(count == 1 ? "" : "s")
        .arg(quizzes)
        .arg(quizzes == 1 ? "" : "zes")
        .arg(reading.skipped);
}

BankFile built_in_bank_file() {
    BankFile bank;
    for (int q = 1; q <= 4; ++q) {
        bank.quizzes.push_back({QStringLiteral("Quiz #%1").arg(q), {}});
    }
    const std::vector<QuestionRecord>& records = built_in_bank().records;
    // Records are dealt in turn: index i goes to quiz i % 4, so indices 0, 4, 8 land in "Quiz #1"
    // and 1, 5, 9 in "Quiz #2".
    for (std::size_t i = 0; i < records.size(); ++i) {
        bank.quizzes[i % 4].questions.push_back(records[i]);
    }
    return bank;
}
