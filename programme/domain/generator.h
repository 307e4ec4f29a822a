#pragma once

#include "programme/domain/catalogue.h"
#include "common/core/eventkinds.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace dovrin::db {
class Database;
}

namespace dovrin::programme {

/// Heat sizes by event group: up to 100 m, 150-200 m, 300-400 m, middle distance, up to 110 m
/// hurdles, 150-200 m hurdles, 300-400 m hurdles.
using HeatSizes = std::array<int, 7>;
constexpr HeatSizes kDefaultHeatSizes = {10, 8, 8, 16, 10, 8, 8};

/// One item of the generator's list: an event definition that has entrants.
struct GeneratorItem {
    QString gender; ///< "S" or "D"
    QString age; ///< Oud, empty without a definition
    QString name; ///< Bske of the type, " - " note
    QString nameAf; ///< the same with the Afrikaans short name (Bska)
    const QString &nameIn(Language l) const { return l == Language::Afrikaans ? nameAf : name; }
    int entrants = 0;
    double minutes = 0;
    bool timed = false; ///< heats and minutes apply to the item's kind
    QString time; ///< "hh:mm" once scheduled
    int order = 0; ///< order number once scheduled
    int heats = 0;
    int tnom = 0;
    QString typeCode; ///< Besk, empty without a definition
    QString kindText; ///< Tipe with the walks written as 0 (so they sort first), empty without a definition
    FieldEvent fieldEvent = FieldEvent::None; ///< which field event the type's names make it
    EventKind kind() const;
    bool isField() const { return isFieldKind(kind()); }
};

/// The item list with its three totals.
struct ItemList {
    std::vector<GeneratorItem> items;
    double trackMinutes = 0;
    double fieldBlock = 0;
    int blocks = 0;
};

/// The event-definition number of every entry row (AtlD37, order Nommer, Tnom).
std::vector<int> readEntryEvents(db::Database &meeting);

/// "Lees Items": one item per event definition with entrants, sorted, with heats, minutes and totals.
ItemList readEntryItems(const std::vector<int> &entryEvents, const Catalogue &catalogue,
                        const HeatSizes &heatSizes = kDefaultHeatSizes);

/// "Skraap Item": removes one item (0-based); the totals stay.
void deleteItem(ItemList &list, int index);

/// "Skep Program": order numbers and start times from the start time ("08:00", "8:00 AM").
/// Without a field block the items follow one another in list order.
void scheduleItems(ItemList &list, const QString &startTime);

/// A start time in 24-hour "hh:mm"; a text that is no time is returned as it stands.
QString to24HourTime(const QString &text);
/// The meeting start time the items are counted from, in 24-hour "hh:mm" ("8:00 AM" gives
/// "08:00", an empty box "00:00"); none when the text is no time of day from 00:00 to 23:59, which
/// the programme's save would refuse in every item.
std::optional<QString> meetingStartTime(const QString &typed);
/// The order numbers of the items whose time the programme's save would refuse (a schedule run
/// past 23:59).
std::vector<int> itemsWithoutTime(const ItemList &list);
/// Adds minutes to an "hh:mm" time, rounding to whole minutes (a half up); hours do not wrap.
QString addMinutes(const QString &time, double minutes);

/// Rows of AtlD40 that hold results ("X").
int programmeResultCount(db::Database &meeting);
/// "Dra oor": replaces AtlD40 with one final on day 1 per item, in one transaction.
void transferToProgramme(db::Database &meeting, const ItemList &list);

/// Age bands of the template matrix.
enum class AgeBand { SixToThirteen, FourteenToNineteen, SixToNineteen, NineteenPlus };
struct TemplateRow {
    QString gender;
    int age = 0;
};
/// One row per age with "S", then per age with "D".
std::vector<TemplateRow> fillAgeTemplate(AgeBand band);

} // namespace dovrin::programme
