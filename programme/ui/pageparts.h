#pragma once

#include "common/core/language.h"
#include "programme/domain/programmedata.h"
#include "common/ui/formfwd.h"
#include "common/ui/guardedwrite.h"
#include "common/ui/namedwidgets.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Small helpers the pages of the programme form build and run with.
namespace dovrin::programme::pages {

/// A widget of type W named `name`, as the tests and reports find it.
template <typename W> W *named(const char *name) { return ui::named<W>(QString::fromLatin1(name)); }

QPushButton *button(const char *name, QWidget *parent = nullptr);
QLineEdit *lineEdit(const char *name);
/// A caption label that takes Alt+letter and screen readers to `buddy`.
QLabel *buddyLabel(QWidget *buddy);

/// The tips of the display and print orders: number, event, gender and age, gender, age and event.
inline constexpr const char16_t *kOrderTips[4] = {u"Streng in nommer/sub volgorde", u"Sorteer volgens item",
                                                  u"Sorteer per geslag en dan ouderdom",
                                                  u"Sorteer as geslag dan ouderdom en dan item"};

/// An input's tool tip in both languages.
struct Tip {
    QWidget *widget = nullptr;
    const char16_t *af = nullptr;
    const char16_t *en = nullptr;
};
void setTips(Language language, std::initializer_list<Tip> tips);

/// Rows listed for a message: "2, 5, 7".
QString rowList(const std::vector<int> &rows);

/// The question before unsaved edits are dropped; true when they may go.
bool askDropChanges(QWidget *parent, Language language);

} // namespace dovrin::programme::pages

namespace dovrin::programme {

/// What every tab of the programme form holds: the open files and the form's language.
class ProgrammePage : public QWidget {
protected:
    ProgrammePage(ProgrammeData &data, std::function<Language()> language, QWidget *parent)
        : QWidget(parent), m_data(data), m_language(std::move(language))
    { }

public:
    /// Where the page says what a step did: the form's status line.
    void setStatusLine(std::function<void(const BiText &)> say) { m_say = std::move(say); }

protected:
    Language language() const { return m_language(); }
    void say(const BiText &done) const
    {
        if (m_say)
            m_say(done);
    }
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language(), af, en); }
    bool guarded(const std::function<void()> &write) { return ui::guardedWrite(this, language(), write); }

    ProgrammeData &m_data;
    std::function<Language()> m_language;
    std::function<void(const BiText &)> m_say;
};

} // namespace dovrin::programme
