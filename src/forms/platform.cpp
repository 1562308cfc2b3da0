/*
 * Puts the program's Platform on a Qt desktop: screen and frame sizes are scaled from pixels to
 * twips, dialogs run modal on top of the active window, and settings are read and written in one
 * section of an INI file through the settings-file functions. The busy pointer and the last frame
 * seen are the only state kept between calls. run_modal nests an event loop that ends when the
 * form's window is hidden or destroyed, so callers continue only once the form is gone.
 */
#include "forms/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>
#include <QUrl>
#include <QWindow>
#include <chrono>

#include "forms/form.h"
#include "forms/settings_file.h"

namespace {
// All keys the program reads and writes live in this one section; other sections and keys in the
// file are left as they are.
const QString settings_section = QStringLiteral("stuff");
}

// setTime keeps the date and rebuilds the time from hours, minutes and seconds only, so
// 12:34:56.789 becomes 12:34:56.000.
QDateTime to_second(const QDateTime& moment) {
    QDateTime whole = moment;
    whole.setTime(QTime(moment.time().hour(), moment.time().minute(), moment.time().second()));
    return whole;
}

// An empty settings path falls back to veltrixtest/veltrixtest.conf in the user's configuration
// folder; the history path is kept as given, and empty means no history.
QtPlatform::QtPlatform(const QString& settings_file, const QString& history_file)
    : settings_file_(settings_file.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               QStringLiteral("/veltrixtest/veltrixtest.conf")
                         : settings_file),
      history_file_(history_file) {}

QtPlatform::~QtPlatform() = default;

QSizeF QtPlatform::screen_size() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 by 768 pixel screen is assumed, so the result is never
    // empty.
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    return QSizeF(pixels) * twips_per_pixel();
}

QMarginsF QtPlatform::frame_margins(Form& form) {
    const FormWindow* window = form.window();
    const QWindow* handle = window->windowHandle();
    // A window that is hidden or not yet framed reports null margins; then the last frame seen is
    // returned, which is all zeros until some window has been framed.
    if (handle && window->isVisible() && !handle->frameMargins().isNull()) {
        last_frame_ = QMarginsF(handle->frameMargins()) * twips_per_pixel();
    }
    return last_frame_;
}

void QtPlatform::set_busy_pointer(bool busy) {
    // Qt keeps override cursors on a stack, so busy_ makes each set pair with one restore: calling
    // with true twice pushes once.
    if (busy && !busy_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (!busy && busy_) {
        QApplication::restoreOverrideCursor();
    }
    busy_ = busy;
}

std::unique_ptr<QMessageBox> make_message_box(const QString& text, const QString& title) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

void QtPlatform::message_box(const QString& text, const QString& title) {
    make_message_box(text, title)->exec();
}

// Closing the box by Escape or the title bar counts as `no`; the result is true only when the
// `yes` button was clicked.
bool QtPlatform::confirm(const QString& text, const QString& title, const QString& yes,
                         const QString& no) {
    QMessageBox box(QMessageBox::Warning, title, text);
    QPushButton* agreed = box.addButton(yes, QMessageBox::DestructiveRole);
    QPushButton* kept = box.addButton(no, QMessageBox::RejectRole);
    // Nothing is lost by Return or Escape.
    box.setDefaultButton(kept);
    box.setEscapeButton(kept);
    box.exec();
    return box.clickedButton() == agreed;
}

QString QtPlatform::save_file_name(const QString& title, const QString& suggested,
                                   const QString& filter) {
    // The active window may be null, and the dialog then has no parent.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter);
}

std::unique_ptr<QFileDialog> make_open_dialog(QWidget* parent, const QString& title,
                                              const QString& filter) {
    auto dialog = std::make_unique<QFileDialog>(parent, title, QString(), filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog gives the name what is left once size, type and date are shown whole,
    // at every scale; a desktop's own dialog lays itself out.
    if (auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        // Without this the last column would take all spare width and the name column could not
        // stretch.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
    return dialog;
}

QString QtPlatform::open_file_name(const QString& title, const QString& filter) {
    const auto dialog = make_open_dialog(QApplication::activeWindow(), title, filter);
    // Cancelling, or accepting with nothing selected, gives an empty text.
    return dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()
               ? dialog->selectedFiles().constFirst()
               : QString();
}

QString default_cache_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/veltrixtest");
}

QString QtPlatform::class_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/veltrixtest");
}

void QtPlatform::run_modal(Form& form) {
    // A guarded pointer, since showing the form may destroy the window before the loop starts.
    QPointer<FormWindow> window = form.window();
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(window, &FormWindow::hidden, &loop, &QEventLoop::quit);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    form.show();
    // If show() already hid or destroyed the window, no signal would come to quit the loop, so it
    // is not started.
    if (window && window->isVisible()) {
        loop.exec();
    }
}

QDateTime QtPlatform::now() {
    return to_second(QDateTime::currentDateTime());
}

std::int64_t QtPlatform::fine_clock() {
    // The system clock's nanoseconds, not the time rounded by now(), so seeds taken within one
    // second differ.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// TolerantMode lets the link through even with common slips in its text, such as spaces.
bool QtPlatform::open_url(const QString& url) {
    // The desktop's own opener: the link is never handed to a shell.
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

// Only the one section's values are returned; the reading's problem is passed on as it stands, for
// the caller to show.
StoredSettings QtPlatform::read_settings() {
    const SettingsFileReading reading = read_settings_file(settings_file_);
    StoredSettings stored;
    stored.values = reading.ini.section(settings_section);
    stored.unreadable = reading.state == SettingsFileReading::State::unreadable;
    stored.problem = reading.problem;
    return stored;
}

bool QtPlatform::write_settings(const SettingTexts& texts) {
    // Today's date goes into the name an unreadable old file is moved aside to; only whether the
    // save succeeded is kept.
    return save_settings_file(settings_file_, settings_section, texts, QDate::currentDate()).saved;
}

QString QtPlatform::history_file() {
    return history_file_;
}

QString QtPlatform::settings_file() {
    return settings_file_;
}

void QtPlatform::end_program() {
    // Asks the event loop to end with code 0; this call itself returns, and the program ends once
    // control is back in that loop.
    QCoreApplication::exit(0);
}
