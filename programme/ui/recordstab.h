#pragma once

#include "programme/domain/programmedata.h"
#include "programme/ui/pageparts.h"
#include "programme/domain/records.h"
#include "programme/domain/recordsets.h"
#include "common/ui/formfwd.h"

#include <functional>
#include <vector>

namespace dovrin::programme {

/// The "Rekords" / "Records" tab: the record-set list (new, delete, active mark) and the
/// records grid of the set shown.
class RecordsTab : public ProgrammePage {
    Q_OBJECT
public:
    /// `setsRead`: told the sets each time the list is read from the file.
    RecordsTab(ProgrammeData &data, std::function<Language()> language,
               std::function<void(const std::vector<RecordSetRow> &)> setsRead, QWidget *parent = nullptr);
    void retranslate();
    /// The gender and age cells in the current language.
    void fillRecordGridTexts();

    bool setsChanged() const { return m_setsChanged; }
    bool recordsChanged() const { return m_recordsChanged; }
    /// The edits of the list and the grid are given up.
    void dropChanges() { m_setsChanged = m_recordsChanged = false; }
    /// The records grid as it stands, edits not yet saved included.
    std::vector<RecordGridRow> shownRecordRows() const;
    /// A record set is shown in the records grid ("Vertoon" on the set list, not yet saved away).
    bool setShown() const { return !m_recordRows.empty(); }
    QString shownSetName() const { return m_shownSetName; }
    QString shownSetSymbol() const { return m_shownSetSymbol; }

    // Commands, as the buttons run them.
    void fillRecordSetList();
    /// `tell`: says what was saved (the buttons).
    bool saveRecordSets(bool tell = false);
    bool saveSetRecords(bool tell = false);

private:
    std::vector<RecordSetRow> recordSetRows() const;
    void showNoSet();
    /// "&Program Items", or "A&ll Events" while only the programme's events show.
    void showItemsCaption();
    void newRecordSet();
    /// The list row of set `verw`, or -1.
    int setRowOf(int verw) const;
    /// True with a set current in the list; else says so.
    bool currentSetChosen();
    void deleteRecordSet();
    void showRecordSet();
    void toggleProgrammeEvents();
    void recordsExportMessage();

    std::function<void(const std::vector<RecordSetRow> &)> m_setsRead;
    bool m_filling = false;
    std::vector<int> m_removedSets; // DeletedRecordSets
    bool m_setsChanged = false; // the set list holds edits not saved
    bool m_recordsChanged = false; // the records grid holds edits not saved
    std::vector<RecordGridRow> m_recordRows;
    bool m_programmeEventsOnly = false;
    QString m_shownSetName, m_shownSetSymbol; // the set the records grid shows

    QStackedWidget *m_recordPages = nullptr;
    QGroupBox *m_setFrame = nullptr;
    QGroupBox *m_recordFrame = nullptr;
    ui::Grid *m_sets = nullptr; // object name "flxRekords"
    ui::Grid *m_records = nullptr; // object name "flxRek"
    QPushButton *m_setNew = nullptr, *m_setDelete = nullptr, *m_setSave = nullptr, *m_setShow = nullptr,
                *m_setExport = nullptr, *m_setImport = nullptr;
    QLineEdit *m_setFile = nullptr;
    QPushButton *m_recordItems = nullptr, *m_recordSelect = nullptr, *m_recordSave = nullptr;
};

} // namespace dovrin::programme
