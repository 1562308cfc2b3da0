/*
 * Results-by-topic window. open computes the topic rows from the bank and the run, fills both the
 * list and the chart from those rows, announces them, and shows the window modally over the
 * opener. The Practise button and a double click store the selected topic and hide the window.
 * Only after the modal run ends and the form is unloaded does open start that topic's test, so the
 * new test never begins while this window is up.
 */
#include "grading/topics.h"

#include <QListWidget>
#include <QPainter>
#include <QPixmap>

#include "base/spoken.h"
#include "forms/fonts.h"
#include "program.h"

void TopicResults::build() {
    design(8295, 6615, Border::fixed_single, QStringLiteral("Results by Topic"));
    c_.chart = add(ControlKind::picture, QStringLiteral("chart"), 120, 120, 8055, 3855);
    // The list below says all the chart shows.
    c_.chart->set_decoration();
    c_.topics = add(ControlKind::list_box, QStringLiteral("topic_list"), 120, 4080, 8055, 1815);
    c_.topics->set_accessible_name(QStringLiteral("Topics, weakest first"));
    c_.practise = add(ControlKind::button, QStringLiteral("practise"), 120, 6060, 2655, 375,
                      QStringLiteral("Practise This &Topic"));
    c_.Closeb = add(ControlKind::button, QStringLiteral("Closeb"), 6720, 6060, 1455, 375,
                    QStringLiteral("Close"));
    make_dialog(c_.Closeb);
    set_tab_chain({c_.topics, c_.practise, c_.Closeb});
    c_.practise->on_click = [this] { practise_selected(); };
    c_.topics->on_double_click = [this] { practise_selected(); };
    // A keyboard user tabbing into a list with no selection lands on the first, weakest topic.
    c_.topics->on_focus = [this] {
        auto* list = c_.topics->as<QListWidget>();
        if (list->currentRow() < 0 && list->count() > 0) {
            list->setCurrentRow(0);
        }
    };
    c_.Closeb->on_click = [this] { hide(); };
}

void TopicResults::on_load() {
    program.center_form(*this);
}

void TopicResults::open(Form& opener) {
    // Cleared first so that a topic chosen in an earlier opening does not start another test.
    chosen_.clear();
    load();
    rows_ = topic_rows(program.bank, program.run);
    auto* list = c_.topics->as<QListWidget>();
    list->clear();
    QStringList spoken{QStringLiteral("Results by topic, weakest first")};
    for (const TopicRow& row : rows_) {
        list->addItem(topic_row_text(row));
        spoken << topic_row_text(row);
    }
    if (list->count() > 0) {
        list->setCurrentRow(0);
    }
    // A test without questions has no topics to practise.
    c_.practise->set_visible(program.run.test_length > 0);
    draw_chart();
    c_.topics->focus();
    announce(spoken_text(spoken));
    program.run_modal(*this, opener);
    unload();
    if (!chosen_.isEmpty()) {
        program.pick_a_quiz.start_topic_test(chosen_);
    }
}

// One line a topic: its name, right of asked, the percentage and a bar of it, as many lines
// as there is room for; the list below holds them all.
void TopicResults::draw_chart() {
    const QSize size = c_.chart->widget()->size();
    // The chart is drawn at twice the widget's size so its text stays sharp on high-density
    // screens.
    const qreal ratio = 2;
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(window()->palette().color(QPalette::Base));
    QPainter painter(&picture);
    painter.setFont(desktop_font());
    painter.setPen(window()->palette().color(QPalette::Text));
    // Each line is a fourteenth of the height until there are more than 14 rows, and never under
    // 14 pixels. A 257-pixel chart gives 18-pixel lines for 5 rows, and 14-pixel lines for 30
    // rows, of which 18 fit.
    const int line = std::max(14, size.height() / std::max<int>(14, int(rows_.size())));
    const int name_width = size.width() * 2 / 5, numbers_width = size.width() / 5;
    const int bar_left = name_width + numbers_width, bar_width = size.width() - bar_left - 8;
    int top = 0;
    for (const TopicRow& row : rows_) {
        // Rows that would spill past the bottom appear only in the list.
        if (top + line > size.height()) {
            break;
        }
        const QRect name(4, top, name_width - 8, line);
        painter.drawText(name, Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(row.topic, Qt::ElideRight, name.width()));
        painter.drawText(
            QRect(name_width, top, numbers_width, line), Qt::AlignVCenter | Qt::AlignLeft,
            QStringLiteral("%1/%2  %3%").arg(row.right).arg(row.asked).arg(row.percent()));
        const QRect frame(bar_left, top + line / 5, bar_width, line * 3 / 5);
        painter.fillRect(frame, QColor(255, 0, 0));
        // The blue part, drawn over the red frame, covers the share answered right; 60% of a
        // 200-pixel bar is 120 blue and 80 red.
        painter.fillRect(
            QRect(frame.topLeft(), QSize(frame.width() * row.percent() / 100, frame.height())),
            QColor(0, 0, 192));
        top += line;
    }
    painter.end();
    c_.chart->set_picture(picture);
}

void TopicResults::practise_selected() {
    const int row = c_.topics->as<QListWidget>()->currentRow();
    // With no current row, or one beyond the rows, the window stays open and shows a message.
    if (row < 0 || std::size_t(row) >= rows_.size()) {
        program.message_box(QStringLiteral("You must select a topic"),
                            QStringLiteral("veltrixtest"));
        return;
    }
    chosen_ = rows_[std::size_t(row)].topic;
    hide();
}
