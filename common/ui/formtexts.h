#pragma once

#include "common/core/language.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QTabWidget;
class QTableWidget;

namespace dovrin::ui {

class Grid;

/// The texts of a form's widgets in both languages, kept where the widgets are made and set again
/// when the form's language changes, so a switch re-applies texts without rebuilding anything.
class FormTexts {
public:
    explicit FormTexts(Language language) : m_language(language) { }

    /// Sets every text in `language`.
    void apply(Language language);

    /// Runs `set` now and after every language change; for texts no helper below covers.
    void add(std::function<void(Language)> set);
    /// A widget with setText (button, label, line edit).
    template <class W> W *text(W *widget, BiText text)
    {
        bind(widget, &W::setText, std::move(text));
        return widget;
    }
    void windowTitle(QWidget *window, BiText text) { bind(window, &QWidget::setWindowTitle, std::move(text)); }
    void accessibleName(QWidget *widget, BiText text) { bind(widget, &QWidget::setAccessibleName, std::move(text)); }
    void tab(QTabWidget *tabs, QWidget *page, BiText text);
    /// The column headings of a table.
    void headings(QTableWidget *grid, QList<BiText> headings);
    /// The fixed top row of a Grid.
    void headings(Grid *grid, QList<BiText> headings);

private:
    template <class W, class Setter> void bind(W *widget, Setter set, BiText text)
    {
        QPointer<W> w(widget);
        add([w, set, text = std::move(text)](Language l) {
            if (w)
                (w.data()->*set)(text.in(l));
        });
    }

    Language m_language;
    std::vector<std::function<void(Language)>> m_sets;
};

} // namespace dovrin::ui
