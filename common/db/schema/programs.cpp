// Kvd03.mdb: the launcher's list of programs and the pointer to the current meeting file.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

namespace {

struct ProgEntry {
    const char16_t *afr; // caption (Afrikaans)
    const char16_t *afrT; // tool tip (Afrikaans)
    const char16_t *eng;
    const char16_t *engT;
    const char *program; // program file without suffix
};

Row progRow(int orde, const ProgEntry &e, int active)
{
    const QString program = QString::fromLatin1(e.program);
    return {"Prog",
            {{"Orde", orde},
             {"Afr", QString::fromUtf16(e.afr)},
             {"AfrT", QString::fromUtf16(e.afrT)},
             {"AfrP", program},
             {"Eng", QString::fromUtf16(e.eng)},
             {"EngT", QString::fromUtf16(e.engT)},
             {"EngP", program},
             {"Aktief", active}}};
}

std::vector<Row> progRows()
{
    // Orde 1..7: the module buttons, started by the program file in AfrP.
    static const ProgEntry modules[] = {
        {u"Instel", u"Byeenkoms instellings en gidse", u"Settings", u"Meeting settings and paths", "ZAV1"},
        {u"Program", u"Program van items en rekords", u"Program", u"Programme of events and records", "ZAV2"},
        {u"Spanne", u"Spanne, atlete, inskrywings en lotings", u"Teams", u"Teams, athletes, entries and draws", "ZAV3"},
        {u"Byeenkoms", u"Uitslae tydens die byeenkoms", u"Meeting", u"Results during the meeting", "ZAV4"},
        {u"Verslae", u"Verslae en uitslae", u"Reports", u"Reports and results", "ZAV5"},
        {u"Nuts", u"Datatoetse, spankeuse, geskiedenis en beamptes", u"Utilities",
         u"Data tests, team selection, history and officials", "ZAV6"},
        {u"Tabel", u"Puntetabelle en puntesakrekenaar", u"Table", u"Points tables and points calculator", "ZAV7"},
    };
    // Orde 17..28: the other-sport buttons. Their program files are fixed (ZAV8..ZAV18); AfrP names
    // them only for the reader of the table. The last button leads back to the module buttons.
    static const ProgEntry sports[] = {
        {u"Padwedlope", u"Landloop en padwedlope", u"Road Racing", u"Cross-country and road races", "ZAV8"},
        {u"Swem", u"Swemgalas", u"Swimming", u"Swimming galas", "ZAV9"},
        {u"Krieket", u"Krieketwedstryde", u"Cricket", u"Cricket matches", "ZAV10"},
        {u"Rugby", u"Rugbywedstryde", u"Rugby", u"Rugby matches", "ZAV11"},
        {u"Sokker", u"Sokkerwedstryde", u"Soccer", u"Soccer matches", "ZAV12"},
        {u"Tennis", u"Tennistoernooie", u"Tennis", u"Tennis tournaments", "ZAV13"},
        {u"Hokkie", u"Hokkiewedstryde", u"Hockey", u"Hockey matches", "ZAV14"},
        {u"Netbal", u"Netbalwedstryde", u"Netball", u"Netball matches", "ZAV15"},
        {u"Skaak", u"Skaaktoernooie", u"Chess", u"Chess tournaments", "ZAV16"},
        {u"Reëls", u"Reëls van die sportsoorte", u"Rules", u"Rules of the sports", "ZAV17"},
        {u"Afrigting", u"Afrigting en oefenprogramme", u"Training", u"Coaching and training programmes", "ZAV18"},
        {u"Vizedevu", u"Terug na die atletiekmodules", u"Athletics", u"Back to the athletics modules", ""},
    };
    static const ProgEntry unused = {u"", u"", u"", u"", ""};

    // Aktief marks the rows in use and the delivered programs; nothing reads it.
    std::vector<Row> rows;
    int orde = 1;
    for (const ProgEntry &e : modules)
        rows.push_back(progRow(orde++, e, 1));
    // Orde 13 is the meeting-file pointer: empty means Kvd00.mdb in the program folder.
    for (; orde < 17; ++orde)
        rows.push_back(progRow(orde, unused, orde == 13 ? 1 : 0));
    for (const ProgEntry &e : sports) {
        const bool delivered = orde == 17 || orde == 28;
        rows.push_back(progRow(orde++, e, delivered ? 1 : 0));
    }
    return rows;
}

} // namespace

const FileDef &programsFile()
{
    static const FileDef def{
        "Kvd03.mdb",
        {
            {"Prog",
             {
                 {"Orde", Type::Integer}, // place in the list, 1 upward without gaps
                 {"Afr", Type::Text}, // caption; in row 13 the meeting file's name
                 {"AfrT", Type::Text}, // tool tip; in row 13 the meeting file's folder
                 {"AfrP", Type::Text}, // program file of a module row
                 {"Eng", Type::Text},
                 {"EngT", Type::Text},
                 {"EngP", Type::Text},
                 {"Aktief", Type::Integer},
             }},
        },
        progRows(),
    };
    return def;
}

} // namespace dovrin::schema
