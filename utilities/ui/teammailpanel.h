#pragma once

#include "common/core/language.h"
#include "common/office/mail.h"
#include "common/ui/grid.h"
#include "common/ui/unsavedwork.h"
#include "utilities/domain/teammail.h"

#include <QGroupBox>

#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace dovrin::utilities {

class UtilityData;

/// The e-mail frame of the team selection: the teams with their contacts, corrected and saved
/// back, marked for mail, and each marked team mailed its list of chosen athletes.
class TeamMailPanel : public QGroupBox {
    Q_OBJECT
public:
    /// `context` gives the documents' settings and `team` the new team, both as they are at a send.
    TeamMailPanel(std::function<Language()> language, std::function<TeamDocContext()> context,
                  std::function<const TeamSelection &()> team, QWidget *parent = nullptr);

    void retranslate();

    /// Shows the frame with every team afresh; the teams with an address start marked.
    void showEmailTeams(const UtilityData &data);
    void onToggleMark(int row);
    /// Writes the changed contact fields; false when nothing was written.
    bool onSaveTeamContacts();
    /// Hides the frame, asking first about contact edits not saved.
    void cancelEmail();
    void emailTeamLists();

    ui::UnsavedWork &unsaved() { return *m_unsaved; }
    /// For tests: where the messages are handed, and the folder the lists go into.
    void setMailHandOff(office::MailHandOff mail) { m_mail = std::move(mail); }
    void setListFolder(QString folder) { m_listFolder = std::move(folder); }

private:
    void fill(const std::vector<TeamContact> &teams, const QHash<long long, bool> &keepMarks = {});
    std::vector<TeamContact> edited() const;
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language(), af, en); }

    std::function<Language()> m_language;
    std::function<TeamDocContext()> m_context;
    std::function<const TeamSelection &()> m_team;
    const UtilityData *m_data = nullptr;
    std::vector<TeamContact> m_shown; ///< the teams as read, by grid row - 1
    ui::UnsavedWork *m_unsaved;
    office::MailHandOff m_mail;
    QString m_listFolder;

    QLabel *m_gridLabel;
    ui::Grid *m_grid;
    QLabel *m_messageLabel;
    QPlainTextEdit *m_message;
    QPushButton *m_send, *m_save, *m_cancel;
};

} // namespace dovrin::utilities
