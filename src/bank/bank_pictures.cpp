#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>

#include "bank/bank_file.h"
#include "bank/bank_reading.h"

// Pictures of a bank file are told apart by their first bytes, never by their names, and
// kept under names made of their content: a name from the file is only ever shown.

QString picture_format(const QByteArray& bytes) {
    const auto at = [&bytes](qsizetype offset, const char* what) {
        return bytes.mid(offset, qsizetype(qstrlen(what))) == what;
    };
    // Each format's signature, and the start of its first block where the signature alone
    // is short.
    if (at(0, "\x89PNG\r\n\x1A\n") && at(12, "IHDR") && bytes.size() >= 33) {
        return QStringLiteral("png");
    }
    if (at(0, "\xFF\xD8\xFF") && bytes.size() >= 4) {
        return QStringLiteral("jpg");
    }
    if ((at(0, "GIF87a") || at(0, "GIF89a")) && bytes.size() >= 13) {
        return QStringLiteral("gif");
    }
    if (at(0, "BM") && bytes.size() >= 26) {
        // The size of the header that follows the file header tells its version.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + 14;
        const quint32 header = p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24;
        if (header == 12 || header == 40 || header == 52 || header == 56 || header == 64 ||
            header == 108 || header == 124) {
            return QStringLiteral("bmp");
        }
    }
    if (at(0, "RIFF") && at(8, "WEBP") && (at(12, "VP8 ") || at(12, "VP8L") || at(12, "VP8X"))) {
        return QStringLiteral("webp");
    }
    QByteArray start = bytes.left(4096);
    if (start.startsWith("\xEF\xBB\xBF")) {
        start.remove(0, 3);
    }
    start = start.trimmed();
    if ((start.startsWith("<?xml") || start.startsWith("<svg") || start.startsWith("<!--")) &&
        start.contains("<svg")) {
        return QStringLiteral("svg");
    }
    return {};
}

bool is_plain_file_name(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0));
}

QString picture_file_name(const QByteArray& bytes, const QString& format) {
    return QString::fromLatin1(
               QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()) +
           QLatin1Char('.') + format;
}

namespace {

QString system_error() {
    return qt_error_string(errno);
}

// The folder the pictures are kept in, held open: each picture is written relative to it, so
// that what is checked is what is written into. A link in the folder's place is refused, as a
// link at a picture's own name is, whatever it points to.
class PictureFolder {
  public:
    explicit PictureFolder(const QString& folder) {
        const QFileInfo info(folder);
        if (!info.exists() && !info.isSymLink()) {
            const QString parent = info.absolutePath();
            if (!QDir().mkpath(parent) ||
                !QDir().mkdir(info.absoluteFilePath(), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner)) {
                error = QStringLiteral("the folder %1 cannot be made").arg(folder);
                return;
            }
        }
        fd_ = ::open(QFile::encodeName(info.absoluteFilePath()).constData(),
                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ >= 0) {
            return;
        }
        const int why = errno;
        if (why == ELOOP || QFileInfo(folder).isSymLink()) {
            error = QStringLiteral("%1 is a link, not a folder").arg(folder);
        } else if (why == ENOTDIR) {
            error = QStringLiteral("%1 is not a folder").arg(folder);
        } else {
            error = QStringLiteral("the folder %1 cannot be opened: %2")
                        .arg(folder, qt_error_string(why));
        }
    }
    ~PictureFolder() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    // Writes the picture unless the same bytes are already there; the reason when it cannot.
    // The picture is written to a file of its own in the folder, then given its name, which
    // never replaces what stands there: a name holds the whole picture or nothing. The file is
    // not forced to the disk (that would cost milliseconds a picture); a picture that a power
    // cut spoils is found out by the comparison below and written again when the bank is
    // opened next.
    QString write_once(const QString& path, const QByteArray& bytes) const {
        const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
        if (holds(name, bytes)) {
            return {};
        }
        struct stat standing {};
        if (::fstatat(fd_, name.constData(), &standing, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(standing.st_mode)) {
                return QStringLiteral("a link stands at %1").arg(path);
            }
            if (!S_ISREG(standing.st_mode)) {
                return QStringLiteral("%1 cannot be written: something else stands there")
                    .arg(path);
            }
            if (::unlinkat(fd_, name.constData(), 0) != 0) {
                return QStringLiteral("%1 holds another picture and cannot be replaced").arg(path);
            }
        }
        const auto not_written = [&path] {
            return QStringLiteral("%1 cannot be written: %2").arg(path, system_error());
        };
        QByteArray temporary;
        int out = -1;
        for (int attempt = 0; attempt < 100 && out < 0; ++attempt) {
            temporary =
                ".picture-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            out = ::openat(fd_, temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (out < 0 && errno != EEXIST) {
                return not_written();
            }
        }
        if (out < 0) {
            return not_written();
        }
        bool whole = true;
        for (qsizetype done = 0; whole && done < bytes.size();) {
            const ssize_t n =
                ::write(out, bytes.constData() + done, std::size_t(bytes.size() - done));
            whole = n > 0 || (n < 0 && errno == EINTR);
            done += std::max<ssize_t>(n, 0);
        }
        const QString write_error = whole ? QString() : not_written();
        if (::close(out) != 0 && whole) {
            whole = false;
        }
        if (!whole) {
            ::unlinkat(fd_, temporary.constData(), 0);
            return write_error.isEmpty() ? not_written() : write_error;
        }
        // A hard link never replaces a name that stands; the temporary name then goes.
        const bool named = ::linkat(fd_, temporary.constData(), fd_, name.constData(), 0) == 0;
        const QString name_error = named ? QString() : not_written();
        ::unlinkat(fd_, temporary.constData(), 0);
        if (!named) {
            // Another copy of the program may have kept the same picture just now.
            return holds(name, bytes) ? QString() : name_error;
        }
        return {};
    }

    QString error;  // why no picture can be kept here

  private:
    bool holds(const QByteArray& name, const QByteArray& bytes) const {
        const int in = ::openat(fd_, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (in < 0) {
            return false;
        }
        QFile kept;
        struct stat info {};
        const bool same = ::fstat(in, &info) == 0 && S_ISREG(info.st_mode) &&
                          info.st_size == bytes.size() &&
                          kept.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) &&
                          kept.readAll() == bytes;
        if (!kept.isOpen()) {
            ::close(in);
        }
        return same;
    }

    int fd_ = -1;
};

}  // namespace

QStringList keep_bank_pictures(BankFile& bank, const QString& folder) {
    QStringList report;
    if (bank.pictures.empty()) {
        return report;
    }
    const PictureFolder kept_in(folder);
    const QString& folder_error = kept_in.error;
    const QDir dir(QFileInfo(folder).absoluteFilePath());
    for (const BankPicture& picture : bank.pictures) {
        const auto not_kept = [&](const QString& why) {
            report << QStringLiteral("%1:%2: note: picture \"%3\" is not kept: %4")
                          .arg(picture.file)
                          .arg(picture.line)
                          .arg(picture.name.simplified().left(60), why);
        };
        const bool placed = picture.quiz >= 0 && std::size_t(picture.quiz) < bank.quizzes.size() &&
                            picture.question >= 0 &&
                            std::size_t(picture.question) <
                                bank.quizzes[std::size_t(picture.quiz)].questions.size() &&
                            picture.slot >= 1 && picture.slot <= 3;
        const QString format = picture_format(picture.bytes);
        if (!placed) {
            not_kept(QStringLiteral("it belongs to no question"));
        } else if (!is_plain_file_name(picture.name)) {
            // Never used as a path; refused all the same, as the reader refuses it.
            not_kept(QStringLiteral("its name is not a plain file name"));
        } else if (format.isEmpty() || format == u"svg") {
            not_kept(QStringLiteral("not a picture the program shows"));
        } else if (!folder_error.isEmpty()) {
            not_kept(folder_error);
        } else {
            const QString path = dir.filePath(picture_file_name(picture.bytes, format));
            const QString error = kept_in.write_once(path, picture.bytes);
            if (!error.isEmpty()) {
                not_kept(error);
                continue;
            }
            bank.quizzes[std::size_t(picture.quiz)]
                .questions[std::size_t(picture.question)]
                .diagram_file[std::size_t(picture.slot)] = path;
        }
    }
    return report;
}

void keep_pictures_for_use(BankReading& reading, const QString& cache_folder) {
    if (!cache_folder.isEmpty()) {
        for (const QString& line :
             keep_bank_pictures(reading.bank, cache_folder + QStringLiteral("/pictures"))) {
            add_report_line(reading, line);
        }
    }
    // From now on the questions name the kept files; the bytes need not stay in memory.
    reading.bank.pictures = {};
}
