#include "bank/bank_command.h"

#include <QSaveFile>
#include <cstdio>

#include "bank/bank_file.h"

namespace {

void put(std::FILE* stream, const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}

}  // namespace

int check_bank_command(const QString& file) {
    const BankReading reading = read_bank_file(file);
    if (!reading.error.isEmpty()) {
        put(stderr, QStringLiteral("veltrix-quiz: ") + reading.error);
        return 1;
    }
    for (const QString& line : reading.report) {
        put(stdout, line);
    }
    put(stdout, bank_summary(reading));
    return reading.bank.question_count() > 0 ? 0 : 1;
}

int export_bank_command(const QString& format, const QString& file) {
    const BankFile bank = built_in_bank_file();
    const QByteArray bytes = format == u"gift" ? write_gift(bank) : write_moodle_xml(bank);
    // Written whole or not at all: an existing file is replaced only once the new one is
    // complete.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        put(stderr,
            QStringLiteral("veltrix-quiz: %1: cannot be written: %2").arg(file, out.errorString()));
        return 1;
    }
    return 0;
}
