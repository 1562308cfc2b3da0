#include "forms/settings_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int octal_digit(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One logical line: a section, a key with its value, or (without "=") something else.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;  // the first "=" outside quotes
};

// The next logical line from `pos`. Blank lines and comment lines are skipped; a quoted value
// and a backslash may carry a line over a line break; an unquoted ";" ends it.
bool next_line(QByteArrayView text, qsizetype& pos, Line& line) {
    const qsizetype size = text.size();
    qsizetype start = pos;
    while (start < size && is_blank(text[start])) {
        ++start;
    }
    bool quoted = false;
    line.equals = -1;
    qsizetype i = start;
    while (i < size) {
        const char c = text[i++];
        if (c == '=') {
            if (!quoted && line.equals < 0) {
                line.equals = i - 1;
            }
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = text[i++];
                if (i < size && ((escaped == '\n' && text[i] == '\r') ||
                                 (escaped == '\r' && text[i] == '\n'))) {
                    ++i;
                }
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {
                // A comment line: skip it and whatever blanks follow.
                while (i < size && text[i] != '\n' && text[i] != '\r') {
                    ++i;
                }
                while (i < size && is_blank(text[i])) {
                    ++i;
                }
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    return line.end > line.start;
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() &&
           (is_blank(text.front()) || text.front() == '\v' || text.front() == '\f')) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() &&
           (is_blank(text.back()) || text.back() == '\v' || text.back() == '\f')) {
        text.chop(1);
    }
    return text;
}

// A key or section name: "\" stands for "/", "%XX" and "%UXXXX" for a character.
QString unescaped_key(QByteArrayView raw) {
    const QString text = QString::fromUtf8(raw);
    QString key;
    key.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i + 1 == text.size()) {
            key += c;
            ++i;
            continue;
        }
        const bool wide = text[i + 1] == u'U';
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code =
            first + digits <= text.size() ? text.mid(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            key += u'%';
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

void chop_trailing_blanks(QString& text, qsizetype keep) {
    while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t')) {
        text.chop(1);
    }
}

// The text of a "@Type(...)" value, as a settings store turns it into a text.
QString typed_value_text(const QString& text) {
    const auto arguments = [&](qsizetype open) {
        return text.mid(open + 1, text.size() - open - 2).count(u' ') + 1;
    };
    if (text.endsWith(u')')) {
        if (text.startsWith(QLatin1String("@ByteArray("))) {
            return QString::fromUtf8(text.mid(11).chopped(1).toLatin1());
        }
        if (text.startsWith(QLatin1String("@String("))) {
            return text.mid(8).chopped(1);
        }
        const bool date_time = text.startsWith(QLatin1String("@DateTime("));
        if (date_time || text.startsWith(QLatin1String("@Variant("))) {
            QByteArray data = text.mid(date_time ? 10 : 9).toLatin1();
            QDataStream stream(&data, QIODevice::ReadOnly);
            stream.setVersion(date_time ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant variant;
            stream >> variant;
            return variant.toString();
        }
        if ((text.startsWith(QLatin1String("@Rect(")) && arguments(5) == 4) ||
            (text.startsWith(QLatin1String("@Size(")) && arguments(5) == 2) ||
            (text.startsWith(QLatin1String("@Point(")) && arguments(6) == 2) ||
            text == QLatin1String("@Invalid()")) {
            return {};  // no text for a rectangle, a size, a point or nothing
        }
    }
    return text.startsWith(QLatin1String("@@")) ? text.mid(1) : text;
}

// A value: blanks around it dropped unless quoted, escapes undone, "," between values of a
// list, "@" before a typed value.
QString unescaped_value(QByteArrayView raw) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text;
    bool list = false;
    bool quoted = false;  // somewhere in the current value
    bool in_quotes = false;
    qsizetype keep = 0;  // trailing blanks before this point were escaped or quoted
    qsizetype i = 0;
    const auto skip_blanks = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) {
            ++i;
        }
    };
    skip_blanks();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i >= raw.size()) {
                keep = text.size();  // a backslash at the very end keeps the blanks before it
                break;
            }
            const char e = raw[i++];
            static constexpr std::pair<char, char> simple[] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto& [letter, meaning] : simple) {
                if (e == letter) {
                    text += QLatin1Char(meaning);
                    done = true;
                }
            }
            if (!done && e == 'x') {
                if (i >= raw.size()) {
                    keep = text.size();
                    break;
                }
                if (hex_digit(raw[i]) >= 0) {
                    char16_t code = 0;
                    while (i < raw.size() && hex_digit(raw[i]) >= 0) {
                        code = char16_t((code << 4) + hex_digit(raw[i++]));
                    }
                    text += QChar(code);
                }
            } else if (!done && octal_digit(e) >= 0) {
                char16_t code = char16_t(octal_digit(e));
                while (i < raw.size() && octal_digit(raw[i]) >= 0) {
                    code = char16_t((code << 3) + octal_digit(raw[i++]));
                }
                text += QChar(code);
            } else if (!done && (e == '\n' || e == '\r')) {
                if (i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) {
                    ++i;
                }
            }
            keep = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            in_quotes = !in_quotes;
            if (!in_quotes) {
                skip_blanks();
                keep = text.size();
            }
        } else if (c == ',' && !in_quotes) {
            if (!quoted) {
                chop_trailing_blanks(text, keep);
            }
            list = true;
            text.clear();
            quoted = false;
            ++i;
            skip_blanks();
            keep = 0;
        } else {
            qsizetype j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') {
                ++j;
            }
            text += utf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted) {
        chop_trailing_blanks(text, keep);
    }
    if (list) {
        return {};  // a list of several values is no one text
    }
    return text.startsWith(u'@') ? typed_value_text(text) : text;
}

}  // namespace

bool IniText::parse(QByteArrayView text) {
    text_ = text.toByteArray();
    entries_.clear();
    sections_.assign(1, Section{QString(), 0});
    if (text.contains('\0')) {
        return false;
    }
    // A byte order mark, as some editors write, is no part of the first line.
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    bool ok = true;
    Line line;
    while (next_line(text, pos, line)) {
        const QByteArrayView content = text.sliced(line.start, line.end - line.start);
        if (content.startsWith('[')) {
            qsizetype close = content.indexOf(']');
            if (close < 0) {
                ok = false;
                close = content.size();
            }
            const QByteArrayView raw = trimmed(content.sliced(1, close - 1));
            QString name;
            if (raw.compare("general", Qt::CaseInsensitive) == 0) {
                name.clear();
            } else if (raw.compare("%general", Qt::CaseInsensitive) == 0) {
                name = QString::fromLatin1(raw.sliced(1));
            } else {
                name = unescaped_key(raw);
            }
            sections_.push_back(Section{name, line.end});
            continue;
        }
        sections_.back().end = line.end;
        if (line.equals < 0) {
            ok = ok && content.startsWith(';');
            continue;
        }
        Entry entry;
        entry.section = sections_.back().name;
        entry.key = unescaped_key(trimmed(text.sliced(line.start, line.equals - line.start)));
        entry.start = line.start;
        entry.end = line.end;
        entry.value_start = line.equals + 1;
        entries_.push_back(entry);
    }
    return ok;
}

QString IniText::value(const QString& section, const QString& key) const {
    // A key of the section itself wins over one written as "section\key" before any section.
    const IniText::Entry* found = nullptr;
    for (const Entry& e : entries_) {
        if (e.section == section && e.key == key) {
            found = &e;
        }
    }
    if (!found && !section.isEmpty()) {
        const QString path = section + u'/' + key;
        for (const Entry& e : entries_) {
            if (e.section.isEmpty() && e.key == path) {
                found = &e;
            }
        }
    }
    return found ? unescaped_value(QByteArrayView(text_).sliced(found->value_start,
                                                                found->end - found->value_start))
                 : QString();
}

QMap<QString, QString> IniText::section(const QString& section) const {
    QMap<QString, QString> values;
    const QString prefix = section + u'/';
    for (const bool own : {false, true}) {
        for (const Entry& e : entries_) {
            const QByteArrayView raw =
                QByteArrayView(text_).sliced(e.value_start, e.end - e.value_start);
            if (own && e.section == section && !e.key.contains(u'/')) {
                values[e.key] = unescaped_value(raw);
            } else if (!own && !section.isEmpty() && e.section.isEmpty() &&
                       e.key.startsWith(prefix) && !e.key.mid(prefix.size()).contains(u'/')) {
                values[e.key.mid(prefix.size())] = unescaped_value(raw);
            }
        }
    }
    return values;
}

void IniText::set(const QString& section, const std::vector<std::pair<QString, QString>>& values) {
    QByteArray block;
    for (const auto& [key, value] : values) {
        block += ini_escaped_key(key) + '=' + ini_escaped_value(value) + '\n';
    }
    // Just past the line break that ends the line at `pos`.
    const auto past_line = [this](qsizetype pos) {
        while (pos < text_.size() && text_[pos] != '\n' && text_[pos] != '\r') {
            ++pos;
        }
        if (pos < text_.size() && text_[pos] == '\r') {
            ++pos;
        }
        if (pos < text_.size() && text_[pos] == '\n') {
            ++pos;
        }
        return pos;
    };
    // The new lines go after the last line of the first such section, or at the end under a
    // section line of their own; the lines of the keys they replace go.
    qsizetype insert_at = -1;
    for (std::size_t s = 1; s < sections_.size(); ++s) {
        if (sections_[s].name == section) {
            insert_at = past_line(sections_[s].end);
            break;
        }
    }
    QByteArray text;
    text.reserve(text_.size() + block.size() + 16);
    qsizetype copied = 0;
    const auto copy_to = [&](qsizetype to) {
        text += QByteArrayView(text_).sliced(copied, to - copied);
        copied = to;
    };
    const auto insert_block = [&] {
        if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r')) {
            text += '\n';
        }
        text += block;
        insert_at = -2;
    };
    for (const Entry& e : entries_) {
        const bool replaced =
            e.section == section && std::any_of(values.begin(), values.end(),
                                                [&](const auto& v) { return v.first == e.key; });
        if (!replaced) {
            continue;
        }
        if (insert_at >= 0 && insert_at <= e.start) {
            copy_to(insert_at);
            insert_block();
        }
        copy_to(e.start);
        copied = past_line(e.end);
    }
    if (insert_at >= 0) {
        copy_to(insert_at);
        insert_block();
    }
    copy_to(text_.size());
    if (insert_at == -1) {
        const QByteArray name = ini_escaped_key(section);
        if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r')) {
            text += '\n';
        }
        text += name.isEmpty()                                          ? QByteArray("[General]")
                : section.compare(u"general", Qt::CaseInsensitive) == 0 ? QByteArray("[%General]")
                                                                        : '[' + name + ']';
        text += '\n' + block;
    }
    parse(text);
}

QByteArray ini_escaped_key(const QString& key) {
    QByteArray raw;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == u'/') {
            raw += '\\';
        } else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                   (u >= u'0' && u <= u'9') || u == u'_' || u == u'-' || u == u'.') {
            raw += char(u);
        } else if (u <= 0xff) {
            raw += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            raw += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
    return raw;
}

QByteArray ini_escaped_value(const QString& value) {
    // A text that starts with "@" would read as a typed value: a second "@" keeps it a text.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray raw;
    bool quote = false;
    bool after_number_escape = false;  // a hex digit here would join the escape before it
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        quote = quote || u == u';' || u == u',' || u == u'=';
        const bool is_hex =
            (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (u < 0x20 || u == 0x7f || (after_number_escape && is_hex)) {
            switch (u) {
                case u'\n':
                    raw += "\\n";
                    after_number_escape = false;
                    continue;
                case u'\r':
                    raw += "\\r";
                    after_number_escape = false;
                    continue;
                case u'\t':
                    raw += "\\t";
                    after_number_escape = false;
                    continue;
                default:
                    raw += "\\x" + QByteArray::number(u, 16);
                    after_number_escape = true;
                    continue;
            }
        }
        after_number_escape = false;
        if (u == u'"' || u == u'\\') {
            raw += '\\';
            raw += char(u);
        } else {
            raw += QString(c).toUtf8();
        }
    }
    if (quote || raw.startsWith(' ') || raw.endsWith(' ')) {
        raw = '"' + raw + '"';
    }
    return raw;
}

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
