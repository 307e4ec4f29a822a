#pragma once

#include "common/core/language.h"
#include "utilities/ui/meetingchooser.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <functional>

namespace dovrin::utilities {

class CombinePage;

/// The transfer page (Afrikaans only): a meeting file chosen here becomes the main data set of the
/// Combine page. The transfer methods carry out nothing. The English page shows only the data-test labels.
class TransferPage : public QWidget {
    Q_OBJECT
public:
    TransferPage(CombinePage *combine, QString programFolder, std::function<Language()> language,
                 QWidget *parent = nullptr);

    void retranslate();

    MeetingChooser *chooser() const { return m_chooser; }
    QLabel *dataLabel() const { return m_dataLabel; }
    QLabel *status() const { return m_status; }

private:
    void chosen(const QString &path, bool valid);
    Language language() const { return m_language(); }

    CombinePage *m_combine;
    std::function<Language()> m_language;
    QGroupBox *m_sourceFrame = nullptr;
    MeetingChooser *m_chooser = nullptr;
    QLabel *m_status = nullptr;
    QGroupBox *m_methodFrame = nullptr;
    std::array<QRadioButton *, 4> m_methods{};
    QLabel *m_dataLabel = nullptr;
    QLabel *m_actionLabel = nullptr;
};

} // namespace dovrin::utilities
