#pragma once

#include <QStringList>

#include "forms/form.h"

class Program;

// "Open Bank": what the check of a bank file found, shown before its questions are used. The
// learner takes tests from the questions that can be used or goes back. Modal, over the window
// it was opened from.
class BankReport : public Form {
  public:
    explicit BankReport(Program& program);

    // Shows the check of a bank file, modal over `opener`, and returns true when the learner
    // chose to take tests from its questions. `usable` is the number of questions that can be
    // used; with none, the window says so and only going back is offered.
    bool ask(const QString& file, const QString& summary, const QStringList& lines, int usable,
             Form& opener);

  private:
    void build() override;
    // Return anywhere but on Go Back takes the questions, when there are any to take.
    bool press_default(int key);

    struct Controls {
        Control* file_name;
        Control* summary;
        Control* verdict;
        Control* report;
        Control* use;
        Control* go_back;
    } c_{};
    bool chosen_ = false;
    Program& program;
};

// A line of the check as the window lists it, under the file's name: "LINE: skipped: REASON"
// without the file that the command line's report begins each line with.
QString report_entry(const QString& line, const QString& file);

// What the window says under the summary, for a file with `usable` questions that can be used.
QString bank_verdict(int usable);
