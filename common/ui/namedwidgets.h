#pragma once

#include <QString>
#include <QVBoxLayout>
#include <QWidget>

class QCheckBox;
class QLabel;

namespace dovrin::ui {

/// A control made with its object name, the name the tests and the stored settings know it by.
template <typename W> W *named(const QString &name, QWidget *parent = nullptr)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    return w;
}

/// A check box with its name and first state.
QCheckBox *namedCheck(const QString &name, bool checked, QWidget *parent);

/// `count` controls stacked in `frame` (option buttons, check boxes), named by `pattern` with their
/// index ("optMetode%1"), into `out`.
template <typename W> void namedColumn(QWidget *frame, const QString &pattern, int count, W **out)
{
    auto *column = new QVBoxLayout(frame);
    for (int i = 0; i < count; ++i) {
        out[i] = named<W>(pattern.arg(i), frame);
        column->addWidget(out[i]);
    }
}

/// A caption that labels `input` for a screen reader and is never shown. On Linux a combo box is
/// heard by the label it is labelled by, its accessible name being its value there; use this where
/// the form shows no caption of its own beside the box. The caller sets its text.
QLabel *unseenCaption(QWidget *input, const QString &name);

} // namespace dovrin::ui
