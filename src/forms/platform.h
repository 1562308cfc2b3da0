#pragma once

#include <QDateTime>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>

class Form;
class QSettings;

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
    virtual QString read_setting(const QString& key) = 0;  // empty when missing
    virtual void write_setting(const QString& key, const QString& text) = 0;
    // Makes what was written last; false when the store could not keep it.
    virtual bool sync_settings() = 0;
    virtual QString settings_file() = 0;  // where the settings are kept, for messages
    // The learner's history file; empty when no history is to be kept.
    virtual QString history_file() = 0;
    // A yes-or-no question with buttons named for what they do; true for `yes`.
    virtual bool confirm(const QString& text, const QString& title, const QString& yes,
                         const QString& no) = 0;
    // The file to write to, chosen by the user; empty when they cancelled.
    virtual QString save_file_name(const QString& title, const QString& suggested,
                                   const QString& filter) = 0;
    virtual void end_program() = 0;
};

// The desktop: Qt's screens, message boxes, event loops and the per-user settings store
// (application key "veltrixtest", section "stuff").
class QtPlatform : public Platform {
  public:
    // An empty settings file means the user's own store; an empty history file keeps none.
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
    QString read_setting(const QString& key) override;
    void write_setting(const QString& key, const QString& text) override;
    bool sync_settings() override;
    QString settings_file() override;
    QString history_file() override;
    bool confirm(const QString& text, const QString& title, const QString& yes,
                 const QString& no) override;
    QString save_file_name(const QString& title, const QString& suggested,
                           const QString& filter) override;
    void end_program() override;

  private:
    void open_settings();

    QString settings_file_;
    QString history_file_;
    std::unique_ptr<QSettings> settings_;
    bool busy_ = false;
    QMarginsF last_frame_;  // frames look alike on one desktop
};

// The clock reading to the second.
QDateTime to_second(const QDateTime& moment);
