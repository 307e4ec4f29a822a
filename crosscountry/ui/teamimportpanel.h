#pragma once

#include "common/core/language.h"
#include "common/ui/formtexts.h"
#include "crosscountry/domain/workbookimport.h"

#include <QGroupBox>

#include <memory>
#include <optional>

class QComboBox;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace dovrin::crosscountry {

struct RaceState;

/// The import panel of the Athletes tab: a team workbook is chosen from the drive, folder and file
/// lists, previewed (the team with its counts, then its athletes) and imported into the race.
class TeamImportPanel : public QGroupBox {
    Q_OBJECT
public:
    TeamImportPanel(std::shared_ptr<RaceState> state, Language language, QWidget *parent = nullptr);

    /// Shows the panel; the preview stays as it was left.
    void open();
    void showFolder(const QString &folder);
    /// Reads a workbook into the preview. A file that cannot be read clears the preview and says why.
    void readWorkbook(const QString &path);
    /// Stores the previewed team and athletes; false when nothing was stored.
    bool importTeam();
    /// Texts and the preview's gender letters in `language`; the lists and the preview stay.
    void setLanguage(Language language);

    QTableWidget *summaryGrid() const { return m_data; }
    QTableWidget *previewGrid() const { return m_preview; }
    QPushButton *importButton() const { return m_import; }
    QListWidget *fileList() const { return m_files; }

signals:
    /// The panel was hidden, by Cancel or after an import.
    void closed();
    /// The athletes were stored under team number `team`.
    void imported(int team);

private:
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_lang, af, en); }
    void clearPreview(const QString &fileName);
    void hidePanel();

    std::shared_ptr<RaceState> m_state;
    Language m_lang;
    ui::FormTexts m_texts;
    bool m_noTeam = false; ///< the summary row says the file holds no team
    QString m_folder;
    std::optional<TeamWorkbook> m_book; ///< the workbook previewed, while it can be imported
    QComboBox *m_drives;
    QListWidget *m_folders, *m_files;
    QTableWidget *m_data, *m_preview;
    QPushButton *m_import;
};

} // namespace dovrin::crosscountry
