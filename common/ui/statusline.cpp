/*
 * Keeps the last message in both languages, so a language switch can show it again without asking
 * the caller. A new message is announced even if its text is unchanged; a retranslated one only
 * when it differs.
 */
#include "common/ui/statusline.h"

#include "common/ui/formkeys.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/windowfit.h"

#include <QLabel>

namespace dovrin::ui {

StatusLine::StatusLine(QWidget *parent) : m_label(named<QLabel>(u"lblStatus"_qs, parent))
{
    makeStatusLine(m_label);
    showsData(m_label);
    m_label->setWordWrap(true);
}

void StatusLine::show(const BiText &done, Language l)
{
    m_text = done;
    showIn(l, Announce::Again);
}

void StatusLine::retranslate(Language l) { showIn(l, Announce::OnChange); }

void StatusLine::showIn(Language l, Announce when)
{
    showStatus(m_label, m_text.in(l), when);
    m_label->setToolTip(m_label->text());
}

} // namespace dovrin::ui
