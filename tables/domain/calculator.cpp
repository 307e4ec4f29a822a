/*
 * Converts between the texts in the calculator's boxes and a performance held as one number, and
 * hands a table row's values to the points formula. The event kind gives a PerformanceForm, which
 * both directions of the conversion then follow.
 */
#include "tables/domain/calculator.h"

#include "common/core/numbers.h"
#include "common/points/performancetext.h"

#include <cmath>

namespace dovrin::tables {

using points::plainNumberText;

PerformanceForm performanceFormForKind(EventKind kind)
{
    if (kind == EventKind::WalkHours)
        return PerformanceForm::HoursMinutesSeconds;
    return isTimedInMinutes(kind) ? PerformanceForm::MinutesSeconds : PerformanceForm::Single;
}

points::TvwCalc tvwFromRow(const TableRowValues &row, bool handTimed)
{
    points::TvwCalc c;
    c.kind = row.kind;
    c.handTimed = handTimed;
    c.handAdjustment = row.handAdjustment;
    c.standard = row.standard;
    c.crv = row.crv;
    c.top = row.top;
    c.t = row.t;
    c.bot = row.bot;
    c.b = row.b;
    return c;
}

TypedBoxes typedPerformance(PerformanceForm form, const std::array<QString, 3> &boxes, points::Measure measure)
{
    // The enumerators' values are the numbers of boxes, so renumbering PerformanceForm would break
    // this loop.
    const int count = int(form);
    TypedBoxes typed;
    for (int i = 0; i < count; ++i) {
        // A box before the last holds whole hours or minutes: a plain number, no clock form.
        const points::Measure m = i + 1 < count ? points::Measure::Distance : measure;
        const points::TypedPerformance box = points::readPerformance(boxes[size_t(i)], m);
        if (!box.ok()) {
            // The refusal replaces the sum built so far, so a caller must check the reading before
            // using its value.
            typed.reading = box;
            typed.refusedBox = i;
            return typed;
        }
        // Each step moves the sum up one base-60 place: boxes 1, 2 and 3.5 give 1, then 62, then
        // 3723.5 seconds.
        typed.reading.value = typed.reading.value * 60 + box.value;
    }
    return typed;
}

std::array<QString, 3> performanceBoxes(PerformanceForm form, double performance)
{
    const auto hundredths = [](double v) { return plainNumberText(std::nearbyint(v * 100) / 100); };
    if (form == PerformanceForm::Single)
        return {hundredths(performance), {}, {}};
    // Takes the largest unit off first: 3723.5 gives 1 hour, the remaining 123.5 gives 2 minutes,
    // and 3.5 is left as seconds.
    double p = performance;
    QString hours;
    if (form == PerformanceForm::HoursMinutesSeconds) {
        const double h = std::floor(p / 3600);
        hours = plainNumberText(h);
        p -= h * 3600;
    }
    const double m = std::floor(p / 60);
    const QString minutes = plainNumberText(m);
    const QString seconds = hundredths(p - m * 60);
    if (form == PerformanceForm::MinutesSeconds)
        return {minutes, seconds, {}};
    return {hours, minutes, seconds};
}

QString boundedPointsText(const QString &typed)
{
    const double n = leadingNumber(typed);
    if (n > 1200)
        return u"1200"_qs;
    if (n < 0)
        return u"0"_qs;
    return typed;
}

} // namespace dovrin::tables
