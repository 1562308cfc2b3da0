#pragma once

#include <QString>

#include "setup/options_rules.h"

// The options the other way round from the design options: every box that starts ticked is
// clear, every clear one ticked, and another time for the timer. Tests that save the options
// over and over switch between the two.
inline OptionsState opposite_of_design_options() {
    OptionsState opposite;
    opposite.answer_when_wrong = 0;
    opposite.answer_when_right = 1;
    opposite.random_questions = 0;
    opposite.random_answers = 0;
    opposite.timeron = 1;
    opposite.scoregraph = 0;
    opposite.backb = 0;
    opposite.timeamount = QStringLiteral("45");
    return opposite;
}
