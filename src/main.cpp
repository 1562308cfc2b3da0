#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "class/class_file.h"
#include "history/store.h"
#include "program.h"
#include "shell/artwork.h"
#include "shell/command_line.h"
#include "shell/early.h"

namespace {

// Qt's messages while the application starts are held back: when no display can be opened,
// Qt reports it in several lines and then aborts; the user gets one line and status 1 instead.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> held_messages;

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("veltrix-quiz: no display could be opened (is this a graphical session?)\n",
                   stderr);
        std::_Exit(1);
    }
    held_messages.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

void pass_held_messages(QtMessageHandler handler) {
    for (const HeldMessage& m : held_messages) {
        handler(m.type,
                QMessageLogContext(m.file.constData(), m.line, m.function.constData(),
                                   m.category.constData()),
                m.text);
    }
    held_messages.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<OpenedBank> bank;
    if (const std::optional<int> status = answer_before_windows(argc, argv, bank)) {
        return *status;
    }
    const QtMessageHandler qt_handler = qInstallMessageHandler(hold_message);
    QApplication app(argc, argv);
    qInstallMessageHandler(qt_handler);
    // Qt has taken its own options out of the arguments. Some are only taken on one platform
    // (-display, -title and -icon on X11): whatever is left is not for us.
    if (const QStringList left = without_bank_option(QCoreApplication::arguments());
        left.size() > 1) {
        return print(stderr, unknown_argument_message(left.at(1)), 2);
    }
    pass_held_messages(qt_handler);

    QApplication::setApplicationVersion(QStringLiteral(VELTRIX_VERSION));
    // Links the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELTRIX_APP_ID));
    // The program decides itself when it is over: when no window is left for the user.
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform platform({}, default_history_file());
    Program program(platform);
    program.opened_bank = std::move(bank);
    program.use_class(joined_class(default_class_folder()));
    program.start();
    set_program_icon_once_shown(*program.welcome.window());
    return QApplication::exec();
}
