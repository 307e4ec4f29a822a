#include "common/ui/windowfit.h"

#include "common/ui/columnfit.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace dovrin::ui {

namespace {

constexpr char FittedProperty[] = "dovrinFitted";
// Where a window's frame was meant to stand while the window system had not told the frame yet.
constexpr char FrameAtProperty[] = "dovrinFrameAt";

// Part of a larger screen's extra room that a window takes when it opens.
constexpr double Growth = 0.75;
// A title bar and thin borders, for a window whose frame the window system has not told yet.
constexpr QSize GuessedFrame(8, 32);

class LayoutRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *view = qobject_cast<QTableView *>(watched))
                ColumnFit::of(view);
        } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && !w->property(FittedProperty).toBool() && !qobject_cast<QMenu *>(w)
                && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip
                     || w->windowType() == Qt::SplashScreen)) {
                w->setProperty(FittedProperty, true);
                fitToScreen(w);
            }
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Paint) && watched->isWidgetType()) {
            // Some window managers place the inside of a window where its frame was asked for, which
            // puts the title bar above the screen: once the frame is known, the frame goes there.
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow()) {
                const QVariant at = w->property(FrameAtProperty);
                if (at.isValid() && w->frameGeometry().size() != w->size()) {
                    w->setProperty(FrameAtProperty, QVariant());
                    if (w->frameGeometry().topLeft() != at.toPoint())
                        w->move(at.toPoint());
                }
            }
        }
        return false;
    }
};

class DataTip : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        if (!label || event->type() != QEvent::ToolTip || !label->toolTip().isEmpty())
            return false;
        if (label->sizeHint().width() > label->width()) {
            const QString whole = label->textFormat() == Qt::RichText ? label->text() : label->text().toHtmlEscaped();
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), u"<p>"_qs + whole + u"</p>"_qs, label);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
};

} // namespace

void showsData(QLabel *label)
{
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
    label->setMinimumWidth(0);
    label->installEventFilter(new DataTip(label));
}

QSize openingSize(QSize design, QSize minimum, QSize available)
{
    const auto grow = [](int want, int least, int room) {
        int size = std::max(want, least);
        if (room > size)
            size += int((room - size) * Growth);
        return std::min(size, room);
    };
    return {grow(design.width(), minimum.width(), available.width()),
            grow(design.height(), minimum.height(), available.height())};
}

void fitToScreen(QWidget *window, const QWidget *keepClear)
{
    window->setProperty(FittedProperty, true);
    QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen *screen = parent && parent->isVisible() ? parent->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The frame the window system adds: known once a window has shown, else taken from its parent
    // or guessed (a title bar and thin borders).
    QSize frame = window->frameGeometry().size() - window->size();
    if (frame.isEmpty() && parent && parent->isVisible())
        frame = parent->frameGeometry().size() - parent->size();
    bool guessed = false;
    if (frame.isEmpty() && QGuiApplication::platformName() != u"offscreen"_qs) {
        frame = GuessedFrame;
        guessed = true;
    }
    const QSize inside = room.size() - frame;
    QSize size = window->size();
    if (window->minimumSize() != window->maximumSize()) {
        const QSize design = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        // Message boxes and small dialogs keep their own size; windows with room to use grow.
        size = parent ? design.expandedTo(least).boundedTo(inside) : openingSize(design, least, inside);
        size = size.boundedTo(window->maximumSize());
        window->resize(size);
    }
    const QSize outer = size + frame;
    const auto onScreen = [&](QPoint at) {
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
        return at;
    };
    const QRect over = parent && parent->isVisible() ? parent->frameGeometry() : room;
    QPoint at = onScreen(over.center() - QPoint(outer.width() / 2, outer.height() / 2));
    if (keepClear && keepClear->isVisible()) {
        const QRect keep(keepClear->mapToGlobal(QPoint()), keepClear->size());
        const QPoint sides[] = {at, onScreen({room.left(), at.y()}),
                                onScreen({room.right() + 1 - outer.width(), at.y()})};
        for (const QPoint &side : sides)
            if (!QRect(side, outer).intersects(keep)) {
                at = side;
                break;
            }
    }
    window->move(at);
    window->setProperty(FrameAtProperty, guessed ? QVariant(at) : QVariant());
}

void installLayoutRules()
{
    static LayoutRules *rules = nullptr;
    if (rules || !qApp)
        return;
    rules = new LayoutRules(qApp);
    qApp->installEventFilter(rules);
}

} // namespace dovrin::ui
