#pragma once

#include "common/core/language.h"
#include "entries/domain/officialcards.h"
#include "common/ui/formfwd.h"

#include <QWidget>

namespace dovrin::entries {

/// The draw tab's card options: what every officials' card carries, their layout and font, and the
/// hand timekeepers' sheet.
class DrawCardOptions : public QWidget {
    Q_OBJECT
public:
    explicit DrawCardOptions(QWidget *parent = nullptr);

    void retranslate(Language l);
    /// The cards as ticked; the own logo of `programFolder` where "Eie Logo" is ticked.
    OfficialCardOptions cardOptions(Language l, const QString &programFolder) const;
    TimekeeperOptions timekeeperOptions(Language l, const QString &programFolder) const;
    double fontSize() const;
    bool ownLogo() const;

signals:
    /// "Tydkaart" or "Tyd Wyd".
    void timekeeperSheetRequested();

private:
    QString ownLogoFile(const QString &programFolder) const;

    QGroupBox *m_generalFrame = nullptr, *m_cardFrame = nullptr, *m_layoutFrame = nullptr, *m_timeFrame = nullptr;
    QCheckBox *m_blank = nullptr, *m_logo = nullptr, *m_combine = nullptr, *m_certify = nullptr,
              *m_lapCounter = nullptr, *m_resultArea = nullptr, *m_windCard = nullptr;
    QRadioButton *m_layouts[2] = {};
    QComboBox *m_fontSize = nullptr;
    QLabel *m_fontLabel = nullptr, *m_placesLabel = nullptr, *m_linesLabel = nullptr;
    QLineEdit *m_places = nullptr, *m_lines = nullptr;
    QPushButton *m_timeSheet = nullptr, *m_timeSheetWide = nullptr;
};

} // namespace dovrin::entries
