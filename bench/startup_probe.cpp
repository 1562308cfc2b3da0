// Where the time to the first window goes. Runs the program's own start-up steps in the order
// main() takes them, once per process, and prints each step's milliseconds up to the moment the
// welcome window is on screen, then what the window icon costs once it is there.
//   startup_probe               the program's start-up
//   startup_probe --icon-first  the icon decoded before the first window, as the program once did
//   startup_probe --floor       a plain window with as many controls as the welcome window: the
//                               least any start-up of this toolkit costs
//   startup_probe --floor-bank  a plain window with the welcome window's own controls (labels,
//                               one-line boxes, the licence in a scrolling box, buttons), after
//                               parsing the bank's JSON file and reading a settings file: the
//                               least a start-up that reads its bank at run time could cost
// Run it on the display a user has (Xvfb will do), many times, and compare medians, or count
// instructions, which do not depend on the machine's load: bench/startup_count does that for
// all three side by side, up to the first window (callgrind's --dump-after=first_window_shown).
// The last line is the peak resident memory when the first window is on screen.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <vector>

#include "forms/platform.h"
#include "program.h"
#include "shell/artwork.h"

namespace {

QElapsedTimer clock_;
std::vector<std::pair<const char*, double>> steps;
double last = 0;

void step(const char* name) {
    const double now = double(clock_.nsecsElapsed()) / 1e6;
    steps.emplace_back(name, now - last);
    last = now;
}

// Until the window system has the window on screen and it has been painted once.
void wait_until_shown(QWidget* window) {
    while (!window->windowHandle() || !window->windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    QCoreApplication::processEvents();
}

// Where callgrind stops counting the start-up; kept out of line so that it has a name to stop at.
[[gnu::noinline]] void first_window_shown() {
    asm volatile("");
}

// The most resident memory the process has had, in KiB, as the kernel keeps it.
long peak_resident_kib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// The welcome window's controls as a plain window has them, laid out at its places.
void add_welcome_controls(QWidget& window) {
    const auto place = [&window](QWidget* control, int left, int top, int width, int height) {
        control->setParent(&window);
        control->setGeometry(left, top, width, height);
        return control;
    };
    place(new QLabel, 8, 0, 611, 201);  // the banner's place
    place(new QLabel(QStringLiteral("This practice test covers concepts that are necessary for:")),
          8, 208, 385, 17);
    auto* name = new QLineEdit(QStringLiteral("Corvane Intro Quiz 2.4"));
    name->setReadOnly(true);
    place(name, 16, 224, 505, 29);
    place(new QPushButton(QStringLiteral("About")), 560, 224, 49, 17);
    place(new QLabel(QStringLiteral(
              "This practice test is not sponsored or endorsed by the product vendor.")),
          8, 256, 353, 17);
    place(new QLabel(QStringLiteral("Written By")), 120, 272, 57, 17);
    auto* author = new QLineEdit;
    author->setReadOnly(true);
    place(author, 192, 272, 137, 13);
    auto* licence = new QPlainTextEdit(QStringLiteral(
        "END-USER LICENSE AGREEMENT\n\nThis practice test is licensed to you, not sold, for your "
        "own personal study.\n\n1. You may install and use it on the computers you use "
        "yourself.\n2. You may not copy, publish, resell or share its questions, answers or "
        "explanations, in whole or in part.\n3. The questions help you prepare for an "
        "examination; they are not the examination itself, and a good score here does not "
        "promise any result there.\n4. The test is provided as it is, without warranty of any "
        "kind. The authors are not liable for any loss arising from its use.\n5. If you find an "
        "error in a question, please tell us with the \"E-mail corrections to author\" button "
        "of the answer window.\n\nPressing the agree button on this screen means that you "
        "accept these terms."));
    licence->setReadOnly(true);
    place(licence, 8, 288, 313, 107);
    place(new QLabel(QStringLiteral("Do you agree to the license agreement to the left?")), 360,
          320, 249, 17);
    place(new QPushButton(QStringLiteral("I Agree")), 336, 352, 145, 41);
    place(new QPushButton(QStringLiteral("Exit")), 528, 352, 73, 41);
}

void print_steps() {
    for (const auto& [name, ms] : steps) {
        std::printf("%-24s %7.2f ms\n", name, ms);
    }
    steps.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    clock_.start();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    step("application");
    if (mode == "--floor" || mode == "--floor-bank") {
        if (mode == "--floor-bank") {
            QFile bank(QStringLiteral(VELTRIX_BANK_JSON));
            const bool read = bank.open(QIODevice::ReadOnly);
            const QJsonDocument document = QJsonDocument::fromJson(bank.readAll());
            const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("veltrixtest"), QStringLiteral("veltrixtest"));
            if (!read || !document.isObject() || settings.status() != QSettings::NoError) {
                std::fputs("startup_probe: the bank or the settings could not be read\n", stderr);
                return 1;
            }
            step("bank and settings read");
        }
        QWidget window;
        if (mode == "--floor") {
            for (int i = 0; i < 12; ++i) {
                new QLabel(QStringLiteral("Caption %1").arg(i), &window);
            }
        } else {
            add_welcome_controls(window);
        }
        window.resize(611, 433);
        window.show();
        step("window built and shown");
        wait_until_shown(&window);
        step("on screen");
        first_window_shown();
        print_steps();
        std::printf("%-24s %7.2f ms\n", "to the first window", last);
        std::printf("%-24s %7ld KiB\n", "peak resident memory", peak_resident_kib());
        return 0;
    }
    const bool icon_first = mode == "--icon-first";
    if (icon_first) {
        QApplication::setWindowIcon(program_icon());
        step("icon");
    }
    QtPlatform platform;
    Program program(platform);
    step("program");
    program.start();
    step("welcome built and shown");
    wait_until_shown(program.welcome.window());
    step("on screen");
    first_window_shown();
    print_steps();
    std::printf("%-24s %7.2f ms\n", "to the first window", last);
    std::printf("%-24s %7ld KiB\n", "peak resident memory", peak_resident_kib());
    if (!icon_first) {
        QApplication::setWindowIcon(program_icon());
        step("icon, afterwards");
        print_steps();
    }
    return 0;
}
