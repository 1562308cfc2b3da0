#pragma once

#include "question/layout.h"
#include "shell/form.h"

// The answer window: verdict, correct letters, the question with its answers, explanation
// and reference, and a way to report an error in the question to its author.
class TheAnswer : public Form {
  public:
    explicit TheAnswer(Program& program) : Form(program, QStringLiteral("theanswer")) {}

    void set_text(const QString& text);
    QString text();

  private:
    void build() override;
    void on_load() override;
    void on_resize() override { scale_layout(*this, layout_); }

    Control* Text1_ = nullptr;
    Control* Closeb_ = nullptr;
    LayoutTable layout_;
};
