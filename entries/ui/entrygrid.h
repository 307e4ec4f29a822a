#pragma once

#include "common/core/language.h"
#include "entries/domain/entrylines.h"
#include "common/ui/grid.h"

#include <vector>

namespace dovrin::entries {

/// An entry grid: one line per event the athlete or team may enter. A click ticks or
/// unticks a line; a best performance is typed into column 0. The lines are the grid's working
/// copy until a save writes them.
class EntryGrid : public ui::Grid {
    Q_OBJECT
public:
    EntryGrid(EntryGridKind kind, QWidget *parent = nullptr);

    EntryGridKind kind() const { return m_kind; }
    void setLanguage(Language l);
    /// The colour of the entry marks.
    void setMarkColour(const QColor &colour);

    void setLines(std::vector<EntryLine> lines);
    const std::vector<EntryLine> &lines() const { return m_lines; }
    /// Drops the lines of events that are not on the programme.
    void removeLinesNotOnProgramme();
    /// Descriptions and untouched blank best performances in the new language.
    void retranslateLines(const MeetData &data, Language from, Language to);

    /// Ticks or unticks a line as a click does (row counted from 1).
    void toggleRow(int row);

protected:
    /// Typing on a line writes its best performance, whichever cell of the line is selected.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

signals:
    /// A click ticked or unticked a line; `countChange` is the change of the events counter.
    void toggled(int countChange);

private:
    void render();
    void renderRow(int row);

    EntryGridKind m_kind;
    Language m_language = Language::Afrikaans;
    QColor m_markColour{255, 180, 180};
    std::vector<EntryLine> m_lines;
    bool m_rendering = false;
};

} // namespace dovrin::entries
