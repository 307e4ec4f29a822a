#pragma once

#include "tables/ui/tablesstate.h"
#include "common/ui/bilingualform.h"
#include "common/ui/firstpaint.h"
#include "common/ui/formfwd.h"
#include "common/ui/moduleapp.h"

namespace dovrin::tables {

class PrintListPage;
class TablePage;

/// The main form of the points-table program: tab 0 the tables, tab 1 the print list.
class TablesForm : public ui::BilingualForm {
    Q_OBJECT
public:
    /// Opens the data and makes the form; a file or table that cannot be read is shown and
    /// gives nullptr, and the program ends. Opened AfterFirstPaint (the program's start), the form
    /// shows first, its pages off, and reads and checks the files once its window has painted; a file
    /// or table that cannot be read is then shown and the program ends.
    static TablesForm *create(const ui::ModuleStart &start, ui::Opening opening = ui::Opening::AtOnce);
    TablesForm(const ui::ModuleStart &start, TablesData data, QWidget *parent = nullptr);
    ~TablesForm() override;

    TablePage *tablePage() const { return m_tablePage; }
    PrintListPage *printListPage() const { return m_printListPage; }
    ui::PreviewForm *preview() const { return m_preview; }
    QTabWidget *tabs() const { return m_tabs; }

protected:
    void retranslate() override;

private:
    /// Reads and checks the files once the window has painted and shows what they hold.
    void openAfterFirstPaint(const QString &programFolder);

    TablesState m_state;
    ui::PreviewForm *m_preview = nullptr;
    QTabWidget *m_tabs = nullptr;
    TablePage *m_tablePage = nullptr;
    PrintListPage *m_printListPage = nullptr;
    QPushButton *m_languageButton = nullptr;
    QPushButton *m_exitButton = nullptr;
    QLabel *m_ownerLabel = nullptr;
};

} // namespace dovrin::tables
