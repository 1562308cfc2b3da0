#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "running_test.h"

// Every caption of every window can be read whole: the text of each label, button, check box
// and option button fits the room its control gives it and stays clear of the window's edge,
// at the display scale the test runs at (run at 1, 1.5 and 2) and on a window made larger.
namespace {

// The text as drawn: an access key's "&" is not shown.
QString shown_text(const Control* c) {
    QString text = c->text();
    if (c->kind() != ControlKind::label) {
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return text;
}

// The room the control's style gives its caption, in the control's own coordinates.
QRect caption_room(const Control* c) {
    const QWidget* w = c->widget();
    QStyleOptionButton option;
    option.initFrom(w);
    option.text = shown_text(c);
    switch (c->kind()) {
        case ControlKind::button:
            // Clear of the bevel by a pixel on either side.
            return w->style()
                ->subElementRect(QStyle::SE_PushButtonContents, &option, w)
                .adjusted(1, 0, -1, 0);
        case ControlKind::check_box:
            return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
        case ControlKind::option_button:
            return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w);
        default:
            return w->rect();
    }
}

// Empty when the caption fits, else what is wrong with it.
QString misfit(Form& form, const Control* c) {
    const QWidget* w = c->widget();
    const QString text = shown_text(c);
    if (text.trimmed().isEmpty() || !w->isVisibleTo(form.window())) {
        return {};
    }
    const QFontMetricsF metrics(w->font(), w);
    const double needed = metrics.horizontalAdvance(text);
    const QRect room = caption_room(c);
    // Where the text ends in the window: labels start at their left edge, captions of the
    // others are centred (buttons) or follow the indicator (check and option boxes).
    const double start =
        c->kind() == ControlKind::button ? room.center().x() - needed / 2 : room.left();
    const double end_in_window = w->mapTo(form.window(), QPoint(0, 0)).x() + start + needed;
    QStringList faults;
    if (needed > room.width()) {
        faults << QStringLiteral("%1 px wide in %2 px").arg(needed).arg(room.width());
    }
    if (metrics.height() > room.height() + 0.5) {
        faults << QStringLiteral("%1 px high in %2 px").arg(metrics.height()).arg(room.height());
    }
    // One free pixel between the text and the window's edge.
    if (end_in_window > form.window()->width() - 1) {
        faults
            << QStringLiteral("ends at %1 of %2 px").arg(end_in_window).arg(form.window()->width());
    }
    if (faults.isEmpty()) {
        return {};
    }
    return QStringLiteral("%1 %2 \"%3\" (%4 %5 pt): %6")
        .arg(form.name(), c->name(), text, w->font().family())
        .arg(w->font().pointSizeF())
        .arg(faults.join(QStringLiteral(", ")));
}

// Looks at every caption of the window as it is now; the first fault of each control is
// noted, with the number of times it was seen.
using Faults = QMap<QString, QPair<QString, int>>;

void look_at(Form& form, Faults& faults) {
    QCoreApplication::processEvents();
    for (const Control* c : form.controls()) {
        if (c->has_caption()) {
            const QString fault = misfit(form, c);
            if (!fault.isEmpty()) {
                auto& seen = faults[form.name() + QLatin1Char(' ') + c->name()];
                if (seen.second++ == 0) {
                    seen.first = fault;
                }
            }
        }
    }
}

QString report(const Faults& faults) {
    QStringList lines;
    for (const auto& [fault, times] : faults) {
        lines << QStringLiteral("%1 (seen %2 times)").arg(fault).arg(times);
    }
    return lines.join(QLatin1Char('\n'));
}

// Sizes a window is given on the desktop besides its own: maximised on a small and on a
// large screen, and just a little larger.
const QList<QSize> larger_sizes = {QSize(800, 570), QSize(1280, 994), QSize(1920, 1050),
                                   QSize(700, 480)};

void look_at_every_size(Form& form, Faults& faults) {
    const QSize own = form.window()->size();
    look_at(form, faults);
    for (const QSize& size : larger_sizes) {
        form.window()->resize(size);
        look_at(form, faults);
    }
    form.window()->resize(own);
}

}  // namespace

class TestCaptions : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The welcome screen, About, the options with a timed test, then each question of a
    // quiz answered right, so that the score grows to its widest, then the answer window
    // and the results; the question screen and the answer window also made larger.
    void every_caption_fits_data() {
        QTest::addColumn<int>("quiz");
        for (int quiz = 1; quiz <= 4; ++quiz) {
            QTest::addRow("quiz %d", quiz) << quiz;
        }
    }
    void every_caption_fits() {
        QFETCH(int, quiz);
        Faults faults;
        RunningTest t;
        t.program.welcome.show();
        look_at(t.program.welcome, faults);
        t.program.about1.show();
        look_at(t.program.about1, faults);
        t.program.about1.hide();
        // The check report of a large bank file, with its longest words.
        t.platform.on_modal = [&](Form& form) { look_at(form, faults); };
        t.program.bank_report.ask(QStringLiteral("/tmp/questions.gift"),
                                  QStringLiteral("100000 questions in 1000 quizzes, 99999 skipped"),
                                  {}, 100000, t.program.pick_a_quiz);
        // Joining a class of a long name.
        t.program.join_class.ask({QStringLiteral("Linux 101, evening classes of the autumn term"),
                                  QStringLiteral("https://lrs.school.example/data/xAPI/"),
                                  QStringLiteral("k"), QStringLiteral("s")},
                                 {}, t.program.pick_a_quiz);

        t.fix_order();
        t.choose_quiz(quiz);
        t.set_option(QStringLiteral("scoregraph"), true);
        t.set_option(QStringLiteral("backb"), true);
        t.set_option(QStringLiteral("answer_when_right"), false);
        t.set_option(QStringLiteral("answer_when_wrong"), true);
        t.set_timed(QStringLiteral("999"));
        look_at(t.program.pick_a_quiz, faults);
        t.start_quiz();
        for (Form* side : std::initializer_list<Form*>{&t.program.exhibit, &t.program.diagram}) {
            side->show();
            look_at_every_size(*side, faults);
            side->unload();
        }
        const int questions = t.program.run.questions_per_quiz;
        for (int p = 1; p <= questions; ++p) {
            QCOMPARE(t.position(), p);
            // The question screen at every size only once in a while: sizes take long.
            if (p == 1 || p == questions || p % 10 == 0) {
                look_at_every_size(t.program.quest, faults);
            } else {
                look_at(t.program.quest, faults);
            }
            if (p == 1) {
                t.platform.on_modal = [&](Form& form) { look_at(form, faults); };
                RunningTest::click(t.program.quest, QStringLiteral("review"));
            }
            if (p == questions) {
                // A wrong answer brings up the answer window, looked at in every size.
                t.platform.on_modal = [&](Form& form) { look_at_every_size(form, faults); };
                t.answer_and_next(false);
            } else {
                t.answer_and_next(true);
            }
        }
        look_at(t.program.finalscore, faults);
        t.platform.on_modal = [&](Form& form) { look_at(form, faults); };
        RunningTest::click(t.program.finalscore, QStringLiteral("by_topic"));
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    // Open Bank's file dialog, as it opens: size, type and date shown whole beside the name.
    void open_dialog_columns_fit() {
        QTemporaryDir folder;
        QFile bank(folder.filePath(QStringLiteral("autumn-term-questions.gift")));
        QVERIFY(bank.open(QIODevice::WriteOnly));
        bank.write(QByteArray(123456, 'x'));
        bank.close();
        const auto dialog = make_open_dialog(nullptr, QStringLiteral("Open Bank"),
                                             QStringLiteral("Bank files (*.gift);;All files (*)"));
        dialog->setViewMode(QFileDialog::Detail);
        dialog->setDirectory(folder.path());
        dialog->show();
        auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(files);
        QTRY_VERIFY(files->model()->rowCount(files->rootIndex()) > 0);
        QCoreApplication::processEvents();
        QHeaderView* header = files->header();
        for (int column = 1; column <= 3; ++column) {
            const int needed =
                std::max(static_cast<QAbstractItemView*>(files)->sizeHintForColumn(column),
                         header->sectionSizeHint(column));
            QVERIFY2(header->sectionSize(column) >= needed,
                     qPrintable(QStringLiteral("column %1: %2 of %3 px")
                                    .arg(column)
                                    .arg(header->sectionSize(column))
                                    .arg(needed)));
        }
        QVERIFY(header->sectionViewportPosition(3) + header->sectionSize(3) <=
                files->viewport()->width());
        QVERIFY(header->sectionSize(0) >= files->fontMetrics().horizontalAdvance("autumn-term"));
    }
};

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
