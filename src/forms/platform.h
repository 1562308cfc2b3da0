#pragma once

#include <QDateTime>
#include <QMap>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Form;
class QFileDialog;
class QMessageBox;
class QWidget;

// The saved settings as the store holds them at the moment they are read.
struct StoredSettings {
    QMap<QString, QString> values;  // key -> text; a key that is not there reads as empty
    // A store that is there but cannot be read (junk, far too large, not readable) reads as
    // empty; the reason, in a few words.
    bool unreadable = false;
    QString problem;
};
using SettingTexts = std::vector<std::pair<QString, QString>>;

// Everything the program asks of its surroundings. The real program uses QtPlatform; the
// tests use a scripted platform that answers message boxes and modal windows at once.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual QSizeF screen_size() = 0;  // twips
    // The frame and caption the desktop puts around a window, in twips: the window's own once
    // it is shown and framed, before that the best guess (the last frame seen on the desktop).
    virtual QMarginsF frame_margins(Form& form) = 0;
    virtual void set_busy_pointer(bool busy) = 0;
    virtual void message_box(const QString& text, const QString& title) = 0;
    // Shows the form modal and returns once it has been hidden or unloaded.
    virtual void run_modal(Form& form) = 0;
    virtual QDateTime now() = 0;  // to the second
    // The clock at its finest resolution, in nanoseconds since 1970: what seeds the random
    // generator, so that two seeds taken within one second still differ.
    virtual std::int64_t fine_clock() = 0;
    // Hands a link to the desktop's opener; false when nothing could open it.
    virtual bool open_url(const QString& url) = 0;
    // Reads the store afresh each time: another copy of the program may have saved since.
    virtual StoredSettings read_settings() = 0;
    // Sets these keys all at once, keeping every other key; false when the store could not
    // keep them, and then it holds what it held before.
    virtual bool write_settings(const SettingTexts& texts) = 0;
    virtual QString settings_file() = 0;  // where the settings are kept, for messages
    // The learner's history file; empty when no history is to be kept.
    virtual QString history_file() = 0;
    // A yes-or-no question with buttons named for what they do; true for `yes`.
    virtual bool confirm(const QString& text, const QString& title, const QString& yes,
                         const QString& no) = 0;
    // The file to write to, chosen by the user; empty when they cancelled.
    virtual QString save_file_name(const QString& title, const QString& suggested,
                                   const QString& filter) = 0;
    // The file the user picks to open; an empty text when cancelled.
    virtual QString open_file_name(const QString& title, const QString& filter) = 0;
    // Where the program keeps files it can make again (the pictures of bank files).
    virtual QString cache_folder() = 0;
    // Where the class the learner joined is kept: the configuration folder of the program.
    virtual QString class_folder() = 0;
    virtual void end_program() = 0;
};

// The user's cache folder of the program, ~/.cache/veltrixtest ($XDG_CACHE_HOME honoured).
QString default_cache_folder();

// The desktop: Qt's screens, message boxes, event loops and the per-user settings store, an
// INI file (application key "veltrixtest", section "stuff") that each save replaces whole.
class QtPlatform : public Platform {
  public:
    // An empty settings file means the user's own store, ~/.config/veltrixtest/veltrixtest.conf;
    // an empty history file keeps none.
    explicit QtPlatform(const QString& settings_file = {}, const QString& history_file = {});
    ~QtPlatform() override;

    QSizeF screen_size() override;
    QMarginsF frame_margins(Form& form) override;
    void set_busy_pointer(bool busy) override;
    void message_box(const QString& text, const QString& title) override;
    void run_modal(Form& form) override;
    QDateTime now() override;
    std::int64_t fine_clock() override;
    bool open_url(const QString& url) override;
    StoredSettings read_settings() override;
    bool write_settings(const SettingTexts& texts) override;
    QString settings_file() override;
    QString history_file() override;
    bool confirm(const QString& text, const QString& title, const QString& yes,
                 const QString& no) override;
    QString save_file_name(const QString& title, const QString& suggested,
                           const QString& filter) override;
    QString open_file_name(const QString& title, const QString& filter) override;
    QString cache_folder() override { return default_cache_folder(); }
    QString class_folder() override;
    void end_program() override;

  private:
    QString settings_file_;
    QString history_file_;
    bool busy_ = false;
    QMarginsF last_frame_;  // frames look alike on one desktop
};

// The message box the desktop shows: the text can be selected and copied (an address, a
// mail's subject, a file's path), with the mouse or the keyboard.
std::unique_ptr<QMessageBox> make_message_box(const QString& text, const QString& title);
// The dialog that picks a file to open, its columns shown whole.
std::unique_ptr<QFileDialog> make_open_dialog(QWidget* parent, const QString& title,
                                              const QString& filter);

// The clock reading to the second.
QDateTime to_second(const QDateTime& moment);
