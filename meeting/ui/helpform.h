#pragma once

#include "common/ui/formfwd.h"

#include <QWidget>

#include <array>

namespace dovrin::meeting {

/// The help window of the Afrikaans main form (HelpA): pages for the item list, the capture page
/// (with its sub-pages), the draw sheet and the standings. Its texts exist in Afrikaans only.
class HelpForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPages = 6;
    static constexpr int kSubPages = 6;

    explicit HelpForm(QWidget *parent = nullptr);

    /// `helpTopic`: the page shown the next time the window comes up.
    int topic() const { return m_topic; }
    void setTopic(int topic);
    /// The page and the capture sub-page in front.
    int page() const;
    int subPage() const;
    /// `ShowHelpSubtopic`: "Meer ..." on the second general page (6) leads back to the first.
    void showSubtopic(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStackedLayout *m_pages = nullptr;
    QStackedLayout *m_subPages = nullptr;
    int m_topic = 0;
};

} // namespace dovrin::meeting
