#pragma once

#include "tables/domain/calculator.h"
#include "tables/ui/pagecontext.h"
#include "common/ui/formfwd.h"

#include <QWidget>

#include <array>

namespace dovrin::tables {

/// Tab 0 of the main form: the table grid with its filters and marking, the points calculator,
/// the altitude level and the documents of the marked tables.
class TablePage : public QWidget, protected PageContext {
    Q_OBJECT
public:
    TablePage(TablesState &state, ui::PreviewForm &preview, QWidget *parent = nullptr);

    void retranslate();
    /// Empties the status line, whose last text speaks the language it was said in.
    void clearStatus();

    /// Refills the grid from the points table under the filters in force; drops every mark.
    void fillTableGrid();
    /// Shows the data read after the page was made: the event list, the meeting's altitude level and
    /// the grid.
    void showData();
    /// The text of the altitude combo, as the documents' headings name it.
    QString levelText() const;
    /// Sets the altitude level from the combo: its entry's position, -1 for a typed text.
    void readAltitudeLevel();

    ui::Grid *grid() const { return m_grid; }
    /// The values of the table on grid row `row`, its events named in `names`.
    TableRowValues rowValues(int row, Language names = Language::Afrikaans) const;
    PerformanceForm performanceForm() const { return m_form; }

    // The buttons' actions.
    void toggleFilter();
    void selectAllOrNone();
    void markGroup();
    void clickRow(int row);
    /// The calculator takes the entry frame of the current row's kind.
    void followRow(int row);
    void computeTablePoints();
    void computePerformance();
    /// Puts the focus on the field that shows a calculated figure.
    void showResult(QLineEdit *box);
    void printMarkedTables();
    void compareTables();
    void printAltitudeAdjustments();

private:
    void fillItemsBox();
    void buildGrid();
    void buildFilterFrame();
    void buildGroupFrame();
    void buildCalculator();
    void showPerformanceForm(PerformanceForm form);
    /// The event of grid row `row` as the status line names it, in the form's language.
    QString eventText(int row) const;
    /// Says why a calculator button did nothing: no table is chosen yet.
    void sayNoTableChosen();
    std::array<QLineEdit *, 3> performanceBoxes() const;
    std::vector<TableRowValues> markedRows(Language names = Language::Afrikaans) const;
    QString allItemsText() const { return t(u"Alle items", u"All events"); }

    PerformanceForm m_form = PerformanceForm::Single;
    bool m_filterOpen = false;
    bool m_selectAllNext = true;
    int m_itemFilter = AllItems;
    int m_ageFilter = AllAges;

    ui::Grid *m_grid = nullptr;
    // Filter frame
    QGroupBox *m_filterFrame = nullptr;
    std::array<QRadioButton *, 2> m_ageOptions{};
    std::array<QRadioButton *, 3> m_itemOptions{};
    QPushButton *m_filterButton = nullptr;
    QPushButton *m_selectButton = nullptr;
    // Group frame
    QGroupBox *m_groupFrame = nullptr;
    QLabel *m_ageFromLabel = nullptr, *m_ageToLabel = nullptr, *m_eventLabel = nullptr;
    QLineEdit *m_ageFromBox = nullptr, *m_ageToBox = nullptr;
    QComboBox *m_itemsBox = nullptr;
    std::array<QRadioButton *, 3> m_genderOptions{};
    QPushButton *m_markGroupButton = nullptr;
    // Calculator
    QGroupBox *m_calculator = nullptr;
    QLabel *m_performanceLabel = nullptr, *m_pointsLabel = nullptr, *m_altitudeLabel = nullptr;
    std::array<QFrame *, 3> m_entryFrames{};
    QLineEdit *m_performanceBox = nullptr, *m_minutesBox = nullptr, *m_secondsBox = nullptr;
    QLineEdit *m_hoursBox = nullptr, *m_longMinutesBox = nullptr, *m_longSecondsBox = nullptr;
    QLineEdit *m_pointsBox = nullptr;
    std::array<QRadioButton *, 2> m_timingOptions{};
    QPushButton *m_pointsButton = nullptr, *m_performanceButton = nullptr;
    QComboBox *m_levelBox = nullptr;
    // Documents
    QPushButton *m_displayButton = nullptr, *m_compareButton = nullptr, *m_altitudeButton = nullptr;
    QLabel *m_status = nullptr; ///< what the calculator and the group marking did
};

} // namespace dovrin::tables
