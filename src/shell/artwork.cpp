/*
 * Supplies the program's pictures and icon, and delays setting the application-wide icon. A
 * one-shot event filter on the first window waits for its first paint. It then removes and deletes
 * itself, and sets the icon on a later turn of the event loop.
 */
#include "shell/artwork.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "shell/drawings.h"

namespace {

class IconOnFirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen, not inside it.
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(program_icon()); });
            deleteLater();
        }
        // Returning false every time lets the paint go on to the window.
        return false;
    }
};

}  // namespace

Artwork banner_picture() {
    return {banner_size, draw_banner, banner_as_built};
}

Artwork side_picture() {
    return {side_band_size, draw_side_band};
}

QIcon program_icon() {
    QIcon icon;
    for (int size : {48, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void set_program_icon_once_shown(QWidget& first_window) {
    first_window.installEventFilter(new IconOnFirstPaint(&first_window));
}
