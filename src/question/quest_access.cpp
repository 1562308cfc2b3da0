// The question screen for keyboard and screen-reader users: the order of Tab, the texts that
// hand the focus on, the names of the choices and what is said when a question appears.

#include "program.h"
#include "question/quest.h"
#include "question/quest_rules.h"

void Quest::set_up_keyboard() {
    // The question text and the answer texts are read through the announcement and the
    // choices' names; a click still reaches them, Tab passes them by.
    c_.Q1->set_focus_by(Qt::ClickFocus);
    for (std::size_t i = 2; i <= 6; ++i) {
        c_.abox[i]->set_focus_by(Qt::ClickFocus);
    }
    control(QStringLiteral("Label3"))->set_caption_of(c_.question_number);
    c_.Label2->set_caption_of(c_.score);
    control(QStringLiteral("Label4"))->set_caption_of(c_.qid);
    c_.typestuff->set_caption_of(c_.abox[1]);
    c_.Percent_Right->set_description(QStringLiteral("Percent right"));
    set_tab_chain({c_.Qchoice[1], c_.Qchoice[2], c_.Qchoice[3], c_.Qchoice[4], c_.Qchoice[5],
                   c_.Qchoice[6], c_.abox[1], c_.cluebutton, c_.diagrambutton[1],
                   c_.diagrambutton[2], c_.diagrambutton[3], c_.exhibitbutton[1],
                   c_.exhibitbutton[2], c_.exhibitbutton[3], c_.quitquiz, c_.backbutton,
                   c_.NextButton});
}

void Quest::tell_question() {
    const QuestionRecord& q = program.run.current_question;
    for (std::size_t i = 1; i <= 6; ++i) {
        c_.Qchoice[i]->set_accessible_name(choice_name(int(i), q.answer_text[i]));
    }
    // The typing box is a stop of its own on a fill-in question only; on a choice question
    // its check box carries its answer.
    c_.abox[1]->set_focus_by(is_fill_in(q) ? Qt::StrongFocus : Qt::ClickFocus);
    announce(question_announcement(program.run.position, q, c_.Directions->text()));
}
