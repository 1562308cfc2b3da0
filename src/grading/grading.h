#pragma once

#include <cstdint>

#include "grading/rules.h"

class Form;
class Program;

// What the question screen holds when the answer is graded: the typed text for a question
// to fill in, the choice boxes for the others.
struct GivenAnswer {
    QString typed_text;
    ChoiceBoxes boxes;
};

// Grades the given answer to TestRun::current_question, records it in the question's bank
// record, opens the answer window over `opener` when the options ask for it and recounts the
// test's right answers. Returns the new tally, for the score panel.
Tally check_answer(Program& program, const GivenAnswer& answer, Form& opener);

// Opens the answer window, modal over `opener`, for the question in TestRun::current_question
// with the verdict of `status` (1 right, anything else wrong), and closes it afterwards.
void show_answer(Program& program, std::int16_t status, Form& opener);

// Ends the test from the question screen: a fresh results screen replaces it.
void end_the_test(Program& program);

// Opens a fresh results screen, discarding a hidden one from an earlier test.
void open_results(Program& program);
