#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "program.h"
#include "scripted_platform.h"
#include "ui.h"

// Start-up with the settings file as it comes: from nothing to the options screen on show
// (the welcome screen, "I Agree", the options screen reading the store), with a normal file,
// with 100 MB of random bytes and with millions of keys of junk in its place.
namespace {

// The scripted screen and message boxes over the real store.
struct RealStore : ScriptedPlatform {
    QtPlatform* real = nullptr;
    StoredSettings read_settings() override { return real->read_settings(); }
    QString settings_file() override { return real->settings_file(); }
};

QString settings_file(const char* kind) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(kind) + ".conf");
    if (QFile::exists(path)) {
        return path;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return path;
    }
    const QByteArray kind_name(kind);
    if (kind_name == "normal") {
        file.write(
            "[stuff]\nsavesettings=saved\nanswerwhenwrong=\" 1\"\nanswerwhenright=\" 0\"\n"
            "timedtest=\" 1\"\ntimedminutes=\" 45\"\nrandomanswers1=\" 1\"\n"
            "randomquestions1=\" 1\"\nscoregraph1=\" 0\"\nbackb=\" 1\"\n");
    } else if (kind_name == "random") {
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (int mb = 0; mb < 100; ++mb) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()),
                                                  block.size() / 4);
            file.write(block);
        }
    } else {
        QByteArray lines = "[stuff]\n";
        for (int k = 0; k < 2'200'000; ++k) {
            lines += "junk" + QByteArray::number(k) + "=" + QByteArray::number(k * 7) + '\n';
            if (lines.size() > (1 << 20)) {
                file.write(lines);
                lines.clear();
            }
        }
        file.write(lines);
    }
    return path;
}

void start_up_to_the_options(benchmark::State& state, const char* kind) {
    const QString file = settings_file(kind);
    state.counters["MB"] = double(QFileInfo(file).size()) / (1 << 20);
    for (auto _ : state) {
        {
            QtPlatform real(file);  // as the program's start makes it
            RealStore platform;
            platform.real = &real;
            Program program(platform);
            program.start();
            click(program.welcome, "Start_Quiz");
            benchmark::DoNotOptimize(program.pick_a_quiz.visible());
        }
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(start_up_to_the_options, normal_file, "normal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(start_up_to_the_options, random_100_MB, "random")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(start_up_to_the_options, junk_keys_2_2_million, "keys")
    ->Unit(benchmark::kMillisecond);

}  // namespace
