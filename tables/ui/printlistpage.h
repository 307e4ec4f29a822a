#pragma once

#include "tablesstate.h"

#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dovrin::ui {
class FrmPP;
class Grid;
} // namespace dovrin::ui

namespace dovrin::tables {

/// Tab 1 of the main form: a list of tables read by kind, age and order, marked and printed
/// with numbered pages.
class PrintListPage : public QWidget {
    Q_OBJECT
public:
    /// `levelText` gives the altitude combo's text for the tables' headings.
    PrintListPage(TablesState &state, ui::FrmPP &preview, std::function<QString()> levelText, QWidget *parent = nullptr);

    void retranslate();
    ui::Grid *grid() const { return m_grid; }

    void ReadPrintList();
    void markOrRemoveAll();
    void toggleRow(int row);
    void PrintTableList();

private:
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_state.language, af, en); }
    bool itemsOrder() const;

    TablesState &m_state;
    ui::FrmPP &m_preview;
    std::function<QString()> m_levelText;

    ui::Grid *m_grid = nullptr;
    QGroupBox *m_itemsFrame = nullptr, *m_ageFrame = nullptr, *m_orderFrame = nullptr;
    std::array<QRadioButton *, 2> m_optOff{};
    std::array<QRadioButton *, 3> m_optAgeP{};
    std::array<QRadioButton *, 2> m_optSort{};
    QPushButton *m_cmdPRead = nullptr, *m_cmdPKies = nullptr, *m_cmdPWys = nullptr;
    QLabel *m_logo = nullptr;
};

} // namespace dovrin::tables
