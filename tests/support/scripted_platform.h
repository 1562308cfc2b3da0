#pragma once

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <functional>
#include <vector>

#include "forms/platform.h"

// A platform for tests: a fixed screen, a clock the test sets, settings kept in memory (or in
// a real settings file), and modal windows and message boxes answered at once.
class ScriptedPlatform : public Platform {
  public:
    struct Message {
        QString text;
        QString title;
    };

    QSizeF screen{12000, 9000};
    QMarginsF frame;  // twips; none unless a test gives the windows a frame
    QDateTime clock{QDate(2026, 1, 5), QTime(9, 0, 0)};
    QMap<QString, QString> settings;
    bool settings_fail = false;  // the store keeps nothing: a read-only or full folder
    QStringList written;         // the keys saved, in order
    QString settings_path = QStringLiteral("/home/learner/.config/veltrixtest/veltrixtest.conf");
    QString history_path;  // none: no history is kept
    bool confirms = true;  // the answer to a question box, which is recorded as a message
    QString save_as;       // the file the user picks to save to; none: cancelled
    QString open_as;       // the file the user picks to open; none: cancelled
    QString class_path;    // where a class joined is kept; none: it cannot be kept
    QString cache_path;    // the cache folder; a test that opens bank files gives one
    std::vector<Message> messages;
    QStringList opened_urls;
    bool opens_urls = true;   // false: the desktop has nothing that opens a link
    QStringList modal_forms;  // names of the forms shown modal, in order
    bool ended = false;
    bool busy = false;

    // Runs while a modal form is up; the form is hidden afterwards, as its Close button does.
    std::function<void(Form&)> on_modal;
    // Runs while a message box is up, before it is dismissed.
    std::function<void(const Message&)> on_message;

    QSizeF screen_size() override { return screen; }
    QMarginsF frame_margins(Form&) override { return frame; }
    void set_busy_pointer(bool b) override { busy = b; }
    void message_box(const QString& text, const QString& title) override;
    void run_modal(Form& form) override;
    QDateTime now() override { return clock; }
    std::int64_t fine_clock() override { return clock.toMSecsSinceEpoch() * 1000000; }
    bool open_url(const QString& url) override {
        opened_urls << url;
        return opens_urls;
    }
    StoredSettings read_settings() override { return {settings, false, {}}; }
    bool write_settings(const SettingTexts& texts) override {
        if (settings_fail) {
            return false;  // and the store holds what it held
        }
        for (const auto& [key, text] : texts) {
            settings[key] = text;
            written << key;
        }
        return true;
    }
    QString settings_file() override { return settings_path; }
    QString history_file() override { return history_path; }
    bool confirm(const QString& text, const QString& title, const QString&,
                 const QString&) override {
        messages.push_back({text, title});
        return confirms;
    }
    QString save_file_name(const QString&, const QString&, const QString&) override {
        return save_as;
    }
    QString open_file_name(const QString&, const QString&) override { return open_as; }
    QString cache_folder() override { return cache_path; }
    QString class_folder() override { return class_path; }
    void end_program() override { ended = true; }
};
