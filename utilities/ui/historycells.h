#pragma once

// What the history page's three tabs share: the grids' mark and key columns and how they are laid out.
#include "common/ui/grid.h"

#include <QGridLayout>
#include <QPushButton>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace dovrin::utilities::historycells {

// The register's athletes, keyed by their Verw.
inline constexpr int kAthleteSurname = 0;
inline constexpr int kAthleteName = 1;
inline constexpr int kAthleteBorn = 2;
inline constexpr int kAthleteMark = 3;
inline constexpr int kAthleteRef = 4;
// The results of the athlete shown, keyed by their event's ItVerw.
inline constexpr int kResultEvent = 0;
inline constexpr int kResultPerformance = 1;
inline constexpr int kResultPlace = 2;
inline constexpr int kResultDate = 3;
inline constexpr int kResultMeeting = 4;
inline constexpr int kResultEventRef = 5;
inline constexpr int kResultAthleteRef = 6;
inline constexpr int kResultPoints = 7;
inline constexpr int kResultTeam = 8;
// The meeting's teams and athletes to import from, keyed by their numbers.
inline constexpr int kTeamName = 0;
inline constexpr int kTeamNumber = 1;
inline constexpr int kImportSurname = 0;
inline constexpr int kImportName = 1;
inline constexpr int kImportMark = 2;
inline constexpr int kImportNumber = 4;
// The results of the athlete to import: the event, its result and mark, then the stored Tnom and Pres.
inline constexpr int kMeetEvent = 0;
inline constexpr int kMeetPerformance = 1;
inline constexpr int kMeetMark = 2;
inline constexpr int kMeetTnom = 3;
inline constexpr int kMeetPres = 4;
// The report: the fields to print, one row each, and the performance column of its lines.
inline constexpr int kFieldName = 0;
inline constexpr int kFieldUse = 1;
inline constexpr int kFieldPosition = 2;
inline constexpr int kFieldKind = 3;
inline constexpr int kLinePerformance = 4;
inline const QString kX = u"x"_qs;

inline int twips(int t) { return t * 128 / 1440; }

/// Wide enough to show every visible column beside a scroll bar.
inline int fullWidth(const ui::Grid *g)
{
    int width = 28;
    for (int c = 0; c < g->cols(); ++c)
        if (!g->isColumnHidden(c))
            width += g->columnWidth(c);
    return width;
}

/// A command button of a tab: the member it is kept in, its name, its cell in the tab's button grid
/// and what a click does.
struct Button {
    QPushButton **member;
    const char *name;
    int row, column;
    std::function<void()> clicked;
};

/// The tab's command buttons in a grid, made in the order given (so Tab moves through them so).
inline QGridLayout *buttonGrid(QObject *owner, QWidget *page, std::initializer_list<Button> buttons)
{
    auto *layout = new QGridLayout;
    for (const Button &b : buttons) {
        auto *button = new QPushButton(page);
        button->setObjectName(QLatin1String(b.name));
        QObject::connect(button, &QPushButton::clicked, owner, b.clicked);
        layout->addWidget(button, b.row, b.column);
        *b.member = button;
    }
    return layout;
}

/// A grid with a column per width given in pixels.
inline ui::Grid *sizedGrid(QWidget *page, const char *name, const std::vector<int> &widths)
{
    auto *g = new ui::Grid(page);
    g->setObjectName(QLatin1String(name));
    g->setCols(int(widths.size()));
    for (int c = 0; c < int(widths.size()); ++c)
        g->setColWidth(c, widths[size_t(c)]);
    return g;
}

/// A grid with a column per width given in twips, each widened by `pad` pixels.
inline ui::Grid *twipsGrid(QWidget *page, const char *name, std::initializer_list<int> widths, int pad)
{
    std::vector<int> pixels;
    for (int w : widths)
        pixels.push_back(twips(w) + pad);
    return sizedGrid(page, name, pixels);
}

} // namespace dovrin::utilities::historycells
