#pragma once

#include "common/core/language.h"
#include "common/ui/formkeys.h"

class QLabel;
class QWidget;

namespace dovrin::ui {

/// A main form's status line ("lblStatus"): what the last step did, in the form's language. It wraps
/// beside the buttons instead of running under them, is heard as a status bar, and says its text
/// again in the other language after a switch.
class StatusLine {
public:
    explicit StatusLine(QWidget *parent);

    QLabel *label() const { return m_label; }
    /// Shows what a step did and announces it, also when it ends as the last one did.
    void show(const BiText &done, Language l);
    void retranslate(Language l);

private:
    /// The text in `l`, with the tip that shows it whole: both in one language.
    void showIn(Language l, Announce when);

    QLabel *m_label;
    BiText m_text;
};

} // namespace dovrin::ui
