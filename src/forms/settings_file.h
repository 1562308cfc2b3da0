#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QMap>
#include <QString>
#include <utility>
#include <vector>

// A settings file on disk: the INI text of the desktop's per-user settings stores ("[section]"
// lines, "key=value" lines, ";" comments, values quoted and escaped where needed). Nothing here
// knows which keys a program keeps; it reads a file within limits and replaces it whole.

// The largest settings file that is read at all: a thousand times what a program of this kind
// writes, far less than a file of junk.
inline constexpr qint64 largest_settings_file = 64 * 1024;

// The INI text of one file, kept as it was written so that a rewrite changes only the keys it
// sets. Keys are addressed as "section/key"; a key before any section or under "[General]" has
// no section part.
class IniText {
  public:
    // False when the text is not INI text: a section line without its "]", a line that is
    // neither a section, a key nor a comment, or a NUL byte.
    bool parse(QByteArrayView text);

    // The text of a key as settings stores read it back (quotes and escapes undone, a list of
    // several values reads as the empty text); empty when missing. The last of several wins.
    QString value(const QString& section, const QString& key) const;
    // Every key of one section with its text.
    QMap<QString, QString> section(const QString& section) const;

    // Sets these keys of one section, in this order, and keeps every other line as it was.
    void set(const QString& section, const std::vector<std::pair<QString, QString>>& values);

    const QByteArray& text() const { return text_; }

  private:
    struct Entry {
        QString section;  // decoded, without a trailing "/"; empty for the general section
        QString key;      // decoded
        qsizetype start;  // the logical line in text_, from its key to the end of its value
        qsizetype end;
        qsizetype value_start;
    };
    struct Section {
        QString name;
        qsizetype end;  // where the last line of the section ends
    };

    QByteArray text_;
    std::vector<Entry> entries_;
    std::vector<Section> sections_;  // in the order of the file; the first is the general one
};

// A value as an INI file writes it: quoted where blanks, ";", "," or "=" would be lost, with
// control characters, quotes and backslashes escaped.
QByteArray ini_escaped_value(const QString& value);
// A key or section name as an INI file writes it.
QByteArray ini_escaped_key(const QString& key);

// What reading a settings file found.
struct SettingsFileReading {
    enum class State {
        missing,     // no file: nothing was ever saved
        read,        // a settings file, read whole
        unreadable,  // a file that is there but not a settings file, too large, or not readable
    };
    State state = State::missing;
    IniText ini;
    QString problem;  // for an unreadable file: why, in a few words
};

// Reads a settings file, never more than `limit` bytes of it.
SettingsFileReading read_settings_file(const QString& path, qint64 limit = largest_settings_file);

// What saving found; on failure the file on disk is the one from before, whole.
struct SettingsFileSaving {
    bool saved = false;
    QString moved_aside;  // where an unreadable file was put before the fresh one was written
};

// Sets these keys of one section in the settings file as one replacement of the file: the new
// text goes to a temporary file beside it, reaches the disk and is read back and compared
// before it takes the file's place. Every other key of a readable file stays. A file that is
// there but unreadable is first moved aside as "NAME.unreadable-DATE" (or "-DATE-2", ...). No
// temporary file stays behind, neither this save's nor one left by a save that was cut short.
SettingsFileSaving save_settings_file(const QString& path, const QString& section,
                                      const std::vector<std::pair<QString, QString>>& values,
                                      const QDate& today, qint64 limit = largest_settings_file);

// The temporary files that saving the settings file at `path` may leave while it runs.
bool is_settings_save_in_progress_name(const QString& path, const QString& name);
