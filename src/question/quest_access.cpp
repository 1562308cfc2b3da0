// The question screen for keyboard and screen-reader users: the order of Tab, the texts that
// hand the focus on, the names of the choices and what is said when a question appears.

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "forms/access.h"
#include "program.h"
#include "question/quest.h"
#include "question/quest_rules.h"

namespace {

// On a choice question an answer's text is its check box's caption: a click on the text works
// the box exactly as a click on the box does (the press takes the focus to the box, the
// release inside the text ticks or clears it), and the text itself is never selected. The
// scroll bar beside the text is a widget of its own and keeps scrolling.
class AnswerClicks : public QObject {
  public:
    AnswerClicks(QPlainTextEdit* text, std::function<QAbstractButton*()> box)
        : QObject(text), text_(text), box_(std::move(box)) {
        text->viewport()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::ContextMenu:
                break;
            default:
                return QObject::eventFilter(watched, event);
        }
        QAbstractButton* box = box_();
        if (!box) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    pressed_ = true;
                    box->setFocus(Qt::MouseFocusReason);
                }
                return true;
            case QEvent::MouseButtonRelease: {
                const auto* release = static_cast<QMouseEvent*>(event);
                if (release->button() == Qt::LeftButton && pressed_) {
                    pressed_ = false;
                    if (text_->viewport()->rect().contains(release->position().toPoint())) {
                        box->click();
                    }
                }
                return true;
            }
            case QEvent::MouseMove:
            case QEvent::ContextMenu:
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }

  private:
    QPlainTextEdit* text_;
    std::function<QAbstractButton*()> box_;
    bool pressed_ = false;
};

}  // namespace

void Quest::let_answer_texts_tick() {
    for (std::size_t i = 1; i <= 6; ++i) {
        new AnswerClicks(c_.abox[i]->as<QPlainTextEdit>(), [this, i]() -> QAbstractButton* {
            if (is_fill_in(program.run.current_question)) {
                return nullptr;
            }
            return c_.Qchoice[i]->as<QAbstractButton>();
        });
    }
}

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
                   c_.NextButton, c_.mark_review, c_.review});
}

void Quest::tell_question() {
    const QuestionRecord& q = program.run.current_question;
    for (std::size_t i = 1; i <= 6; ++i) {
        c_.Qchoice[i]->set_accessible_name(choice_name(int(i), q.answer_text[i]));
    }
    // The typing box is a stop of its own on a fill-in question only; on a choice question
    // its check box carries its answer, and the answer texts are the boxes' captions: not a
    // second object for the screen reader, nothing to select.
    const bool typing = is_fill_in(q);
    c_.abox[1]->set_focus_by(typing ? Qt::StrongFocus : Qt::ClickFocus);
    for (std::size_t i = 1; i <= 6; ++i) {
        const bool typed_here = typing && i == 1;
        ::set_decoration(c_.abox[i]->widget(), !typed_here);
        c_.abox[i]->as<QPlainTextEdit>()->setTextInteractionFlags(
            typed_here ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
    }
    announce(question_announcement(program.run.position, q, c_.Directions->text()));
}
