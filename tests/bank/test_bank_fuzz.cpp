/*
 * Drives the three bank readers with many generated inputs and checks every result against the
 * shape rules in fault(). The seed pool is the set of example files matching a row's pattern. Each
 * case is either random_bytes or a seed passed through mutate. All draws come from one RandomInput
 * stream per reader, so the index and seed printed on failure replay the case. Each input is read
 * twice: once through read_bank_bytes and once through that row's single reader. fault() returns
 * an empty string for an acceptable reading, or a short description of the first rule it breaks.
 */
#include <QDir>
#include <QtTest>
#include <map>
#include <tuple>

#include "bank/bank_file.h"
#include "bank/bank_reading.h"
#include "random_input.h"

// Every reader on random and mutated files, seeded from the example files: whatever comes
// in, the reading ends with either one line of error and no questions, or questions of a
// shape the program can show. VELTRIX_BANK_FUZZ_CASES sets the inputs per reader.

namespace {

// Falls back to 3000 when the variable is unset, is not a whole number (ok stays false), or is
// zero or negative.
int cases() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VELTRIX_BANK_FUZZ_CASES", &ok);
    return ok && n > 0 ? n : 3000;
}

// Reads every regular file in the example folder that matches the pattern, in name order, so the
// pool and therefore a replayed seed are the same on every run. A file that fails to open is left
// out without a message; the caller's QVERIFY catches a pool that ends up empty.
std::vector<QByteArray> seeds(const QString& pattern) {
    std::vector<QByteArray> out;
    const QDir dir(QStringLiteral(VELTRIX_BANK_FILES));
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            out.push_back(file.readAll());
        }
    }
    return out;
}

// Pieces that mean something to one format or another.
const char* const tokens[] = {"{",
                              "}",
                              "~",
                              "=",
                              "#",
                              "####",
                              "::",
                              "\\",
                              "\\n",
                              "->",
                              "%50%",
                              "%-100%",
                              "[html]",
                              "[markdown]",
                              "$CATEGORY:",
                              "//",
                              "\n\n",
                              "\r\n",
                              "A. ",
                              "B) ",
                              "ANSWER: A",
                              "ANSWER:",
                              "<",
                              ">",
                              "</",
                              "<question type=\"multichoice\">",
                              "</question>",
                              "<answer fraction=\"100\">",
                              "<text>",
                              "</text>",
                              "<![CDATA[",
                              "]]>",
                              "&amp;",
                              "&#x10FFFF;",
                              "&#0;",
                              "&",
                              "<!--",
                              "<!DOCTYPE quiz [<!ENTITY a \"b\">]>",
                              "<single>false</single>",
                              "<file name=\"a.png\" encoding=\"base64\">",
                              "<file name=\"../a.png\" encoding=\"base64\">",
                              "</file>",
                              "@@PLUGINFILE@@/",
                              "iVBORw0KGgo",
                              "==",
                              "<p>",
                              "<br>",
                              "<li>",
                              "<pre>",
                              "`",
                              "**",
                              "\xEF\xBB\xBF",
                              "\xC3",
                              "\xE2\x82\xAC"};

// Starts from a copy of one seed picked at random and applies at least one edit. Each edit's
// position runs from 0 up to the current size inclusive, so insertions can land after the last
// byte.
QByteArray mutate(RandomInput& random, const std::vector<QByteArray>& pool) {
    QByteArray bytes = pool[std::size_t(random.below(int(pool.size())))];
    const int edits = 1 + random.below(8);
    for (int e = 0; e < edits; ++e) {
        // An empty array takes position 0 without a draw, so how many values an edit consumes
        // depends on the current size; this matters when replaying a seed.
        const int at = bytes.isEmpty() ? 0 : random.below(int(bytes.size()) + 1);
        switch (random.below(7)) {
            case 0:  // one byte changed
                // The position can equal the size, where there is no byte to change; the edit then
                // does nothing and skips the value draw.
                if (at < bytes.size()) {
                    bytes[at] = char(random.below(256));
                }
                break;
            case 1:  // a piece of syntax put in
                bytes.insert(at, tokens[random.below(int(std::size(tokens)))]);
                break;
            case 2:  // a stretch cut out
                // QByteArray clips the length at the end, so a position at the end or a drawn
                // length of 0 removes nothing.
                bytes.remove(at, random.below(64));
                break;
            case 3:  // cut short
                // At position 0 this empties the input, and any later edits go through the
                // empty-array branch.
                bytes.truncate(at);
                break;
            case 4: {  // a stretch repeated
                // mid clips at the end, so near the end the piece is short or empty; the copies go
                // in front of the original stretch.
                const QByteArray piece = bytes.mid(at, random.below(128));
                bytes.insert(at, piece.repeated(1 + random.below(4)));
                break;
            }
            case 5: {  // spliced with another seed
                const QByteArray& other = pool[std::size_t(random.below(int(pool.size())))];
                // Keeps the first at bytes and appends the other seed from a random offset, which
                // may be its end. The other seed may be the same file as the one being edited.
                bytes = bytes.left(at) + other.mid(random.below(int(other.size()) + 1));
                break;
            }
            default:
                // Inserts one byte drawn from below 128, so control characters and NUL can appear.
                bytes.insert(at, char(random.below(128)));
        }
    }
    return bytes;
}

// Fills the array with printable ASCII from 32 upward, replacing a byte with an arbitrary value
// when chance(4) holds. The text readers therefore see mostly readable characters with binary
// noise mixed in.
QByteArray random_bytes(RandomInput& random) {
    QByteArray bytes(random.below(512), '\0');
    for (char& c : bytes) {
        c = random.chance(4) ? char(random.below(256)) : char(32 + random.below(95));
    }
    return bytes;
}

// The shape every question the program is given has.
QString fault(const BankReading& reading) {
    // When there is an error, no other check runs. A single-line error with no quizzes is
    // accepted. An error that spans lines, or one that comes with quizzes, is reported.
    if (!reading.error.isEmpty()) {
        if (reading.error.contains(u'\n')) {
            return QStringLiteral("an error of more than one line");
        }
        return reading.bank.quizzes.empty() ? QString() : QStringLiteral("error and questions");
    }
    for (const BankQuiz& quiz : reading.bank.quizzes) {
        // Every kept quiz must have a name and at least one question.
        if (quiz.name.isEmpty() || quiz.questions.empty()) {
            return QStringLiteral("an empty quiz or a quiz without a name");
        }
        for (const QuestionRecord& q : quiz.questions) {
            int choices = 0, right = 0;
            // Only slots 1 to 6 are counted; slot 0 of answer_text and is_correct plays no part
            // here. A choice counts when its text is non-empty, and a slot counts as right only
            // when is_correct is exactly 1.
            for (std::size_t k = 1; k <= 6; ++k) {
                choices += q.answer_text[k].isEmpty() ? 0 : 1;
                right += q.is_correct[k] == 1 ? 1 : 0;
            }
            const bool fill_in = q.question_type == u"fill_in_the_blank";
            if (!fill_in && q.question_type != u"single_answer" &&
                q.question_type != u"multi_answer") {
                // Any type outside the three known names is reported with the name it had.
                return QStringLiteral("type ") + q.question_type;
            }
            // Fill-in questions need one non-empty choice, and the other two types need two. For
            // example, a single_answer with only A filled fails even when is_correct[1] is 1,
            // while one with A and B filled and is_correct[2] == 1 passes.
            if (q.question_text.trimmed().isEmpty() || right == 0 || choices < (fill_in ? 1 : 2)) {
                return QStringLiteral("a question that cannot be shown");
            }
        }
    }
    // Pictures belong to questions that were kept, at most three a question, each in a slot
    // of its own, with a plain name and bytes of a format the program shows.
    std::map<std::tuple<int, int, int>, int> taken;
    // Because of short-circuiting, the map counts a picture only once its quiz, question and slot
    // are in range. A second picture for the same triple, say (0, 4, 2), raises that count to 2
    // and fails.
    for (const BankPicture& p : reading.bank.pictures) {
        const bool placed =
            p.quiz >= 0 && std::size_t(p.quiz) < reading.bank.quizzes.size() && p.question >= 0 &&
            std::size_t(p.question) < reading.bank.quizzes[std::size_t(p.quiz)].questions.size();
        if (!placed || p.slot < 1 || p.slot > 3 || ++taken[{p.quiz, p.question, p.slot}] > 1) {
            return QStringLiteral("a picture out of place");
        }
        // picture_format must recognise the bytes, and svg is refused even when it is recognised.
        // The name must also pass is_plain_file_name.
        const QString format = picture_format(p.bytes);
        if (!is_plain_file_name(p.name) || format.isEmpty() || format == u"svg") {
            return QStringLiteral("a picture that cannot be kept: ") + p.name.left(40);
        }
    }
    // Every report line must start with the name handed to the readers ("f") and a colon, and must
    // stay on one line.
    for (const QString& line : reading.report) {
        if (!line.startsWith(QLatin1String("f:")) || line.contains(u'\n')) {
            return QStringLiteral("report line ") + line.left(80);
        }
    }
    return {};
}

}  // namespace

class TestBankFuzz : public QObject {
    Q_OBJECT
  private slots:
    // One row per reader. The number picks the reader in readers() and is also added to the seed,
    // so the three rows draw different streams.
    void readers_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("reader");
        QTest::newRow("moodle xml") << "*.xml" << 0;
        QTest::newRow("gift") << "*.gift" << 1;
        QTest::newRow("aiken") << "*.txt" << 2;
    }
    void readers() {
        QFETCH(QString, pattern);
        QFETCH(int, reader);
        std::vector<QByteArray> pool = seeds(pattern);
        QVERIFY(!pool.empty());
        // VELTRIX_BANK_FUZZ_SEED replaces the fixed default so a printed failure can be rerun; a
        // value toULongLong cannot parse becomes 0.
        const std::uint64_t seed =
            qEnvironmentVariableIsSet("VELTRIX_BANK_FUZZ_SEED")
                ? qEnvironmentVariable("VELTRIX_BANK_FUZZ_SEED").toULongLong()
                : 20261213;
        RandomInput random(seed + std::uint64_t(reader));
        const int n = cases();
        for (int i = 0; i < n; ++i) {
            const QByteArray bytes =
                random.chance(10) ? random_bytes(random) : mutate(random, pool);
            // The whole reading, limits and format recognition included, then the one
            // reader on whatever text the bytes decode to.
            const BankReading whole = read_bank_bytes(QStringLiteral("f"), bytes);
            // fromUtf8 turns invalid sequences into replacement characters, so the text readers
            // always get a valid string while the XML reader gets the raw bytes.
            const QString text = QString::fromUtf8(bytes);
            const BankReading one = reader == 0   ? read_moodle_xml(QStringLiteral("f"), bytes)
                                    : reader == 1 ? read_gift(QStringLiteral("f"), text)
                                                  : read_aiken(QStringLiteral("f"), text);
            // Both readings must pass. The failure message names the input index and the seed so
            // the exact case can be regenerated.
            for (const BankReading* r : {&whole, &one}) {
                const QString problem = fault(*r);
                QVERIFY2(
                    problem.isEmpty(),
                    qPrintable(
                        QStringLiteral("input %1 of seed %2: %3").arg(i).arg(seed).arg(problem)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestBankFuzz)
#include "test_bank_fuzz.moc"
