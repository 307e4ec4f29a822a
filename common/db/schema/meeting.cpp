// Kvd00.mdb: all data of one meeting. KvdNew.mdb, the empty meeting template, is made from the
// same definition.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

namespace {

// Entry rows of athletes (AtlD37) and of relay teams (AtlD28) share one layout; relays have no wind.
std::vector<Field> entryFields(bool withWind)
{
    std::vector<Field> fields{
        {"Nommer", Type::Integer}, // athlete number (team * 1000 + running number); the team number for relays
        {"Tnom", Type::Integer}, // event definition (Nommer of the catalogue), shared by all rounds
        {"Uvlak", Type::Integer}, // round code
        {"Been", Type::Integer}, // heat, 0 = not drawn
        {"Baan", Type::Integer}, // lane or order of competing, 0 = not drawn
        {"Pres", Type::Real}, // performance: seconds or metres; 0 = none
        {"Plek", Type::Integer},   {"Pnt", Type::Real}, // place points
        {"Tpnt", Type::Real}, // table points of the first table
        {"Rk", Type::Text}, // symbols of the record sets whose record was broken
    };
    if (withWind)
        fields.push_back({"Wind", Type::Real});
    fields.push_back({"Tvw", Type::Real}); // table points of the second table
    fields.push_back({"PB1", Type::Text}); // best previous performance as typed, "0" when none
    fields.push_back({"PB2", Type::Real}); // the same as a number, 0 when none
    return fields;
}

Row lanes()
{
    Row row{"AtlD95", {}};
    for (const char *name : {"B100", "B200", "B300", "B400", "H110", "H200", "H300", "H400"})
        row.values.emplace_back(name, 8);
    row.values.emplace_back("Bmid", 12);
    row.values.emplace_back("Veld", 12);
    return row;
}

FileDef makeMeetingFile()
{
    FileDef def{
        "Kvd00.mdb",
        {
            {"AtlD00",
             {
                 {"Plek", Type::Text, 20}, // venue
                 {"Opm", Type::Text, 30}, // name of the meeting
                 {"HdElek", Type::Text, 1}, // "H" hand, "E" electronic timing
                 {"TabPnt", Type::Text, 1}, // "T" table points, "P" place points, "A", "N" none
                 {"Aflos", Type::Text, 1},    {"Nommers", Type::Text, 1}, // "Y" athletes wear numbers, "N" not
                 {"MinGrens", Type::Integer}, // age codes: 5..25 years, 26..38 masters bands
                 {"MaxGrens", Type::Integer}, {"Plaas", Type::Integer}, // method of placing into the next round, 0..3
                 {"Hoogte", Type::Integer}, // altitude band 0..11
                 {"Agp", Type::Integer}, // report age groups: rows of AtlD14
                 {"Aantplk", Type::Integer}, // scoring places: rows of AtlD15
                 {"Datum", Type::Text}, // meeting days as "DD/MM/YYYY"
                 {"Datum2", Type::Text},      {"Datum3", Type::Text},
                 {"AtItems", Type::Real}, // events per athlete above which entry warns
                 {"SItems", Type::Real}, // results that count per team: men, women, total
                 {"MItems", Type::Real},      {"GItems", Type::Real},
                 {"ResFmt", Type::Integer}, // 0 official result form, 1 result sheet
                 {"Geslag", Type::Real}, // 1 = records are updated during the meeting
                 {"Dae", Type::Integer}, // number of days, 1..4
                 {"Tabel", Type::Integer}, // table points printed: 0 none, 1 first, 2 second, 3 both
                 {"Metode", Type::Integer}, // 0 = best performances used in draws, 1 = not
             }},
            {"AtlD95", // lanes (athletes per heat or group) by kind of event
             {
                 {"B100", Type::Integer},
                 {"B200", Type::Integer},
                 {"B300", Type::Integer},
                 {"B400", Type::Integer},
                 {"Bmid", Type::Integer}, // middle distances, walks, steeplechase
                 {"H110", Type::Integer},
                 {"H200", Type::Integer},
                 {"H300", Type::Integer},
                 {"H400", Type::Integer},
                 {"Veld", Type::Integer}, // field events
             }},
            {"AtlD14", // report age groups, in group order
             {
                 {"Onder", Type::Real},
                 {"Bo", Type::Real},
             }},
            {"AtlD15", // place points; row k belongs to place k
             {
                 {"Punt", Type::Real},
             }},
            // AtlD08 and AtlD09 mean nothing to the suite; they are only carried when files are copied.
            {"AtlD08",
             {
                 {"Groep", Type::Integer},
                 {"Besk", Type::Text},
             }},
            {"AtlD09",
             {
                 {"Min", Type::Integer},
                 {"Maks", Type::Integer},
             }},
            {"AtlD20",
             {
                 {"Nommer", Type::Integer},
                 {"Naam", Type::Text, 25},
                 {"Afkort", Type::Text, 6},
                 {"Kleure", Type::Text},
                 {"SM", Type::Text, 1},
                 {"Vrgee", Type::Real}, // handicap factor dividing the team's total
                 {"Plek", Type::Text}, // town
                 {"Adres1", Type::Text},
                 {"Adres2", Type::Text},
                 {"Pkode", Type::Text},
                 {"Tel", Type::Text},
                 {"Self", Type::Text},
                 {"Bestuurder", Type::Text}, // team manager
                 {"Epos", Type::Text},
                 {"Fax", Type::Text},
             }},
            {"AtlD30",
             {
                 {"Nommer", Type::Integer}, // running number within the team
                 {"SpanNo", Type::Integer}, // team number
                 {"Span", Type::Text}, // athlete number of the same person's linked record
                 {"Bnom", Type::Text}, // vest number
                 {"Naam", Type::Text},
                 {"Van", Type::Text},
                 {"SM", Type::Text}, // "S" male, "M" female
                 {"Oud", Type::Integer},
                 {"Noud", Type::Text},
                 {"GJaar", Type::Integer}, // year of birth
                 {"ID", Type::Text},
             }},
            // Result capture reads an item's entry rows by Tnom many times a meeting.
            {"AtlD37", entryFields(true), {"Tnom"}},
            {"AtlD28", entryFields(false), {"Tnom"}},
            {"AtlD31", // field attempts
             {
                 {"Tnom", Type::Integer},
                 {"Vlak", Type::Integer}, // round code
                 {"Nommer", Type::Integer},
                 {"Poging", Type::Integer}, // attempt 1..6
                 {"Pres", Type::Text}, // the mark as typed
                 {"Wind", Type::Real},
                 {"Opm", Type::Text},
             },
             {"Tnom", "Vlak", "Nommer", "Poging"}},
            {"AtlD40", // programme items
             {
                 {"TabVerw", Type::Integer}, // event definition (Nommer of the catalogue)
                 {"UFvlak", Type::Integer}, // round code
                 {"Nommer", Type::Integer}, // item number on the programme
                 {"Sub", Type::Text, 1},
                 {"Tyd", Type::Text}, // start time "hh:mm"
                 {"HE", Type::Text, 1}, // "H" hand, "E" electronic timing
                 {"Invoer", Type::Text}, // "X" once the results are stored
                 {"Punt", Type::Text, 3}, // site of a field event
                 {"Wind", Type::Real},
                 {"Draws", Type::Integer}, // day of the meeting
                 // carried along; nothing gives them a meaning
                 {"Tracks", Type::Integer},
                 {"Athletes", Type::Integer},
                 {"Places", Type::Integer},
                 {"Times", Type::Integer},
             }},
            {"AtlD60", // records
             {
                 {"Verw", Type::Integer}, // record set (AtlD61.Verw)
                 {"Tnom", Type::Integer},
                 {"Rek", Type::Real}, // seconds or metres
                 {"Naam", Type::Text},
                 {"Van", Type::Text},
                 {"Span", Type::Text},
                 {"Jaar", Type::Text},
                 {"Datum", Type::Text}, // "DD/MM/YYYY"
                 {"Plek", Type::Text},
                 {"Opmerking", Type::Text},
                 {"Aktief", Type::Integer}, // part of the layout; nothing writes it
             }},
            {"AtlD61", // record sets
             {
                 {"Verw", Type::Integer},
                 {"Naam", Type::Text},
                 {"Simb", Type::Text}, // mark of a record of the set
                 {"Aktief", Type::Integer}, // 1 = active
             }},
            // The meeting file's own AtlD80 and AtlD81 (unlike the officials file's tables of these
            // names) are only carried when files are copied.
            {"AtlD80",
             {
                 {"Nom", Type::Integer},
                 {"Taal", Type::Integer},
                 {"Item", Type::Integer},
                 {"Pos", Type::Text},
                 {"Aantal", Type::Integer},
             }},
            {"AtlD81",
             {
                 {"VNommer", Type::Integer},
                 {"Naam", Type::Text},
                 {"Titel", Type::Text},
             }},
        },
        {
            {"AtlD00",
             {
                 {"Plek", QString()},
                 {"Opm", QString()},
                 {"HdElek", QStringLiteral("E")},
                 {"TabPnt", QStringLiteral("T")},
                 {"Aflos", QStringLiteral("A")},
                 {"Nommers", QStringLiteral("N")},
                 {"MinGrens", 5},
                 {"MaxGrens", 25},
                 {"Plaas", 0},
                 {"Hoogte", 0},
                 {"Agp", 1},
                 {"Aantplk", 5},
                 {"Datum", QVariant()}, // no dates yet: readers take today and the next days
                 {"Datum2", QVariant()},
                 {"Datum3", QVariant()},
                 {"AtItems", 4.0},
                 {"SItems", QVariant()},
                 {"MItems", QVariant()},
                 {"GItems", 0.0},
                 {"ResFmt", 1},
                 {"Geslag", 1.0},
                 {"Dae", 1},
                 {"Tabel", 1},
                 {"Metode", 0},
             }},
            lanes(),
            {"AtlD14", {{"Onder", 5.0}, {"Bo", 25.0}}},
            {"AtlD15", {{"Punt", 7.0}}},
            {"AtlD15", {{"Punt", 4.0}}},
            {"AtlD15", {{"Punt", 3.0}}},
            {"AtlD15", {{"Punt", 2.0}}},
            {"AtlD15", {{"Punt", 1.0}}},
        },
    };
    return def;
}

} // namespace

const FileDef &meetingFile()
{
    static const FileDef def = makeMeetingFile();
    return def;
}

} // namespace dovrin::schema
