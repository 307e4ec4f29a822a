#pragma once

#include "tables/ui/pagecontext.h"
#include "common/core/language.h"
#include "common/ui/formfwd.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace dovrin::tables {

/// Tab 1 of the main form: a list of tables read by kind, age and order, marked and printed
/// with numbered pages.
class PrintListPage : public QWidget, protected PageContext {
    Q_OBJECT
public:
    /// `levelText` gives the altitude combo's text for the tables' headings.
    PrintListPage(TablesState &state, ui::PreviewForm &preview, std::function<QString()> levelText,
                  QWidget *parent = nullptr);

    void retranslate();
    ui::Grid *grid() const { return m_grid; }

    void readPrintList();
    void markOrRemoveAll();
    void toggleRow(int row);
    void printTableList();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool itemsOrder() const;
    void showLogo();
    /// Says on the status line what a button did, in the form's language (again after a switch).
    void tell(BiText done);

    std::function<QString()> m_levelText;

    ui::Grid *m_grid = nullptr;
    QGroupBox *m_itemsFrame = nullptr, *m_ageFrame = nullptr, *m_orderFrame = nullptr;
    std::array<QRadioButton *, 2> m_officialOptions{};
    std::array<QRadioButton *, 3> m_printAgeOptions{};
    std::array<QRadioButton *, 2> m_orderOptions{};
    QPushButton *m_readButton = nullptr, *m_markAllButton = nullptr, *m_showListButton = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_status = nullptr;
    BiText m_told;
    std::optional<Language> m_logoLanguage; ///< the logo's drawn, none before the page first shows
};

} // namespace dovrin::tables
