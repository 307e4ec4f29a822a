#pragma once

#include "core/language.h"
#include "setup/domain/settingspage.h"

#include <QWidget>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dovrin::setup {

/// The "Programbeheer" / "Program Control" page: the meeting settings, lanes, place points and report
/// groups, with its save button. It holds the user's edits until they are saved.
class ControlPage : public QWidget {
    Q_OBJECT
public:
    explicit ControlPage(QWidget *parent = nullptr);

    void retranslate(Language language);
    /// Shows stored settings; `today` builds the year lists. Rows the tables do not hold keep their boxes.
    void fill(const SettingsPageValues &values, const QDate &today);
    /// The page as its controls hold it now.
    SettingsPageValues values() const;

    /// True once the user changed anything since the last fill or save.
    bool hasUnsavedEdits() const { return m_edited; }
    void markSaved() { m_edited = false; }

    /// Without a readable meeting file nothing can be saved.
    void setSavable(bool savable);
    QTabWidget *innerTabs() const { return m_tabIns; }

signals:
    void saveRequested();
    void helpRequested(int topic);

private:
    void build();
    QWidget *buildDatePage();
    QWidget *buildMeetingPage();
    void watchEdits();
    void showDateRows(int daysEntry);
    void choosePlaces(int index);
    void chooseGroups(int index);
    void fillDateLists(const QDate &today, const std::array<DateRow, 4> &rows);

    Language m_language = Language::Afrikaans;
    bool m_edited = false;
    int m_reportGroupCount = 1;
    int m_scoringPlaceCount = 3;

    QTabWidget *m_tabIns = nullptr;
    QPushButton *m_save = nullptr;
    std::array<QAbstractButton *, 2> m_help{};

    // Date and place
    QGroupBox *m_fraPlace = nullptr;
    QLabel *m_lblPlek = nullptr, *m_lblOpm = nullptr, *m_lblDae = nullptr, *m_lblDatum = nullptr;
    QLineEdit *m_txtPlek = nullptr, *m_txtOpm = nullptr;
    QComboBox *m_cmbDae = nullptr;
    std::array<QWidget *, 4> m_fraDag{};
    std::array<QLabel *, 4> m_lblDag{};
    std::array<QComboBox *, 4> m_cmbDag{}, m_cmbMaand{}, m_cmbJaar{};

    // Control information
    QGroupBox *m_fraControl = nullptr;
    QLabel *m_lblResult = nullptr, *m_lblMin = nullptr, *m_lblMax = nullptr, *m_lblPlaas = nullptr, *m_lblHoogte = nullptr,
           *m_lblTabPnt = nullptr, *m_lblNommers = nullptr, *m_lblBP = nullptr, *m_lblAtItems = nullptr,
           *m_lblAtNote = nullptr, *m_lblHE = nullptr;
    std::array<QRadioButton *, 2> m_optResult{}, m_optHE{};
    QComboBox *m_cmbMinGrens = nullptr, *m_cmbMaxGrens = nullptr, *m_cmbPlaas = nullptr, *m_cmbHoogte = nullptr,
              *m_cmbTabPnt = nullptr, *m_cmbNommers = nullptr, *m_cmbBP = nullptr;
    QLineEdit *m_txtAtItems = nullptr;
    QCheckBox *m_chkRUpdate = nullptr;

    // Place points
    QGroupBox *m_fraPoints = nullptr;
    QLabel *m_lblPlaces = nullptr, *m_lblPointValues = nullptr, *m_lblPlaces2 = nullptr, *m_lblPointValues2 = nullptr;
    QButtonGroup *m_places = nullptr;
    std::array<QLabel *, 16> m_lblScrPos{};
    std::array<QRadioButton *, 16> m_optPlek{};
    std::array<QLineEdit *, 16> m_txtPunt{};

    // Lanes
    QGroupBox *m_fraLanes = nullptr;
    QLabel *m_lblTrack = nullptr, *m_lblHurdles = nullptr, *m_lblLaneNote = nullptr;
    std::array<QLabel *, 10> m_lblLane{};
    std::array<QLineEdit *, 10> m_txtLane{};

    // Report groups
    QGroupBox *m_fraGroups = nullptr;
    QLabel *m_lblGroupCount = nullptr, *m_lblGroupMin = nullptr, *m_lblGroupMax = nullptr;
    QButtonGroup *m_groups = nullptr;
    std::array<QRadioButton *, 8> m_optGroep{};
    std::array<QLineEdit *, 8> m_txtGrpMin{}, m_txtGrpMax{};
};

} // namespace dovrin::setup
