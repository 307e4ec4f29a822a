#pragma once

#include "common/core/language.h"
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
    QTabWidget *innerTabs() const { return m_innerTabs; }
    QPushButton *saveButton() const { return m_save; }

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

    QTabWidget *m_innerTabs = nullptr;
    QPushButton *m_save = nullptr;
    std::array<QAbstractButton *, 2> m_help{};

    // Date and place
    QGroupBox *m_placeFrame = nullptr;
    QLabel *m_trackLabel = nullptr, *m_meetingNameLabel = nullptr, *m_dayCountLabel = nullptr, *m_datesLabel = nullptr;
    QLineEdit *m_trackBox = nullptr, *m_meetingNameBox = nullptr;
    QComboBox *m_daysBox = nullptr;
    std::array<QWidget *, 4> m_dateRows{};
    std::array<QLabel *, 4> m_dayLabels{}, m_monthLabels{}, m_yearLabels{};
    std::array<QComboBox *, 4> m_dayBoxes{}, m_monthBoxes{}, m_yearBoxes{};

    // Control information
    QGroupBox *m_controlFrame = nullptr;
    QLabel *m_resultFormatLabel = nullptr, *m_minAgeLabel = nullptr, *m_maxAgeLabel = nullptr,
           *m_placementLabel = nullptr, *m_altitudeLabel = nullptr, *m_scoringLabel = nullptr,
           *m_athleteNumbersLabel = nullptr, *m_bestPerformanceLabel = nullptr, *m_eventsPerAthleteLabel = nullptr,
           *m_eventsPerAthleteNote = nullptr, *m_timingLabel = nullptr;
    std::array<QRadioButton *, 2> m_resultFormatOptions{}, m_timingOptions{};
    QComboBox *m_minAgeBox = nullptr, *m_maxAgeBox = nullptr, *m_placementBox = nullptr, *m_altitudeBox = nullptr,
              *m_scoringBox = nullptr, *m_athleteNumbersBox = nullptr, *m_bestPerformanceBox = nullptr;
    QLineEdit *m_eventsPerAthleteBox = nullptr;
    QCheckBox *m_updateRecordsBox = nullptr;

    // Place points
    QGroupBox *m_pointsFrame = nullptr;
    QLabel *m_placesLabel = nullptr, *m_pointValuesLabel = nullptr, *m_placesLabel2 = nullptr,
           *m_pointValuesLabel2 = nullptr;
    QButtonGroup *m_places = nullptr;
    std::array<QLabel *, 16> m_placeLabels{};
    std::array<QRadioButton *, 16> m_placeCountOptions{};
    std::array<QLineEdit *, 16> m_placePointBoxes{};

    // Lanes
    QGroupBox *m_lanesFrame = nullptr;
    QLabel *m_trackEventsLabel = nullptr, *m_hurdlesLabel = nullptr, *m_laneNote = nullptr;
    std::array<QLabel *, 10> m_laneLabels{};
    std::array<QLineEdit *, 10> m_laneBoxes{};

    // Report groups
    QGroupBox *m_groupsFrame = nullptr;
    QLabel *m_groupCountLabel = nullptr, *m_groupMinLabel = nullptr, *m_groupMaxLabel = nullptr;
    QButtonGroup *m_groups = nullptr;
    std::array<QRadioButton *, 8> m_groupCountOptions{};
    std::array<QLineEdit *, 8> m_groupMinBoxes{}, m_groupMaxBoxes{};
};

} // namespace dovrin::setup
