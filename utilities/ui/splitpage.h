#pragma once

#include "common/core/language.h"
#include "common/ui/grid.h"
#include "utilities/domain/split.h"

#include <QDateTime>
#include <QSet>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace dovrin::utilities {

class MeetingChooser;
class UtilityData;

/// The Split page: a meeting file chosen on disk, its teams with their marks, the method with the
/// value it needs, and the name of the copy; "Verdeel" splits the file between itself and the copy.
class SplitPage : public QWidget {
    Q_OBJECT
public:
    SplitPage(const UtilityData &data, std::function<Language()> language, const QString &programFolder,
              QWidget *parent = nullptr);

    /// What the main form's activation does to the page: back to the full copy, and the age limit
    /// and item number preset from the meeting's settings.
    void activate();
    void retranslate();

    /// A file was chosen in the lists: lists its teams without marks, or shows "Ongeldig".
    void chooseSplitDataSet(const QString &path, bool valid);
    void toggleMark(int row);
    /// The method whose option is checked.
    SplitMethod method() const;
    /// "Verdeel": checks the name, asks, splits, and reports what it did.
    void splitDataSet();

    MeetingChooser *chooser() const { return m_chooser; }
    ui::Grid *teams() const { return m_teams; }
    /// The file the split will work on; empty when no valid file is chosen.
    const QString &chosenFile() const { return m_source; }

private:
    void build();
    void showMethod(int index);
    void showTeamList(bool on);
    void showTeamsInvalid();
    void clearChoice();
    void settleInterruptedSplits();

    const UtilityData &m_data;
    std::function<Language()> m_language;
    QString m_programFolder;
    QDateTime m_started; ///< splits stopped before this are settled at activation
    QSet<QString> m_failedSettling; ///< interrupted splits that could not be settled, already told
    QString m_source;
    std::vector<long long> m_listed;
    bool m_teamsInvalid = false;

    QLabel *m_intro = nullptr;
    QGroupBox *m_fileFrame = nullptr;
    MeetingChooser *m_chooser = nullptr;
    QGroupBox *m_teamFrame = nullptr;
    ui::Grid *m_teams = nullptr;
    QGroupBox *m_options = nullptr;
    QGroupBox *m_methodFrame = nullptr;
    std::array<QRadioButton *, 5> m_methods{};
    QGroupBox *m_ageFrame = nullptr;
    QLabel *m_ageLabel = nullptr;
    QLineEdit *m_age = nullptr;
    QGroupBox *m_itemFrame = nullptr;
    QLabel *m_itemLabel = nullptr;
    QLineEdit *m_item = nullptr;
    QCheckBox *m_emptyItems = nullptr;
    QLabel *m_saveAsLabel = nullptr;
    QLineEdit *m_saveAs = nullptr;
    QPushButton *m_split = nullptr;
    QProgressBar *m_bar = nullptr;
};

} // namespace dovrin::utilities
