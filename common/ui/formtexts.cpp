#include "formtexts.h"

#include "grid.h"

#include <QGroupBox>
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

QGroupBox *FormTexts::title(QGroupBox *box, BiText text)
{
    QPointer<QGroupBox> b(box);
    add([b, text = std::move(text)](Language l) {
        if (b)
            b->setTitle(text.in(l));
    });
    return box;
}

void FormTexts::windowTitle(QWidget *window, BiText text)
{
    QPointer<QWidget> w(window);
    add([w, text = std::move(text)](Language l) {
        if (w)
            w->setWindowTitle(text.in(l));
    });
}

void FormTexts::tab(QTabWidget *tabs, QWidget *page, BiText text)
{
    QPointer<QTabWidget> t(tabs);
    QPointer<QWidget> p(page);
    add([t, p, text = std::move(text)](Language l) {
        if (t && p)
            t->setTabText(t->indexOf(p), text.in(l));
    });
}

void FormTexts::accessibleName(QWidget *widget, BiText text)
{
    QPointer<QWidget> w(widget);
    add([w, text = std::move(text)](Language l) {
        if (w)
            w->setAccessibleName(text.in(l));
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
