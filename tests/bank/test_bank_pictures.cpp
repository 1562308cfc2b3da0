#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

#include "bank/bank_file.h"

// The pictures the bank reader keeps are the ones the Diagram window can show: each format
// goes in embedded in a question, is kept, and is loaded from the question's diagram file
// as the window loads it.
class TestBankPictures : public QObject {
    Q_OBJECT
  private slots:
    void kept_pictures_load_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("extension");
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        for (const char* format : {"png", "jpg", "bmp", "webp"}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY2(image.save(&buffer, format), format);
            QTest::newRow(format) << bytes << QString::fromLatin1(format);
        }
        // Qt writes no GIF: a 1x1 one as the format describes it.
        QTest::newRow("gif") << QByteArray::fromBase64(
                                    "R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7")
                             << "gif";
    }
    void kept_pictures_load() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, extension);
        const QByteArray xml =
            "<quiz><question type=\"truefalse\"><questiontext format=\"html\">"
            "<text>Shown?</text><file name=\"p\" path=\"/\" encoding=\"base64\">" +
            bytes.toBase64() +
            "</file></questiontext>"
            "<answer fraction=\"100\"><text>true</text></answer>"
            "<answer fraction=\"0\"><text>false</text></answer></question></quiz>";
        BankReading reading = read_bank_bytes(QStringLiteral("f.xml"), xml);
        QCOMPARE(reading.report, QStringList());
        QCOMPARE(reading.bank.pictures.size(), std::size_t(1));
        QTemporaryDir dir;
        QCOMPARE(keep_bank_pictures(reading.bank, dir.filePath(QStringLiteral("pictures"))),
                 QStringList());
        const QString path = reading.bank.quizzes[0].questions[0].diagram_file[1];
        QVERIFY(path.endsWith(u'.' + extension));
        QPixmap picture;
        QVERIFY2(picture.load(path), qPrintable(path));
        QVERIFY(!picture.isNull());
    }
};

QTEST_MAIN(TestBankPictures)
#include "test_bank_pictures.moc"
