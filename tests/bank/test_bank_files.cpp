#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "bank/bank_file.h"
#include "bank/markup.h"
#include "bank_dump.h"

namespace {

QString files_dir() {
    return QStringLiteral(VELTRIX_BANK_FILES);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The readers on small files of each format, one feature a file, and the writers on the
// built-in bank.
class TestBankFiles : public QObject {
    Q_OBJECT
  private slots:
    // Each example is read and compared, field by field and with its report, with the
    // .expected file beside it.
    void examples_data() {
        QTest::addColumn<QString>("name");
        const QStringList names = QDir(files_dir())
                                      .entryList({QStringLiteral("*.gift"), QStringLiteral("*.xml"),
                                                  QStringLiteral("*.txt")},
                                                 QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 10);
        for (const QString& name : names) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void examples() {
        QFETCH(QString, name);
        const QString actual =
            bank_dump(read_bank_bytes(name, contents(files_dir() + u'/' + name)));
        const QString expected_path = files_dir() + u'/' + name + QStringLiteral(".expected");
        if (qEnvironmentVariableIsSet("VELTRIX_WRITE_EXPECTED")) {
            QFile out(expected_path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(actual.toUtf8());
        }
        QCOMPARE(actual, QString::fromUtf8(contents(expected_path)));
    }

    void sniffing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        const int xml = int(BankFormat::moodle_xml), gift = int(BankFormat::gift),
                  aiken = int(BankFormat::aiken);
        QTest::newRow("xml") << "<?xml version=\"1.0\"?>\n<quiz/>" << xml;
        QTest::newRow("xml after blanks") << "\n  <quiz></quiz>" << xml;
        QTest::newRow("aiken") << "Q?\nA. a\nB) b\nANSWER: B\n" << aiken;
        QTest::newRow("answer line after no choice") << "Q?\nANSWER: A\n" << gift;
        QTest::newRow("gift") << "::t::Q? {=a ~b}" << gift;
        QTest::newRow("gift with lettered lines") << "A. first {=a ~b}\nB. x\n" << gift;
    }
    void sniffing() {
        QFETCH(QString, text);
        QFETCH(int, format);
        QCOMPARE(int(sniff_bank_format(text)), format);
    }

    // read(write(bank)) gives the same questions.
    void round_trip_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("moodle") << "moodle";
        QTest::newRow("gift") << "gift";
    }
    void round_trip() {
        QFETCH(QString, format);
        const BankFile bank = built_in_bank_file();
        QCOMPARE(bank.question_count(), 204);
        const QByteArray written = format == u"gift" ? write_gift(bank) : write_moodle_xml(bank);
        const BankReading read = read_bank_bytes(QStringLiteral("bank"), written);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.report, QStringList());
        QCOMPARE(read.bank.quizzes.size(), bank.quizzes.size());
        for (std::size_t q = 0; q < bank.quizzes.size(); ++q) {
            const BankQuiz& was = bank.quizzes[q];
            const BankQuiz& is = read.bank.quizzes[q];
            QCOMPARE(is.name, QStringLiteral("Quiz #%1").arg(q + 1));
            QCOMPARE(is.questions.size(), was.questions.size());
            for (std::size_t i = 0; i < was.questions.size(); ++i) {
                const QuestionRecord& a = was.questions[i];
                const QuestionRecord& b = is.questions[i];
                QCOMPARE(b.question_type, a.question_type);
                QCOMPARE(b.question_text, a.question_text);
                for (std::size_t k = 1; k <= 6; ++k) {
                    QCOMPARE(b.answer_text[k], a.answer_text[k]);
                }
                // The program takes every answer of a typed-answer question as right, so
                // that is what the file says.
                if (!is_fill_in(a)) {
                    QCOMPARE(b.is_correct, a.is_correct);
                }
                QCOMPARE(b.explanation, a.explanation);
                QCOMPARE(b.clue, a.clue);
            }
        }
    }

    // Files that are not banks get one line, and no questions.
    void hostile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << "f: the file is empty";
        QTest::newRow("byte order mark only")
            << QByteArray("\xEF\xBB\xBF \n") << "f: the file is empty";
        QTest::newRow("latin-1") << QByteArray("Q?\n{=caf\xE9 ~b}") << "f: line 2 is not UTF-8";
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << "f: line 1 is not UTF-8";
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << "f: line 1 is not UTF-8";
        QTest::newRow("cut short") << QByteArray("ok\n\xE2\x82") << "f: line 2 is not UTF-8";
        QTest::newRow("binary") << QByteArray("a\0b", 3) << "f: line 1 holds a NUL";
        QTest::newRow("not well-formed") << QByteArray("<quiz>\n  <question type=\"x\">\n</quiz>")
                                         << "f:3:7: not well-formed XML: ";
        QTest::newRow("doctype")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY a \"aaaa\">]>\n"
                   "<quiz>&a;</quiz>")
            << "f:2:";
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE quiz SYSTEM \"/etc/passwd\">\n<quiz/>") << "f:1:";
        QTest::newRow("undeclared entity")
            << QByteArray("<quiz><question type=\"multichoice\">&x;</question></quiz>") << "f:1:";
        QTest::newRow("other root") << QByteArray("<html><body/></html>")
                                    << "f:1:6: an XML document with root <html>, not a bank";
        QTest::newRow("deep nesting")
            << QByteArray("<quiz><question>") + QByteArray("<a>").repeated(100000) +
                   QByteArray("</a>").repeated(100000) + "</question></quiz>"
            << "f:1:";
        QTest::newRow("too many gift questions")
            << QByteArray("Q{T}\n\n").repeated(bank_file_question_limit + 1)
            << "f: more than 100,000 questions";
        QTest::newRow("too many xml questions")
            << QByteArray("<quiz>") + QByteArray("<question/>").repeated(100001) + "</quiz>"
            << "f: more than 100,000 questions";
        QTest::newRow("over 50 MB")
            << QByteArray(bank_file_byte_limit + 1, ' ') << "f: the file is over 50 MB";
    }
    void hostile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const BankReading reading = read_bank_bytes(QStringLiteral("f"), bytes);
        QVERIFY2(reading.error.startsWith(error), qPrintable(reading.error));
        QVERIFY(!reading.error.contains(u'\n'));
        QCOMPARE(reading.bank.question_count(), 0);
    }

    void file_errors() {
        QTemporaryDir dir;
        QVERIFY(read_bank_file(dir.path() + QStringLiteral("/none"))
                    .error.endsWith(QStringLiteral("no such file")));
        QVERIFY(read_bank_file(dir.path()).error.endsWith(QStringLiteral("not a bank file")));
    }

    void markup_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("paragraphs and breaks")
            << "html"
            << "<p>one  \n two</p><p>three<br>four<br><br>six</p>"
            << "one two\r\nthree\r\nfour\r\n\r\nsix";
        QTest::newRow("list items") << "html"
                                    << "Pick:<ul><li>a</li><li>b</li></ul>end"
                                    << "Pick:\r\na\r\nb\r\nend";
        QTest::newRow("entities") << "html"
                                  << "a &lt;b&gt; &amp;&#65;&#x42;&nbsp;&bogus; &"
                                  << "a <b> &AB &bogus; &";
        QTest::newRow("lone angle bracket") << "html"
                                            << "cat < in > out"
                                            << "cat < in > out";
        QTest::newRow("scripts and comments")
            << "html"
            << "a<script>alert(1)</script><!-- x -->b<style>p{}</style>"
            << "ab";
        QTest::newRow("pre keeps blanks") << "html"
                                          << "<pre>a  b\n  c</pre>"
                                          << "a  b\r\n  c";
        QTest::newRow("unclosed tag") << "html"
                                      << "a <b"
                                      << "a <b";
        QTest::newRow("markdown") << "markdown"
                                  << "# Title\nsome **bold** and *em* and `a_b*`\njoined\n\n"
                                     "- one\n- [two](http://x)\n\nhard  \nbreak"
                                  << "Title\r\nsome bold and em and a_b* joined\r\n"
                                     "- one\r\n- two\r\nhard\r\nbreak";
    }
    void markup() {
        QFETCH(QString, kind);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(kind == u"html" ? html_to_text(in) : markdown_to_text(in), out);
    }
};

QTEST_GUILESS_MAIN(TestBankFiles)
#include "test_bank_files.moc"
