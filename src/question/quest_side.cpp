// The question screen's side windows: the diagrams and exhibits a question opens from its
// buttons, which close with it.

#include <QFileInfo>

#include "program.h"
#include "question/quest.h"

namespace {
// Only an ordinary file that a directory listing shows counts; hidden ones and folders don't.
bool side_file_exists(const QString& file) {
    const QFileInfo info(file);
    return info.isFile() && !info.isHidden();
}
}  // namespace

void Quest::show_diagram(int slot) {
    const QString file = program.run.current_question.diagram_file[std::size_t(slot)];
    if (side_file_exists(file)) {
        program.diagram.show_picture(file);
    }
}

void Quest::show_exhibit(int slot) {
    const QString file = program.run.current_question.exhibit_file[std::size_t(slot)];
    if (side_file_exists(file)) {
        program.exhibit.show_file(file);
    }
}

void Quest::close_side_windows() {
    program.diagram.unload();
    program.exhibit.unload();
}
