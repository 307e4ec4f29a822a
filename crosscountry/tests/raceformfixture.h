#pragma once

#include "crosscountry/ui/raceform.h"
#include "crosscountry/tests/racefixture.h"
#include "common/testing/widgetapp.h"

#include <QTabWidget>
#include <QTableWidget>
#include <QTime>

#include <memory>

namespace dovrin::crosscountry::testing {

inline QString cell(const QTableWidget *g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

/// The race form on a race file in a program folder of its own.
class RaceFormFixture : public RaceFolderTest {
protected:
    RaceFormFixture() { test::app(); }
    /// The form in `l`, loaded, on page `startPage`.
    std::unique_ptr<RaceForm> open(Language l = Language::Afrikaans)
    {
        state = std::make_shared<RaceState>();
        state->programFolder = folder.path();
        if (now.isValid())
            state->now = [this] { return now; };
        auto form = std::make_unique<RaceForm>(state, l);
        form->load();
        if (startPage != 0)
            form->tabs()->setCurrentIndex(startPage);
        return form;
    }

    std::shared_ptr<RaceState> state;
    QTime now; ///< the time of day the clocks see; invalid: the computer's
    int startPage = 0;
};

} // namespace dovrin::crosscountry::testing
