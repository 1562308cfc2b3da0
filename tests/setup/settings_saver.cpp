#include <QCoreApplication>
#include <cstdio>

#include "forms/platform.h"
#include "opposite_options.h"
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
    const OptionsState opposite = opposite_of_design_options();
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
