#pragma once

#include "common/core/language.h"
#include "crosscountry/domain/racefile.h"
#include "common/ui/formtexts.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QProgressBar;
class QPushButton;

namespace dovrin::ui {
class PreviewForm;
class Grid;
class StickerLayoutPanel;
} // namespace dovrin::ui

namespace dovrin::crosscountry {

struct RaceState;

/// The sticker panel of the Athletes tab: the teams, their athletes marked for
/// stickers, the sheet layout of Measure with its sketch, the sheet "Plak.doc" and a test page.
class StickerPanel : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<ui::PreviewForm *()> preview; ///< the preview form, made when first asked for
        std::function<QString()> wordProcessor; ///< ZAV00.Word
    };
    StickerPanel(std::shared_ptr<RaceState> state, Language language, Hooks hooks, QWidget *parent = nullptr);

    /// The end of the form's load: the layout from Measure, corrected and sketched.
    void loadStickerLayout();
    /// Lists the teams and the first team's athletes; false (panel not to be shown) without teams.
    bool showStickerTeams();
    void selectStickerTeam(int row);
    void fillStickerAthletes();
    void toggleStickerMark(int row);
    void markAllStickerAthletes();
    bool saveStickerLayout();
    void printStickerTest();
    void printStickers();
    void editStickerDocument();
    /// Texts in `language`; the lists, marks and the typed layout stay.
    void setLanguage(Language language);

    ui::Grid *teamGrid() const { return m_teams; }
    ui::Grid *athleteGrid() const { return m_athletes; }
    ui::StickerLayoutPanel *layoutPanel() const { return m_layout; }

signals:
    /// Einde/Exit: the panel is to be put away.
    void closed();

private:
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_lang, af, en); }
    void setMarking(bool marking);

    std::shared_ptr<RaceState> m_state;
    Language m_lang;
    ui::FormTexts m_texts;
    Hooks m_hooks;
    std::optional<Team> m_filledTeam; ///< the team the athlete grid was filled for
    bool m_marking = false;

    ui::Grid *m_teams; // object name "flxSpan1"
    QVector<Team> m_listedTeams; ///< the teams the grid lists, found by their row's key
    ui::Grid *m_athletes;
    ui::StickerLayoutPanel *m_layout;
    QPushButton *m_mark, *m_print, *m_edit, *m_exit, *m_save, *m_test;
    QProgressBar *m_progress;
};

} // namespace dovrin::crosscountry
