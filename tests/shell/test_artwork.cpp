#include <QImage>
#include <QtTest>

#include "program.h"
#include "scripted_platform.h"
#include "shell/artwork.h"
#include "shell/drawings.h"
#include "ui.h"

namespace {

// Neighbouring device pixels x = 2i and 2i + 1 whose lightness differs by more than a
// third of the range. Both lie inside one pixel of a 1x picture: stretched to twice its
// size such a picture changes there by at most a quarter of its own steps (smooth
// stretching) or not at all (nearest pixel).
int sharp_steps_within_pixels(const QImage& image) {
    int steps = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            steps += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x + 1, y))) > 85;
        }
    }
    return steps;
}

}  // namespace

class TestArtwork : public QObject {
    Q_OBJECT
  private slots:
    // At a display scale of 2 the banner is drawn for the screen's pixels, not stretched
    // from a picture of half its size.
    void banner_is_drawn_at_the_device_pixel_ratio() {
        ScriptedPlatform platform;
        Program program(platform);
        program.welcome.load();
        QWidget* banner = control_of(program.welcome, QStringLiteral("Image1"))->widget();

        QImage image(banner->size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        banner->render(&image);

        QImage half(banner->size(), QImage::Format_RGB32);
        banner->render(&half);
        QCOMPARE(sharp_steps_within_pixels(
                     half.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                 0);
        QVERIFY2(sharp_steps_within_pixels(image) > 50,
                 qPrintable(QString::number(sharp_steps_within_pixels(image))));
        program.shutdown_windows();
    }

    // The banner the build drew is the banner drawn now, pixel for pixel, wherever the window
    // stands (not just the bare background); a ratio it was not drawn for is drawn.
    void banner_as_built_is_the_banner_drawn() {
        QVERIFY(banner_as_built(1));
        QVERIFY(!banner_as_built(1.5));
        auto painted = [](const Artwork& artwork) {
            QImage image(banner_size + QSize(20, 10), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            paint_artwork(painter, QRectF(QPointF(13, 7), banner_size), artwork);
            return image;
        };
        const QImage built = painted(banner_picture());
        QCOMPARE(built, painted({banner_size, draw_banner}));
        QVERIFY(built != painted({}));
    }

    // The banner's lettering stays clear of the welcome window's right edge, which hides the
    // last pixels of the picture: the band next to the edge is background only.
    void banner_text_stays_clear_of_the_edge() {
        ScriptedPlatform platform;
        Program program(platform);
        program.welcome.load();
        QWidget* window = program.welcome.window();
        QWidget* banner = control_of(program.welcome, QStringLiteral("Image1"))->widget();
        QImage image(window->size(), QImage::Format_RGB32);
        window->render(&image);
        int lettering = 0;
        for (int y = banner->y(); y < banner->y() + banner->height(); ++y) {
            for (int x = window->width() - 14; x < window->width(); ++x) {
                lettering += qGray(image.pixel(x, y)) > 170;
            }
        }
        QCOMPARE(lettering, 0);
        program.shutdown_windows();
    }

    // The icon waits for the first window, then reaches it and every window after it.
    void icon_arrives_once_the_first_window_has_painted() {
        ScriptedPlatform platform;
        Program program(platform);
        program.welcome.load();
        set_program_icon_once_shown(*program.welcome.window());
        QVERIFY(program.welcome.window()->windowIcon().isNull());
        program.welcome.window()->repaint();
        QTRY_VERIFY(!program.welcome.window()->windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().availableSizes().size(), 3);
        program.shutdown_windows();
    }
};

QTEST_MAIN(TestArtwork)

#include "test_artwork.moc"
