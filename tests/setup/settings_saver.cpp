#include <QCoreApplication>
#include <cstdio>

#include "forms/platform.h"
#include "setup/options_rules.h"

// Saves the options to the settings file named on the command line, over and over, switching
// between the design options and their opposite, until it is killed.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: settings_saver FILE\n", stderr);
        return 2;
    }
    QtPlatform platform(QString::fromLocal8Bit(argv[1]));
    OptionsState opposite;
    opposite.answer_when_wrong = 0;
    opposite.answer_when_right = 1;
    opposite.random_questions = 0;
    opposite.random_answers = 0;
    opposite.timeron = 1;
    opposite.scoregraph = 0;
    opposite.backb = 0;
    opposite.timeamount = QStringLiteral("45");
    const SettingTexts sets[2] = {options_to_store(OptionsState{}), options_to_store(opposite)};
    std::puts("saving");
    std::fflush(stdout);
    for (unsigned n = 0;; ++n) {
        if (!platform.write_settings(sets[n % 2])) {
            std::fputs("settings_saver: a save failed\n", stderr);
            return 1;
        }
    }
}
