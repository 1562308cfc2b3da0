#pragma once

#include <QString>
#include <optional>

// A class's learning record store as the teacher's class file names it, and the learner who
// joined it. The secret is kept apart from the rest, in a file only the user can read, and is
// never printed, logged or exported.
struct ClassFile {
    QString name;
    QString endpoint;  // the store's xAPI base, ending in "/"
    QString key;
    QString secret;
};

struct ClassFileReading {
    std::optional<ClassFile> file;
    QString error;  // "FILE:LINE: what is wrong"; empty when the file was read
};

// Class files are a few lines; anything larger is not one.
inline constexpr qint64 class_file_limit = 16 * 1024;

// The [class] section of an INI text (UTF-8): name, endpoint, key and secret. `path` names
// the file in the message.
ClassFileReading parse_class_file(const QByteArray& bytes, const QString& path);
ClassFileReading read_class_file(const QString& path);

// Empty when the endpoint may be used, else why not: only http(s), and plain http only to
// this machine.
QString endpoint_problem(const QString& endpoint);

struct Learner {
    QString name;
    QString email;
};
// Empty when the name and e-mail may stand for the learner in the store, else why not.
QString learner_problem(const Learner& learner);

struct JoinedClass {
    ClassFile file;
    Learner learner;
};

// The user's configuration folder of the program, where the joined class is kept.
QString default_class_folder();

// The class joined in `folder`, if any (a half-written or spoiled one counts as none).
std::optional<JoinedClass> joined_class(const QString& folder);
// Keeps the class in `folder`, the secret readable by the user alone. Empty on success, else
// why not; a failure leaves the class joined before as it was.
QString keep_joined_class(const QString& folder, const JoinedClass& joined);
// Forgets the class; true when one was joined.
bool leave_class(const QString& folder);
