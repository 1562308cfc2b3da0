/*
 * Tests the exhibit and diagram side windows opened from the question screen. WithFiles extends
 * RunningTest with a temporary directory: it writes text files and 16x16 PNG pictures there and
 * stores their paths in a bank slot's exhibit and diagram lists. Each test calls set_files before
 * start_quiz, so the first question already names the files when it is shown. The checks cover
 * line ends in the shown text, centring and kept positions, reading a file anew, unloading on Next
 * and Back, missing, directory and bad files, sizing after a resize, and where focus goes.
 */
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "running_test.h"

namespace {

// A test whose first two questions (bank slots 1 and 5 of quiz 1) name exhibit and diagram
// files in a temporary directory.
struct WithFiles : RunningTest {
    QTemporaryDir dir;

    // The bank's order makes bank slot 1 the first question and slot 5 the second, which is what
    // the tests' slot numbers assume.
    WithFiles() { fix_order(); }

    // WriteOnly truncates, so the same name can be rewritten to change an exhibit between opens. A
    // failed or short write stops the run with qFatal, so a setup fault cannot pass as a program
    // fault.
    QString text_file(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }
    // Every pixel is one colour, so sampling any point of the shown image tells which file the
    // window displays.
    QString picture(const QString& name, Qt::GlobalColor colour) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        if (!image.save(path, "PNG")) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }
    // File lists are 1-based: list entry i goes to index i+1, matching exhibitbutton(1) and
    // diagrambutton(1). Index 0 is left as it is.
    void set_files(int slot, const QStringList& exhibits, const QStringList& diagrams) {
        QuestionRecord& q = program.bank[slot];
        for (int i = 0; i < exhibits.size(); ++i) {
            q.exhibit_file[std::size_t(i + 1)] = exhibits[i];
        }
        for (int i = 0; i < diagrams.size(); ++i) {
            q.diagram_file[std::size_t(i + 1)] = diagrams[i];
        }
    }

    void open_exhibit(int i) { click(program.quest, QStringLiteral("exhibitbutton(%1)").arg(i)); }
    void open_diagram(int i) { click(program.quest, QStringLiteral("diagrambutton(%1)").arg(i)); }
    QString exhibit_text() { return get(program.exhibit, QStringLiteral("Text1"))->text(); }
    // The centre pixel is read from the rendered widget, so this reports what is drawn on screen
    // rather than what was loaded.
    QColor diagram_colour() {
        QWidget* image = get(program.diagram, QStringLiteral("Image1"))->widget();
        return image->grab().toImage().pixelColor(image->rect().center());
    }
    // Centred means each side of the gap is equal. For example, a screen 1000 wide and a form 400
    // wide give left 300.
    bool centred(Form& form) {
        return form.left() == (platform.screen.width() - form.width()) / 2 &&
               form.top() == (platform.screen.height() - form.height()) / 2;
    }
};

}  // namespace

class TestSideWindows : public QObject {
    Q_OBJECT
  private slots:
    // Every line is shown ending in CR LF, whatever line end the file used, and the last line gets
    // one even without it. A lone CR counts as a line end, so "a\rb\nc\r\n\rd" gives the lines a,
    // b, c, an empty line and d. An empty file shows nothing.
    void exhibit_shows_every_line_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two lines, no line end at the end")
            << QByteArray("first line\nsecond line") << "first line\r\nsecond line\r\n";
        QTest::newRow("CR LF line ends") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
        QTest::newRow("empty line inside") << QByteArray("a\n\nb\n") << "a\r\n\r\nb\r\n";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("CR line ends") << QByteArray("a\rb\r") << "a\r\nb\r\n";
        QTest::newRow("mixed line ends")
            << QByteArray("a\rb\nc\r\n\rd") << "a\r\nb\r\nc\r\n\r\nd\r\n";
    }
    void exhibit_shows_every_line() {
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);
        WithFiles t;
        t.set_files(1, {t.text_file("exhibit.txt", content)}, {});
        t.start_quiz();
        t.open_exhibit(1);
        QVERIFY(t.program.exhibit.visible());
        QVERIFY(t.centred(t.program.exhibit));
        QCOMPARE(t.exhibit_text(), shown);
        // A readable exhibit must open without any message.
        QVERIFY(t.platform.messages.empty());
    }

    void another_exhibit_replaces_the_text_and_centres_again() {
        WithFiles t;
        t.set_files(1, {t.text_file("one.txt", "one\n"), t.text_file("two.txt", "two\n")}, {});
        t.start_quiz();
        t.open_exhibit(1);
        // The window is moved off centre first, so centring again on the second open can be
        // observed.
        t.program.exhibit.set_left(100);
        t.program.exhibit.set_top(200);
        t.open_exhibit(2);
        QCOMPARE(t.exhibit_text(), QString("two\r\n"));
        QVERIFY(t.centred(t.program.exhibit));

        // "close" only hides; the same exhibit opened again is read anew.
        WithFiles::click(t.program.exhibit, "Command1");
        QVERIFY(t.program.exhibit.is_loaded());
        QVERIFY(!t.program.exhibit.visible());
        t.text_file("two.txt", "two, edited\n");
        t.open_exhibit(2);
        QVERIFY(t.program.exhibit.visible());
        QCOMPARE(t.exhibit_text(), QString("two, edited\r\n"));
    }

    void diagram_window_keeps_its_place() {
        WithFiles t;
        t.set_files(1, {}, {t.picture("red.png", Qt::red), t.picture("blue.png", Qt::blue)});
        t.start_quiz();
        t.open_diagram(1);
        QVERIFY(t.program.diagram.visible());
        QVERIFY(t.centred(t.program.diagram));
        QCOMPARE(t.diagram_colour(), QColor(Qt::red));
        // Unlike the exhibit, the diagram keeps a moved position when another diagram is opened in
        // it.
        t.program.diagram.set_left(300);
        t.open_diagram(2);
        QCOMPARE(t.program.diagram.left(), 300.0);
        QCOMPARE(t.diagram_colour(), QColor(Qt::blue));
    }

    void next_and_back_close_the_side_windows() {
        WithFiles t;
        const QStringList exhibits{t.text_file("e.txt", "e\n")};
        const QStringList diagrams{t.picture("d.png", Qt::red)};
        t.set_files(1, exhibits, diagrams);
        // Slot 5 is the second question, so its buttons exist after Next and both windows can be
        // opened again.
        t.set_files(5, exhibits, diagrams);
        t.start_quiz();
        t.open_exhibit(1);
        t.open_diagram(1);
        t.next();
        QVERIFY(!t.program.exhibit.is_loaded());
        QVERIFY(!t.program.diagram.is_loaded());
        t.open_exhibit(1);
        t.open_diagram(1);
        // The diagram is hidden but still loaded, so the unload checks after Back cover a hidden
        // window as well as a visible one.
        WithFiles::click(t.program.diagram, "Command1");  // hidden, still loaded
        t.back();
        QCOMPARE(t.position(), 1);
        QVERIFY(!t.program.exhibit.is_loaded());
        QVERIFY(!t.program.diagram.is_loaded());
    }

    // A path that names a directory is treated like a missing file.
    void a_name_without_a_file_does_nothing_data() {
        QTest::addColumn<bool>("directory");
        QTest::newRow("missing file") << false;
        QTest::newRow("a directory") << true;
    }
    void a_name_without_a_file_does_nothing() {
        QFETCH(bool, directory);
        WithFiles t;
        const QString name = directory ? t.dir.path() : t.dir.filePath("missing.png");
        t.set_files(1, {name}, {name});
        t.start_quiz();
        // The button still shows for a name with no file behind it. Clicking it then opens nothing
        // and reports nothing.
        QVERIFY(t.quest("exhibitbutton(1)")->visible());
        t.open_exhibit(1);
        t.open_diagram(1);
        QVERIFY(!t.program.exhibit.is_loaded());
        QVERIFY(!t.program.diagram.is_loaded());
        QVERIFY(t.platform.messages.empty());
    }

    void a_diagram_that_is_no_picture_is_reported() {
        WithFiles t;
        // The file has a .png name but holds text, so loading it as a picture fails even though
        // the file exists and can be read.
        const QString not_a_picture = t.text_file("notes.png", "just text\n");
        t.set_files(1, {}, {t.picture("red.png", Qt::red), not_a_picture});
        t.start_quiz();
        t.open_diagram(1);
        t.program.diagram.set_left(300);
        t.open_diagram(2);
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        QVERIFY(t.platform.messages[0].text.contains(not_a_picture));
        QCOMPARE(t.platform.messages[0].title, QString("veltrixtest"));
        // After the failure the diagram window stays open, at its moved position, with the earlier
        // picture.
        QVERIFY(t.program.diagram.visible());
        QCOMPARE(t.program.diagram.left(), 300.0);
        QCOMPARE(t.diagram_colour(), QColor(Qt::red));
    }

    void an_unreadable_exhibit_is_reported() {
        WithFiles t;
        const QString locked = t.text_file("locked.txt", "secret\n");
        // With every permission removed the file should be unreadable. If it still opens, as it
        // can for a user that ignores permissions, the test is skipped rather than failed.
        QFile::setPermissions(locked, QFileDevice::Permissions());
        if (QFile file(locked); file.open(QIODevice::ReadOnly)) {
            QSKIP("this user reads files without read permission");
        }
        t.set_files(1, {t.text_file("one.txt", "one\n"), locked}, {});
        t.start_quiz();
        t.open_exhibit(1);
        t.open_exhibit(2);
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        QVERIFY(t.platform.messages[0].text.contains(locked));
        // The failed read leaves the earlier exhibit's text in place.
        QCOMPARE(t.exhibit_text(), QString("one\r\n"));
    }

    // The expected sizes are the controls' places after only the side window is doubled in width.
    void side_windows_scale_with_their_own_size_data() {
        QTest::addColumn<bool>("exhibit");
        QTest::addColumn<QString>("content");
        QTest::addColumn<double>("content_width");
        QTest::addColumn<double>("button_left");
        QTest::addColumn<double>("button_width");
        QTest::newRow("exhibit") << true << "Text1" << 20190.0 << 8160.0 << 3870.0;
        QTest::newRow("diagram") << false << "Image1" << 21390.0 << 8640.0 << 4110.0;
    }
    void side_windows_scale_with_their_own_size() {
        QFETCH(bool, exhibit);
        QFETCH(QString, content);
        QFETCH(double, content_width);
        QFETCH(double, button_left);
        QFETCH(double, button_width);
        WithFiles t;
        t.set_files(1, {t.text_file("e.txt", "e\n")}, {t.picture("d.png", Qt::red)});
        t.start_quiz();
        // The question screen is widened first, so a side window that sized itself from the
        // question screen would not give the expected numbers.
        t.program.quest.resize(t.program.quest.width() * 1.5, t.program.quest.height());
        exhibit ? t.open_exhibit(1) : t.open_diagram(1);
        Form& window = exhibit ? static_cast<Form&>(t.program.exhibit) : t.program.diagram;
        window.resize(window.width() * 2, window.height());
        // Size and place accessors return a value that must be dereferenced before comparing.
        QCOMPARE(*WithFiles::get(window, content)->width(), content_width);
        Control* button = WithFiles::get(window, "Command1");
        QCOMPARE(*button->left(), button_left);
        QCOMPARE(*button->width(), button_width);
        // Only the width changed, so the button's top is expected to stay at its design value.
        QCOMPARE(*button->top(), exhibit ? 5040.0 : 6720.0);
    }

    void exhibit_text_never_keeps_the_focus() {
        WithFiles t;
        t.set_files(1, {t.text_file("e.txt", "read only\n")}, {});
        t.start_quiz();
        t.open_exhibit(1);
        // Focus only moves inside an active window, so the test waits for activation before
        // clicking.
        QWidget* window = t.program.exhibit.window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* text = WithFiles::get(t.program.exhibit, "Text1")->as<QPlainTextEdit>();
        // A click in the text area must end with focus on Command1. The typed keys then go there,
        // and the text stays as read.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(WithFiles::get(t.program.exhibit, "Command1")->has_focus());
        QTest::keyClicks(window->focusWidget(), "typed");
        QCOMPARE(t.exhibit_text(), QString("read only\r\n"));
        QVERIFY(t.program.exhibit.visible());
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test.
QTEST_MAIN(TestSideWindows)
#include "test_side_windows.moc"
