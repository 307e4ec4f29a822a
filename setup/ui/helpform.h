#pragma once

#include "common/core/language.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QStackedLayout;

namespace dovrin::setup {

/// The help window beside the main form: three frames (paths page, date and control, meeting
/// information), the one of the last help button in front.
class HelpForm : public QWidget {
    Q_OBJECT
public:
    explicit HelpForm(QWidget *parent = nullptr);
    void retranslate(Language language);
    void showTopic(int topic);
    int topic() const;

private:
    QStackedLayout *m_stack = nullptr;
    std::array<QGroupBox *, 3> m_frames{};
    std::array<QLabel *, 3> m_texts{};
};

} // namespace dovrin::setup
