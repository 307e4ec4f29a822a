/*
 * Takes the table row by row, choosing a text and then its setter by a chain of casts, so that a
 * widget no cast matches gets a window title.
 */
#include "common/ui/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace dovrin::ui {

namespace {

// A null `en` falls back to `af`; `af` itself has no fallback.
QString pick(Language language, const char16_t *af, const char16_t *en)
{
    return QString::fromUtf16(language == Language::English && en ? en : af);
}

} // namespace

void setCaptions(Language language, std::initializer_list<Caption> captions)
{
    for (const Caption &c : captions) {
        Q_ASSERT(c.widget && c.af);
        const QString text = pick(language, c.af, c.en);
        if (auto *button = qobject_cast<QAbstractButton *>(c.widget))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(c.widget))
            label->setText(text);
        else if (auto *frame = qobject_cast<QGroupBox *>(c.widget))
            frame->setTitle(text);
        else if (auto *edit = qobject_cast<QLineEdit *>(c.widget))
            edit->setText(text);
        else
            c.widget->setWindowTitle(text);
        // A row with only `tipEn` sets no tip, and the widget's present one stays.
        if (c.tipAf)
            c.widget->setToolTip(pick(language, c.tipAf, c.tipEn));
    }
}

} // namespace dovrin::ui
