#include "forms/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <utility>
#include <vector>

namespace {

// Without Arial the desktop draws its metric twin, the face the program's package brings
// along; named at once, it spares the search for a stand-in at each new size.
bool is_missing_arial(const QString& family) {
    static const bool missing = !QFontDatabase::families().contains(QLatin1String("Arial"));
    return missing && family == QLatin1String("Arial");
}

}  // namespace

QFont design_font(const QString& family, double points, bool bold) {
    // The designs name the classic dialog face; the system's narrow sans-serif face stands in.
    QFont font;
    font.setStyleHint(family == QLatin1String("Courier New") ? QFont::Monospace : QFont::SansSerif);
    font.setFamily(family == QLatin1String("MS Sans Serif") || is_missing_arial(family)
                       ? QStringLiteral("Liberation Sans")
                       : family);
    font.setBold(bold);
    if (points >= 1.0 && points <= 2048) {
        font.setPointSizeF(points);
    }
    return font;
}

void use_dialog_font() {
    // Every control takes its font from the design, but a one-line box lays its text out once
    // in the default font before that: with the desktop's font as the default, the first window
    // would load a face it never draws.
    static const bool done = [] {
        // What Qt shows itself keeps the font the desktop gives it.
        std::vector<std::pair<const char*, QFont>> kept;
        for (const char* kind : {"QMessageBox", "QFileDialog", "QMenu", "QTipLabel"}) {
            kept.emplace_back(kind, QApplication::font(kind));
        }
        QApplication::setFont(design_font(QStringLiteral("MS Sans Serif"), 8.25, false));
        for (const auto& [kind, font] : kept) {
            QApplication::setFont(font, kind);
        }
        return true;
    }();
    (void)done;
}

QFont desktop_font() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}
