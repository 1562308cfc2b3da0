#pragma once

// The texts of a question in questions.json, each with the QuestionRecord member it fills. The
// reader of the file, the generator of the compiled bank and the filling of the bank all go
// through this one list: a new text of a question is one more line here (and its member).
// Each may be written as a string or as a list of lines (joined with CR LF); one left out is
// empty, but for "reference", which then is the bank's own.
#define VELTRIX_QUESTION_TEXTS(X)  \
    X("type", question_type)       \
    X("question", question_text)   \
    X("explanation", explanation)  \
    X("clue", clue)                \
    X("reference", reference)      \
    X("topic", topic)
