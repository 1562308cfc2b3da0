#pragma once

#include "forms/form.h"

class Program;

// The welcome screen: the test's title, its author and the licence the user agrees to.
// Loading it prepares the whole program (bank, product texts, test length).
class Welcome : public Form {
  public:
    explicit Welcome(Program& program);

    void focus_agree();
    // The bank's name in the title box and the caption; a bank file's terms and author in
    // place of the product's.
    void show_bank_name();

  private:
    void build() override;
    void on_load() override;
    void on_unload() override;
    void agree();

    struct Controls {
        Control* Image1;
        Control* test_name;
        Control* author_name2;
        Control* test_description;
        Control* About;
        Control* Start_Quiz;
        Control* Command1;
    } c_{};
    Controls& ui() {
        load();
        return c_;
    }
    Program& program;
};
