// What the meeting-day tests share: a program folder with the launcher, whose module buttons make each
// program's main form here as its main.cpp makes it, and plain SQL on the meeting file.
#pragma once

#include "entries/ui/entriesform.h"
#include "launcher/domain/modulestart.h"
#include "launcher/ui/mainform.h"
#include "meeting/ui/meetingform.h"
#include "programme/ui/programmeform.h"
#include "reports/ui/reportsform.h"
#include "setup/ui/settingsform.h"
#include "utilities/ui/utilitiesform.h"

#include "common/db/meetingfile.h"
#include "common/testing/fixtures.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace dovrin::test {

/// The first data row of a grid whose cell in `col` reads `text` (blanks around it aside), or -1.
inline int rowWith(const ui::Grid *grid, int col, const QString &text)
{
    for (int r = 1; r < grid->rows(); ++r)
        if (grid->textMatrix(r, col).trimmed() == text)
            return r;
    return -1;
}

inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

/// Opens the programme item `number` from the meeting program's item list and shows the capture
/// page; its entry grid, or null when the item is not listed.
inline ui::Grid *openForCapture(meeting::MeetingForm *form, int number)
{
    auto *items = child<ui::Grid>(form, u"flxILys"_qs);
    const int row = rowWith(items, 1, QString::number(number));
    EXPECT_GT(row, 0) << "item " << number << " is not in the item list";
    if (row < 0)
        return nullptr;
    child<QTabWidget>(form, u"TabHoof"_qs)->setCurrentIndex(0);
    items->setFocus();
    items->setCurrentDataRow(row, 1);
    settle();
    child<QTabWidget>(form, u"TabHoof"_qs)->setCurrentIndex(1);
    settle();
    return child<ui::Grid>(form, u"flxInvoer"_qs);
}

class LauncherDay : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        for (int n = 1; n <= 7; ++n) {
            QFile program(home.path() + u"ZAV"_qs + QString::number(n));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override
    {
        module.reset();
        launcher.reset();
    }

    // The launcher, whose module buttons make the module's main form here as its main.cpp makes it,
    // with the language and owner the launcher handed over in Opsies.
    void openLauncher(Language l)
    {
        launcher = std::make_unique<launcher::ui::MainForm>(home.path(), l, u"Hoërskool Noord"_qs);
        launcher->setProcessStarter(
            [this](const QString &program, const QString &, const launcher::ProgramEnded &ended) {
                m_ended = ended;
                const db::Options o = db::readOptions(home.path());
                const ui::ModuleStart start{home.path(), o.language(), o.owner};
                const QString name = QFileInfo(program).fileName();
                module.reset();
                if (name == u"ZAV1"_qs)
                    module = std::make_unique<setup::SettingsForm>(start);
                else if (name == u"ZAV2"_qs)
                    module = std::make_unique<programme::ProgrammeForm>(start);
                else if (name == u"ZAV3"_qs)
                    module = std::make_unique<entries::EntriesForm>(start);
                else if (name == u"ZAV4"_qs)
                    module = std::make_unique<meeting::MeetingForm>(start);
                else if (name == u"ZAV5"_qs) {
                    auto form = std::make_unique<reports::ReportsForm>(start, start.language);
                    form->program().openDocument = [](const QString &, const QString &) { return true; };
                    module = std::move(form);
                } else if (name == u"ZAV6"_qs) {
                    auto form = std::make_unique<utilities::UtilitiesForm>(start);
                    if (!form->activate())
                        return false;
                    module = std::move(form);
                } else
                    return false;
                return true;
            });
        launcher->show();
        launcher->activate();
    }
    /// Presses the launcher's button of a module and gives the module's form, shown and active.
    template <class Form> Form *start(int button)
    {
        QTest::mouseClick(child<QPushButton>(launcher.get(), u"cmdTaal(%1)"_qs.arg(button)), Qt::LeftButton);
        auto *form = dynamic_cast<Form *>(module.get());
        EXPECT_NE(form, nullptr) << "button " << button << " started no form";
        if (!form)
            return nullptr;
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        settle();
        return form;
    }
    /// The module's program ends: its window goes and the launcher hears of it.
    void endModule()
    {
        module.reset();
        if (const launcher::ProgramEnded ended = std::exchange(m_ended, {}))
            ended();
        launcher->activateWindow();
        settle();
    }

    QStringList rows(const QString &sql) const { return queryRows(home.file(u"Kvd00.mdb"_qs), sql); }
    QString value(const QString &sql) const { return rows(sql).value(0); }
    /// The catalogue's event definition of `besk` for boys of 14.
    int definition(int besk) const
    {
        return queryRows(home.file(u"Kvd11.mdb"_qs),
                         u"SELECT Nommer FROM AtlD10 WHERE Besk = '%1' AND SM = 'S' AND Oud = 14"_qs.arg(besk))
            .value(0)
            .toInt();
    }

    TempProgramFolder home;
    std::unique_ptr<launcher::ui::MainForm> launcher;
    std::unique_ptr<QWidget> module;
    launcher::ProgramEnded m_ended;
};

} // namespace dovrin::test
