// Reading a teacher's class file, and keeping the class the learner joined.

#include "class/class_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>
#include <cerrno>

namespace {

ClassFileReading failed(const QString& path, int line, const QString& what) {
    return {std::nullopt, QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what)};
}

bool loopback_host(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Appended to a folder path, hence the leading slash.
const QString info_name = QStringLiteral("/class.json");
const QString secret_name = QStringLiteral("/class.secret");

// Written whole or not at all, and readable by the user alone from its first byte.
bool write_private_file(const QString& path, const QByteArray& bytes) {
    // Writes into PATH.new and renames it over PATH, so readers see the old content or the new,
    // never part of it.
    const QByteArray temporary = QFile::encodeName(path + QStringLiteral(".new"));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // The mode given to open applies only when the file is created; fchmod also makes a leftover
    // .new from an earlier run private before any byte goes in.
    bool ok = ::fchmod(fd, 0600) == 0;
    qsizetype done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // An interrupted write is retried; a write of 0 bytes or any other error ends the loop as
        // a failure.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    // The data reaches the disk before the rename publishes it; close runs even after a failure,
    // and its own error counts too.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    // On any failure the temporary is removed and PATH keeps its earlier content.
    if (!ok) {
        ::unlink(temporary.constData());
    }
    return ok;
}

}  // namespace

QString endpoint_problem(const QString& endpoint) {
    const QUrl url(endpoint, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return QStringLiteral("the endpoint must be an https:// address");
    }
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) {
        return QStringLiteral(
            "the endpoint must be a plain https:// address, without a user, "
            "query or fragment");
    }
    if (scheme == QLatin1String("http") && !loopback_host(url.host())) {
        return QStringLiteral(
            "the endpoint must use https:// (plain http:// is only for this "
            "computer)");
    }
    return {};
}

ClassFileReading parse_class_file(const QByteArray& bytes, const QString& path) {
    if (bytes.size() > class_file_limit) {
        return failed(path, 1, QStringLiteral("too large for a class file"));
    }
    // The whole input is decoded at once; an invalid sequence or a NUL character rejects the file,
    // and a leading byte order mark is dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError() || text.contains(QChar(0))) {
        return failed(path, 1, QStringLiteral("not a text file in UTF-8"));
    }
    if (text.startsWith(QChar(0xfeff))) {
        text.remove(0, 1);
    }
    ClassFile file;
    int section_line = 0;
    bool in_class = false;
    // Split on line feeds; trimmed then also removes the carriage return of CRLF lines.
    const QStringList lines = text.split(u'\n');
    int line_number = 0;
    for (QString line : lines) {
        ++line_number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                return failed(path, line_number, QStringLiteral("a section name lacks its ']'"));
            }
            // Section names are compared ignoring case and inner blanks, so [ Class ] opens the
            // class section too.
            in_class = line.mid(1, line.size() - 2)
                           .trimmed()
                           .compare(QLatin1String("class"), Qt::CaseInsensitive) == 0;
            if (in_class) {
                if (section_line != 0) {
                    return failed(path, line_number, QStringLiteral("a second [class] section"));
                }
                section_line = line_number;
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // -1 means no '=' and 0 an empty name; such lines are errors in every section, not only in
        // [class].
        if (equals <= 0) {
            return failed(path, line_number, QStringLiteral("expected NAME=VALUE"));
        }
        if (!in_class) {
            continue;
        }
        // Names ignore case; values keep theirs with outer blanks removed, and a later line with
        // the same name replaces an earlier one.
        const QString name = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (name == QLatin1String("endpoint")) {
            if (const QString why = endpoint_problem(value); !why.isEmpty()) {
                return failed(path, line_number, why);
            }
            file.endpoint = value.endsWith(u'/') ? value : value + u'/';
        } else if (name == QLatin1String("name")) {
            file.name = value;
        } else if (name == QLatin1String("key")) {
            file.key = value;
        } else if (name == QLatin1String("secret")) {
            file.secret = value;
        }
        // Other names are left for later versions of the class file.
    }
    // Missing fields are reported at the [class] line; the secret alone may stay empty.
    if (section_line == 0) {
        return failed(path, 1, QStringLiteral("no [class] section"));
    }
    for (const auto& [value, what] :
         {std::pair{&file.name, "a name"}, std::pair{&file.endpoint, "an endpoint"},
          std::pair{&file.key, "a key"}}) {
        if (value->isEmpty()) {
            return failed(path, section_line,
                          QStringLiteral("the [class] section lacks %1").arg(QLatin1String(what)));
        }
    }
    // The key and secret are sent as key:secret in basic authentication, where the first ':' ends
    // the key.
    if (file.key.contains(u':')) {
        return failed(path, section_line, QStringLiteral("the key must not contain ':'"));
    }
    return {file, {}};
}

ClassFileReading read_class_file(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return failed(path, 0, QStringLiteral("no such file"));
    }
    if (!info.isFile()) {
        return failed(path, 0, QStringLiteral("not a plain file"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failed(path, 0, QStringLiteral("cannot be read: ") + file.errorString());
    }
    // One byte past the limit tells a file that is too large, without reading all of it.
    return parse_class_file(file.read(class_file_limit + 1), path);
}

QString learner_problem(const Learner& learner) {
    if (learner.name.trimmed().isEmpty()) {
        return QStringLiteral("your name is missing");
    }
    const QString email = learner.email.trimmed();
    const qsizetype at = email.indexOf(u'@');
    // The address needs exactly one @ with text on both sides and no blank, ':' or '<'; a@b
    // passes, while @b, a@ and a@b@c do not.
    if (at <= 0 || at != email.lastIndexOf(u'@') || at == email.size() - 1 ||
        email.contains(u' ') || email.contains(u':') || email.contains(u'<')) {
        return QStringLiteral("the e-mail address is not one (NAME@SCHOOL.EXAMPLE)");
    }
    return {};
}

QString default_class_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/veltrixtest");
}

// Both files must open; missing or non-string JSON values read as empty, and the same checks as
// for joining then reject them, so a folder with one file or spoiled JSON yields nothing.
std::optional<JoinedClass> joined_class(const QString& folder) {
    QFile info(folder + info_name);
    QFile secret(folder + secret_name);
    if (!info.open(QIODevice::ReadOnly) || !secret.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonObject o = QJsonDocument::fromJson(info.read(class_file_limit)).object();
    JoinedClass joined;
    joined.file.name = o.value(QLatin1String("name")).toString();
    joined.file.endpoint = o.value(QLatin1String("endpoint")).toString();
    joined.file.key = o.value(QLatin1String("key")).toString();
    // The secret file holds the raw UTF-8 secret, not JSON.
    joined.file.secret = QString::fromUtf8(secret.read(class_file_limit));
    joined.learner.name = o.value(QLatin1String("learner")).toString();
    joined.learner.email = o.value(QLatin1String("email")).toString();
    if (joined.file.name.isEmpty() || joined.file.key.isEmpty() ||
        !endpoint_problem(joined.file.endpoint).isEmpty() ||
        !learner_problem(joined.learner).isEmpty()) {
        return std::nullopt;
    }
    return joined;
}

QString keep_joined_class(const QString& folder, const JoinedClass& joined) {
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("cannot make the folder %1").arg(folder);
    }
    const QJsonObject o{{QStringLiteral("name"), joined.file.name},
                        {QStringLiteral("endpoint"), joined.file.endpoint},
                        {QStringLiteral("key"), joined.file.key},
                        {QStringLiteral("learner"), joined.learner.name.trimmed()},
                        {QStringLiteral("email"), joined.learner.email.trimmed()}};
    // The secret first: a class is only joined once both files are there.
    if (!write_private_file(folder + secret_name, joined.file.secret.toUtf8()) ||
        !write_private_file(folder + info_name, QJsonDocument(o).toJson())) {
        return QStringLiteral("cannot write the class into %1").arg(folder);
    }
    return {};
}

// The result only tells whether the class information file existed; both files are removed either
// way.
bool leave_class(const QString& folder) {
    const bool joined = QFile::exists(folder + info_name);
    QFile::remove(folder + info_name);
    QFile::remove(folder + secret_name);
    return joined;
}
