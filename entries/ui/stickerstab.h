#pragma once

#include "common/core/language.h"
#include "entries/domain/stickers.h"
#include "entries/ui/formcontext.h"
#include "common/meet/stickerlayout.h"
#include "common/ui/formfwd.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace dovrin::ui {
class StickerLayoutPanel;
} // namespace dovrin::ui

namespace dovrin::entries {

/// The Plakkers (Stickers) tab: a team's athletes marked for stickers, the sheet layout with its
/// schematic, the sticker sheet and a test page.
class StickersTab : public QWidget, protected FormContext {
    Q_OBJECT
public:
    StickersTab(MeetData &data, std::function<Language()> language, QWidget *parent = nullptr);

    void setPreview(ui::PreviewForm *preview) { m_preview = preview; }
    /// The team grid, made and kept in step by the form.
    void setTeamGrid(ui::Grid *grid);
    void retranslate();
    /// Where the tab says what a button did.
    void setStatusLine(std::function<void(const BiText &)> show) { m_showStatus = std::move(show); }
    /// Fills the layout grid from the Measure record and draws the schematic.
    void load();
    /// Fills the athlete grid with the team's athletes, none marked.
    void showTeam(int team);

    ui::Grid *athleteGrid() const { return m_athletes; }
    ui::Grid *layoutGrid() const;
    ui::StickerLayoutPanel *layoutPanel() const { return m_layout; }
    meet::LayoutTexts layoutTexts() const;

    /// Corrects the layout grid's values and redraws the schematic.
    void drawStickerPreview();
    /// Writes the corrected layout to Measure; a missing record is added. False when nothing was saved.
    bool saveStickerLayout();
    /// The layout grid holds values other than the stored ones (a missing record counts as changed).
    bool layoutDirty() const;
    /// Puts the stored layout back into the grid.
    void discardLayoutEdits();
    void markAllStickerAthletes();
    void toggleStickerMark(int row);
    void printStickers();
    void openStickerDocument();
    void printStickerTestPage();

private:
    ui::PreviewForm *m_preview = nullptr;
    int m_team = 0; ///< the team whose athletes the grid holds
    std::vector<Athlete> m_listed; ///< the athletes of the grid, by row
    bool m_marking = false; ///< "Merk Atlete" has marked them all

    QWidget *m_teamPlace;
    ui::Grid *m_teams = nullptr; // object name "flxSpan"
    ui::Grid *m_athletes;
    ui::StickerLayoutPanel *m_layout;
    std::function<void(const BiText &)> m_showStatus;
    QCheckBox *m_withId, *m_withTimes;
    QPushButton *m_save, *m_mark, *m_print, *m_edit, *m_test;
    QProgressBar *m_progress;
};

} // namespace dovrin::entries
