#pragma once

#include "common/core/language.h"
#include "common/db/database.h"
#include "common/ui/grid.h"
#include "utilities/domain/combine.h"
#include "utilities/ui/meetingchooser.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace dovrin::utilities {

class UtilityData;

/// The Combine page: a main and a second meeting file, the team mapping and the combination of the
/// second file into the main one.
class CombinePage : public QWidget {
    Q_OBJECT
public:
    CombinePage(const UtilityData &data, std::function<Language()> language, QWidget *parent = nullptr);

    void retranslate();
    /// The main form's activation: the main data set is the active meeting file again.
    void activate();

    /// Makes `path` the main data set when it is a readable meeting file (the grid of the main data
    /// set follows); otherwise the previous one stays and false is returned.
    bool setMainDataSet(const QString &path);
    /// The file a combination writes; empty when the last choice could not be read.
    const QString &mainDataSet() const { return m_mainPath; }

    /// "Kombineer": checks the two choices, opens both files and shows the team mapping.
    void startCombine();
    /// "Gaan Voort": asks, then combines along the mapping and reports the outcome.
    void combineDataSets();
    /// "Kanselleer": leaves the mapping without combining.
    void cancelMapping();

    CombineOptions options() const;
    MeetingChooser *mainChooser() const { return m_main; }
    MeetingChooser *secondChooser() const { return m_second; }
    ui::Grid *mapping() const { return m_mapGrid; }
    QGroupBox *mappingFrame() const { return m_combineFrame; }

signals:
    /// The main file was written (the active meeting may have changed under the other pages).
    void combined(const QString &mainPath);

private:
    void build();
    void sourceChosen(bool current);
    void showItemsFrame();
    void closeMapping();
    Language language() const { return m_language(); }
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(language(), af, en); }

    const UtilityData &m_data;
    std::function<Language()> m_language;
    QString m_mainPath;
    std::unique_ptr<db::Database> m_mainDb;
    std::unique_ptr<db::Database> m_secondDb;
    std::vector<TeamMapRow> m_mapping;

    QLabel *m_heading = nullptr;
    QWidget *m_choose = nullptr; ///< what the mapping frame covers
    QGroupBox *m_mainDataFrame = nullptr;
    QRadioButton *m_current = nullptr;
    QRadioButton *m_onDisk = nullptr;
    QWidget *m_currentPanel = nullptr;
    QLabel *m_currentLabel = nullptr;
    QLabel *m_currentPath = nullptr; ///< the active meeting file, which "Huidige data" writes
    MeetingChooser *m_main = nullptr;
    QGroupBox *m_secondDataFrame = nullptr;
    MeetingChooser *m_second = nullptr;
    QLabel *m_existsLabel = nullptr;
    QRadioButton *m_replace = nullptr;
    QRadioButton *m_keep = nullptr;
    QPushButton *m_kombineer = nullptr;

    QGroupBox *m_optionsFrame = nullptr;
    QRadioButton *m_allData = nullptr;
    QRadioButton *m_byTable = nullptr;
    QCheckBox *m_items = nullptr;
    QCheckBox *m_removeResults = nullptr;
    QCheckBox *m_dropAthletes = nullptr;
    QCheckBox *m_keepPB = nullptr;
    QGroupBox *m_itemsFrame = nullptr;
    QLabel *m_countHeading = nullptr;
    std::array<QLabel *, 6> m_countLabels{};
    std::array<QLineEdit *, 6> m_counts{};

    QGroupBox *m_combineFrame = nullptr;
    ui::Grid *m_mapGrid = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_teamLabel = nullptr;
    QLabel *m_athleteLabel = nullptr;
    QPushButton *m_go = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace dovrin::utilities
