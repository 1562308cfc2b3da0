#pragma once

#include <cstdint>

#include "grading/rules.h"

class Form;
class Program;

// Grades the answer left on the question screen, records it in the question's bank record,
// opens the answer window when the options ask for it and refreshes the score panel.
void check_answer(Program& program);

// Recounts the test's right and wrong answers and shows them on the score panel.
void calculate_score(Program& program);
// Shows the current tally on the score panel, without touching the recorded count.
Tally show_current_score(Program& program);

// Opens the answer window, modal, for the question in TestRun::current_question with the
// verdict of `status` (1 right, anything else wrong), and closes it afterwards.
// It belongs to `opener`, or else to the question screen during a test and to the results
// screen for a review.
void show_answer(Program& program, std::int16_t status, Form* opener = nullptr);

// Ends the test from the question screen: a fresh results screen replaces it.
void end_the_test(Program& program);

// Opens a fresh results screen, discarding a hidden one from an earlier test.
void open_results(Program& program);
