#pragma once

#include "utilities/tests/fixture.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"
#include "utilities/ui/utilitiesform.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

namespace dovrin::utilities::testing {

/// The mnemonic problems of what `form` shows now, tabs included: a tab of a shown tab bar without an
/// Alt+letter (or a shortcut named in its tool tip), or one whose letter a shown button or another
/// tab uses too.
inline QStringList mnemonicProblemsWithTabs(const QWidget *form)
{
    QStringList problems = test::mnemonicProblems(form);
    QMap<QString, QStringList> byLetter;
    for (const QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(form))
            if (const QString m = test::mnemonicOf(b->text()); !m.isEmpty())
                byLetter[m] << b->objectName() + u" \""_qs + b->text() + u'"';
    QSet<QString> tabLetters;
    for (const QTabBar *bar : form->findChildren<QTabBar *>()) {
        if (!bar->isVisibleTo(form))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const QString m = test::mnemonicOf(bar->tabText(i));
            if (m.isEmpty()) {
                if (!bar->tabToolTip(i).contains(u"Ctrl+"_qs) && !bar->tabToolTip(i).contains(u"Alt+"_qs))
                    problems << u"no mnemonic: tab \""_qs + bar->tabText(i) + u'"';
                continue;
            }
            byLetter[m] << u"tab \""_qs + bar->tabText(i) + u'"';
            tabLetters << m;
        }
    }
    for (const QString &m : tabLetters)
        if (byLetter[m].size() > 1)
            problems << u"Alt+"_qs + m + u" twice: "_qs + byLetter[m].join(u", "_qs);
    return problems;
}

/// The utilities form on the fixture's program folder.
class UtilitiesFormTest : public UtilitiesTest {
protected:
    UtilitiesFormTest() { test::app(); }
    std::unique_ptr<UtilitiesForm> open(Language l = Language::Afrikaans)
    {
        auto form = std::make_unique<UtilitiesForm>(ui::ModuleStart{m_folder.path(), l, u"Eienaar"_qs});
        EXPECT_TRUE(form->activate());
        return form;
    }
    static ui::Grid *grid(QWidget *form, const char *name) { return test::child<ui::Grid>(form, QLatin1String(name)); }
    static QPushButton *button(QWidget *form, const char *name)
    {
        return test::child<QPushButton>(form, QLatin1String(name));
    }
};

} // namespace dovrin::utilities::testing
