#pragma once

#include "calculator.h"
#include "pagecontext.h"
#include "ui/formfwd.h"

#include <QWidget>

#include <array>

namespace dovrin::tables {

/// Tab 0 of the main form: the table grid with its filters and marking, the points calculator,
/// the altitude level and the documents of the marked tables.
class TablePage : public QWidget, protected PageContext {
    Q_OBJECT
public:
    TablePage(TablesState &state, ui::FrmPP &preview, QWidget *parent = nullptr);

    void retranslate();

    /// Refills the grid from the points table under the filters in force; drops every mark.
    void FillTableGrid();
    /// The text of the altitude combo, as the documents' headings name it.
    QString levelText() const;
    /// Sets the altitude level from the combo: its entry's position, -1 for a typed text.
    void readAltitudeLevel();

    ui::Grid *grid() const { return m_grid; }
    PerformanceForm performanceForm() const { return m_form; }

    // The buttons' actions.
    void toggleFilter();
    void selectAllOrNone();
    void markGroup();
    void clickRow(int row);
    /// The calculator takes the entry frame of the current row's kind.
    void followRow(int row);
    void ComputeTablePoints();
    void ComputePerformance();
    void PrintMarkedTables();
    void CompareTables();
    void PrintAltitudeAdjustments();

private:
    void buildGrid();
    void buildFilterFrame();
    void buildGroupFrame();
    void buildCalculator();
    void showPerformanceForm(PerformanceForm form);
    std::array<QLineEdit *, 3> performanceBoxes() const;
    std::vector<TableRowValues> markedRows() const;
    TableRowValues rowValues(int row) const;
    QString allItemsText() const { return t(u"Alle items", u"All events"); }

    PerformanceForm m_form = PerformanceForm::Single;
    bool m_filterOpen = false;
    bool m_selectAllNext = true;
    int m_itemFilter = AllItems;
    int m_ageFilter = AllAges;

    ui::Grid *m_grid = nullptr;
    // Filter frame
    QGroupBox *m_filterFrame = nullptr;
    std::array<QRadioButton *, 2> m_optAge{};
    std::array<QRadioButton *, 3> m_optFilter{};
    QPushButton *m_cmdFilter = nullptr;
    QPushButton *m_cmdSelect = nullptr;
    // Group frame
    QGroupBox *m_groupFrame = nullptr;
    QLabel *m_label8 = nullptr, *m_label9 = nullptr, *m_label10 = nullptr;
    QLineEdit *m_txtVan = nullptr, *m_txtTot = nullptr;
    QComboBox *m_cmbItems = nullptr;
    std::array<QRadioButton *, 3> m_optGes{};
    QPushButton *m_cmdSelGrp = nullptr;
    // Calculator
    QGroupBox *m_calculator = nullptr;
    QLabel *m_label12 = nullptr, *m_label15 = nullptr, *m_label14 = nullptr;
    std::array<QFrame *, 3> m_entryFrames{};
    QLineEdit *m_txtPres = nullptr, *m_txtPrm1 = nullptr, *m_txtPrs1 = nullptr;
    QLineEdit *m_txtPrh2 = nullptr, *m_txtPrm2 = nullptr, *m_txtPrs2 = nullptr;
    QLineEdit *m_txtTab = nullptr;
    std::array<QRadioButton *, 2> m_optHE{};
    QPushButton *m_cmdBTabel = nullptr, *m_cmdBPres = nullptr;
    QComboBox *m_cmbLevel = nullptr;
    // Documents
    QPushButton *m_cmdDisplay = nullptr, *m_cmdVergelyk = nullptr, *m_cmdAanpas = nullptr;
};

} // namespace dovrin::tables
