#pragma once

#include "common/core/language.h"
#include "common/ui/grid.h"
#include "common/ui/unsavedwork.h"
#include "utilities/domain/history.h"
#include "utilities/domain/historyimport.h"
#include "utilities/domain/historyreport.h"

#include <QCheckBox>
#include <QLineEdit>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <optional>

namespace dovrin::utilities {

class UtilityData;
}
namespace dovrin::ui {
class PreviewForm;
}
namespace dovrin::utilities {

/// The history page: the register of athletes and their results across meetings (Kvd02.mdb),
/// and taking athletes and results over from the active meeting.
class HistoryPage : public QWidget {
    Q_OBJECT
public:
    HistoryPage(const UtilityData &data, std::function<Language()> language, std::function<ui::PreviewForm *()> preview,
                QWidget *parent = nullptr);

    /// Fills the lists from the register and the meeting, as the main form's activation does.
    void activate();
    void retranslate();

    // The athletes page.
    void showHistoryResults(int row);
    void fillHistoryEventList();
    void newAthlete();
    void deleteAthlete();
    void joinHistoryNames();
    void markAll();
    void addResult();
    void removeResult();
    void chooseEvent(int index);
    /// Stores the athlete whose results are shown, with its results; false after saying why.
    bool saveHistoryAthlete();

signals:
    /// What a step that writes the register did, in both languages, for the form's status line.
    void status(const dovrin::BiText &done);

public:
    // The import page.
    void showTeamAthletesForHistory(int row);
    void showMeetingAthleteResults(int row);
    void findHistoryName();
    void linkToHistoryAthlete();
    void registerHistoryAthletes();
    void markImportable();
    void clearImportMarks();

    // The report page.
    void buildHistoryReport();
    void showAllFields();
    void sortFields();
    void reportItemOrder();
    void reportDateOrder();
    void applyDates();
    void removeReportAthlete();
    void removeReportLine();
    void separatePages(bool on);
    void repeatNames(bool on);
    void printAthleteHistory();
    /// Says why the report has no lines: an empty register, or no athlete marked. Returns false.
    bool tellNothingToReport();
    const HistoryReport &report() const { return m_report; }

    ui::UnsavedWork &unsaved() { return *m_unsaved; }
    /// The reference whose results the items grid shows.
    std::optional<long long> shownAthlete() const { return m_shown; }

private:
    void buildAthletesPage(QWidget *page);
    void buildImportPage(QWidget *page);
    void buildReportPage(QWidget *page);
    void retranslateAthletesPage();
    void retranslateImportPage();
    void retranslateReportPage();
    void readReport();
    void showReport();
    void readFields();
    void showFields();
    template <typename F> void onLines(F &&work);
    void addAthleteRow(const HistoryAthlete &a);
    void showAthleteCaption(int row);
    void listImportAthletes(long long team);
    /// "Botha, Jan" of a row of the athletes list.
    QString athleteName(int row) const;
    /// Says that no athlete is chosen (or that the register holds none), then why nothing happened.
    void tellNoAthleteChosen(const char16_t *af, const char16_t *en);
    /// Says that the report has no lines to work on.
    void tellNoReportLines();
    /// Says that no team's athletes are listed to mark; true when so.
    bool tellNoMeetingAthletes();
    long long largestShownReference() const;
    Language language() const { return m_language(); }
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(language(), af, en); }

    const UtilityData &m_data;
    std::function<Language()> m_language;
    std::function<ui::PreviewForm *()> m_preview;
    HistoryReport m_report;
    ReportFields m_fields;
    ui::UnsavedWork *m_unsaved = nullptr;
    int m_filling = 0;
    std::optional<long long> m_shown;
    int m_resultRow = -1;
    bool m_markToggle = false;
    std::vector<long long> m_eventNumbers; // parallel to cmbItem
    long long m_importTeam = 0;

    QTabWidget *m_tabs = nullptr;
    ui::Grid *m_athletes = nullptr;
    ui::Grid *m_items = nullptr;
    QLabel *m_current = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_join = nullptr;
    QPushButton *m_mark = nullptr;
    QPushButton *m_addItem = nullptr;
    QPushButton *m_removeItem = nullptr;
    QPushButton *m_save = nullptr;
    QGroupBox *m_eventFrame = nullptr;
    QLabel *m_genderCaption = nullptr;
    QLabel *m_ageCaption = nullptr;
    QLabel *m_itemCaption = nullptr;
    QComboBox *m_gender = nullptr;
    QComboBox *m_age = nullptr;
    QComboBox *m_item = nullptr;

    ui::Grid *m_teams = nullptr;
    ui::Grid *m_meetAthletes = nullptr;
    ui::Grid *m_meetItems = nullptr;
    QLabel *m_teamLabel = nullptr;
    QLabel *m_athleteLabel = nullptr;
    QPushButton *m_link = nullptr;
    QPushButton *m_register = nullptr;
    QPushButton *m_markFinals = nullptr;
    QPushButton *m_unmark = nullptr;
    QPushButton *m_search = nullptr;

    QPushButton *m_display = nullptr;
    ui::Grid *m_lines = nullptr;
    ui::Grid *m_fieldList = nullptr;
    QPushButton *m_read = nullptr;
    QPushButton *m_sortFields = nullptr;
    QPushButton *m_itemOrder = nullptr;
    QPushButton *m_dateOrder = nullptr;
    QPushButton *m_removeAthlete = nullptr;
    QPushButton *m_removeLine = nullptr;
    QPushButton *m_print = nullptr;
    QCheckBox *m_allResults = nullptr;
    QCheckBox *m_pages = nullptr;
    QCheckBox *m_repeat = nullptr;
    QGroupBox *m_dates = nullptr;
    QLabel *m_beginCaption = nullptr;
    QLabel *m_endCaption = nullptr;
    QLineEdit *m_begin = nullptr;
    QLineEdit *m_end = nullptr;
    QPushButton *m_apply = nullptr;
};

} // namespace dovrin::utilities
