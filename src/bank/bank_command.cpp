#include "bank/bank_command.h"

#include <QSaveFile>
#include <cstdio>
#include <utility>

#include "bank/bank_file.h"

namespace {

void put(std::FILE* stream, const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}

// Reads a bank file; true when it can be read at all, else its reason is on standard error.
bool read_or_tell(const QString& file, BankReading& reading) {
    reading = read_bank_file(file);
    if (!reading.error.isEmpty()) {
        put(stderr, QStringLiteral("veltrix-quiz: ") + reading.error);
        return false;
    }
    return true;
}

void put_report(std::FILE* stream, const BankReading& reading) {
    for (const QString& line : report_lines(reading)) {
        put(stream, line);
    }
    put(stream, bank_summary(reading));
}

}  // namespace

int check_bank_command(const QString& file) {
    BankReading reading;
    if (!read_or_tell(file, reading)) {
        return 1;
    }
    put_report(stdout, reading);
    return reading.bank.question_count() > 0 ? 0 : 1;
}

int open_bank_command(const QString& file, const QString& cache_folder, OpenedBank& opened) {
    BankReading reading;
    if (!read_or_tell(file, reading)) {
        return 1;
    }
    if (reading.bank.question_count() == 0) {
        put_report(stderr, reading);
        put(stderr, QStringLiteral("veltrix-quiz: %1: no question can be used").arg(file));
        return 1;
    }
    keep_pictures_for_use(reading, cache_folder);
    if (!reading.report.isEmpty()) {
        put_report(stderr, reading);
    }
    opened = opened_bank(file, std::move(reading));
    return 0;
}

int export_bank_command(const QString& format, const QString& file, const QString& bank_file) {
    BankReading reading;
    if (!bank_file.isEmpty() && !read_or_tell(bank_file, reading)) {
        return 1;
    }
    // What the export leaves out is said as the check says it; a bank file with nothing to
    // export writes nothing.
    if (!bank_file.isEmpty() && reading.bank.question_count() == 0) {
        put_report(stderr, reading);
        put(stderr, QStringLiteral("veltrix-quiz: %1: no question can be used").arg(bank_file));
        return 1;
    }
    if (!bank_file.isEmpty() && !reading.report.isEmpty()) {
        put_report(stderr, reading);
    }
    const BankFile bank = bank_file.isEmpty() ? built_in_bank_file() : std::move(reading.bank);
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
