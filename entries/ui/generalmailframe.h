#pragma once

#include "entries/ui/teamsdialog.h"
#include "common/ui/formfwd.h"

namespace dovrin::entries {

/// The general e-mail: one message to every address of a list, typed or built from the
/// marked teams. Hiding it keeps its texts.
class GeneralMailFrame : public TeamsDialog {
    Q_OBJECT
public:
    GeneralMailFrame(MeetData &data, std::function<Language()> language, std::function<std::vector<int>()> markedTeams,
                     QWidget *parent = nullptr);

    void retranslate();

    /// "Bou lys": the addresses of the marked teams.
    void buildEmailList();
    /// "Stuur": one message to each address of the list, each outcome told.
    void sendGeneralEmail();

private:
    QLabel *m_toLabel;
    QPlainTextEdit *m_to;
    QPushButton *m_build, *m_send, *m_cancel;
};

} // namespace dovrin::entries
