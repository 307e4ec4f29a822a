#pragma once

#include "entries/domain/teamlistdoc.h"
#include "entries/ui/teamsdialog.h"
#include "common/ui/formfwd.h"

#include <array>

namespace dovrin::entries {

/// The team list options: order, genders, what is listed, the document and the e-mail
/// of one team's list. It stays open after a run, so the user can change options and run again.
class TeamListFrame : public TeamsDialog {
    Q_OBJECT
public:
    TeamListFrame(MeetData &data, std::function<Language()> language, std::function<std::vector<int>()> markedTeams,
                  QWidget *parent = nullptr);

    void setPreview(ui::PreviewForm *preview) { m_preview = preview; }
    void retranslate();

    TeamListOptions options() const;
    const QString &genderFilter() const { return m_genderFilter; }

    /// "Vertoon": the list of the chosen teams, previewed and saved.
    void onPrintTeamList();
    /// "Redigeer": the saved list in the word processor.
    void openTeamListDocument();
    /// "Stuur": the saved list to the one reported team's address.
    void emailTeamList();

private:
    ui::PreviewForm *m_preview = nullptr;
    QString m_genderFilter; ///< TeamListGenderFilter: kept from run to run

    QGroupBox *m_orderBox, *m_genderBox, *m_generalBox, *m_extrasBox, *m_mailBox;
    std::array<QRadioButton *, 6> m_order{};
    std::array<QCheckBox *, 3> m_gender{};
    std::array<QCheckBox *, 3> m_extras{};
    QCheckBox *m_allTeams, *m_allPlaces, *m_heats, *m_unplaced, *m_tableScores;
    QWidget *m_placeFrame;
    QLabel *m_placeLabel, *m_placeSuffix;
    QLineEdit *m_place;
    QLabel *m_mailNote, *m_toLabel, *m_recipient;
    QPushButton *m_send, *m_cancel, *m_display, *m_edit;
};

} // namespace dovrin::entries
