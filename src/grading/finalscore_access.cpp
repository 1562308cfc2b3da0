// The results screen for keyboard and screen-reader users: the totals can be reached and are
// read with their captions, the list reviews its entry on Return, and the totals and the
// verdict are said when the screen opens.

#include <QListWidget>

#include "grading/finalscore.h"
#include "program.h"
#include "shell/spoken.h"

void FinalScore::set_up_keyboard(Control* view, Control* quit) {
    const std::array<Control*, 3> values{c_.rig, c_.tot, c_.per};
    for (std::size_t i = 0; i < 3; ++i) {
        c_.captions[i]->set_caption_of(values[i]);
        values[i]->set_focus_by(Qt::TabFocus);
    }
    c_.Label4->set_focus_by(Qt::TabFocus);
    c_.progress_line->set_focus_by(Qt::TabFocus);
    set_tab_chain({c_.Label4, c_.rig, c_.tot, c_.per, c_.progress_line, c_.my_progress,
                   c_.whichq[0], c_.whichq[1], c_.whichq[2], c_.List1, view, quit});
    // Return on an entry reviews the entry under the focus, as a double click does.
    c_.List1->on_key = [this](int key) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        auto* list = c_.List1->as<QListWidget>();
        if (QListWidgetItem* entry = list->currentItem()) {
            entry->setSelected(true);
        }
        review_selected();
        return true;
    };
}

void FinalScore::tell_results() {
    for (Control* filter : c_.whichq) {
        if (filter->value() == 1) {
            filter->focus();
        }
    }
    QStringList parts{c_.Label4->text()};
    const std::array<Control*, 3> values{c_.rig, c_.tot, c_.per};
    for (std::size_t i = 0; i < 3; ++i) {
        parts << c_.captions[i]->text() + values[i]->text();
    }
    if (c_.progress_line->visible()) {
        parts << c_.progress_line->text();
    }
    announce(spoken_text(parts));
}
