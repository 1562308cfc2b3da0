#include "forms/settings_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>

// The settings file on disk: read within limits, replaced whole, an unreadable one moved aside.

namespace {

QString temporary_prefix(const QString& path) {
    return QFileInfo(path).fileName() + QStringLiteral(".saving-");
}

// Writes the whole text to a new file and makes it reach the disk.
bool write_new_file(const QString& path, const QByteArray& text, QFile::Permissions permissions) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        return false;
    }
    bool ok = file.write(text) == text.size();
    ok = ok && (permissions == QFile::Permissions() || file.setPermissions(permissions));
    ok = ok && ::fsync(file.handle()) == 0;
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

// Makes a rename in the folder reach the disk, as far as the file system allows.
void sync_folder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Removes the temporary files that saves cut short left behind: those of processes that are
// gone. A save running in another copy of the program keeps its own.
void remove_left_over_temporaries(const QString& path) {
    const QFileInfo info(path);
    const QString prefix = temporary_prefix(path);
    const QDir folder = info.dir();
    for (const QString& name : folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden)) {
        bool number = false;
        const qint64 pid = name.mid(prefix.size()).toLongLong(&number);
        if (number && pid > 0 &&
            (pid == ::getpid() || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))) {
            QFile::remove(folder.filePath(name));
        }
    }
}

QString free_aside_name(const QString& path, const QDate& today) {
    const QString base = path + QStringLiteral(".unreadable-") + today.toString(Qt::ISODate);
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) {
        name = base + u'-' + QString::number(n);
    }
    return name;
}

}  // namespace

bool is_settings_save_in_progress_name(const QString& path, const QString& name) {
    return name.startsWith(temporary_prefix(path));
}

SettingsFileReading read_settings_file(const QString& path, qint64 limit) {
    SettingsFileReading reading;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return reading;
    }
    reading.state = SettingsFileReading::State::unreadable;
    if (info.isDir()) {
        reading.problem = QStringLiteral("it is a folder");
        return reading;
    }
    if (!info.isFile()) {
        reading.problem = QStringLiteral("it is not a plain file");
        return reading;
    }
    if (info.size() > limit) {
        reading.problem = QStringLiteral("it is larger than %1 kB").arg(limit / 1024);
        return reading;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.problem = file.errorString();
        return reading;
    }
    // The size may change while it is read: never more than the limit.
    const QByteArray text = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        reading.problem = file.errorString();
        return reading;
    }
    if (text.size() > limit) {
        reading.problem = QStringLiteral("it is larger than %1 kB").arg(limit / 1024);
        return reading;
    }
    if (!reading.ini.parse(text)) {
        reading.ini = IniText();
        reading.problem = QStringLiteral("it is not a settings file");
        return reading;
    }
    reading.state = SettingsFileReading::State::read;
    return reading;
}

SettingsFileSaving save_settings_file(const QString& path_given, const QString& section,
                                      const std::vector<std::pair<QString, QString>>& values,
                                      const QDate& today, qint64 limit) {
    SettingsFileSaving saving;
    // A settings file that links to one elsewhere is saved where it leads, keeping the link.
    const QFileInfo link(path_given);
    const QString path = link.isSymLink() && link.exists() ? link.canonicalFilePath() : path_given;
    const QFileInfo info(path);
    SettingsFileReading old = read_settings_file(path, limit);
    if (old.state == SettingsFileReading::State::unreadable && info.isDir()) {
        return saving;  // a folder is no file to put aside
    }
    const bool put_aside = old.state == SettingsFileReading::State::unreadable;
    IniText ini = put_aside ? IniText() : old.ini;
    ini.set(section, values);

    if (!QDir().mkpath(info.absolutePath())) {
        return saving;
    }
    const QString temporary =
        info.absoluteDir().filePath(temporary_prefix(path) + QString::number(::getpid()));
    QFile::remove(temporary);  // one of this process that a failure could not remove
    const QFile::Permissions permissions =
        info.exists() && !put_aside ? info.permissions() : QFile::Permissions();
    bool ok = write_new_file(temporary, ini.text(), permissions);

    // What reached the file reads back as what was meant.
    if (ok) {
        const SettingsFileReading written = read_settings_file(temporary, limit);
        ok = written.state == SettingsFileReading::State::read && written.ini.text() == ini.text();
        for (const auto& [key, value] : values) {
            ok = ok && written.ini.value(section, key) == value;
        }
    }
    if (ok && put_aside) {
        const QString aside = free_aside_name(path, today);
        ok = std::rename(QFile::encodeName(path).constData(),
                         QFile::encodeName(aside).constData()) == 0;
        if (ok) {
            saving.moved_aside = aside;
        }
    }
    ok = ok && std::rename(QFile::encodeName(temporary).constData(),
                           QFile::encodeName(path).constData()) == 0;
    if (!ok) {
        QFile::remove(temporary);
        return saving;
    }
    sync_folder(info.absolutePath());
    remove_left_over_temporaries(path);
    saving.saved = true;
    return saving;
}
