// Kvd07.mdb: office programs, storage folders and document base names, addressed by position:
// the first record holds all of them, the second only the folders of timing files and draw cards.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

namespace {

const char *const kFields[] = {"WP",     "Word", "SH",   "Excel", "Outlook", "Help", "Import", "Backup", "Data",
                               "System", "Prog", "Team", "Stick", "Draw",    "Sum",  "Rep",    "xTeam",  "xNTeam"};

// A record with every field empty, then the given values.
Row pathsRow(std::initializer_list<std::pair<const char *, const char *>> values)
{
    Row row{"Paths", {}};
    for (const char *field : kFields) {
        QString value;
        for (const auto &[name, text] : values)
            if (qstrcmp(name, field) == 0)
                value = QString::fromLatin1(text);
        row.values.emplace_back(field, value);
    }
    return row;
}

std::vector<Field> pathsFields()
{
    std::vector<Field> fields;
    for (const char *field : kFields)
        fields.push_back({field, Type::Text});
    return fields;
}

} // namespace

// No program names and no folders are stored: an installation cannot know them. An empty
// program starts the desktop's opener (or mail client) for the file, and an empty folder stands
// for the program's own default folder under the user's data folder, worked out at run time.
const FileDef &pathsFile()
{
    static const FileDef def{
        "Kvd07.mdb",
        {
            // WP/Word, SH/Excel, Outlook/Help: program file and its folder of the word processor,
            // spreadsheet and mail program. In the second record Word is the folder of the timing
            // files and Excel that of the draw cards. System is used by nothing.
            {"Paths", pathsFields()},
        },
        {
            pathsRow({{"Prog", "Program"},
                      {"Team", "Team"},
                      {"Stick", "Stick"},
                      {"Draw", "Draw"},
                      {"Sum", "Summary"},
                      {"Rep", "Report"},
                      {"xTeam", "Team"},
                      {"xNTeam", "NewTeam"}}),
            pathsRow({}),
        },
    };
    return def;
}

} // namespace dovrin::schema
