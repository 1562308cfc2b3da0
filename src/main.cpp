#include <QApplication>

#include "program.h"
#include "shell/artwork.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program decides itself when it is over: when no window is left for the user.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(program_icon());
    QtPlatform platform;
    Program program(platform);
    program.start();
    return QApplication::exec();
}
