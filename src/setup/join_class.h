#pragma once

#include <optional>

#include "class/class_file.h"
#include "forms/form.h"

class Program;

// "Join a Class": names the class a teacher's class file describes and asks the learner's
// name and e-mail, the two things the class's store is told about the learner.
class JoinClass : public Form {
  public:
    explicit JoinClass(Program& program);

    // Shown over `opener`; the learner as given, or nothing when cancelled.
    std::optional<Learner> ask(const ClassFile& file, const Learner& before, Form& opener);

  private:
    void build() override;
    void on_load() override;
    void join();

    struct Controls {
        Control* class_label;
        Control* learner_name;
        Control* learner_email;
        Control* join;
        Control* Closeb;
    } c_{};
    std::optional<Learner> given_;
    Program& program;
};
