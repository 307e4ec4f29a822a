#pragma once

#include "common/core/language.h"
#include "crosscountry/domain/linkdata.h"
#include "common/ui/formtexts.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QGroupBox;
class QPushButton;

namespace dovrin::ui {
class Grid;
class UnsavedWork;
} // namespace dovrin::ui

namespace dovrin::crosscountry {

struct RaceState;

/// The Link Data tab: the captured places and all athletes side by side, each place linked to the athlete
/// who took it, and both grids stored or read again together.
class LinkTab : public QWidget {
    Q_OBJECT
public:
    enum Button { AddIn, Delete, Filter, New, Save, Reread, Link, Sort };

    LinkTab(std::shared_ptr<RaceState> state, Language language, QWidget *parent = nullptr);

    /// Entry g is the start time of day of the group with Nom g, as the clock grid shows it.
    void setGroupStarts(std::function<GroupStarts()> starts) { m_starts = std::move(starts); }

    /// Fills the group list and both grids from the race file; the filter is off and nothing is marked.
    void load(const QVector<AgeGroup> &groups);
    /// Lists every stored athlete again; unsaved link work is asked about first unless `ask` is false.
    /// False when the user kept the grid.
    bool relistAthletes(bool ask = true);
    void emptyPlaces();
    /// The time tab stored places from row `from` on: without unsaved link work the grid shows the stored
    /// places; with it the new ones are appended, so that its Save cannot drop them.
    void placesStored(const QVector<Place> &stored, int from);
    void emptyAthletes();
    /// Texts, gender letters and group labels in `language`; the grids keep their rows and marks.
    void setLanguage(Language language);

    /// The click of a button of the tab: its own work, then the group times, then Link or Sort.
    void linkPlaceToAthlete(int index);
    /// Shows only the athletes of the group chosen in the filter list while the filter is on.
    void applyGroupFilter();
    /// Gives the current athlete row the number of the team chosen in the team list.
    void fillTeamNumbers();

    bool hasUnsavedWork() const;
    /// Asks Save / Don't Save / Cancel when there is unsaved link work; false on Cancel.
    bool resolveUnsavedWork();

    ui::Grid *placeGrid() const { return m_placeGrid; }
    ui::Grid *athleteGrid() const { return m_athleteGrid; }
    QPushButton *button(Button b) const { return m_buttons[size_t(b)]; }
    QComboBox *filterChoice() const { return m_filterBox; }
    QGroupBox *filterFrame() const { return m_filterFrame; }
    QComboBox *teamChoice() const { return m_teamBox; }
    QComboBox *teamNumbers() const { return m_teamNumbersBox; }
    /// What the last place action did, or why it did nothing.
    QLabel *statusLine() const { return m_status; }
    int markedPlaceRow() const { return m_markedPlace; }
    int markedAthleteRow() const { return m_markedAthlete; }
    bool groupFilterOn() const { return m_filterOn; }

signals:
    /// ZAV04 and ZAV03 were stored or read again: other tabs list them afresh.
    void tablesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_lang, af, en); }
    void build();
    void fitPlaceColumns();
    QString filterCaption() const;
    void fillPlaces(const QVector<LinkPlaceRow> &rows);
    void fillAthletes(const QVector<LinkAthleteRow> &rows);
    void writeAthlete(int row, const LinkAthleteRow &a);
    QVector<LinkPlaceRow> placeRows() const;
    QVector<LinkAthleteRow> athleteRows() const;
    void deriveGroupTimes();
    void link();
    void addIn();
    void deletePlace();
    void newAthlete();
    void switchFilter();
    bool save();
    /// "Stoor" / "Save": stores the links and says what it stored.
    void saveAndTell();
    void reread();
    void sort();
    void moveMark(ui::Grid *grid, int &marked, int row);

    std::shared_ptr<RaceState> m_state;
    Language m_lang;
    ui::FormTexts m_texts;
    QVector<AgeGroup> m_groups;
    std::function<GroupStarts()> m_starts;
    ui::Grid *m_placeGrid = nullptr, *m_athleteGrid = nullptr;
    std::array<QPushButton *, 8> m_buttons{};
    QGroupBox *m_filterFrame = nullptr;
    QComboBox *m_filterBox = nullptr, *m_teamBox = nullptr, *m_teamNumbersBox = nullptr;
    ui::UnsavedWork *m_work = nullptr;
    QLabel *m_status = nullptr;
    /// The listed athletes as the file held them when read or last saved, by record id.
    QHash<long long, LinkAthleteRow> m_stored;
    int m_markedPlace = 0, m_markedAthlete = 0;
    bool m_filterOn = false;
    int m_quiet = 0;
};

} // namespace dovrin::crosscountry
