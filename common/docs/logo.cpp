#include "common/docs/logo.h"

#include "common/docs/fonts.h"

#include "common/core/paths.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <mutex>

namespace dovrin::docs {

namespace {

QImage drawSuiteLogo(Language language)
{
    ensureFontSupport();
    const int size = 360;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 0, 160);
    const QColor red(192, 0, 0);

    // The track: two lanes around a green field, seen from above.
    const QRectF field(40, 70, 280, 150);
    for (int lane = 0; lane < 3; ++lane) {
        const double grow = 10.0 * lane;
        p.setPen(QPen(lane == 2 ? blue : red, lane == 2 ? 8 : 5));
        p.setBrush(lane == 0 ? QBrush(QColor(60, 150, 60)) : QBrush(Qt::NoBrush));
        p.drawRoundedRect(field.adjusted(-grow, -grow, grow, grow), 75 + grow, 75 + grow);
    }
    // A runner's lane line finishing across the straight.
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(QPointF(250, 70), QPointF(250, 220));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(54);
    p.setFont(font);
    p.setPen(blue);
    p.drawText(QRectF(0, 240, size, 60), Qt::AlignCenter, QStringLiteral("DOVRIN"));
    font.setPixelSize(34);
    p.setFont(font);
    p.setPen(red);
    p.drawText(QRectF(0, 295, size, 50), Qt::AlignCenter, tr(language, u"ATLETIEK", u"ATHLETICS"));
    p.end();
    return image;
}

} // namespace

QImage suiteLogo(Language language)
{
    // Drawn once per language: a document of a thousand card headings shares one picture, which
    // the .doc then holds once encoded.
    static std::mutex guard;
    static QImage drawn[2];
    const std::lock_guard lock(guard);
    QImage &logo = drawn[language == Language::Afrikaans ? 0 : 1];
    if (logo.isNull()) {
        // Its own few colours and a light shade of each for the edges: printed, the picture looks the
        // same, and every page that shows it in a .doc carries a few KB instead of tens.
        const QList<QRgb> colours{qRgb(255, 255, 255), qRgb(0, 0, 160),     qRgb(192, 0, 0),     qRgb(60, 150, 60),
                                  qRgb(128, 128, 208), qRgb(224, 128, 128), qRgb(158, 203, 158), qRgb(0, 0, 0)};
        logo = drawSuiteLogo(language).convertToFormat(QImage::Format_Indexed8, colours,
                                                       Qt::ThresholdDither | Qt::AvoidDither);
    }
    return logo;
}

QString ownLogoFile(const QString &programFolder)
{
    const QString path = findInFolder(programFolder, QStringLiteral("Own.bmp"));
    return isOrdinaryFile(path) ? path : QString();
}

} // namespace dovrin::docs
