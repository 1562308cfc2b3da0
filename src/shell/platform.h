#pragma once

#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <memory>

class Form;
class QSettings;

// Everything the program asks of its surroundings. The real program uses QtPlatform; the
// tests use a scripted platform that answers message boxes and modal windows at once.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual QSizeF screen_size() = 0;  // twips
    virtual void set_busy_pointer(bool busy) = 0;
    virtual void message_box(const QString& text, const QString& title) = 0;
    // Shows the form modal and returns once it has been hidden or unloaded.
    virtual void run_modal(Form& form) = 0;
    virtual QDateTime now() = 0;  // to the second
    virtual void open_url(const QString& url) = 0;
    virtual QString read_setting(const QString& key) = 0;  // empty when missing
    virtual void write_setting(const QString& key, const QString& text) = 0;
    // Makes what was written last; false when the store could not keep it.
    virtual bool sync_settings() = 0;
    virtual QString settings_file() = 0;  // where the settings are kept, for messages
    virtual void end_program() = 0;
};

// The desktop: Qt's screens, message boxes, event loops and the per-user settings store
// (application key "veltrixtest", section "stuff").
class QtPlatform : public Platform {
  public:
    // An empty settings file means the user's own store.
    explicit QtPlatform(const QString& settings_file = {});
    ~QtPlatform() override;

    QSizeF screen_size() override;
    void set_busy_pointer(bool busy) override;
    void message_box(const QString& text, const QString& title) override;
    void run_modal(Form& form) override;
    QDateTime now() override;
    void open_url(const QString& url) override;
    QString read_setting(const QString& key) override;
    void write_setting(const QString& key, const QString& text) override;
    bool sync_settings() override;
    QString settings_file() override;
    void end_program() override;

  private:
    void open_settings();

    QString settings_file_;
    std::unique_ptr<QSettings> settings_;
    bool busy_ = false;
};

// The clock reading to the second.
QDateTime to_second(const QDateTime& moment);
