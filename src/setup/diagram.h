#pragma once

#include "forms/form.h"
#include "question/layout.h"

class Program;

// A resizable side window showing a diagram picture stretched to its size.
class Diagram : public Form {
  public:
    explicit Diagram(Program& program);

    // Shows the window with the picture. An open window keeps its place and size. A file that
    // is not a readable picture is reported and changes nothing.
    void show_picture(const QString& file);

  private:
    void build() override;
    void on_load() override;
    void on_resize() override { scale_layout(*this, layout_); }

    Control* Image1_ = nullptr;
    LayoutTable layout_;
    Program& program;
};
