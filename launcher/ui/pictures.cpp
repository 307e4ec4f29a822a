/*
 * Paints four fixed illustrations with QPainter and looks after the logo file on disk. drawPicture
 * prepares the image and painter, then hands the whole image rectangle to one file-local draw
 * function, which takes its proportions from that rectangle so the picture scales with the
 * requested size. ensureDummyPicture sends the track through the same route and stores it as
 * Dummy.bmp. logoFile falls back on that path without checking that the file exists, so
 * ensureDummyPicture has to succeed before the fallback can be loaded.
 */
#include "launcher/ui/pictures.h"

#include "common/core/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace dovrin::launcher::ui {

namespace {

const QColor kTrackRed(178, 60, 44);
const QColor kGrass(74, 148, 72);
const QColor kDarkBlue(0, 0, 192);

// Works from back to front: the grass is painted over the red oval, so what stays visible of the
// red is a ring six lanes wide.
void drawTrack(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(233, 240, 250));
    const qreal lanes = 6;
    // For a 300 x 200 picture the margins are 18 and 24, outer is 264 x 152, a lane is 6.84 wide,
    // and the field, inset by six lanes, is about 182 x 70.
    const QRectF outer = r.adjusted(r.width() * 0.06, r.height() * 0.12, -r.width() * 0.06, -r.height() * 0.12);
    const qreal laneWidth = outer.height() * 0.045;
    // A corner radius of half the height turns the short ends into semicircles. Insetting the
    // rectangle shortens the radius by the same amount, so the lane lines stay concentric.
    auto oval = [](const QRectF &b) {
        QPainterPath path;
        path.addRoundedRect(b, b.height() / 2, b.height() / 2);
        return path;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(kTrackRed);
    p.drawPath(oval(outer));
    const QRectF field = outer.adjusted(laneWidth * lanes, laneWidth * lanes, -laneWidth * lanes, -laneWidth * lanes);
    p.setBrush(kGrass);
    p.drawPath(oval(field));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, qMax<qreal>(1, laneWidth * 0.12)));
    // Five lines separate six lanes; the outer and inner edges already show by their change of
    // colour.
    for (int i = 1; i < lanes; ++i)
        p.drawPath(oval(outer.adjusted(laneWidth * i, laneWidth * i, -laneWidth * i, -laneWidth * i)));
    // Finish line on the home straight.
    const qreal x = outer.center().x() + outer.width() * 0.18;
    p.setPen(QPen(Qt::white, qMax<qreal>(2, laneWidth * 0.3)));
    // At 300 x 200 the line stands 47.5 right of the centre and the straight reaches 56, so it
    // crosses the lanes before the bend begins.
    p.drawLine(QPointF(x, field.bottom()), QPointF(x, outer.bottom()));
    // A long-jump pit and a throwing circle on the infield.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 204, 150));
    p.drawRect(QRectF(field.left() + field.width() * 0.3, field.center().y() - field.height() * 0.08,
                      field.width() * 0.4, field.height() * 0.16));
    p.setBrush(Qt::white);
    const qreal c = field.height() * 0.09;
    p.drawEllipse(QPointF(field.left() + field.width() * 0.18, field.center().y()), c, c);
}

void drawStopwatch(QPainter &p, const QRectF &r)
{
    // The centre sits below the middle to leave room for the crown. With a height of 100 and
    // enough width, the radius is 38.25, the crown starts at about 8 and the dial ends at about
    // 95.
    const qreal d = qMin(r.width(), r.height() * 0.85);
    const QPointF centre(r.center().x(), r.top() + r.height() * 0.57);
    const qreal radius = d / 2 * 0.9;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(centre.x() - radius * 0.16, centre.y() - radius * 1.28, radius * 0.32, radius * 0.22), 3,
                      3);
    // The neck overlaps the crown above it, and the dial painted next covers its lower end.
    p.drawRect(QRectF(centre.x() - radius * 0.07, centre.y() - radius * 1.1, radius * 0.14, radius * 0.14));
    p.setBrush(kDarkBlue);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius * 0.86, radius * 0.86);
    p.setPen(QPen(Qt::black, qMax<qreal>(1, radius * 0.03)));
    for (int i = 0; i < 60; ++i) {
        // Angles run clockwise from twelve o'clock: y grows downwards, hence the minus before the
        // cosine. Mark 15 is at 90 degrees, which gives (1, 0), three o'clock.
        const qreal a = qDegreesToRadians(i * 6.0);
        const qreal inner = i % 5 == 0 ? 0.68 : 0.76;
        p.drawLine(centre + QPointF(qSin(a), -qCos(a)) * radius * inner,
                   centre + QPointF(qSin(a), -qCos(a)) * radius * 0.82);
    }
    const qreal a = qDegreesToRadians(50.0);
    p.setPen(QPen(QColor(200, 0, 0), qMax<qreal>(2, radius * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(qSin(a), -qCos(a)) * radius * 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, radius * 0.07, radius * 0.07);
}

void drawDataSets(QPainter &p, const QRectF &r)
{
    // Two stacks of disks with an arrow from one to the other: a copy of the data.
    auto stack = [&](const QRectF &b, const QColor &colour) {
        // Slabs are 1.6 h high but only h apart, so they overlap; three of them take 3.6 of the
        // box's 4 h. The lowest is drawn first, so that each higher one covers the top of the one
        // below.
        const qreal h = b.height() / 4;
        for (int i = 2; i >= 0; --i) {
            const QRectF slab(b.left(), b.top() + i * h, b.width(), h * 1.6);
            p.setPen(QPen(colour.darker(150), 1.5));
            p.setBrush(colour);
            QPainterPath side;
            side.moveTo(slab.left(), slab.top() + h * 0.4);
            side.lineTo(slab.left(), slab.bottom() - h * 0.4);
            // Qt sweeps positive angles counter-clockwise, so 180 degrees from the left end passes
            // through the bottom and bulges downwards.
            side.arcTo(QRectF(slab.left(), slab.bottom() - h * 0.8, slab.width(), h * 0.8), 180, 180);
            side.lineTo(slab.right(), slab.top() + h * 0.4);
            side.closeSubpath();
            p.drawPath(side);
            p.setBrush(colour.lighter(130));
            p.drawEllipse(QRectF(slab.left(), slab.top(), slab.width(), h * 0.8));
        }
    };
    const qreal w = r.width() * 0.32;
    stack(QRectF(r.left() + r.width() * 0.04, r.top() + r.height() * 0.12, w, r.height() * 0.7), QColor(70, 110, 200));
    stack(QRectF(r.right() - w - r.width() * 0.04, r.top() + r.height() * 0.12, w, r.height() * 0.7),
          QColor(60, 160, 90));
    const qreal y = r.center().y();
    // The stacks end at 36% and begin again at 64% of the width; the shaft runs from 40% to 60%
    // between them.
    const qreal x1 = r.left() + r.width() * 0.4, x2 = r.right() - r.width() * 0.4;
    p.setPen(QPen(QColor(200, 0, 0), qMax<qreal>(2, r.height() * 0.05), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    const qreal head = r.height() * 0.1;
    p.drawPolygon(
        QPolygonF{QPointF(x2 + head, y), QPointF(x2 - head * 0.2, y - head), QPointF(x2 - head * 0.2, y + head)});
}

void drawPodium(QPainter &p, const QRectF &r)
{
    // At a width of 340 a step is 100 wide and the three start at 17, 120 and 223, leaving gaps of
    // 3. Step heights are shares of the picture's height, measured up from the common base.
    const qreal w = r.width() / 3.4, base = r.bottom() - r.height() * 0.05;
    const struct {
        qreal x, height;
        QColor colour;
        const char *place;
    } steps[] = {
        {r.left() + r.width() * 0.05, 0.45, QColor(192, 192, 200), "2"},
        {r.center().x() - w / 2, 0.7, QColor(232, 190, 40), "1"},
        {r.right() - r.width() * 0.05 - w, 0.3, QColor(200, 130, 70), "3"},
    };
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qMax(8, int(r.height() * 0.22)));
    p.setFont(font);
    for (const auto &s : steps) {
        const QRectF block(s.x, base - r.height() * s.height, w, r.height() * s.height);
        p.setPen(QPen(s.colour.darker(140), 1.5));
        p.setBrush(s.colour);
        p.drawRect(block);
        p.setPen(Qt::white);
        p.drawText(block, Qt::AlignCenter, QString::fromLatin1(s.place));
    }
}

} // namespace

// Each dimension is raised to at least 16 separately: 10 x 40 becomes 16 x 40, and an empty size
// becomes 16 x 16. The result can therefore be larger than what was asked for.
QImage drawPicture(Picture picture, const QSize &size)
{
    // The logo is a whole picture; the others stand on the form's own background.
    QImage image(size.expandedTo(QSize(16, 16)),
                 picture == Picture::Track ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be filled before anything is painted on
    // it.
    image.fill(picture == Picture::Track ? QColor(Qt::white) : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(image.rect());
    switch (picture) {
    case Picture::Track: drawTrack(p, r); break;
    case Picture::Stopwatch: drawStopwatch(p, r); break;
    case Picture::DataSets: drawDataSets(p, r); break;
    case Picture::Podium: drawPodium(p, r); break;
    }
    return image;
}

bool ensureDummyPicture(const QString &programFolder)
{
    const QString path = findInFolder(programFolder, u"Dummy.bmp"_qs);
    if (QFileInfo::exists(path))
        return true;
    // Written beside and renamed, so a half-written picture is never read.
    const QString temp = path + u".new"_qs;
    // The format is named because the suffix ".new" tells QImage nothing about it.
    if (!drawPicture(Picture::Track, QSize(300, 200)).save(temp, "BMP")) {
        QFile::remove(temp);
        return false;
    }
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        // QFile::rename does not overwrite. If another process made the file in the meantime, the
        // rename fails but the picture is there, which counts as success.
        return QFileInfo::exists(path);
    }
    return true;
}

QString logoFile(const QString &programFolder)
{
    const QString own = findInFolder(programFolder, u"Own.bmp"_qs);
    return isOrdinaryFile(own) ? own : findInFolder(programFolder, u"Dummy.bmp"_qs);
}

} // namespace dovrin::launcher::ui
