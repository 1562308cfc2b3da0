#pragma once

#include "forms/form.h"

class Program;

// The product's identifying texts in a fixed-pitch block. Closing only hides it, so it
// reopens where the user left it.
class About : public Form {
  public:
    explicit About(Program& program);

  private:
    void build() override;
    void on_load() override;

    Control* Text1_ = nullptr;
    Control* Command1_ = nullptr;
    Program& program;
};

struct ProductInfo;
// The information block: six aligned lines, each ending in CR LF.
QString about_text(const ProductInfo& info);
