#pragma once

#include "common/core/language.h"
#include "crosscountry/domain/results.h"
#include "common/ui/formtexts.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace dovrin::crosscountry {

class RaceForm;
struct RaceState;

/// The Reports tab: reads the finishers, ranks them one of four ways and prints the race report.
class ReportsTab : public QWidget {
    Q_OBJECT
public:
    /// `form` gives the race header, the group and clock grids, the word processor and the preview.
    ReportsTab(std::shared_ptr<RaceState> state, RaceForm *form, Language language);

    /// "Lees data": every athlete with a finish time, with the age group, its start and the race time.
    void readFinishers();
    /// Ranks the finishers for the chosen kind of result; nothing when none is chosen.
    void rankFinishers();
    /// "Vertoon": the report of the last ranking in the preview, written to "Pad.doc" ("Road.doc").
    void printRaceReport();
    /// "Redigeer": opens that document in the word processor.
    void editRaceReport();

    /// The chosen kind of result; none until one is chosen.
    std::optional<Ranking> ranking() const;
    QString documentPath() const;
    /// Texts and the finishers' gender letters in `language`; the rows read and ranked stay.
    void setLanguage(Language language);

    QTableWidget *finisherGrid() const { return m_finisherGrid; }
    QTableWidget *medalGrid() const { return m_medalGrid; }
    QRadioButton *rankingOption(Ranking r) const { return m_rankingOptions[int(r)]; }
    QRadioButton *pointSystemOption() const { return m_pointSystemOptions[1]; }
    QProgressBar *progressBar() const { return m_progressBar; }

private:
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_lang, af, en); }
    QVector<AgeGroup> shownGroups() const;
    void showFinishers();
    void showMedals();

    std::shared_ptr<RaceState> m_state;
    RaceForm *m_form;
    Language m_lang;
    ui::FormTexts m_texts;
    FinisherData m_data;
    QTableWidget *m_finisherGrid = nullptr, *m_medalGrid = nullptr;
    QRadioButton *m_rankingOptions[4] = {};
    QRadioButton *m_pointSystemOptions[2] = {};
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_status = nullptr; ///< what "Lees data" read
    bool m_pressedChecked = false;
    bool m_read = false; ///< "Lees data" has read the finishers
};

} // namespace dovrin::crosscountry
