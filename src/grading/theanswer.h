#pragma once

#include "forms/form.h"
#include "question/layout.h"

class Program;

// The answer window: verdict, correct letters, the question with its answers, explanation
// and reference, and a way to report an error in the question to its author.
class TheAnswer : public Form {
  public:
    explicit TheAnswer(Program& program);

    void set_text(const QString& text);
    QString text();

  private:
    void build() override;
    void on_load() override;
    void on_resize() override { scale_layout(*this, layout_); }

    Control* Text1_ = nullptr;
    Control* Closeb_ = nullptr;
    LayoutTable layout_;
    Program& program;
};
