#pragma once

#include "programme/domain/programmedata.h"
#include "programme/ui/pageparts.h"
#include "programme/domain/programmegrid.h"
#include "programme/domain/programmesave.h"
#include "common/ui/formfwd.h"

#include <functional>
#include <optional>
#include <vector>

namespace dovrin::meet {
struct MeetSettings;
}

namespace dovrin::programme {

class RecordBox;

/// The "Saamstel" / "Compile" tab: the programme grid with its event editor, the
/// record box, the button frames (new events, modify, move, renumber) and the display order. The grid
/// is a working copy that reaches AtlD40 only through "Stoor".
class CompileTab : public ProgrammePage {
    Q_OBJECT
public:
    CompileTab(ProgrammeData &data, std::function<Language()> language, QWidget *parent = nullptr);
    void retranslate();
    /// The language changed from `from`: the language-dependent cells follow, what was typed stays.
    void retranslateCells(Language from, Language to);

    RecordBox *recordBox() const { return m_recordBox; }
    QPushButton *saveButton() const { return m_save; }
    /// The display order's options, which the Print tab's print order follows both ways.
    const std::vector<QRadioButton *> &displayOrders() const { return m_orders; }

    bool changed() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }
    int editorMode() const { return m_editorMode; }
    ProgrammeRows gridRows() const;

    /// The form's activation with an unchanged grid: the lists of the meeting, the stored programme.
    void activate(const meet::MeetSettings &settings);
    /// Puts rows in place of the grid as unsaved edits.
    void replaceProgrammeRows(const ProgrammeRows &rows);
    /// The generator wrote the programme: the grid shows what was carried over.
    void showStoredProgramme();
    /// A move or a new event left half done is ended before a document is made.
    void endHalfDoneMove();

    // Commands, as the buttons run them.
    bool saveProgramme();
    void reloadProgramme();

private:
    void buildButtonFrames(); // compileframes.cpp
    void retranslateFrames(); // compileframes.cpp

    void setGridRows(const ProgrammeRows &rows, int currentRow = 1, int currentCol = 0);
    ProgrammeGridRow gridRow(int row) const;
    void setGridRow(int row, const ProgrammeGridRow &cells);
    /// Reads the stored programme into the grid; `keepCell` stays on the item and column current now.
    void fillProgrammeGrid(bool keepCell = false);
    void showFrame(QWidget *frame);
    void showSelectedEvent();
    void fillItemCombo(bool selectFirst);
    void selectAge(int age);
    int currentAge() const;
    /// The event number of the item chosen in the editor.
    std::optional<int> chosenEvent() const;
    void writeEditorInto(ProgrammeGridRow &row) const;
    void newEvent();
    /// "Einde van nuwe items" or Escape: asks first when the editor holds typed text not moved to the list.
    void leaveNewEvents();
    void endNewEvents();
    void clearEvents();
    void deleteEvent();
    void modifyEvent();
    void completeModify();
    /// False when the editor's number was refused: nothing was added.
    bool addEventToGrid();
    /// True, after saying so once, when the editor's number is no whole number the file keeps; the
    /// box then has the focus with its text selected.
    bool refuseEditorNumber();
    void genderChosen(bool male);
    void ageChosen();
    void startMove();
    void endMove();
    void moveClick(int row);
    void openRenumber();
    void renumberEvents();
    void closeRenumber();
    void DisplayOrder(int order);

    bool m_changed = false; // ProgrammeChanged
    int m_editorMode = 1;
    bool m_moveMode = false;
    /// Moving on or off; while on, Space on the grid's current row picks it as a click does.
    void setMoving(bool on);
    int m_moveStep = 0;
    int m_moveFromRow = 0;
    int m_deletedRow = 0;
    int m_selectedAge = 0;
    bool m_male = true; // SelectedGender
    bool m_filling = false;
    bool m_newTyped = false; // the new-events editor holds what was typed since its last proposal
    std::vector<int> m_itemNumbers;

    ui::Grid *m_grid = nullptr; // object name "flxProg"
    QGroupBox *m_editor = nullptr;
    QLabel *m_numberLabel = nullptr, *m_subLabel = nullptr, *m_timeLabel = nullptr, *m_dayLabel = nullptr,
           *m_genderLabel = nullptr, *m_ageLabel = nullptr, *m_itemLabel = nullptr, *m_levelLabel = nullptr,
           *m_pointLabel = nullptr, *m_pointNote = nullptr, *m_ampLabel = nullptr;
    QLineEdit *m_number = nullptr, *m_sub = nullptr, *m_time = nullptr, *m_point = nullptr;
    QString m_numberRefused; ///< the editor's number last refused aloud, so it is not said twice
    QComboBox *m_day = nullptr, *m_age = nullptr, *m_item = nullptr, *m_level = nullptr;
    QRadioButton *m_genderMale = nullptr, *m_genderFemale = nullptr, *m_ampAll = nullptr, *m_ampOfficial = nullptr;
    RecordBox *m_recordBox = nullptr;
    QStackedWidget *m_frames = nullptr;
    QWidget *m_action = nullptr, *m_new = nullptr, *m_modify = nullptr, *m_moveEnd = nullptr, *m_renumber = nullptr;
    QPushButton *m_clear = nullptr, *m_add = nullptr, *m_move = nullptr, *m_delete = nullptr, *m_renum = nullptr,
                *m_wysig = nullptr, *m_volg = nullptr, *m_save = nullptr, *m_reload = nullptr;
    QPushButton *m_update = nullptr, *m_cancel = nullptr, *m_complete = nullptr, *m_endMove = nullptr;
    QLabel *m_newNote = nullptr, *m_modifyNote = nullptr, *m_moveNote1 = nullptr, *m_moveNote2 = nullptr,
           *m_moveNote3 = nullptr, *m_moveKeysNote = nullptr;
    QRadioButton *m_renumAll = nullptr, *m_renumSeries = nullptr;
    QGroupBox *m_series = nullptr;
    QLabel *m_beginLabel = nullptr, *m_endLabel = nullptr, *m_newBeginLabel = nullptr;
    QLineEdit *m_begin = nullptr, *m_end = nullptr, *m_newBegin = nullptr;
    QCheckBox *m_keepSubs = nullptr;
    QPushButton *m_renumGo = nullptr, *m_renumExit = nullptr;
    QGroupBox *m_display = nullptr;
    std::vector<QRadioButton *> m_orders;
    QPushButton *m_closeDisplay = nullptr;
};

} // namespace dovrin::programme
