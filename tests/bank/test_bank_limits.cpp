#include <QtTest>

#include "bank/bank_file.h"
#include "bank/bank_reading.h"

// The limits that keep a hostile or careless file from holding the program up: questions
// counted as they are read, a report of bounded length, texts the question screen can lay
// out; and the spaces of a text, which read the same after the program wrote them out.
class TestBankLimits : public QObject {
    Q_OBJECT
  private slots:
    // One question past the limit is refused in every format, however the count could be
    // guessed from the file.
    void question_limit_data() {
        QTest::addColumn<QByteArray>("one_question");
        QTest::newRow("gift, an escaped backslash before the brace") << QByteArray("Q\\\\{T}\n\n");
        QTest::newRow("gift, descriptions") << QByteArray("Just a line.\n\n");
        QTest::newRow("aiken") << QByteArray("Q?\nA. a\nB. b\nANSWER: A\n\n");
        QTest::newRow("moodle xml") << QByteArray("<question type=\"essay\"/>");
    }
    void question_limit() {
        QFETCH(QByteArray, one_question);
        const bool xml = one_question.startsWith('<');
        for (const int count : {bank_file_question_limit, bank_file_question_limit + 1}) {
            const QByteArray bytes = (xml ? QByteArray("<quiz>") : QByteArray()) +
                                     one_question.repeated(count) +
                                     (xml ? QByteArray("</quiz>") : QByteArray());
            const BankReading reading = read_bank_bytes(QStringLiteral("f"), bytes);
            if (count > bank_file_question_limit) {
                QCOMPARE(
                    reading.error,
                    QStringLiteral("f: more than 100,000 questions, more than a bank can hold"));
                QCOMPARE(reading.bank.question_count(), 0);
            } else {
                QCOMPARE(reading.error, QString());
                QCOMPARE(reading.bank.question_count() + reading.skipped, count);
            }
        }
    }

    // The report keeps its first thousand lines and counts the rest; the summary counts all.
    void report_cap() {
        const BankReading reading = read_bank_bytes(
            QStringLiteral("f"), QByteArray("Not a question.\n\n").repeated(1500) + "Q {T}\n");
        QCOMPARE(reading.report.size(), report_line_limit);
        QCOMPARE(reading.report_left_out, qint64(500));
        QCOMPARE(reading.skipped, 1500);
        QCOMPARE(bank_summary(reading), QStringLiteral("1 question in 1 quiz, 1500 skipped"));
        const QStringList shown = report_lines(reading);
        QCOMPARE(shown.size(), report_line_limit + 1);
        QCOMPARE(shown.constLast(), QStringLiteral("... and 500 more lines not shown"));
        QVERIFY(shown.constFirst().startsWith(QStringLiteral("f:1: skipped: ")));
    }

    // Texts the question screen would take minutes to lay out are skipped with their reason;
    // texts just within the limits are read.
    void long_texts_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("reason");
        const QString words = QStringLiteral("word ").repeated(4000);  // 20,000 characters
        QTest::newRow("text at the limit") << words.trimmed() + QLatin1Char('?') << "a"
                                           << "";
        QTest::newRow("text over the limit")
            << words + QLatin1Char('?') << "a"
            << "the question text is longer than 20,000 characters";
        QTest::newRow("run at the limit") << QString(1000, u'x') << "a"
                                          << "";
        QTest::newRow("run over the limit")
            << QString(1001, u'x') << "a"
            << "the question text has more than 1,000 characters without a space";
        QTest::newRow("a choice's run")
            << "Q?" << QString(1001, u'y')
            << "choice A has more than 1,000 characters without a space";
    }
    void long_texts() {
        QFETCH(QString, question);
        QFETCH(QString, choice);
        QFETCH(QString, reason);
        const QString gift = QStringLiteral("::t::[plain]%1 {=%2 ~b}\n").arg(question, choice);
        const BankReading reading = read_bank_bytes(QStringLiteral("f"), gift.toUtf8());
        QCOMPARE(reading.bank.question_count(), reason.isEmpty() ? 1 : 0);
        QCOMPARE(reading.report,
                 reason.isEmpty() ? QStringList()
                                  : QStringList{QStringLiteral("f:1: skipped: \"t\": ") + reason});
    }

    // Spaces are settled once, when a file is read: reading what the program wrote of it
    // gives the same texts, in either format.
    void spaces_settle_on_reading_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("moodle") << "moodle";
        QTest::newRow("gift") << "gift";
    }
    void spaces_settle_on_reading() {
        QFETCH(QString, format);
        const QByteArray file =
            "<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text><![CDATA["
            "&nbsp; Leading&nbsp;and\xC2\xA0inner&nbsp;&nbsp;&nbsp;runs<br>&nbsp;&nbsp;second "
            "line&nbsp;]]></text></questiontext>"
            "<answer fraction=\"100\"><text><![CDATA[&nbsp;yes&nbsp;]]></text></answer>"
            "<answer fraction=\"0\"><text>no</text></answer></question></quiz>";
        const BankReading first = read_bank_bytes(QStringLiteral("f"), file);
        QCOMPARE(first.error, QString());
        QCOMPARE(first.report, QStringList());
        const QuestionRecord& was = first.bank.quizzes.at(0).questions.at(0);
        QCOMPARE(was.question_text, QStringLiteral("Leading and inner   runs\r\n  second line"));
        QCOMPARE(was.answer_text[1], QStringLiteral("yes"));
        const BankReading second =
            read_bank_bytes(QStringLiteral("g"), format == u"gift" ? write_gift(first.bank)
                                                                   : write_moodle_xml(first.bank));
        QCOMPARE(second.report, QStringList());
        const QuestionRecord& is = second.bank.quizzes.at(0).questions.at(0);
        QCOMPARE(is.question_text, was.question_text);
        QCOMPARE(is.answer_text, was.answer_text);
    }
};

QTEST_GUILESS_MAIN(TestBankLimits)
#include "test_bank_limits.moc"
