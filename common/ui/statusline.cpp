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
    showStatus(m_label, done.in(l), Announce::Again);
    m_label->setToolTip(m_label->text());
}

void StatusLine::retranslate(Language l)
{
    showStatus(m_label, m_text.in(l));
    m_label->setToolTip(m_label->text()); // a tip left in the other language would contradict the line
}

} // namespace dovrin::ui
