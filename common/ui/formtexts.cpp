/*
 * Each text is kept as a closure that writes it into its widget in a given language. Adding one
 * runs it at once, and a language change runs the whole list again in the order it was added. The
 * closures hold their widgets through QPointer, so a text whose widget has been deleted is
 * skipped.
 */
#include "common/ui/formtexts.h"

#include "common/ui/grid.h"

#include <QTabWidget>
#include <QTableWidget>

namespace dovrin::ui {

void FormTexts::apply(Language language)
{
    m_language = language;
    for (const auto &set : m_sets)
        set(language);
}

void FormTexts::add(std::function<void(Language)> set)
{
    set(m_language);
    m_sets.push_back(std::move(set));
}

void FormTexts::tab(QTabWidget *tabs, QWidget *page, BiText text)
{
    QPointer<QTabWidget> t(tabs);
    QPointer<QWidget> p(page);
    add([t, p, text = std::move(text)](Language l) {
        // The page's place is looked up at each run, so the text follows a tab that has moved.
        if (t && p)
            t->setTabText(t->indexOf(p), text.in(l));
    });
}

void FormTexts::headings(QTableWidget *grid, QList<BiText> headings)
{
    QPointer<QTableWidget> g(grid);
    add([g, headings = std::move(headings)](Language l) {
        if (!g)
            return;
        for (int c = 0; c < headings.size() && c < g->columnCount(); ++c) {
            QTableWidgetItem *it = g->horizontalHeaderItem(c);
            if (!it)
                g->setHorizontalHeaderItem(c, it = new QTableWidgetItem);
            it->setText(headings[c].in(l));
        }
    });
}

void FormTexts::headings(Grid *grid, QList<BiText> headings)
{
    QPointer<Grid> g(grid);
    add([g, headings = std::move(headings)](Language l) {
        if (!g)
            return;
        QStringList texts;
        for (const BiText &h : headings)
            texts << h.in(l);
        g->setHeadings(texts);
    });
}

} // namespace dovrin::ui
