#pragma once

#include "core/language.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QGroupBox;
class QTabWidget;
class QTableWidget;

namespace dovrin::ui {

class Grid;

/// The texts of a form's widgets in both languages, kept where the widgets are made and set again
/// when the form's language changes, so a switch re-applies texts without rebuilding anything.
class FormTexts {
public:
    explicit FormTexts(Language language) : m_language(language) {}

    Language language() const { return m_language; }
    /// Sets every text in `language`.
    void apply(Language language);

    /// Runs `set` now and after every language change; for texts no helper below covers.
    void add(std::function<void(Language)> set);
    /// A widget with setText (button, label, line edit).
    template <class W>
    W *text(W *widget, BiText text)
    {
        QPointer<W> w(widget);
        add([w, text = std::move(text)](Language l) {
            if (w)
                w->setText(text.in(l));
        });
        return widget;
    }
    QGroupBox *title(QGroupBox *box, BiText text);
    void windowTitle(QWidget *window, BiText text);
    void tab(QTabWidget *tabs, QWidget *page, BiText text);
    void accessibleName(QWidget *widget, BiText text);
    /// The column headings of a table.
    void headings(QTableWidget *grid, QList<BiText> headings);
    /// The fixed top row of a Grid.
    void headings(Grid *grid, QList<BiText> headings);

private:
    Language m_language;
    std::vector<std::function<void(Language)>> m_sets;
};

} // namespace dovrin::ui
