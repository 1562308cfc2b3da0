#pragma once

#include "forms/form.h"
#include "question/layout.h"

class Program;

// A resizable side window showing the text of an exhibit file.
class Exhibit : public Form {
  public:
    explicit Exhibit(Program& program);

    // Shows the window, centred, with the file's lines, each followed by CR LF. A file that
    // cannot be read is reported and changes nothing.
    void show_file(const QString& file);

  private:
    void build() override;
    void on_load() override { layout_ = record_layout(*this); }
    void on_resize() override { scale_layout(*this, layout_); }

    Control* Text1_ = nullptr;
    Control* Command1_ = nullptr;
    LayoutTable layout_;
    Program& program;
};

// The text the exhibit window shows for a file's contents: every line followed by CR LF.
QString exhibit_text(const QString& contents);

// The message shown for a side-window file that exists but cannot be opened.
QString unreadable_file_message(const QString& file);
