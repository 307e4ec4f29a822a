#pragma once
// Every program's main form, made on a temporary program folder, for the tests that walk all of them
// (the layout on both screens, the screen reader's names, the words on every caption).

#include "crosscountry/domain/racefile.h"
#include "crosscountry/ui/raceform.h"
#include "entries/ui/entriesform.h"
#include "launcher/ui/mainform.h"
#include "launcher/ui/splashform.h"
#include "meeting/ui/meetingform.h"
#include "programme/ui/programmeform.h"
#include "reports/ui/reportsform.h"
#include "setup/ui/settingsform.h"
#include "tables/ui/mainform.h"
#include "utilities/ui/utilitiesform.h"

#include "common/ui/bilingualform.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace dovrin::test {

struct ProgramForm {
    const char *name;
    std::function<QWidget *(const ui::ModuleStart &)> open;
    /// Buttons pressed in turn, by name, on the tab page they stand on (a form without tabs
    /// ignores the page): each opens or closes a panel inside the form (help, options, a new
    /// record's frame).
    std::vector<std::pair<int, const char *>> panels = {};
};

inline void PrintTo(const ProgramForm &p, std::ostream *os) { *os << p.name; }

/// Closes any box or dialog a form opens while a test walks it (a load's warning, a question).
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

inline void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

/// Makes the tab pages that hold `w` current, from the outermost in: a panel's button may stand
/// on a page of a page.
inline void showPagesOf(QWidget *w)
{
    std::vector<std::pair<QTabWidget *, QWidget *>> pages;
    for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto *tabs = p->parentWidget() ? qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget()) : nullptr)
            if (tabs->indexOf(p) >= 0)
                pages.emplace_back(tabs, p);
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        it->first->setCurrentWidget(it->second);
    settle();
}

/// Runs `check` on the window as it opens and on every tab, nested tabs too.
inline void eachTab(QWidget *window, const QString &where, const std::function<void(const QString &)> &check)
{
    check(where);
    std::function<void(QTabWidget *, const QString &)> visit = [&](QTabWidget *tabs, const QString &at) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            settle();
            if (tabs->currentIndex() != i)
                continue;
            const QString here = at + u" > "_qs + tabs->tabText(i).remove(u'&');
            check(here);
            for (QTabWidget *inner : tabs->widget(i)->findChildren<QTabWidget *>())
                if (inner->isVisibleTo(window))
                    visit(inner, here);
        }
        tabs->setCurrentIndex(0);
        settle();
    };
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        if (tabs->isVisibleTo(window))
            visit(tabs, where);
}

inline const std::vector<ProgramForm> &programForms()
{
    static const std::vector<ProgramForm> forms = {
        {"ZAV",
         [](const ui::ModuleStart &s) -> QWidget * {
             // Activated as the splash hands it over: the program list read, the other sports' tips shown.
             auto *form = new launcher::ui::MainForm(s.programFolder, s.language, s.owner);
             form->activate();
             return form;
         },
         {{0, "cmdHelp"}, {0, "cmdKanseleer"}, {0, "cmdAktiveer"}}},
        {"ZAV_splash",
         [](const ui::ModuleStart &s) -> QWidget * {
             return new launcher::ui::SplashForm(s.programFolder, s.language, s.owner);
         }},
        {"ZAV1",
         [](const ui::ModuleStart &s) -> QWidget * { return new setup::SettingsForm(s); },
         {{0, "optGids(0)"},
          {0, "optGids(1)"},
          {0, "optGids(2)"},
          {0, "optGids(3)"},
          {0, "optGids(4)"},
          {0, "optGids(5)"},
          {0, "optGids(6)"},
          {0, "optGids(7)"}}},
        {"ZAV2",
         [](const ui::ModuleStart &s) -> QWidget * { return new programme::ProgrammeForm(s); },
         {{0, "cmdAdd"}, {0, "cmdCancel"}, {0, "cmdRenum"}}},
        {"ZAV3",
         [](const ui::ModuleStart &s) -> QWidget * { return new entries::EntriesForm(s); },
         {{0, "cmdSpanlys"}, {0, "cmdEpos"}, {1, "cmdKomb"}}},
        {"ZAV4",
         [](const ui::ModuleStart &s) -> QWidget * { return new meeting::MeetingForm(s); },
         {{0, "cmdHerstel"},
          {0, "cmdHerHierdie"},
          {1, "cmdHetNie"},
          {1, "cmdSpesKanseleer"},
          {1, "cmdAdA"},
          {1, "cmdAddS0"},
          {1, "cmdAddS3"},
          {1, "cmdETyd"},
          {1, "cmdEtydT"},
          {1, "cmdExcelInvoer"}}},
        {"ZAV5",
         [](const ui::ModuleStart &s) -> QWidget * { return new reports::ReportsForm(s, s.language); },
         {{10, "cmdVerslag"}, {10, "cmdGroep"}}},
        {"ZAV6",
         [](const ui::ModuleStart &s) -> QWidget * {
             auto *form = new utilities::UtilitiesForm(s);
             form->activate();
             return form;
         },
         {{0, "cmdToets"},
          {0, "cmdVerhoog"},
          {0, "Command4"},
          {2, "cmdEMteams"},
          {3, "chkDatums"},
          {4, "optVMetode_1"},
          {4, "optVMetode_3"},
          {4, "optVMetode_4"}}},
        {"ZAV7",
         [](const ui::ModuleStart &s) -> QWidget * { return tables::TablesForm::create(s); },
         {{0, "cmdFilter"}}},
        {"ZAV8",
         [](const ui::ModuleStart &s) -> QWidget * {
             // A team, so that the sticker panel has something to list.
             if (auto race = crosscountry::RaceFile::open(s.programFolder); race->teams().isEmpty())
                 race->addTeam(u"Skool 1"_qs, u"S1"_qs);
             auto state = std::make_shared<crosscountry::RaceState>();
             state->programFolder = s.programFolder;
             auto *form = new crosscountry::RaceForm(state, s.language);
             form->load();
             return form;
         },
         {{1, "cmdSpan3"}, {1, "cmdSpan4"}, {3, "cmdKop2"}}},
    };
    return forms;
}

} // namespace dovrin::test
