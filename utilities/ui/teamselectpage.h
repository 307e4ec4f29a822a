#pragma once

#include "common/core/language.h"
#include "common/ui/grid.h"
#include "common/ui/unsavedwork.h"
#include "utilities/domain/teamdocs.h"
#include "utilities/domain/teamselect.h"
#include "utilities/domain/utilitydata.h"
#include "utilities/ui/teammailpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <memory>

namespace dovrin::ui {
class PreviewForm;
}

namespace dovrin::utilities {

class HelpForm;

/// The team-selection page: the criteria, the new team in event and name order, and the change of
/// the choice event by event.
class TeamSelectPage : public QWidget {
    Q_OBJECT
public:
    TeamSelectPage(std::function<Language()> language, QWidget *parent = nullptr);

    /// The main form's activation: the ages anew, no combinations, the record sets.
    void activate(const UtilityData &data);
    void retranslate();

    void onSelectNewTeam();
    void editAgeCombination(int button);
    void toggleAgeInclusion(int row);
    void showEventChoice();
    void addAthlete();
    void removeAthlete();
    void saveEventChoice();
    void setTeamGridOrder(int order);
    void onPrintTeamList();
    void onPrintTeamNotices();
    /// The help button of the criteria (Afrikaans form only): the help window on its one page.
    void toggleHelp();
    HelpForm *help() const { return m_help; }
    /// Writes the new team as a team workbook into the import folder and says where, or why not.
    void exportTeamSheet();
    ui::PreviewForm *preview() const { return m_preview; }
    TeamMailPanel *mailPanel() const { return m_mail; }

signals:
    /// What a step did, in both languages, for the form's status line.
    void status(const dovrin::BiText &done);

public:
    int teamGridOrder() const { return m_order; }
    const TeamSelection &team() const { return m_team; }
    SelectionCriteria criteria() const;
    ui::UnsavedWork &unsaved() { return *m_unsaved; }

private:
    void buildCriteria(QWidget *page);
    void buildNewTeam(QWidget *page);
    void buildModify(QWidget *page);
    void toggleCriteriaFrames(int index, bool ticked);
    void showTeam();
    void showChoice();
    /// Moves the current entrant of one choice grid to the other, as the choice allows.
    void moveChoice(ui::Grid *from, ui::Grid *to, bool (EventChoice::*change)(int));
    TeamDocContext docContext() const;
    ui::PreviewForm &previewForm();
    Language lang() const { return m_language(); }
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(lang(), af, en); }

    std::function<Language()> m_language;
    const UtilityData *m_data = nullptr;
    MeetRows m_rows;
    TeamSelection m_team;
    std::unique_ptr<EventChoice> m_choice;
    std::unique_ptr<ui::UnsavedWork> m_unsaved;
    int m_order = 1;

    QTabWidget *m_tabs = nullptr;
    QGroupBox *m_criteria = nullptr;
    std::array<QCheckBox *, 10> m_criteriaBoxes{};
    QComboBox *m_recSet = nullptr;
    QLabel *m_recSetLabel = nullptr;
    QLineEdit *m_table = nullptr;
    QLabel *m_tableLabel = nullptr;
    ui::Grid *m_perEvent = nullptr;
    QLineEdit *m_maxI = nullptr;
    QLabel *m_maxILabel = nullptr;
    ui::Grid *m_ages = nullptr;
    QGroupBox *m_combine = nullptr;
    ui::Grid *m_combinations = nullptr;
    std::array<QPushButton *, 2> m_combineButtons{};
    QGroupBox *m_size = nullptr;
    ui::Grid *m_sizes = nullptr;
    QLineEdit *m_maxItm = nullptr;
    QLabel *m_anyNumber = nullptr;
    QLabel *m_maxItmLabel = nullptr;
    QGroupBox *m_newTeam = nullptr;
    std::array<QLabel *, 6> m_newLabels{};
    std::array<QLineEdit *, 6> m_newEdits{}; // name, abbreviation, manager, phone, fax, e-mail
    QGroupBox *m_identify = nullptr;
    std::array<QRadioButton *, 5> m_sid{};
    QPushButton *m_select = nullptr;
    QPushButton *m_helpButton = nullptr;
    QLayout *m_criteriaButtons = nullptr; ///< stays in view below the scrolled criteria
    HelpForm *m_help = nullptr;
    QProgressBar *m_bar = nullptr;

    ui::Grid *m_teamsGrid = nullptr;
    ui::Grid *m_namesGrid = nullptr;
    QPushButton *m_byEvent = nullptr;
    QPushButton *m_byName = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_notify = nullptr;
    QCheckBox *m_usePB = nullptr;
    QPushButton *m_export = nullptr;
    ui::PreviewForm *m_preview = nullptr;
    QPushButton *m_emailTeams = nullptr;
    TeamMailPanel *m_mail = nullptr;

    ui::Grid *m_items = nullptr;
    QGroupBox *m_chosenFrame = nullptr;
    QGroupBox *m_availableFrame = nullptr;
    ui::Grid *m_chosen = nullptr;
    ui::Grid *m_available = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace dovrin::utilities
